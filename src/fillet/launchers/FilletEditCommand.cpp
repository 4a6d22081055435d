// The fillet edit commands' context, definition command and graph.
#include "fillet/launchers/FilletEditCommand.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/catalogs.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/shape.h"

namespace {
// The fillet that a functional fillet holds; null for any other object.
QARISpecObject_var HeldFillet(const QARISpecObject_var& object) {
  // The interfaces are tried in a fixed order, and the first one the object answers to picks the
  // getter, so each kind of functional fillet is asked for its own kind of inner fillet.
  if (QARIPrtFunctionalFillet_var functional = QARIPrtFunctionalFillet_var(object)) return functional->GetEdgeFillet();
  if (QARIPrtFunctionalFaceFillet_var functional = QARIPrtFunctionalFaceFillet_var(object))
    return functional->GetFaceFillet();
  if (QARIPrtFunctionalTritangentFillet_var functional = QARIPrtFunctionalTritangentFillet_var(object))
    return functional->GetTritangentFillet();
  return nullptr;
}
bool IsFunctionalFillet(const QARISpecObject_var& object) {
  return QARIPrtFunctionalFillet_var(object) || QARIPrtFunctionalFaceFillet_var(object) ||
         QARIPrtFunctionalTritangentFillet_var(object);
}
}  // namespace

QARISpecObject_var FilletEditCommand::EditedFillet(const QARISpecObject_var& fillet) {
  // A functional fillet that holds nothing is returned as it came, so the result is null only when
  // the argument is.
  QARISpecObject_var held = HeldFillet(fillet);
  return held ? held : fillet;
}

const char* FilletEditCommand::EditContext(const QARISpecObject_var& fillet) {
  // The father is tested as well, so that an inner fillet passed on its own still gets the
  // functional context; the null test must come before GetFather.
  if (IsFunctionalFillet(fillet) || (fillet && IsFunctionalFillet(fillet->GetFather()))) return "Functional";
  QARIMf3DBehavior_var behavior(fillet);
  // Only an answer of S_OK gives the part context: an object without this interface falls to
  // "SHAPE" as well.
  return behavior && behavior->IsASolid() == S_OK ? "PART" : "SHAPE";
}

// The context is read from the fillet as passed, not from the one EditedFillet returns, because
// the functional object itself may be what decides it.
FilletEditCommand::FilletEditCommand(QARISpecObject_var fillet, const char* definitionClass)
    : FilletEditCommand(EditedFillet(fillet), definitionClass
                                                  ? QARPrtMakeFilletDefinition(definitionClass, 0, EditContext(fillet))
                                                  : nullptr) {}

FilletEditCommand::FilletEditCommand(QARISpecObject_var fillet, QARPrtModifyBaseFilletCommand* definition)
    : QARPrtEditCom(fillet, definition), definition_(definition) {
  SetRepeatMode(0);
  // The definition command receives the same fillet as the base, already taken out of its
  // functional fillet.
  if (definition_) definition_->SetFillet(fillet);
}

const char* FilletEditCommand::GetResourceFilename(int level) const {
  return level <= 0 ? IsA() : QARDialogAgent::GetResourceFilename(level - 1);
}

void FilletEditCommand::BuildGraph() {
  // Without a definition command the base's graph is not built; the single transition below
  // replaces it.
  if (definition_) {
    QARPrtEditCom::BuildGraph();
    return;
  }
  AddTransition(GetInitialState("ModifState"), GetCancelState(), nullptr,
                Action(&FilletEditCommand::ActEndWithoutDefinition));
}

bool FilletEditCommand::ActEndWithoutDefinition(void*) {
  ManageErrorOKPanel("Error", QARMsgCatalog::BuildMessage("QARPrtErrorMsg", "PrtFilletNoDefinition"));
  return true;
}
