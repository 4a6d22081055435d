// The draft definition command: the switch between a constant and a variable angle.
#include <string_view>

#include "draft/commands/QARPrtDraftModifyCom.h"
#include "qar/errors.h"
#include "qar/statecommand.h"

namespace {

QARError* DraftMessage(int id, const char* key) { return new QARPrtDraftInputError(id, key, "QARPrtErrorMsg"); }

// Whether every point carries the same angle (true without points).
bool SameAngles(QARIPrtDraft* sides, const QARListValQARISpecObject_var& points) {
  for (int i = 2; i <= points.Size(); ++i) {
    QARIQvoParm_var first = sides->GetPointAngleParameter(points[1]);
    QARIQvoParm_var other = sides->GetPointAngleParameter(points[i]);
    if (first && other && first->GetRealValue() != other->GetRealValue()) return false;
  }
  return true;
}

}  // namespace

void QARPrtDraftModifyCom::SetSideMode(int mode) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || sides->GetMode(1) == mode) return;
  sides->SetMode(mode, 1);
  LogIntegerCall(mode, "put_Mode", 0);
}

void QARPrtDraftModifyCom::SetAngleMode(int mode) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || sides->GetAngleMode() == mode) return;
  sides->SetAngleMode(mode);
  LogIntegerCall(mode, "put_AngleMode", 0);
}

// Back to a constant angle: points that all carry one angle go, different angles refuse it.
bool QARPrtDraftModifyCom::ActConstantType(void*) {
  QARIPrtDraft_var sides = Sides();
  const char* state = GetCurrentStateName();
  if (state && std::string_view(state) == "SelPoint") SetPanelFieldFocus(1, true);
  if (!sides || sides->GetAngleMode() != 1) {
    if (sides && sides->GetMode(1) == 1) {
      _DraftType = kStandard;
      SetSideMode(0);
      UpdatePanelFormFromMode(0);
    }
  } else if (const QARListValQARISpecObject_var points = sides->GetVariablePoints(); SameAngles(sides.get(), points)) {
    RemoveVariablePoints(points);
    RemoveAllVariablePoints();
    _DraftType = kStandard;
    SetSideMode(3);
    UpdatePanelFormFromMode(1);
    ShowError(DraftMessage(0x20005, "PrtDraftInp5"));
    SetAngleMode(0);
    _Variable = 0;
    WatchDraftAngle();
    SetPanelFacesToDraft(_Draft->GetFaces());
  } else {
    ShowError(DraftMessage(0x20006, "PrtDraftInp6"));
    SetPanelDraftType(2);
  }
  UpdatePanelAddRemoveVisibility();
  SetPanelAddRemoveOption(0);
  ResetPreviewVisu();
  RefreshAfterChange();
  _DraftConstantTypeAcq->InitializeAcquisition();
  return true;
}

// To a variable angle, refused while the faces come from the neutral element or the parting
// element serves as neutral.
bool QARPrtDraftModifyCom::ActVariableType(void*) {
  _DraftVariableTypeAcq->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  if (!sides) return true;
  if (sides->GetAngleMode() != 1 && (sides->GetSelectionByNeutral() == 1 || sides->GetPartingOption() == 2)) {
    ShowError(DraftMessage(0x20004, "PrtDraftInp4"));
    SetPanelDraftType(1);
    return true;
  }
  const int mode = sides->GetMode(1);
  SetAngleMode(1);
  _Variable = 1;
  UnwatchDraftAngle();
  // A variable angle has one form: the second form and the reflect line go before the faces are
  // handed again, and stay gone when the faces refuse the variable angle.
  if (mode == 1 || mode == 3) SetSideMode(0);
  if (!TakeFacesAsVariable()) return true;
  _DraftType = kVariable;
  SetPanelFacesToDraft(_Draft->GetFaces());
  if (mode == 0 && IsDraftDefined()) ShowError(DraftMessage(0x20005, "PrtDraftInp5"));
  UpdateVariableHandles();
  ResetPreviewVisu();
  RefreshAfterChange();
  return true;
}

// The faces are given again to the draft, now variable; faces it cannot draft with a variable
// angle ("PrtDraftInp7") take the draft back to a constant angle, with its faces, and the user is
// shown why.
bool QARPrtDraftModifyCom::TakeFacesAsVariable() {
  QARIPrtDraft_var sides = Sides();
  // Taking the faces out first would take the points on their edges with them: the draft checks
  // the faces it is given again and keeps those it holds.
  const QARListValQARISpecObject_var faces = _Draft->GetFaces();
  if (faces.Size() == 0) return true;
  try {
    _Draft->AddFaces(faces);
    return true;
  } catch (QARError* error) {
    RemoveVariablePoints(sides->GetVariablePoints());
    RemoveAllVariablePoints();
    SetAngleMode(0);
    _Variable = 0;
    WatchDraftAngle();
    SetPanelFacesToDraft(_Draft->GetFaces());
    ShowError(error);
    SetPanelDraftType(1);
    ResetPreviewVisu();
    RefreshAfterChange();
    return false;
  }
}
