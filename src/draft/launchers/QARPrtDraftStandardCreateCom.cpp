// The standard draft creation command.
#include "draft/launchers/QARPrtDraftStandardCreateCom.h"

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Chooses the standard definition command for the creation base, which does the rest of the work.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftStandardCreateCom, QARPrtDraftCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtDraftStandardCreateCom::QARPrtDraftStandardCreateCom(const char* context) : QARPrtDraftCreateCom(context) {
  // With true, "SHAPE" reaches the definition command as code 1, the same context in which the
  // base makes the draft.
  AdoptDefinitionFor(QARPrtDraftModifyCom::kStandard, true);
}

// Level 0 or below is this command's name; level 1 becomes the base's level 0.
const char* QARPrtDraftStandardCreateCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtDraftStandardCreateCom" : QARPrtDraftCreateCom::GetResourceFilename(level - 1);
}
