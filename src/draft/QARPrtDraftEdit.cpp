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

}  // namespace

QARCommand* QARPrtDraftEdit::Activate(QARPathElement*) {
  QARISpecObject_var feature(GetImpl());
  return new QARPrtDraftEditCommand(feature, DraftTypeOf(QARIPrtDraft_var(feature)), 0);
}
