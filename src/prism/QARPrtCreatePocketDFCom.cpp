// The drafted-filleted pocket creation command: its definition command, its resource file and the
// pocket's creation.
#include "prism/QARPrtCreatePocketDFCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismDFCom.h"

// Specialises the drafted-filleted creation command for pockets. The constructor adopts a
// definition command with null features; the base's ActCreate then calls CreatePrism here, creates
// the draft and fillets and fills that command in.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePocketDFCom, QARPrtCreatePrismDFCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePocketDFCom::QARPrtCreatePocketDFCom() {
  AdoptDefinitionCommand(new QARPrtModifyPrismDFCom(1, 1, QARISpecObject_var(), QARISpecObject_var(),
                                                    QARISpecObject_var(), QARISpecObject_var(), QARISpecObject_var()));
}

const char* QARPrtCreatePocketDFCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePocketDFCom" : QARPrtCreatePrismDFCom::GetResourceFilename(level - 1);
}

// An error leaves through ActCreate's Catch before the draft and fillets are created and before
// the journal is forbidden.
QARISpecObject_var QARPrtCreatePocketDFCom::CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) {
  return CreateJournaledPrism(part, profile, 1);
}
