// The draft definition command with the classic panel: the panel, the agents' notifications and
// picks, and the panel hooks.
#include "draft/commands/QARPrtDialDraftModifyCom.h"

#include "draft/commands/DraftJournalEntries.h"
#include "draft/panels/QARPrtDraftPanel.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/statecommand.h"

// Runs the draft definition through a panel, with data going both ways. Notifications from the
// panel wake the agents wired in ConfigureAgents; the Act methods for the sides then read the
// panel, write the draft through Sides() and journal the change for a replay. In the other
// direction the panel hooks show the draft's state, and they do nothing or return a default when
// panel_ is null. The constructor must create the panel before the agents are wired, and
// BuildGraph gives it the draft before building it. _DraftType decides which panel exists, which
// notifications are taken and how a side's type is stored.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDialDraftModifyCom, QARPrtDraftModifyCom, TypeOfClass_Implementation, "QARNull")

QARPrtDialDraftModifyCom::QARPrtDialDraftModifyCom(int createFlag, int draftType, int contextCode,
                                                   const QARString* context)
    : QARPrtDraftModifyCom(createFlag, draftType, contextCode, context) {
  // Both kinds of panel are held through the same QARPrtDraftBothSidesPanel pointer, so code that
  // needs the controls of one kind has to test _DraftType, not panel_.
  if (draftType == kBothSides)
    panel_ = new QARPrtDraftBothSidesPanel("DraftPanel");
  else
    panel_ = new QARPrtDraftPanel("DraftPanel", draftType, contextCode);
  panel_->SetFatherCommand(this);
  // The classic limiting field takes planar faces only; the widget's takes any face.
  Limiting->SetFilter(Filter(&QARPrtDraftModifyCom::IsLimitingPlane));
  // Comes last because the agents are registered on panel_, which must exist by then.
  ConfigureAgents();
}

QARPrtDialDraftModifyCom::~QARPrtDialDraftModifyCom() {
  // The panel is asked to go later instead of being deleted here, and the pointer is dropped so
  // that this command cannot reach it in the meantime.
  if (panel_) panel_->RequestDelayedDestruction();
  panel_ = nullptr;
}

