// The draft's edit extension: the draft's type decides the definition command's.
#include "draft/QARPrtDraftEdit.h"

#include "draft/QARPrtDraftEditCommand.h"
#include "draft/QARPrtDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/draft.h"
#include "qar/features/shape.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftEdit, QARExtIEdit, TypeOfClass_DataExtension, "Draft", "FunctionalDraft", "ZVNDraft")

namespace {

// A variable angle gives the variable type; a constant one the side-1 type when it is reflect
// line (1) or 2, else the standard type.
int DraftTypeOf(const QARIPrtDraft_var& draft) {
  if (!draft) return QARPrtDraftModifyCom::kStandard;
  if (draft->GetAngleMode() == 1) return QARPrtDraftModifyCom::kVariable;
  const int mode = draft->GetMode(1);
  return mode == 1 || mode == 2 ? mode : QARPrtDraftModifyCom::kStandard;
}

// A draft on both sides (a method, and a mode on side 2) opens in the both-sides command, made by
// its dictionary name on the draft.
bool IsBothSides(const QARIPrtDraft_var& draft) {
  return draft && draft->GetBothSidesMode() != 0 && draft->GetMode(2) != -1;
}

constexpr int kPartContext = 0;
constexpr int kVolumeContext = 4;
constexpr int kFunctionalContext = 5;

// The context a draft is edited in, and the draft edited: a functional draft is edited through
// the draft it carries, in the functional context, as is a draft that a functional draft holds.
int EditContextOf(QARISpecObject_var& feature) {
  if (QARIPrtFunctionalDraft_var functional{feature}) {
    feature = functional->GetDraftFeature();
    return kFunctionalContext;
  }
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  if (spec && QARIPrtFunctionalDraft_var(spec->GetFatherObject())) return kFunctionalContext;
  QARIMf3DBehavior2_var behavior(feature);
  return behavior && SUCCEEDED(behavior->IsAVolume()) ? kVolumeContext : kPartContext;
}

}  // namespace

QARCommand* QARPrtDraftEdit::Activate(QARPathElement*) {
  QARISpecObject_var feature(GetImpl());
  const int context = EditContextOf(feature);
  if (QARIDraft_var draft{feature}; draft && IsBothSides(QARIPrtDraft_var(feature)))
    return dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtDraftBSCmd", draft.get()));
  return new QARPrtDraftEditCommand(feature, DraftTypeOf(QARIPrtDraft_var(feature)), context);
}
