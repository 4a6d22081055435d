// The edge fillet's edit command: its definition command by radius kind.
#include "fillet/launchers/QARPrtEditFilletCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"

// Picks the definition command for an edge fillet by its radius type and passes the class name to
// FilletEditCommand. The choice is needed while the base is being constructed, so a free function
// makes it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditFilletCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {
const char* DefinitionClassFor(const QARISpecObject_var& fillet) {
  // A fillet without the edge fillet interface counts as type 0.
  QARIEdgeFillet_var edge(FilletEditCommand::EditedFillet(fillet));
  switch (edge ? edge->GetRadiusType() : 0) {
    case 1:
      return "QARPrtModifyVarFilletCommand";
    case 0:
    case 2:
      return force_old_cst_fillet_cmd ? "QARPrtModifyFilletCommand" : "QARPrtModifyVarFilletCommand";
    default:
      return nullptr;
  }
}
}  // namespace

QARPrtEditFilletCommand::QARPrtEditFilletCommand(QARISpecObject_var fillet, const char*)
    : FilletEditCommand(fillet, DefinitionClassFor(fillet)) {}