void QARPrtDialDraftModifyCom::ConfigureAgents() {
  AcceptNotifications(panel_, {{_NeutralPanelAcq, "QARPrtNeutralNotification", true, true},
                               {_NeutralPropagationAcq, "QARPrtNeutralPropagationNotification", true, true},
                               {_PullingDirAgent, "QARPrtAxisRev2Notification", false, true},
                               {_PullDirPanelAcq, "QARPrtPullDirNotification", true, true},
                               {_SupportPanelAcq, "QARPrtSelectElementNotification", true, true},
                               {_PartingPanelAcq, "QARPrtPartingNotification", true, true},
                               {_LimitingPanelAcq, "QARPrtLimitingElementNotification", true, true},
                               {_PullDirAssociativityAgent, "QARPrtPullDirAssociativityNotification", true, false},
                               {_SelectionModeAgent, "QARPrtSelectionByNeutralNotification", true, true},
                               {_PartingEqNeutralAgent, "QARPrtPartingEqNeutralNotification", true, true},
                               {_AxisRev, "QARPrtAxisRevNotification", false, true},
                               {_DraftConstantTypeAcq, "QARPrtConstantNotification", true, true},
                               {_DraftVariableTypeAcq, "QARPrtVariableNotification", true, true},
                               {_PointManip, "QARPrtPointManipulatorNotification", false, true},
                               {_Point, "QARPrtObjectNotification", true, false},
                               {ClearSelectPoints, "QARZVNUISelectorRemoveNotification", false, false},
                               {ClearSelectLimitingElts, "QARZVNUISelectorRemoveNotification", false, false},
                               {ClearSelectNeutralElts, "QARZVNUISelectorRemoveNotification", false, false},
                               {ClearSelectDraftElts, "QARZVNUISelectorRemoveNotification", false, false},
                               {ClearSelectPartingElts, "QARZVNUISelectorRemoveNotification", false, false}});
  // Only the both-sides panel has the type buttons, the mode combo, the driving buttons and the
  // both-sides option that send these. Its associativity button tells an unchecking apart, which
  // is the one change ActPullDirAssociativity acts on: the agent takes it too.
  if (_DraftType == kBothSides) {
    _PullDirAssociativityAgent->AcceptOnNotify(panel_, "QARPrtPullDirNoAssociativityNotification");
    // One agent takes several notifications, so a notification only says that something changed.
    // The Act methods read the new value from the panel: ActMode asks for the side types,
    // ActModeType for the mode. A button added to the panel therefore needs its notification here
    // and its value in the panel's getter.
    const struct {
      QARDialogAgent* agent;
      std::initializer_list<const char*> notifications;
    } sidesAgents[] = {{_ModeAcq,
                        {"QARPrtModeStandardNotification", "QARPrtModeReflectLineKeepFaceNotification",
                         "QARPrtModeReflectLineKeepEdgeNotification", "QARPrtDraftModeNotification"}},
                       {_ModeTypeAgent,
                        {"QARPrtDraftModeTypeDrivingDrivenNotification", "QARPrtDraftModeTypeIndependantNotification",
                         "QARPrtDraftModeTypeFittedNotification"}},
                       {_BothSidesOptionAgent, {"QARPrtDraftBothSidesOptionNotification"}},
                       {_DraftDrivingSideAcq, {"QARPrtDrivingNotification"}}};
    for (const auto& sidesAgent : sidesAgents) {
      for (const char* notification : sidesAgent.notifications) sidesAgent.agent->AcceptOnNotify(panel_, notification);
      // Set once per agent, after all its notifications, and not once per notification.
      sidesAgent.agent->SetRepeatMode(1);
    }
  }
  // Only the draft panel has the form and material combos and the both-sides check that send these.
  if (_DraftType != kBothSides) {
    _BothSidesOptionAgent->AcceptOnNotify(panel_, "QARPrtDraftBothSidesOptionNotification");
    _BothSidesOptionAgent->SetRepeatMode(1);
    _DraftFormAcq->AcceptOnNotify(panel_, "QARPrtDraftFormNotification");
    _DraftFormAcq->SetRepeatMode(1);
    _AddRemoveOptionAgent->AcceptOnNotify(nullptr, "QARPrtAddRemoveOptionNotification");
  }
  ConfigurePickAgents();
}

// Index 0 or below names this class's own resources. Index 2 asks the base for its index 1, and so
// on up the chain.
const char* QARPrtDialDraftModifyCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtDialDraftModifyCom" : QARPrtDraftModifyCom::GetResourceFilename(index - 1);
}

void QARPrtDialDraftModifyCom::BuildGraph() {
  if (panel_) {
    panel_->SetFather(this);
    // The draft is handed over before Build, so the panel has it while it is being built; the base
    // graph follows once the panel exists.
    panel_->SetDraft(GetDraft());
    panel_->Build();
  }
  QARPrtDraftModifyCom::BuildGraph();
}

QARDlgDialog* QARPrtDialDraftModifyCom::GiveMyPanel() { return panel_; }

// ---------------------------------------------------------------------------------------------
// The two sides
// ---------------------------------------------------------------------------------------------
void QARPrtDialDraftModifyCom::RefreshAfterSidesChange(QARDialogAgent* agent) {
  if (agent) agent->InitializeAcquisition();
  // The old preview is dropped before the light one is updated. The dimensions, OK and arrow
  // follow, so they are worked out from the changed sides.
  ResetPreviewVisu();
  UpdateLightPreview(false);
  UpdateDim();
  UpdateOKSensitivity();
  UpdatePullDirArrow();
}

