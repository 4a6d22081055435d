// The both-sides draft definition command: what the mode, method, driving-side, selection by
// neutral, propagation and pulling-by-reference controls write to the draft.
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "qar/agents.h"
#include "qar/notification.h"

namespace {

// A missing agent or an agent without a current notification gives false, so a caller that tests a
// single class falls into its other branch.
bool Is(QARDialogAgent* agent, const char* className) {
  QARNotification* notification = agent ? agent->GetCurrentNotification() : nullptr;
  return notification && notification->IsAKindOf(className);
}

}  // namespace

// The draft loses its faces in one call, and the journal then gets one entry per face from the
// list read before the removal. A draft without faces leaves no entry.
void QARPrtDraftBSCmd::RemoveAllFacesToDraft() {
  const QARListValQARISpecObject_var faces = draft_->GetFaces();
  if (faces.Size() == 0) return;
  draft_->RemoveFaces(faces);
  for (int i = 1; i <= faces.Size(); ++i) Journal("RemoveFaceToDraft", 1, faces[i]);
}

void QARPrtDraftBSCmd::SetSelectionByNeutral(int on) {
  Sides()->SetSelectionByNeutral(on);
  JournalInteger("put_MultiselectionMode", 1, on);
}

// The setter takes the value before the side, while JournalInteger takes the side before the
// value. Both are plain integers, so a swap would compile unnoticed.
void QARPrtDraftBSCmd::SetPropagation(int propagation, int side) {
  Sides()->SetNeutralPropagation(propagation, side);
  JournalInteger("put_NeutralPropagationMode", side, propagation);
}

// Both sides receive the same mode, 0 for standard and 1 for the other one, which is why the
// checks elsewhere read the mode of side 1 alone.
void QARPrtDraftBSCmd::SetModes(int mode) {
  for (int side = 1; side <= 2; ++side) {
    Sides()->SetMode(mode, side);
    JournalInteger("put_Mode", side, mode);
  }
}

// The method is 1 for driving and driven, 2 for independent and 3 for fitted. It belongs to the
// draft as a whole, so the journal entry carries 0 where others carry a side.
void QARPrtDraftBSCmd::SetMethod(int method) {
  Sides()->SetBothSidesMode(method);
  JournalInteger("put_BothSidesMode", 0, method);
}

bool QARPrtDraftBSCmd::ModeAction(void*) {
  if (!ComboModeAgent) return true;
  QARIPrtDraft_var sides = Sides();
  if (draft_ && sides) {
    ResetPreviewVisu();
    if (ComboModeAgent->GetCurrentNotification()) {
      if (Is(ComboModeAgent, "QARPrtModeStandardNotification")) {
        SetModes(0);
      } else {
        // The highlights go off before the faces and the propagation change. Only the two neutral
        // fields are lit again below, because the faces field has just been emptied.
        for (int field : {DraftBSFacesField, DraftBSNeutrals1Field, DraftBSNeutrals2Field}) HighlightField(0, field);
        RemoveAllFacesToDraft();
        SetModes(1);
        for (int side = 1; side <= 2; ++side) SetPropagation(0, side);
        SetSelectionByNeutral(0);
        HighlightField(1, DraftBSNeutrals1Field);
        HighlightField(1, DraftBSNeutrals2Field);
      }
      ShowDimensions();
    }
    // This comes after the mode is written, since the check reads mode and method back from the
    // draft to decide which neutral elements may stay.
    CheckNeutrals();
  }
  ComboModeAgent->InitializeAcquisition();
  return true;
}

bool QARPrtDraftBSCmd::MethodAction(void*) {
  if (!ComboMethodAgent) return true;
  QARIPrtDraft_var sides = Sides();
  if (draft_ && sides) {
    ResetPreviewVisu();
    if (ComboMethodAgent->GetCurrentNotification()) {
      if (Is(ComboMethodAgent, "QARPrtDraftModeTypeDrivingDrivenNotification")) {
        SetMethod(1);
      } else if (Is(ComboMethodAgent, "QARPrtDraftModeTypeIndependantNotification")) {
        SetMethod(2);
      } else {
        SetMethod(3);
        SetSelectionByNeutral(0);
        // Tangency propagation is dropped only when a standard draft turns to method 3; in mode 1
        // it was already set to 0 by ModeAction.
        if (sides->GetMode(1) == 0) DropTangentNeutralPropagations();
      }
    }
    ShowDimensions();
    CheckNeutrals();
  }
  ComboMethodAgent->InitializeAcquisition();
  return true;
}

