// The pocket creation command: its definition command, its resource file and the pocket's creation.
#include "prism/QARPrtCreatePocketCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismCom.h"

// Makes the plain prism creation command build pockets. Both constructors hand the base a pocket
// definition command that has no prism yet; the base's ActCreate later calls CreatePrism here and
// passes its result to that command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePocketCom, QARPrtCreatePrismCom, TypeOfClass_Implementation, "QARNull")

namespace {

QARPrtModifyPrismCom* NewPocketModification() {
  return new QARPrtModifyPrismCom(1, 1, QARISpecObject_var(), 0, QARCommandModeUndefined, nullptr, nullptr);
}

}  // namespace

QARPrtCreatePocketCom::QARPrtCreatePocketCom(QARString* name, QARCommandMode mode)
    : QARPrtCreatePrismCom(0, name, mode) {
  // The 0 given to the base above marks a plain prism, so the selection state offers the planar
  // agent as well as the sketch agent.
  AdoptDefinitionCommand(NewPocketModification());
}

QARPrtCreatePocketCom::QARPrtCreatePocketCom(QARCommandMode mode, QARPathElement* activeObjectPath,
                                             QARPathElement* workingPath)
    : QARPrtCreatePrismCom(0, mode, activeObjectPath, workingPath) {
  AdoptDefinitionCommand(NewPocketModification());
}

const char* QARPrtCreatePocketCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePocketCom" : QARPrtCreatePrismCom::GetResourceFilename(level - 1);
}

QARISpecObject_var QARPrtCreatePocketCom::CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) {
  // Errors are let out to the Catch in ActCreate, which shows them; the pad command guards this
  // call and answers null instead.
  return CreateJournaledPrism(part, profile, 1);
}