void QARPrtDialDraftModifyCom::ShareDrivingPullingDirection() {
  QARIPrtDraft_var sides = Sides();
  const int driving = sides ? sides->GetDrivingSide() : 0;
  // Only mode 1 shares, and only with a known driving side. 3 - driving names the other side: 1
  // gives 2 and 2 gives 1. A driving side of 0, also used when there is no draft, shares nothing.
  if (panel_ && sides && sides->GetBothSidesMode() == 1 && (driving == 1 || driving == 2))
    panel_->ShareSidePullingDirection(3 - driving);
}

// The side types of the panel: side 1's standard or reflect for a single side, both sides'
// types as they are for a draft on both sides, which then picks its faces again when a side
// turns reflect.
bool QARPrtDialDraftModifyCom::ActMode(void*) {
  QARIPrtDraft_var sides = Sides();
  if (!sides || !panel_) {
    // The agent is re-armed on the early exits too; otherwise it would stay in its acquired state
    // after a notification that changed nothing.
    _ModeAcq->InitializeAcquisition();
    return true;
  }
  int written = 0;
  try {
    if (_DraftType != kBothSides) {
      // A panel without type buttons tells no type: the draft keeps its own.
      const int type = panel_->GetSideType(1);
      if (type < 0) {
        _ModeAcq->InitializeAcquisition();
        return true;
      }
      // A single side stores the panel's type plus one: type 0 becomes mode 1 and type 1 becomes
      // mode 2. The both-sides branch stores the types unshifted, so the same number means
      // different things in the two branches. written keeps the shifted value for the journal,
      // where 1 and 2 go out as they are and other values as 0.
      written = type + 1;
      sides->SetMode(written, 1);
    } else {
      const int first = panel_->GetSideType(1);
      const int second = panel_->GetSideType(2);
      sides->SetMode(first, 1);
      sides->SetMode(second, 2);
      written = second;
      // One reflect side is enough: types 0 and 1 clear the faces, types 0 and 0 keep them. The
      // test comes after both SetMode calls, so a refused type leaves the picked faces alone.
      if (first == 1 || second == 1) ClearFacesToDraft(true);
    }
  } catch (QARError* error) {
    // The error is shown and not passed on, so the refresh below still re-arms the agent and
    // brings preview and OK back in line with the draft.
    ShowError(error);
  }
  RefreshAfterSidesChange(_ModeAcq);
  // The modes are read back from the draft for the journal. If SetMode refused one, the entry
  // holds the mode the draft has and not the one the panel shows.
  if (_DraftType == kBothSides) {
    // Each side's type goes to its domain as it stands: one value on the draft could not tell a
    // replay which side it is.
    for (int side = 1; side <= 2; ++side) LogIntegerCall(sides->GetMode(side), "put_Mode", side);
    return true;
  }
  // A side without type (-1) is journaled as the standard one, as 0 and 3 are.
  LogIntegerCall(written == 1 || written == 2 ? written : 0, "put_Mode", 0);
  return true;
}

bool QARPrtDialDraftModifyCom::ActBothSidesOption(void*) {
  // Re-armed before anything else, so that the early return below needs no call of its own.
  _BothSidesOptionAgent->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  if (!sides || !panel_) return true;
  const bool on = panel_->GetOptionState() != 0;
  const int option = sides->GetBothSidesOption();
  // Checking always gives option 2, but unchecking only turns 2 into 1. A draft with option 0
  // keeps 0 when the check is off, and the comparison below then journals nothing.
  if (on)
    sides->SetBothSidesOption(2);
  else if (option == 2)
    sides->SetBothSidesOption(1);
  if (sides->GetBothSidesOption() != option) LogIntegerCall(sides->GetBothSidesOption(), "put_BothSidesOption", 0);
  // The variable angle is closed off while the draft is split on both sides. ActVariableType keeps
  // the same rule from the other end by disabling the check.
  panel_->SetVariableButtonSensitivity(on ? QARDlgDisable : QARDlgEnable);
  return true;
}

