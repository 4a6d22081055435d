// The groove creation command: its definition command, its resource file and the groove's creation.
#include "revol/QARPrtCreateGrooveCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "revol/QARPrtModifyRevolCom.h"

// Supplies what is particular to the groove in the shared creation command: both constructors hand
// over a definition command built for kGroove, and CreateRevol passes kGrooveKind to the inherited
// journaled creation.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateGrooveCom, QARPrtCreateRevolCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreateGrooveCom::QARPrtCreateGrooveCom(QARString* context, QARCommandMode mode)
    : QARPrtCreateRevolCom(context, mode) {
  AdoptRevolDefinition(QARPrtModifyRevolCom::kGroove);
}

QARPrtCreateGrooveCom::QARPrtCreateGrooveCom() { AdoptRevolDefinition(QARPrtModifyRevolCom::kGroove); }

const char* QARPrtCreateGrooveCom::GetResourceFilename(int level) const {
  // Level 0 is this class's file; level 1 reaches the base with 0 and gives
  // "QARPrtCreateRevolCom", level 2 gives an empty name.
  return level == 0 ? "QARPrtCreateGrooveCom" : QARPrtCreateRevolCom::GetResourceFilename(level - 1);
}

QARISpecObject_var QARPrtCreateGrooveCom::CreateRevol(QARISpecObject_var& part, QARISpecObject_var& profile) {
  return CreateJournaledRevol(part, profile, kGrooveKind);
}
