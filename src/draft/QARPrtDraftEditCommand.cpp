// The draft edit command: the draft definition command on the existing draft.
#include "draft/QARPrtDraftEditCommand.h"

#include "draft/QARPrtDialDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftEditCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kFunctionalContext = 5;

// The definition command, not created here, given the draft.
QARPrtDraftModifyCom* DefinitionFor(const QARISpecObject_var& feature, int draftType, int contextCode) {
  static const QARString functional("Functional");
  auto* definition = new QARPrtDialDraftModifyCom(0, draftType, contextCode,
                                                  contextCode == kFunctionalContext ? &functional : nullptr);
  definition->SetDraft(QARIDraft_var(feature));
  return definition;
}

}  // namespace

QARPrtDraftEditCommand::QARPrtDraftEditCommand(QARISpecObject_var feature, int draftType, int contextCode)
    : QARPrtEditCom(feature, DefinitionFor(feature, draftType, contextCode)) {}

const char* QARPrtDraftEditCommand::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtDraftEditCommand" : "";
}
