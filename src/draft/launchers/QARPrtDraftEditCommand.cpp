// The draft edit command: the draft definition command on the existing draft, with the widget
// panel when the host asks for it.
#include "draft/launchers/QARPrtDraftEditCommand.h"

#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/widgets.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftEditCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kEditFunctionalContext = 5;

// The definition command, not created here, given the draft. Outside the functional context a
// draft on both sides keeps the classic panel.
QARPrtDraftModifyCom* DefinitionFor(const QARISpecObject_var& feature, int draftType, int contextCode) {
  static const QARString functional("Functional");
  const bool inFunctional = contextCode == kEditFunctionalContext;
  const QARString* context = inFunctional ? &functional : nullptr;
  const bool widget = IsVidDisplayRequired() && (inFunctional || draftType != QARPrtDraftModifyCom::kBothSides);
  QARPrtDraftModifyCom* definition = nullptr;
  if (widget)
    definition = new QARPrtVidDraftModifyCom(0, draftType, contextCode, context);
  else
    definition = new QARPrtDialDraftModifyCom(0, draftType, contextCode, context);
  definition->SetDraft(QARIDraft_var(feature));
  return definition;
}

}  // namespace

QARPrtDraftEditCommand::QARPrtDraftEditCommand(QARISpecObject_var feature, int draftType, int contextCode)
    : QARPrtEditCom(feature, DefinitionFor(feature, draftType, contextCode)) {}

const char* QARPrtDraftEditCommand::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtDraftEditCommand" : "";
}