bool QARPrtDialDraftModifyCom::ActModeType(void*) {
  _ModeTypeAgent->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  const int mode = panel_ ? panel_->GetModeValue() : 0;
  // Without a panel the mode is 0 and falls outside 1 to 3, so the draft is left alone. Choosing
  // the mode the draft already has writes no journal entry either.
  if (sides && mode >= 1 && mode <= 3 && mode != sides->GetBothSidesMode()) {
    sides->SetBothSidesMode(mode);
    LogIntegerCall(mode, "put_BothSidesMode", 0);
    // Must follow SetBothSidesMode, because the sharing reads the mode back from the draft: a
    // change from 2 to 1 shares the direction at once.
    ShareDrivingPullingDirection();
  }
  RefreshAfterSidesChange(_ModeTypeAgent);
  return true;
}

bool QARPrtDialDraftModifyCom::ActConstantType(void* data) {
  // The base acts first, so the tests below see the angle mode as it leaves the draft.
  QARPrtDraftModifyCom::ActConstantType(data);
  QARIPrtDraft_var sides = Sides();
  // The check comes back only for option 1. With another option it keeps the sensitivity it had.
  if (panel_ && sides && sides->GetAngleMode() != 1 && sides->GetBothSidesOption() == 1)
    panel_->SetBothSidesCheckSensitivity(QARDlgEnable);
  return true;
}

bool QARPrtDialDraftModifyCom::ActVariableType(void* data) {
  QARPrtDraftModifyCom::ActVariableType(data);
  QARIPrtDraft_var sides = Sides();
  // The draft's angle mode is tested, not the button: if the base did not leave the draft in mode
  // 1, the check stays as it was.
  if (panel_ && sides && sides->GetAngleMode() == 1) panel_->SetBothSidesCheckSensitivity(QARDlgDisable);
  return true;
}

bool QARPrtDialDraftModifyCom::ActDrivingSide(void*) {
  QARIPrtDraft_var sides = Sides();
  const int driving = panel_ ? panel_->GetDrivingSide() : 0;
  // An unchanged side writes nothing. A new one is stored before the sharing, which reads it back
  // from the draft: changing from 1 to 2 in mode 1 updates side 3 - 2 = 1.
  if (sides && driving != sides->GetDrivingSide()) {
    sides->SetDrivingSide(driving);
    LogIntegerCall(driving, "put_DrivingSide", 0);
    ShareDrivingPullingDirection();
  }
  _DraftDrivingSideAcq->InitializeAcquisition();
  return true;
}

