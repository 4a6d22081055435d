// The creation command of the draft on both sides.
#include "draft/launchers/QARPrtDraftBothSidesCreateCom.h"

#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Sets up the creation base with no context and a classic definition command of the both-sides
// type, built directly instead of through AdoptDefinitionFor, so the host's wish for a widget
// panel is not asked.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftBothSidesCreateCom, QARPrtDraftCreateCom, TypeOfClass_Implementation, "QARNull")

QARPrtDraftBothSidesCreateCom::QARPrtDraftBothSidesCreateCom() : QARPrtDraftCreateCom(nullptr) {
  AdoptDefinition(new QARPrtDialDraftModifyCom(1, QARPrtDraftModifyCom::kBothSides, 0, nullptr));
}

// Level 0 is this command's own name, level 1 the base's, and from level 2 on the base gives an
// empty name.
const char* QARPrtDraftBothSidesCreateCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtDraftBothSidesCreateCom" : QARPrtDraftCreateCom::GetResourceFilename(level - 1);
}
