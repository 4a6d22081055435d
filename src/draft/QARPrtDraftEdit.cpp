// The draft's edit extension: the draft's type decides the definition command's.
#include "draft/QARPrtDraftEdit.h"

#include "draft/QARPrtDraftEditCommand.h"
#include "draft/QARPrtDraftModifyCom.h"
#include "framework/registration/QARPrtMetaClasses.h"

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

}  // namespace

QARCommand* QARPrtDraftEdit::Activate(QARPathElement*) {
  QARISpecObject_var feature(GetImpl());
  if (QARIDraft_var draft{feature}; draft && IsBothSides(QARIPrtDraft_var(feature)))
    return dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtDraftBSCmd", draft.get()));
  return new QARPrtDraftEditCommand(feature, DraftTypeOf(QARIPrtDraft_var(feature)), 0);
}