// What the both-sides panel shows of the draft. Opening the panel writes nothing: a draft not
// yet on both sides is shown with its second side's defaults (no type, the independent mode),
// which the draft takes when the user chooses them.
void QARPrtDialDraftModifyCom::InitPanelOptions() {
  QARIPrtDraft_var sides = Sides();
  if (_DraftType != kBothSides || !sides || !panel_) return;
  const int firstType = sides->GetMode(1);
  panel_->SetSideType(firstType, 1);
  const int mode = sides->GetBothSidesMode();
  // A draft with both-sides mode 0 has no second side to ask, so its type counts as -1, not typed.
  // That value also decides the combo's sensitivity at the end.
  const int secondType = mode != 0 ? sides->GetMode(2) : -1;
  if (mode != 0 && secondType >= 0) {
    panel_->SetSideType(secondType, 2);
    // The face frame is hidden as soon as side 2 is reflect, whatever side 1's type is.
    if (secondType == 1) panel_->SetFaceFrameVisibility(1, QARDlgHide);
    panel_->RemoveNoneMode();
    panel_->SetSidePageSensitivity(2, QARDlgEnable);
  } else if (mode != 0) {
    // Both sides exist but the second has no type yet, so its page stays closed until one is
    // chosen.
    panel_->SetSidePageSensitivity(2, QARDlgDisable);
  } else {
    // A draft not yet on both sides becomes one: its second side independent, not yet typed, at
    // side 1's angle.
    // Journaled, so that a replay makes the same second side.
    _Draft->SetAngle(_Draft->GetAngle(1), 2);
    // The angle is read back from side 2 after the copy, so the journal holds the value the draft
    // took.
    WriteDraftRealEntry(_Draft, _Draft->GetAngle(2), "put_DraftAngle", 2);
    sides->SetMode(-1, 2);
    LogIntegerCall(-1, "put_Mode", 2);
    // The mode is set last, once side 2 has its angle and type, and the journal entries keep the
    // same order for a replay.
    sides->SetBothSidesMode(2);
    LogIntegerCall(2, "put_BothSidesMode", 0);
    if (firstType == 1) panel_->SetFaceFrameVisibility(1, QARDlgHide);
  }
  const bool firstStandard = firstType != 1;
  // Just one of the two buttons is enabled: a reflect side 1 leaves button 2, any other type
  // leaves button 1.
  panel_->SetSecondSideButtonSensitivity(1, firstStandard ? QARDlgEnable : QARDlgDisable);
  panel_->SetSecondSideButtonSensitivity(2, firstStandard ? QARDlgDisable : QARDlgEnable);
  panel_->SetDrivingSide(sides->GetDrivingSide());
  // mode was read before the draft was changed above and is still 0 for a draft that has just been
  // given its second side, hence the 2, the mode it was set to.
  panel_->SelectMode(mode != 0 ? mode : 2, 0);
  for (int side = 1; side <= 2; ++side) {
    panel_->SetNeutralListFromDraft(side);
    panel_->SetNeutralPropagation(sides->GetNeutralPropagation(side), side);
  }
  panel_->SetPartingEqualsNeutral(sides->GetPartingOption());
  panel_->SetSelectionByNeutral(sides->GetSelectionByNeutral());
  panel_->UpdateDrivingFromMode();
  // For a draft that came in with mode 0, secondType is still -1, so the combo shows mode 2 but
  // cannot be changed. It opens once side 2 is reflect.
  panel_->SetModeComboSensitivity(secondType == 1 ? QARDlgEnable : QARDlgDisable);
}

