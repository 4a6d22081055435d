// The thick-surface definition command: its two constructions, its agents and panel choice, the
// state graph, the panels' set-up, the offsets and the side, activation, preview, OK, cancel and
// destruction.
#include "thicksurface/QARPrtModifyOffsetCom.h"

#include <cmath>

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "thickening/ExtractGeometryQuestion.h"
#include "thickening/OffsetCommandAgents.h"
#include "thickening/PickedProducer.h"
#include "thicksurface/QARPrtOffsetMultiInvertor.h"
#include "thicksurface/QARPrtOffsetPanel.h"
#include "thicksurface/QARPrtThickSurfacePanelVid.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"
#include "thicksurface/SubElementLevel.h"
#include "thicksurface/ThickSurfaceLevel.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyOffsetCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kSubElementFaceBehavior = 0x20840804;

// The panel can send the same notification many times during one command, so the agent repeats;
// ActChangeOffset and ActSwapSide reset it after each value.
QARDialogAgent* NewRepeatedPanelAgent(const char* name, const char* notification) {
  QARDialogAgent* agent = NewPanelAgent(name, notification);
  agent->SetRepeatMode(1);
  return agent;
}

}  // namespace

QARPrtModifyOffsetCom::QARPrtModifyOffsetCom(int created, const QARISpecObject_var& feature)
    : QARPrtModifyCmd("ModifyOffset", created) {
  // The feature has to be stored before Construct runs, because Construct reads its level and
  // stops early when there is none.
  feature_ = feature;
  Construct(created, FeatureIsVolume(feature.get()), false);
  RegisterHeader(IsInPartContext() ? "ThickSurfaceHeader" : "ThickSurfaceVolumeHeader", GetContextType(), QARString());
}

// Starts without a feature, which BuildGraph creates later. Only the exact text "Volume" selects
// the volume context; a null context or another text does not.
QARPrtModifyOffsetCom::QARPrtModifyOffsetCom(QARString* context)
    : QARPrtModifyCmd("ModifyOffset", 1, QARCommandModeExclusive, nullptr, nullptr, context ? *context : QARString()) {
  Construct(1, context && *context == "Volume", true);
}

// Makes the agents, the arrows and the panel for both constructors. With byName there is no
// feature whose level could be read, so the sub-element agents are all set up, and
// MakeStatesAndTransitions decides by the level of the created feature whether they enter the
// graph.
void QARPrtModifyOffsetCom::Construct(int created, bool volume, bool byName) {
  created_ = created;
  length1Agent_ = NewRepeatedPanelAgent("_Length1", QARPrtLength1Notification::ClassName());
  length2Agent_ = NewRepeatedPanelAgent("_Length2", QARPrtLength2Notification::ClassName());
  axisRevAgent_ = NewRepeatedPanelAgent("_AxisRev", QARPrtAxisRevNotification::ClassName());
  skinAgent_ = new QARFeatureImportAgent("_Skin", QARIMfBiDimResult::ClassName(), kPickAgentBehavior);
  // A plane is taken too, to be refused with its reason rather than left unanswered.
  skinAgent_->AddElementType(QARIZVNPlane::ClassName());
  rsurAgent_ = new QARFeatureImportAgent("_Rsur", QARIRSur::ClassName(), kPickAgentBehavior);
  for (QARFeatureImportAgent* agent : {skinAgent_, rsurAgent_}) {
    agent->SetRepeatMode(1);
    if (byName) AddCSOClient(agent);
  }
  arrows_ = new QARPrtOffsetMultiInvertor(nullptr);
  arrows_->SetFather(this);
  // Values count as valid until ActChangeOffset refuses them, so OkAction repeats the check only
  // after a refused change.
  valuesValid_ = 1;
  if (volume) SetCommandContext(VolumeContext);
  // Just one of the two panels is made, which is why later code tests each pointer before using
  // it.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtThickSurfacePanelVid>(this, "QARPrtThickSurfacePanelVid");
  } else {
    panel_ = new QARPrtOffsetPanel("OffsetPanel", 1);
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
  }
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  // The sub-element agents are made in every command; they are given their notifications and put
  // into the graph only where the feature's level allows faces with offsets of their own.
  thickPanelAgent_ = new QARDialogAgent("_ThickPanelAgent", QARAgentBhvNone, QARCommandModeUndefined);
  tanPropAgent_ = new QARDialogAgent("_TanPropAgent", QARAgentBhvNone, QARCommandModeUndefined);
  multiThickFaceAgent_ = new QARPathElementAgent("MultiThickFace");
  multiThickPanelAgent_ = new QARDialogAgent("_MultiThickPanelAgent", QARAgentBhvNone, QARCommandModeUndefined);
  clearSubElementsAgent_ = new QARDialogAgent("ClearSelectMultiThickElts", QARAgentBhvNone, QARCommandModeUndefined);
  dimensionAgent_ = new QARPathElementAgent("Dimension");
  // A feature constructor that was handed null leaves here, before Level is asked about a missing
  // feature.
  if (!byName && !feature_) return;
  if (byName || Level() >= kSubElementLevel) {
    thickPanelAgent_->AcceptOnNotify(nullptr, QARPrtReference1Notification::ClassName());
    tanPropAgent_->AcceptOnNotify(nullptr, QARDlgCheckButton::GetChkBModifyNotification());
    dimensionAgent_->SetPrompt(QARUnicodeString("Sel Dimension"));
    dimensionAgent_->SetElementType("QARIDimCst");
    dimensionAgent_->SetBehavior(0x800004);
    multiThickFaceAgent_->SetElementType(QARIRSur::ClassName());
    multiThickFaceAgent_->SetBehavior(kSubElementFaceBehavior);
    clearSubElementsAgent_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
    // Made only on this path, so MakeStatesAndTransitions tests it for null before adding its
    // transition.
    selectRowsAgent_ = NewRowSelectAgent();
    multiThickPanelAgent_->AcceptOnNotify(nullptr, QARPrtReference2Notification::ClassName());
  }
}

