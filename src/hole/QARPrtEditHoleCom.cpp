// The hole edit command: the hole's definition command on the existing hole.
#include "hole/QARPrtEditHoleCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "hole/QARPrtModifyHoleCom.h"

// Finds the hole to edit and a context number, then hands both to a definition command that the
// base class holds too: a hole taken directly runs in context 0, one reached through a functional
// hole in context 5.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditHoleCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyHoleCom* NewDefinition() {
  return new QARPrtModifyHoleCom(0, QARCommandModeUndefined, nullptr, nullptr, QARString(""), 0);
}

}  // namespace

QARPrtEditHoleCom::QARPrtEditHoleCom(QARISpecObject_var hole) : QARPrtEditHoleCom(hole, NewDefinition()) {}

QARPrtEditHoleCom::QARPrtEditHoleCom(QARISpecObject_var hole, QARPrtModifyHoleCom* definition)
    : QARPrtEditCom(hole, definition), definition_(definition) {
  CommonCodeForConstructor(hole);
}

void QARPrtEditHoleCom::CommonCodeForConstructor(const QARISpecObject_var& hole) {
  int context = 0;
  // An object that is neither kind of hole leaves this null, and the definition command still
  // receives the null with context 0.
  QARINewHole_var handed(hole);
  if (!handed)
    if (QARIPrtFunctionalHole_var functional{hole}) {
      handed = QARINewHole_var(functional->GetHole());
      context = 5;
    }
  if (!definition_) return;
  definition_->SetContext(context);
  definition_->SetHole(handed);
}

// Level 0 names this class's own resource; a higher level goes to the base one lower, so level 2
// asks it for level 1.
const char* QARPrtEditHoleCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditHoleCom" : QARPrtEditCom::GetResourceFilename(level - 1);
}

// Without a definition command there is nothing to style.
void QARPrtEditHoleCom::SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                                 unsigned int item5) {
  if (definition_) definition_->SetStyle(item1, item2, item3, item4, item5);
}
