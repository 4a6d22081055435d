// The variable-angle draft creation command.
#include "draft/launchers/QARPrtDraftVariableCreateCom.h"

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Chooses the variable-angle definition command for the creation base, which does the rest of the
// work.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftVariableCreateCom, QARPrtDraftCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtDraftVariableCreateCom::QARPrtDraftVariableCreateCom(const char* context) : QARPrtDraftCreateCom(context) {
  // With false, "SHAPE" gives the definition command code 0, although the base still makes the
  // draft in the shape context.
  AdoptDefinitionFor(QARPrtDraftModifyCom::kVariable, false);
}

// Level 0 or below is this command's name; level 1 becomes the base's level 0.
const char* QARPrtDraftVariableCreateCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtDraftVariableCreateCom" : QARPrtDraftCreateCom::GetResourceFilename(level - 1);
}
