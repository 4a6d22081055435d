// The shaft creation command: its definition command, its resource file and the shaft's creation.
#include "revol/QARPrtCreateShaftCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "revol/QARPrtModifyRevolCom.h"

// Specialises the common creation command for shafts: both constructors adopt a definition command
// of type kShaft, and CreateRevol sends kShaftKind through the journaled creation when the
// inherited action asks for the feature.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateShaftCom, QARPrtCreateRevolCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateShaftCom::QARPrtCreateShaftCom(QARString* context, QARCommandMode mode)
    : QARPrtCreateRevolCom(context, mode) {
  AdoptRevolDefinition(QARPrtModifyRevolCom::kShaft);
}

QARPrtCreateShaftCom::QARPrtCreateShaftCom() { AdoptRevolDefinition(QARPrtModifyRevolCom::kShaft); }

const char* QARPrtCreateShaftCom::GetResourceFilename(int level) const {
  // Each class takes one level off before asking its base, so level 1 gives
  // "QARPrtCreateRevolCom".
  return level == 0 ? "QARPrtCreateShaftCom" : QARPrtCreateRevolCom::GetResourceFilename(level - 1);
}

QARISpecObject_var QARPrtCreateShaftCom::CreateRevol(QARISpecObject_var& part, QARISpecObject_var& profile) {
  return CreateJournaledRevol(part, profile, kShaftKind);
}
