// The draft's edit extension: the draft's context and type decide the command that edits it.
#include "draft/launchers/QARPrtDraftEdit.h"

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftEditCommand.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/shape.h"
#include "qar/settings.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftEdit, QARExtIEdit, TypeOfClass_DataExtension, "Draft", "FunctionalDraft", "ZVNDraft")

namespace {

// The draft a functional draft carries, or the feature itself; the context it is edited in.
QARISpecObject_var EditedFeature(const QARISpecObject_var& feature, int& context) {
  context = 0;
  if (QARIPrtFunctionalDraft_var carrier{feature}) {
    context = QARPrtPanelCmd::FunctionalContext;
    return carrier->GetDraftFeature();
  }
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
  if (father && QARIPrtFunctionalDraft_var(QARISpecObject_var(father))) {
    context = QARPrtPanelCmd::FunctionalContext;
  } else if (QARIMf3DBehavior2_var volume{feature}; volume && SUCCEEDED(volume->IsAVolume())) {
    context = QARPrtPanelCmd::VolumeContext;
  }
  return feature;
}

// The definition command's type of a draft that is not edited on both sides. A constant angle
// gives side 1's type (reflect line 1 or 2, else standard); a variable angle the variable type;
// any other angle kind is a constant one.
int DraftTypeOf(const QARIPrtDraft_var& draft) {
  if (!draft) return QARPrtDraftModifyCom::kStandard;
  const int mode = draft->GetMode(1);
  if (draft_old_ui) return mode == 3 ? QARPrtDraftModifyCom::kStandard : mode;
  if (draft->GetBothSidesMode() != 0) return QARPrtDraftModifyCom::kBothSides;
  if (draft->GetAngleMode() == 1) return QARPrtDraftModifyCom::kVariable;
  return mode == 1 || mode == 2 ? mode : QARPrtDraftModifyCom::kStandard;
}

}  // namespace

QARCommand* QARPrtDraftEdit::Activate(QARPathElement*) {
  int context = 0;
  const QARISpecObject_var edited = EditedFeature(QARISpecObject_var(GetImpl()), context);
  const QARIPrtDraft_var sides(edited);
  // A draft on both sides (a method, and a type on side 2) opens in the both-sides command, made
  // by its dictionary name on the draft.
  if (QARIDraft_var draft{edited}; draft && sides && sides->GetBothSidesMode() != 0 && sides->GetMode(2) != -1)
    return dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtDraftBSCmd", draft.get()));
  return new QARPrtDraftEditCommand(edited, DraftTypeOf(sides), context);
}