// The neutrals of either side that propagate by tangency propagate no more, their highlight redone.
void QARPrtDraftBSCmd::DropTangentNeutralPropagations() {
  QARIPrtDraft_var sides = Sides();
  for (int side = 1; side <= 2; ++side) {
    // Only the value 1 counts as tangency. A side with another value is skipped and gets neither a
    // journal entry nor a new highlight.
    if (!sides || sides->GetNeutralPropagation(side) != 1) continue;
    const int field = side == 1 ? DraftBSNeutrals1Field : DraftBSNeutrals2Field;
    HighlightField(0, field);
    SetPropagation(0, side);
    HighlightField(1, field);
  }
}

bool QARPrtDraftBSCmd::DrivingSideAction(void*) {
  if (!DrivingCheckAgent) return true;
  if (QARIPrtDraft_var sides = Sides()) {
    ResetPreviewVisu();
    const int side = Is(DrivingCheckAgent, "QARPrtDrivingNotification") ? 1 : 2;
    sides->SetDrivingSide(side);
    JournalInteger("put_DrivingSide", 0, side);
  }
  DrivingCheckAgent->InitializeAcquisition();
  return true;
}

bool QARPrtDraftBSCmd::SelectionByNeutralAction(void*) {
  if (!ByNeutralCheckAgent) return true;
  QARIPrtDraft_var sides = Sides();
  if (draft_ && sides) {
    ResetPreviewVisu();
    HighlightField(0, DraftBSFacesField);
    if (ByNeutralCheckAgent->GetCurrentNotification()) {
      if (Is(ByNeutralCheckAgent, "QARPrtSelectionByNeutralNotification")) {
        // Faces picked by hand do not stay when the neutral elements are to select them, so they
        // leave the draft before the switch is written.
        RemoveAllFacesToDraft();
        SetSelectionByNeutral(1);
      } else {
        SetSelectionByNeutral(0);
      }
    }
    for (int field : {DraftBSNeutrals1Field, DraftBSNeutrals2Field, DraftBSFacesField}) HighlightField(1, field);
    ShowDimensions();
    CheckNeutrals();
  }
  ByNeutralCheckAgent->InitializeAcquisition();
  if (GetCurrentState()) {
    // The faces field gives up the focus to the neutrals of side 1, whichever way the switch went;
    // another current field keeps it.
    const int field = CurrentField();
    UpdatePanel(field == DraftBSFacesField ? DraftBSNeutrals1Field : field);
  }
  return true;
}

bool QARPrtDraftBSCmd::Propagation1Action(void*) {
  return PropagationAction(NeutralPropagation1Agent, 1, "QARPrtNeutrals1PropagationNotification");
}

bool QARPrtDraftBSCmd::Propagation2Action(void*) {
  return PropagationAction(NeutralPropagation2Agent, 2, "QARPrtNeutrals2PropagationNotification");
}

bool QARPrtDraftBSCmd::PropagationAction(QARDialogAgent* agent, int side, const char* onNotification) {
  if (!agent) return true;
  if (QARIPrtDraft_var sides = Sides(); draft_ && sides) {
    const int field = side == 1 ? DraftBSNeutrals1Field : DraftBSNeutrals2Field;
    ResetPreviewVisu();
    // The highlight is removed under the old propagation and drawn again under the new one, so the
    // order of these three calls matters.
    HighlightField(0, field);
    SetPropagation(Is(agent, onNotification) ? 1 : 0, side);
    HighlightField(1, field);
  }
  agent->InitializeAcquisition();
  return true;
}

// The pulling direction stays as it is, as a vector, without a reference on either side.
bool QARPrtDraftBSCmd::PullingByRefAction(void*) {
  if (!PullingByRefAgent) return true;
  if (QARIPrtDraft_var sides = Sides()) {
    QARMathVector direction;
    // The vector is read while the references are still in place and written back once they are
    // gone, so that dropping them cannot change the direction.
    sides->GetPullingDirection(1, direction);
    for (int side = 1; side <= 2; ++side) {
      if (!sides->GetPullingDirectionElement(side)) continue;
      sides->SetPullingDirectionElement(QARISpecObject_var(), side);
      Journal("put_PullingDirectionElement", side, QARISpecObject_var());
    }
    sides->SetPullingDirection(direction, 1);
    JournalPullingDirection();
    if (GetCurrentState()) UpdatePanel(CurrentField());
  }
  PullingByRefAgent->InitializeAcquisition();
  return true;
}