// Highlights and callbacks are removed first, while the feature is still held. The callbacks
// capture this command and would otherwise call into it after its destruction. The arrows and
// panels are hidden now and destroyed later.
QARPrtModifyOffsetCom::~QARPrtModifyOffsetCom() {
  EmptyHighlight();
  ForgetHighlightedPath();
  parameterCallbacks_.RemoveAll();
  HideAndDestroyLater(arrows_, 0, 0);
  HideAndDestroyLater(panel_, QARDlgHide);
  CloseWidgetDialogLater(vidPanel_);
  // The widget was obtained from vidPanel_, so the pointer is only cleared here and not released.
  widget_ = nullptr;
  ReleaseAgents(length1Agent_, length2Agent_, skinAgent_, rsurAgent_, axisRevAgent_, dummyAgent_, multiThickPanelAgent_,
                multiThickFaceAgent_, clearSubElementsAgent_, selectRowsAgent_, thickPanelAgent_, tanPropAgent_,
                dimensionAgent_);
  feature_ = nullptr;
}

// Index 0 gives this command's own file and higher indexes go to the base class one lower, so
// index 1 here is index 0 there. A new file added at this level has to shift the base indexes
// again.
const char* QARPrtModifyOffsetCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyOffsetCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyOffsetCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyOffsetCom::GiveMyVidPanel() { return vidPanel_; }

// The path of the object to offset stays highlighted while the command runs, the last one only.
void QARPrtModifyOffsetCom::HighlightObjectPath(const QARHandle<QARPathElement>& path) {
  // The old path must leave the HSO before the member is overwritten, since afterwards nothing
  // would tell which element to remove.
  ForgetHighlightedPath();
  highlightedPath_ = path;
  if (QARHSO* hso = GetHSO(); hso && path) hso->AddElement(path.get());
}

// Clearing the member makes a second call do nothing, so OkAction, Cancel and the destructor can
// each call this without knowing whether another already has.
void QARPrtModifyOffsetCom::ForgetHighlightedPath() {
  if (QARHSO* hso = GetHSO(); hso && highlightedPath_) hso->RemoveElement(highlightedPath_.get());
  highlightedPath_ = nullptr;
}

int QARPrtModifyOffsetCom::Level() const { return ThickSurfaceLevel(feature_); }

// Null means either that the feature offers no QARIOffset or that no object has been chosen yet;
// the callers treat both as nothing to thicken.
QARISpecObject_var QARPrtModifyOffsetCom::ObjectToOffset() const {
  const QARIOffset_var offset = Offset();
  return offset ? offset->GetObjectToOffset() : QARISpecObject_var();
}