// Unchecking the associativity drops the side's pulling-direction element; the direction stays.
bool QARPrtDialDraftModifyCom::ActPullDirAssociativity(void*) {
  _PullDirAssociativityAgent->InitializeAcquisition();
  QARIPrtDraft_var sides = Sides();
  const int side = CurrentSide();
  // Only an unchecking goes on; a checked state ends here with nothing written.
  if (!sides || !panel_ || panel_->GetPullDirAssociativity(side)) return true;
  try {
    sides->SetPullingDirectionElement(QARISpecObject_var(), side);
    // Journaled so that a replay drops the element too.
    LogNoElementCall("put_PullingDirectionElement", side);
    // The command keeps its own pulling-direction element for side 1 only, so side 2 has nothing
    // more to forget.
    if (side == 1) _PullDirElement = nullptr;
    panel_->SetPullDirAssociativity(0, side);
    panel_->SetPullDirFeature(QARISpecObject_var(), side);
    UpdatePullDirArrow();
  } catch (QARError* error) {
    // The error is cleared without a message. If the draft refused to drop the element, the
    // journal and the panel lines were skipped, so both still match the draft.
    error->Flush();
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Panel hooks
// ---------------------------------------------------------------------------------------------
void QARPrtDialDraftModifyCom::SetPanelOKSensitivity(bool sensitive) {
  // The command and the panel each have an OK state, and both get the same value.
  const int sensitivity = sensitive ? QARDlgEnable : QARDlgDisable;
  SetOKSensitivity(sensitivity);
  if (panel_) panel_->SetOKSensitivity(sensitivity);
}

bool QARPrtDialDraftModifyCom::RefreshPanel() {
  if (panel_) panel_->ClearSelectorHighlights();
  return true;
}

bool QARPrtDialDraftModifyCom::UpdatePanelForFaceSelection(void*) {
  QARIPrtDraft_var sides = Sides();
  if (panel_ && sides)
    panel_->SetFaceSelectorSensitivity(sides->GetSelectionByNeutral() == 1 ? QARDlgDisable : QARDlgEnable);
  return true;
}

void QARPrtDialDraftModifyCom::UpdatePanelPullingDirection() {
  QARIPrtDraft_var sides = Sides();
  if (!panel_ || !sides) return;
  // Read once and used twice, so that the check and the face selector agree: with selection by
  // neutral at 1, faces cannot be picked by hand.
  const int byNeutral = sides->GetSelectionByNeutral();
  panel_->SetSelectionByNeutral(byNeutral);
  panel_->SetFaceSelectorSensitivity(byNeutral == 1 ? QARDlgDisable : QARDlgEnable);
}

void QARPrtDialDraftModifyCom::SetPanelFieldFocus(int field, bool focus) {
  if (!panel_) return;
  if (field == 6) {
    if (focus)
      panel_->HighlightPointSelector();
    else
      panel_->UnhighlightPointSelector();
    return;
  }
  // For fields 1 and 2 focus is not looked at: both calls highlight. Only the point field, 6, is
  // also unhighlighted here.
  if (field == 1) panel_->HighlightFaceSelector();
  if (field == 2) panel_->HighlightNeutralSelector();
}

void QARPrtDialDraftModifyCom::SetPanelDraft(QARISpecObject_var draft) {
  if (panel_) panel_->SetDraft(QARIDraft_var(draft));
}

int QARPrtDialDraftModifyCom::GetPanelSelectionByNeutral() { return panel_ ? panel_->GetSelectionByNeutral() : 0; }

void QARPrtDialDraftModifyCom::SetPanelFacesToDraft(const QARListValQARISpecObject_var& faces) {
  if (!panel_) return;
  panel_->SetFaceList(faces);
  // The counterpart of disabling the face selector: once a face has been picked, selection by
  // neutral is closed until the list is empty again.
  panel_->SetSelectionByNeutralSensitivity(faces.Size() > 0 ? QARDlgDisable : QARDlgEnable);
}

void QARPrtDialDraftModifyCom::UpdatePanelNeutral() {
  if (panel_) panel_->RefillNeutralList();
}

void QARPrtDialDraftModifyCom::UpdatePanelNeutralSide(int side) {
  if (panel_) panel_->SetNeutralListFromDraft(side);
}

void QARPrtDialDraftModifyCom::SetPanelNeutralOption(bool warn, int side) {
  if (!panel_) return;
  if (warn)
    panel_->ShowNeutralIcon(side);
  else
    panel_->HideNeutralIcon(side);
}

void QARPrtDialDraftModifyCom::RemovePanelNeutralList() {
  if (panel_) panel_->ClearPointList();
}

void QARPrtDialDraftModifyCom::RemovePanelNeutralElement(QARISpecObject_var element, int side) {
  if (panel_) panel_->SelectNeutralLine(element, side);
}

void QARPrtDialDraftModifyCom::RemovePanelLimitingElement(QARISpecObject_var element, int index) {
  if (panel_) panel_->SelectLimitingLine(element, index);
}

void QARPrtDialDraftModifyCom::SetPanelLimitingElements(QARISpecObject_var element) {
  if (panel_) panel_->AddLimitingElement(element);
}

void QARPrtDialDraftModifyCom::SetPanelDraftType(int type) {
  if (!panel_) return;
  // Type 1 is the constant angle here, whereas 1 from the draft's GetAngleMode is the variable
  // one, so the two numbers must not be exchanged. Any type but 1 gets button 2 and the variable
  // frame.
  panel_->SetAngleTypeButtons(type == 1 ? 1 : 2, 0);
  if (type == 1)
    panel_->ShowConstantAngleFrame();
  else
    panel_->ShowVariableAngleFrame();
}

void QARPrtDialDraftModifyCom::SetPanelPoints(const QARListValQARISpecObject_var&) {
  // The list passed in is not used: the lines are only cleared, and UpdatePanelPoints adds points
  // one at a time.
  if (panel_) panel_->ClearPointLines();
}

void QARPrtDialDraftModifyCom::UpdatePanelPoints(QARISpecObject_var element) {
  if (panel_) panel_->AddPointLine(element);
}

double QARPrtDialDraftModifyCom::GetPanelAngleValue() { return panel_ ? panel_->GetAngleValue(1) : 0.0; }

// In the fitted mode side 2 takes side 1's angle; journaled, since a replay has no panel to copy it.
void QARPrtDialDraftModifyCom::ApplyPanelAngle() {
  constexpr int kFitted = 3;
  QARIPrtDraft_var sides = Sides();
  if (!panel_ || !sides || sides->GetBothSidesMode() != kFitted) return;
  const double angle = panel_->GetAngleValue(1);
  // An exact comparison is enough, since the value is copied and not computed. With 5 on side 1
  // and 3 on side 2, side 2 gets 5 and one entry is written; with 5 on both, nothing happens.
  if (panel_->GetAngleValue(2) == angle) return;
  panel_->SetAngleValue(angle, 2);
  WriteDraftRealEntry(_Draft, panel_->GetAngleValue(2), "put_DraftAngle", 2);
}

void QARPrtDialDraftModifyCom::SetPanelDraftAngle(QARIQvoParm_var parameter) {
  if (panel_) panel_->SetDraftAngleParameter(parameter);
}

void QARPrtDialDraftModifyCom::SetPanelPartingElement() {
  if (panel_) panel_->SetPartingFromDraft();
}

void QARPrtDialDraftModifyCom::RemovePanelPartingElement() {
  if (panel_) panel_->ClearParting();
}

void QARPrtDialDraftModifyCom::GetPanelNeutralPropagation(int& panel, int& draft) {
  const int side = CurrentSide();
  // Both values are handed out so that the caller can compare what the panel shows with what the
  // draft has. Each is 0 when its source is missing.
  panel = panel_ ? panel_->GetNeutralPropagation(side) : 0;
  QARIPrtDraft_var sides = Sides();
  draft = sides ? sides->GetNeutralPropagation(side) : 0;
}

void QARPrtDialDraftModifyCom::SetPanelNeutralPropagation(int value) {
  if (panel_) panel_->SetNeutralPropagation(value, 1);
}

// Any page other than the second counts as side 1, and so does having no panel.
int QARPrtDialDraftModifyCom::GetPanelNeutralSide() { return panel_ && panel_->GetSelectedPage() == 2 ? 2 : 1; }

void QARPrtDialDraftModifyCom::UpdatePanelParting() {
  if (!panel_) return;
  if (panel_->GetPartingEqualsNeutral()) {
    // Parting on the neutral and a parting element of its own exclude each other, so the element
    // is dropped. The entry is written only if there was one to drop.
    if (_Draft && _Draft->GetPartingElement()) {
      _Draft->SetPartingElement(QARISpecObject_var());
      LogNoElementCall("put_PartingElement", 0);
    }
    RefreshPanel();
    panel_->SetPartingSensitivity(QARDlgDisable);
    panel_->ClearParting();
    // The check also depends on the angle: in variable mode it is not enabled here, even though
    // the parting would allow it.
    if (GetVariableMode() == 0) panel_->SetBothSidesCheckSensitivity(QARDlgEnable);
  } else {
    panel_->SetPartingSensitivity(QARDlgEnable);
    panel_->SetBothSidesCheckSensitivity(QARDlgDisable);
  }
  // Runs after both branches, so that IsAddRemoveAllowed is asked once the parting element has
  // been dropped.
  UpdatePanelAddRemoveVisibility();
}

// The panel shows the draft's parting option, and its parting element while that still resolves.
void QARPrtDialDraftModifyCom::InitPanelPartingElement() {
  QARIPrtDraft_var sides = Sides();
  if (!panel_ || !sides) return;
  if (_DraftType == kStandard || _DraftType == kBothSides || _DraftType == kVariable)
    panel_->SetPartingEqualsNeutral(sides->GetPartingOption());
  const QARISpecObject_var parting = _Draft->GetPartingElement();
  // Without a parting element the panel's field is left as it is.
  if (!parting) return;
  QARListValQARISpecObject_var elements, unresolved;
  elements.Append(parting);
  CollectUnresolvedElements(elements, unresolved);
  if (unresolved.Size() == 0) {
    panel_->SetPartingFromDraft();
  } else {
    // An element that no longer resolves is taken off the draft as well as the panel, so that the
    // two do not disagree.
    _Draft->SetPartingElement(QARISpecObject_var());
    panel_->ClearParting();
  }
}

int QARPrtDialDraftModifyCom::GetPanelPartingOption() { return panel_ ? panel_->GetPartingEqualsNeutral() : 0; }

void QARPrtDialDraftModifyCom::SetPanelPullDirElement(QARISpecObject_var element, int side) {
  if (panel_) panel_->SetPullDirFeature(element, side);
}

void QARPrtDialDraftModifyCom::SetPanelPullDirState(bool valid, int side) {
  if (panel_) panel_->SetPullDirAssociativity(valid ? 1 : 0, side);
}

// ---------------------------------------------------------------------------------------------
// Form, material, type and reference element
// ---------------------------------------------------------------------------------------------
int QARPrtDialDraftModifyCom::SideOneMode() {
  // Without a draft the result is 0, the same as the plain mode, so the callers below treat a
  // missing draft as a plain one.
  QARIPrtDraft_var sides = Sides();
  return sides ? sides->GetMode(1) : 0;
}

// A cone or square side 1 shows its form; adding or removing material (modes 4 and 5) and a
// reflect line leave the combo as it is.
void QARPrtDialDraftModifyCom::UpdatePanelFormFromMode(int reopen) {
  if (!panel_) return;
  const int mode = SideOneMode();
  // Only the square form passes reopen on; the cone form gives 0 in its place.
  if (mode == 0) panel_->SetDraftForm(0, 0);
  if (mode == 3) panel_->SetDraftForm(1, reopen);
  UpdatePanelAddRemoveVisibility();
}

void QARPrtDialDraftModifyCom::UpdatePanelTypeSensitivity() {
  // Modes below 4 allow the variable angle, square (3) included; 4 and 5, which add or remove
  // material, disable it. The form and the parting option below follow the same limit, so a new
  // mode numbered above 5 would close all three.
  if (panel_) panel_->SetVariableButtonSensitivity(SideOneMode() < 4 ? QARDlgEnable : QARDlgDisable);
}

void QARPrtDialDraftModifyCom::SetPanelReferenceElement(QARISpecObject_var element) {
  if (panel_) panel_->SetReferenceElement(element);
}

int QARPrtDialDraftModifyCom::GetPanelDraftForm() { return panel_ ? panel_->GetDraftForm() : 0; }

void QARPrtDialDraftModifyCom::UpdatePanelDraftForm() {
  if (panel_) panel_->SetDraftFormSensitivity(SideOneMode() < 4);
}

void QARPrtDialDraftModifyCom::UpdatePanelPartingOption() {
  if (panel_) panel_->SetPartingEqNeutralFrameSensitivity(SideOneMode() < 4 ? QARDlgEnable : QARDlgDisable);
}

int QARPrtDialDraftModifyCom::GetPanelAddRemoveOption() { return panel_ ? panel_->GetAddRemoveOption() : 0; }

void QARPrtDialDraftModifyCom::SetPanelAddRemoveOption(int option) {
  if (panel_) panel_->SetAddRemoveOption(option);
}

void QARPrtDialDraftModifyCom::UpdatePanelAddRemoveVisibility() {
  // The option is enabled or disabled, not hidden. UpdatePanelParting and UpdatePanelFormFromMode
  // both end with this call, so it follows changes of the parting and of side 1's mode.
  if (panel_) panel_->SetAddRemoveSensitivity(IsAddRemoveAllowed() ? QARDlgEnable : QARDlgDisable);
}
