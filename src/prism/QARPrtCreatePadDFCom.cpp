// The drafted-filleted pad creation command: its definition command, its resource file and the
// pad's creation.
#include "prism/QARPrtCreatePadDFCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "prism/QARPrtModifyPrismDFCom.h"

// Specialises the drafted-filleted creation command for pads. The constructor gives the base its
// definition command before a feature exists; on a pick, the base's ActCreate calls CreatePrism
// here, then adds the draft and fillets and hands them all to that command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePadDFCom, QARPrtCreatePrismDFCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePadDFCom::QARPrtCreatePadDFCom() {
  // The five handles are null because ActCreate supplies the features later, through SetPrism and
  // SetDraftFilletFeatures. The second argument is 0 for a pad, 1 in the pocket's command.
  AdoptDefinitionCommand(new QARPrtModifyPrismDFCom(1, 0, QARISpecObject_var(), QARISpecObject_var(),
                                                    QARISpecObject_var(), QARISpecObject_var(), QARISpecObject_var()));
}

const char* QARPrtCreatePadDFCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePadDFCom" : QARPrtCreatePrismDFCom::GetResourceFilename(level - 1);
}

QARISpecObject_var QARPrtCreatePadDFCom::CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) {
  // ActCreate calls this before it forbids the journal, so the pad's own creation entry can still
  // be written.
  return CreateJournaledPrism(part, profile, 0);
}