// Passing null lets the feature go: the parameter callbacks are dropped first, then the panels and
// arrows are told, so that none of them keeps working on the old feature.
void QARPrtModifyOffsetCom::SetFeature(const QARISpecObject_var& feature) {
  if (!feature) SubscribeToParameters(0);
  feature_ = feature;
  if (panel_) panel_->SetFeature(feature);
  if (vidPanel_) vidPanel_->SetFeature(feature);
  if (arrows_) arrows_->SetFeature(QARBaseUnknown_var(feature.get()));
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyOffsetCom::BuildGraph() {
  // Read before CreateThickSurface fills feature_, because afterwards a feature created here could
  // not be told from one handed in. Only the latter goes through StartDefinition.
  const bool existed = created_ == 0 || feature_;
  if (created_ == 1) {
    ManageInWorkObjectWarning(this, GetContextType());
    if (!feature_) CreateThickSurface(feature_);
  }
  if (existed)
    if (const QARIPrtOffset_var prt = PrtOffset()) prt->StartDefinition();
  SetFeature(feature_);
  if (!feature_) {
    // Nothing to define: the command only ends.
    AddTransition(GetInitialState("NulState"), GetCancelState(), nullptr);
    return;
  }
  QARPrtModifyCmd::BuildGraph();
  const int level = Level();
  // Has to exist before MakeStatesAndTransitions, which adds it to the first state.
  dummyAgent_ = new QARDialogAgent("Dummy", QARAgentBhvNone, QARCommandModeUndefined);
  dummyAgent_->Accept();
  MakeStatesAndTransitions(level);
  if (created_ == 0) CheckInputsAtStart(level);
  InitPanels();
  ShowSubElementFaces(1);
  EmptyHighlight();
}

// Builds up to two working states. NulState handles the object as a whole; SecondState handles
// faces with offsets of their own and gets its agents and transitions only from kSubElementLevel
// upwards. multiThickPanelAgent_ leads to SecondState and thickPanelAgent_ leads back, while the
// dimension and propagation agents work in both without changing state.
void QARPrtModifyOffsetCom::MakeStatesAndTransitions(int level) {
  using C = QARPrtModifyOffsetCom;
  const bool subElements = level >= kSubElementLevel;
  QARDialogState* nul = GetInitialPanelState("NulState");
  AddAgents(nul, {length1Agent_, length2Agent_, skinAgent_, rsurAgent_, axisRevAgent_, dummyAgent_});
  if (subElements) AddAgents(nul, {tanPropAgent_, dimensionAgent_, multiThickPanelAgent_, thickPanelAgent_});
  QARDialogState* second = AddPanelState("SecondState");
  if (subElements)
    AddAgents(second, {multiThickFaceAgent_, dimensionAgent_, clearSubElementsAgent_, selectRowsAgent_, tanPropAgent_,
                       thickPanelAgent_});
  // Each transition is taken when its own agent holds a value, which is why the actions put their
  // agents back with InitializeAcquisition.
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  AddTransition(nul, nul, valued(length1Agent_), Action(&C::ActChangeOffset));
  AddTransition(nul, nul, valued(length2Agent_), Action(&C::ActChangeOffset));
  AddTransition(nul, nul, valued(axisRevAgent_), Action(&C::ActSwapSide));
  AddTransition(nul, nul, valued(skinAgent_), Action(&C::ActSelSurface));
  AddTransition(nul, nul, valued(rsurAgent_), Action(&C::ActSelFace));
  if (!subElements) return;
  AddTransition(nul, nul, valued(tanPropAgent_), Action(&C::ActChangePropagation));
  AddTransition(nul, nul, valued(dimensionAgent_), Action(&C::ActSelDimension));
  AddTransition(second, second, valued(dimensionAgent_), Action(&C::ActSelDimension));
  AddTransition(second, nul, valued(thickPanelAgent_), Action(&C::ActGoToObject));
  AddTransition(nul, second, valued(multiThickPanelAgent_), Action(&C::ActGoToSubElements));
  AddTransition(second, second, valued(multiThickFaceAgent_), Action(&C::ActSelSubElementFace));
  AddTransition(second, second, valued(tanPropAgent_), Action(&C::ActChangePropagation));
  AddTransition(second, second, valued(clearSubElementsAgent_), Action(&C::ActClearSubElements));
  if (selectRowsAgent_) AddTransition(second, second, valued(selectRowsAgent_), Action(&C::ActSelectSubElementRows));
}

// Sets up whichever panel exists, then the arrows and buttons, and subscribes to the parameters at
// the end. It relies on BuildGraph having called SetFeature, since the offsets and the object are
// read from the feature.
void QARPrtModifyOffsetCom::InitPanels() {
  using C = QARPrtModifyOffsetCom;
  if (panel_) {
    panel_->Initialize();
    panel_->SetVisibility(QARDlgShow);
    AddAnalyseNotificationCB(panel_, QARPrtThickSurfaceSubElemPanelOpenCloseNotification::ClassName(),
                             &C::OnSubElemPanelOpenClose, nullptr);
    AddAnalyseNotificationCB(panel_, QARPrtThickSurfacePreviewBtnEnableDisableNotification::ClassName(),
                             &C::OnPreviewBtnEnableDisable, nullptr);
  }
  if (vidPanel_) {
    // The parameters are handed over before the panel is initialized, and the widget is fetched
    // from it afterwards; the event handlers and the focus call come after that fetch.
    if (const QARIOffset_var offset = Offset()) {
      vidPanel_->SetFirstOffsetParm(offset->GetFirstOffsetParm());
      vidPanel_->SetSecondOffsetParm(offset->GetSecondOffsetParm());
      vidPanel_->SetMaxDeviationParm(offset->GetMaxDeviationParm());
    }
    vidPanel_->InitializeWithOkCancelPreview();
    vidPanel_->SetVisibleFlag(1);
    // The cast gives null if the panel holds another kind of widget, hence the test before the
    // focus is set.
    widget_ = dynamic_cast<QARPrtThickSurfacePanelVidWidget*>(vidPanel_->GetApplicativeWidget());
    AddEventHandlers();
    if (widget_) widget_->SetFocusInMainParameterEditor(1);
  }
  arrows_->Initialize();
  arrows_->SetAutoRefresh(1);
  const QARISpecObject_var object = ObjectToOffset();
  // Without an object to thicken, both OK and preview start disabled; ActChangeOffset enables them
  // only once there is one and the values pass.
  SetOKSensitivity(static_cast<bool>(object));
  ManagePREVIEWSensitivity(object ? 1 : 0);
  if (object) {
    if (QARPathElement* path = AddInHSO(object.get())) HighlightObjectPath(QARHandle<QARPathElement>::Adopt(path));
    arrows_->PlaceOnObject(object);
    arrows_->SetVisibility(1, 0);
  }
  UpdateDim();
  // Subscribing last keeps the set-up above from running OnParameterChanged on a half-prepared
  // command.
  SubscribeToParameters(1);
}

void QARPrtModifyOffsetCom::SetOKSensitivity(bool on) {
  if (panel_) panel_->SetOKSensitivity(on ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, on);
}

void QARPrtModifyOffsetCom::SetApplySensitivity(bool on) {
  if (panel_) panel_->SetAPPLYSensitivity(on ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, on);
}

// The three main parameters, and the offsets of each face of its own as it is added.
void QARPrtModifyOffsetCom::SubscribeToParameters(int on) {
  if (on == 0) {
    parameterCallbacks_.RemoveAll();
    return;
  }
  const QARIOffset_var offset = Offset();
  // The test for existing callbacks keeps a second call from subscribing twice, which would run
  // OnParameterChanged twice for each change.
  if (!offset || !parameterCallbacks_.IsEmpty()) return;
  for (const QARIQvoParm_var& parameter :
       {offset->GetFirstOffsetParm(), offset->GetSecondOffsetParm(), offset->GetMaxDeviationParm()})
    parameterCallbacks_.Add(parameter, [this] { OnParameterChanged(); });
}

// ---------------------------------------------------------------------------------------------
// Offsets and side
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyOffsetCom::ActGoToSubElements(void*) {
  // A value left in the agent that leads back to NulState would end SecondState as soon as it is
  // entered.
  thickPanelAgent_->InitializeAcquisition();
  if (panel_) panel_->SetSelectionMode(2);
  return true;
}

// Resets both panel agents: the one just used, so that its value is spent, and the one that leads
// to SecondState, so that it waits for a new request.
bool QARPrtModifyOffsetCom::ActGoToObject(void*) {
  multiThickPanelAgent_->InitializeAcquisition();
  thickPanelAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyOffsetCom::ActSwapSide(void*) {
  if (const QARIOffset_var offset = Offset()) {
    offset->SwapSide();
    // The swap is written to the journal only while there is an active journal item; the feature
    // itself has already changed by then.
    if (QARICallTrac2_var item = ActiveJournalItem()) {
      OrvekThickSurface_var receiver(feature_);
      WriteFeatureEntry(item.get(), "swap_OffsetSide", OrvekThickSurface::ClassName(), receiver.get(), nullptr);
    }
  }
  arrows_->ReverseAll();
  // Swapping the side does not make refused offsets valid, so after a refusal the dimensions stay
  // as they are and the preview stays disabled until ActChangeOffset accepts new values.
  if (valuesValid_) {
    UpdateDim();
    ManagePREVIEWSensitivity(1);
  }
  axisRevAgent_->InitializeAcquisition();
  return true;
}

// Runs for both offset agents and, through OnParameterChanged, for any change of a main parameter.
// A refusal disables OK, Apply and preview and is remembered in valuesValid_, which ActSwapSide
// and OkAction read.
bool QARPrtModifyOffsetCom::ActChangeOffset(void*) {
  if (!CheckOffsets()) {
    SetOKSensitivity(false);
    SetApplySensitivity(false);
    ManagePREVIEWSensitivity(0);
    valuesValid_ = 0;
  } else {
    // Valid values alone do not enable the buttons: without an object there is still nothing to
    // thicken.
    if (ObjectToOffset()) {
      SetOKSensitivity(true);
      SetApplySensitivity(true);
    }
    valuesValid_ = 1;
    UpdateDim();
    ManagePREVIEWSensitivity(1);
  }
  // Either agent may have led here, or neither when the call comes from OnParameterChanged, so
  // only an agent that holds a value is reset.
  for (QARDialogAgent* agent : {length1Agent_, length2Agent_})
    if (agent->IsOutputSet()) agent->InitializeAcquisition();
  return true;
}

// Two offsets that cancel out are refused. A manual smoothing without constant thickness whose
// deviation reaches the offset beside a zero one cannot be computed either: the values are
// refused with their message, not kept behind it.
bool QARPrtModifyOffsetCom::CheckOffsets() {
  const QARIOffset_var offset = Offset();
  // With no offset interface there are no values to refuse, so the check passes.
  if (!offset) return true;
  QARToleranceServices tolerances;
  tolerances.SetContext(feature_.get());
  const double tolerance = tolerances.GetTolerance();
  const double first = offset->GetFirstOffset();
  const double second = offset->GetSecondOffset();
  // Opposite offsets leave no thickness: 3 and -3 add up to 0 and are refused, while 3 and -2
  // leave 1 and pass as long as the tolerance is smaller than that.
  if (std::fabs(first + second) <= tolerance) {
    ManageError(new QARPrtShellInputError(0x20002, "PrtShellInp2", "QARPrtErrorMsg"));
    return false;
  }
  if (offset->GetSmoothingMode() == 1 && offset->GetConstantThickness() == 0) {
    const double deviation = offset->GetMaxDeviation();
    // Tested both ways round, since either offset may be the zero one, and by absolute value,
    // since the other may be negative. With offsets 0 and -2, a deviation of 2 is refused and one
    // of 1.5 passes.
    if ((std::fabs(first) <= tolerance && deviation >= std::fabs(second)) ||
        (std::fabs(second) <= tolerance && deviation >= std::fabs(first))) {
      ManageError(new QARPrtOffsetInputError(0x20004, "PrtOffsetInp4", "QARPrtErrorMsg"));
      return false;
    }
  }
  return true;
}

// A change of a main parameter brings the command back to the object as a whole, whichever state
// it is in, after the new values have been checked.
void QARPrtModifyOffsetCom::OnParameterChanged() {
  ActChangeOffset(nullptr);
  // Accepting the agent gives it a value, which takes SecondState back to NulState. In NulState no
  // transition waits for it, and ActGoToSubElements clears what is left.
  thickPanelAgent_->Accept();
  if (panel_) panel_->SetSelectionMode(1);
  if (widget_) widget_->ManageSelectorFocus(1);
}

// ---------------------------------------------------------------------------------------------
// Activation, preview, OK, cancel
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyOffsetCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Values still held by the panel agents from before the activation would set off their
  // transitions without any new input.
  if (feature_)
    for (QARDialogAgent* agent : {length1Agent_, length2Agent_, axisRevAgent_}) agent->InitializeAcquisition();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// Warnings are displayed whether or not the apply succeeded; the result returned is that of
// ApplyAction.
bool QARPrtModifyOffsetCom::InternalPreviewAction(void* data) {
  const bool kept = ApplyAction(data);
  DisplayFeatureWarnings();
  return kept;
}

bool QARPrtModifyOffsetCom::PREVIEWAllowed() { return static_cast<bool>(ObjectToOffset()); }

// A thick surface is accepted only with something to thicken and valid values, as its panels'
// OK says; an OK reached otherwise is refused with its reason, the command staying open.
bool QARPrtModifyOffsetCom::OkAction(void* data) {
  if (feature_ && !ObjectToOffset()) {
    ManageError(new QARPrtOffsetInputError(0x20000, "PrtOffsetNoObject", "QARPrtErrorMsg"));
    return false;
  }
  // After a refused change the offsets are checked again, which repeats the message if they are
  // still wrong and lets the OK go on if they have become valid since.
  if (!valuesValid_ && !CheckOffsets()) return false;
  // The highlight is dropped and the defaults are stored only past both refusals, so a refused OK
  // leaves the open command as it was.
  ForgetHighlightedPath();
  StoreStandardDefaults();
  return QARPrtModifyCmd::OkAction(data);
}

// A failed update: the user may leave the faulty geometry extracted as offset surfaces instead, the
// thick surface kept deactivated, and the OK goes on.
bool QARPrtModifyOffsetCom::UpdateKOAction(void* data) {
  // An interrupted update is undone and passed on as a failure, without asking about extraction.
  if (IsUpdateInterrupted()) {
    ExecuteUndoAtEnd();
    return QARPrtModifyCmd::UpdateKOAction(data);
  }
  const QARIUpdateError_var update(feature_);
  // The question is put only when the feature is really in error. Once accepted, the update runs
  // again, and only a successful ExtractGeometry turns the failure into UpdateOKAction; otherwise
  // control falls through to the normal failure path.
  if (update && update->IsInError() && ExtractGeometryQuestion::Accepted(*this, feature_, "QARPrtModifyOffsetCom")) {
    RunUpdate(feature_, GetMode(), 0);
    if (ExtractGeometry()) return QARPrtModifyCmd::UpdateOKAction(data);
  }
  return QARPrtModifyCmd::UpdateKOAction(data);
}

// Removes what the command shows before the base class ends it: sub-element faces, highlights,
// panels and arrows. The feature must still be held during these steps, so it is let go at the
// very end.
QARStatusChangeRC QARPrtModifyOffsetCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  ShowSubElementFaces(0);
  EmptyHighlight();
  ForgetHighlightedPath();
  EmptyISO();
  if (feature_) {
    // Clears the update error so that it does not stay on the feature after the command has gone.
    if (QARIUpdateError_var update{feature_}; update && update->IsInError()) update->ResetUpdateError();
    if (panel_) panel_->SetVisibility(QARDlgHide);
    if (vidPanel_) vidPanel_->SetVisibleFlag(0);
    arrows_->SetVisibility(0, 0);
  }
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // The undo runs only for a state cancel notification of type 1; with any other notification the
  // cast or the type test fails and the changes are kept.
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  const QARStatusChangeRC result = QARPrtModifyCmd::Cancel(cmd, notification);
  // Comes after the base Cancel because a null feature also removes the parameter callbacks and
  // empties the panels and arrows.
  if (feature_) SetFeature(QARISpecObject_var());
  return result;
}

// Stores the deviation, smoothing and regularization as defaults, but not the two offsets. Without
// a feature or its offset interface nothing is stored, and the result is 0 in either case.
HRESULT QARPrtModifyOffsetCom::SaveAsDefaultAction() {
  const QARIOffset_var offset = Offset();
  if (!offset || !feature_) return 0;
  QARISpecObject* spec = feature_.get();
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strThickSurfMaxDeviation, offset->GetMaxDeviation(), 1,
                                                          0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickSurfSmoothing, offset->GetSmoothingMode(), 1,
                                                           0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickSurfRegularization,
                                                           offset->GetRegularization(), 1, 0);
  return 0;
}
