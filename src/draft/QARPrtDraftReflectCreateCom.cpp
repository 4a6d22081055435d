// The reflect-line draft creation command.
#include "draft/QARPrtDraftReflectCreateCom.h"

#include "draft/QARPrtDialDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Starts a draft creation with the classic-panel definition command, built with create flag 1 and
// draft type 1.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftReflectCreateCom, QARPrtDraftCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtDraftReflectCreateCom::QARPrtDraftReflectCreateCom(const QARString* context) : QARPrtDraftCreateCom(context) {
  AdoptDefinition(new QARPrtDialDraftModifyCom(1, 1, GetContextType(), context));
}

// Level 0 is this class's own name; a higher level goes to the base, one lower.
const char* QARPrtDraftReflectCreateCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtDraftReflectCreateCom" : QARPrtDraftCreateCom::GetResourceFilename(level - 1);
}
