// The face-face fillet command: its agents and panel, the fillet it is handed with the callbacks on
// its parameters, activation, OK, Cancel and its end.
#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/base/IndicatorsWhileActive.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVid.h"
#include "fillet/vid/QARPrtFaceFaceFilletPanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/settings.h"
#include "qar/widgets.h"

// Gathers the picks and options that define a fillet between two faces. The constructor makes the
// agents, then one of two panels, then ties the agents to the notifications of the panel that was
// made; that order is required, because the wiring dereferences the agents and asks for both panel
// and context. SetFillet swaps the fillet the command works on and drops the callbacks held for
// the previous one. Activation refreshes the fillet and shows the widget's indicators,
// deactivation hides them, and OK and Cancel both end by clearing what was highlighted. Code that
// differs between the two panels tests filletPanel_, which stays unset when the widget panel is
// used.
QAR_IMPLEMENT_CLASS(QARPrtModifyFaceFilletCommand, QARPrtModifyBaseFilletCommand, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

constexpr QARAgentBehavior kCommandBehaviour = static_cast<QARAgentBehavior>(0x4000);

// Answers -1 for no context and for a name outside these four; the constructor then skips
// SetCommandContext and leaves the base's context as it was.
int ContextCodeOf(const QARString* context) {
  if (!context) return -1;
  if (*context == "PART") return QARPrtPanelCmd::PartContext;
  if (*context == "SHAPE") return QARPrtPanelCmd::ShapeContext;
  if (*context == "Volume") return QARPrtPanelCmd::VolumeContext;
  if (*context == "Functional") return QARPrtPanelCmd::FunctionalContext;
  return -1;
}

}  // namespace

QARPrtModifyFaceFilletCommand::QARPrtModifyFaceFilletCommand(int createFlag, const QARString* context)
    : QARPrtModifyBaseFilletCommand("ModifyFaceFillet", createFlag, context) {
  // Runs before either panel is made and before ConfigureAgents, which uses the agents without
  // testing them for null.
  Construct();
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtFaceFaceFilletPanelVid>(this, context);
  } else {
    filletPanel_ = new QARPrtCreateFaceFilletPanel("FaceFilletPanel", context ? *context : QARString());
    filletPanel_->SetFather(this);
  }
  // Must precede ConfigureAgents: that method asks IsInShapeContext and IsInFunctionalContext to
  // decide whether the relimitation choices are listened to.
  if (const int code = ContextCodeOf(context); code >= 0) SetCommandContext(code);
  ConfigureAgents();
}

// A null request gives createFlag 0, the value for editing. The temporary request context lives
// until the delegated constructor has returned, so the pointer from Get() may be used throughout
// that constructor but must not be kept beyond it.
QARPrtModifyFaceFilletCommand::QARPrtModifyFaceFilletCommand(const QARPrtFilletDefinitionRequest* request)
    : QARPrtModifyFaceFilletCommand(request ? request->createFlag : 0, QARPrtFilletRequestContext(request).Get()) {}

// A field is served by up to three agents: a dialog agent that hears the click in the field, a
// feature agent that takes the pick in the view, and a clear agent that hears the removal from the
// field's list. An agent added here also needs its wiring in ConfigureAgents, its place in the
// graph and its entry in the destructor's list.
void QARPrtModifyFaceFilletCommand::Construct() {
  firstFaceAgent_ = new QARFeatureAgent("Face");
  secondFaceAgent_ = new QARFeatureAgent("Face");
  objectAgent_ = MakeFilletDialogAgent("_Object");
  holdCurveAgent_ = new QARFeatureImportAgent("HoldCurveAgent");
  spineAgent_ = new QARFeatureImportAgent("SpineAgent");
  nearPointAgent_ = new QARFeatureImportAgent("NearPointAgent");
  MakeFilletDialogAgents({{&holdCurveDialogAgent_, "HoldCurve"},
                          {&spineDialogAgent_, "Spine"},
                          {&clearHoldCurveAgent_, "ClearSelectHoldCurveAgent"},
                          {&clearSpineAgent_, "ClearSelectSpineAgent"},
                          {&clearPartingAgent_, "ClearSelectPartingAgent"},
                          {&nearPointDialogAgent_, "NearPoint"},
                          {&clearNearPointAgent_, "ClearSelectNearPoint"},
                          {&keepEdgeAgent_, "_KeepEdge"}});
  keepEdgeSelectionAgent_ = new QARFeatureAgent("KeepEdge");
  MakeFilletDialogAgents(
      {{&clearKeepEdgesAgent_, "ClearSelectKeepEdges"}, {&clearFacesAgent_, "ClearSelectFaceAgent"}});
}

void QARPrtModifyFaceFilletCommand::ConfigureAgents() {
  MakeSurfaceLimitAgents();
  SetRepeatMode(0);
  // The panel's notifications come from the classic panel, or from the command itself, which
  // sends them from its widget handlers.
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  // Repeat mode is set together with the notification, so that a field can be clicked again later
  // in the same command. The panel is captured by reference and the lambda is used within this
  // method alone.
  auto listen = [&](QARDialogAgent* agent, const char* notification) {
    agent->AcceptOnNotify(panel, notification);
    agent->SetRepeatMode(1);
  };
  listen(keepEdgeAgent_, QARPrtPosNotification::ClassName());
  listen(objectAgent_, QARPrtObjectNotification::ClassName());
  firstFaceAgent_->SetElementType("QARIRSur");
  firstFaceAgent_->SetBehavior(kPickAgentBehavior);
  secondFaceAgent_->SetElementType("QARIRSur");
  listen(holdCurveDialogAgent_, QARPrtFilletHoldCurveNotification::ClassName());
  listen(spineDialogAgent_, QARPrtFilletSpineNotification::ClassName());
  for (QARFeatureImportAgent* curve : {holdCurveAgent_, spineAgent_}) {
    curve->SetRepeatMode(1);
    curve->SetBehavior(kPickAgentBehavior);
    curve->SetElementType("QARIMfMonoDimResult");
  }
  // The spine has a filter on top of the element type it shares with the hold curve: a picked
  // curve must also pass _IsValidSelectionSpine.
  spineAgent_->SetFilter(Filter(&QARPrtModifyFaceFilletCommand::_IsValidSelectionSpine));
  if (IsInShapeContext() || IsInFunctionalContext()) {
    AcceptRelimitationChoices(panel);
  }
  listen(partingAgent_, QARPrtLimitingElementNotification::ClassName());
  partingAgentBidim_->SetRepeatMode(1);
  partingAgentBidim_->SetBehavior(kPickAgentBehavior);
  partingAgentBidim_->SetElementType("QARIMfBiDimResult");
  partingAgentRsur_->SetRepeatMode(1);
  partingAgentRsur_->SetBehavior(kPickAgentBehavior);
  partingAgentRsur_->SetElementType("QARIRSur");
  axisRevAgent_->SetRepeatMode(1);
  // No sender is named here, nor for the clear agents below, whereas listen ties its agents to the
  // panel.
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  keepEdgeSelectionAgent_->SetRepeatMode(1);
  keepEdgeSelectionAgent_->SetElementType("QARIREdge");
  keepEdgeSelectionAgent_->SetBehavior(kPickAgentBehavior);
  // Construct makes the near-point agents whatever the switch says; without it they stay unwired
  // here, and BuildStates keeps them out of the states.
  if (prt_face_fillet_near_point) {
    listen(nearPointDialogAgent_, QARPrtFaceFilletNearPointNotification::ClassName());
    for (const char* type : {"QARPoint", "QARIFVertex", "QARIMfZeroDimResult"}) nearPointAgent_->AddElementType(type);
    nearPointAgent_->SetBehavior(kPickAgentBehavior);
    nearPointAgent_->SetFilter(Filter(&QARPrtModifyFaceFilletCommand::_IsNearPointLinear));
  }
  const char* removal = QARZVNUISelectorRemoveNotification::ClassName();
  for (QARDialogAgent* clear :
       {clearHoldCurveAgent_, clearSpineAgent_, clearPartingAgent_, clearKeepEdgesAgent_, clearFacesAgent_})
    clear->AcceptOnNotify(nullptr, removal);
  if (prt_face_fillet_near_point) clearNearPointAgent_->AcceptOnNotify(nullptr, removal);
  SetBehavior(kCommandBehaviour);
  // The Conic check of the classic panel arrives as a notification; the widget panel has a handler
  // of its own, OnClickConicParameterCheckVID.
  if (filletPanel_)
    AddAnalyseNotificationCB(filletPanel_, QARPrtConicNotification::ClassName(),
                             &QARPrtModifyFaceFilletCommand::OnConicChanged, nullptr);
}

QARPrtModifyFaceFilletCommand::~QARPrtModifyFaceFilletCommand() {
  // Comes first because the callbacks capture this command: a parameter changing during the rest
  // of the destruction would otherwise call into a half-destroyed object.
  RemoveParameterCallbacks();
  // The list matches what Construct made. The limiting-element, relimitation and side-arrow agents
  // are not among them and so are not destroyed here.
  DestroyEachLater(objectAgent_, firstFaceAgent_, secondFaceAgent_, holdCurveDialogAgent_, holdCurveAgent_,
                   spineDialogAgent_, spineAgent_, clearHoldCurveAgent_, clearSpineAgent_, clearPartingAgent_,
                   clearKeepEdgesAgent_, keepEdgeAgent_, keepEdgeSelectionAgent_, clearFacesAgent_,
                   nearPointDialogAgent_, nearPointAgent_, clearNearPointAgent_);
  if (vidPanel_) vidPanel_->RequestDelayedDestruction();
  vidPanel_ = nullptr;
  faceFilletWidget_ = nullptr;
  objectStateExits_ = 0;
  faceToReplace_ = nullptr;
}

void QARPrtModifyFaceFilletCommand::SetFillet(QARISpecObject_var fillet) {
  // The callbacks belong to the fillet held so far: they leave with it, so that none outlives the
  // command or fires for a fillet it no longer defines.
  RemoveParameterCallbacks();
  faceFilletWidget_ = nullptr;
  objectStateExits_ = 0;
  // A feature that does not answer QARIFillet is held as a null handle. BuildGraph then finds no
  // fillet and leads straight to the cancel state.
  HoldFillet(QARIFillet_var(fillet.get()) ? fillet : QARISpecObject_var());
  // The panel receives what is now held and not the argument, so it does not see a feature refused
  // above.
  if (filletPanel_) filletPanel_->SetFillet(GetFillet());
}

QARISpecObject_var QARPrtModifyFaceFilletCommand::GiveMyFeature() {
  return FilletOrFunctionalOwner<QARIPrtFunctionalFaceFillet_var>();
}

QARDlgDialog* QARPrtModifyFaceFilletCommand::GiveMyPanel() { return filletPanel_; }
QARVidFraDialog* QARPrtModifyFaceFilletCommand::GiveMyVidPanel() { return vidPanel_; }

QARPrtCreateFaceFilletPanel* QARPrtModifyFaceFilletCommand::FacePanel() const {
  // The cast relies on the constructor, which puts a QARPrtCreateFaceFilletPanel in filletPanel_;
  // with the widget panel the result is null, so callers must test it.
  return static_cast<QARPrtCreateFaceFilletPanel*>(filletPanel_);
}

bool QARPrtModifyFaceFilletCommand::PREVIEWAllowed() {
  QARIFaceFillet_var faces(GetFillet().get());
  // Without a fillet the handle is null and the answer is false. The radius test is strict: two
  // faces with radius 0 are refused.
  return faces && faces->GetFirstFace() && faces->GetSecondFace() && faces->GetRadius() > 0.0;
}

void QARPrtModifyFaceFilletCommand::CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) {
  if (arrow) arrow->SetConfiguration(element, 2);
}

const char* QARPrtModifyFaceFilletCommand::GetResourceFilename(int index) const {
  // This class's resource file is put ahead of the base's, whose indices move by one: 0 gives the
  // name here, 1 asks the base for its 0, and 2 for its 1.
  if (index < 1) return "QARPrtModifyFaceFilletCommand";
  return QARPrtModifyBaseFilletCommand::GetResourceFilename(index - 1);
}

QARStatusChangeRC QARPrtModifyFaceFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet()) {
    if (QARError* error = QARXHContext::Catch([&] {
          // Clears what the agents acquired earlier, so that an old pick or click is not taken for
          // a new one. The null test matters for the trim agent, which does not exist in some
          // configurations.
          for (QARDialogAgent* agent :
               {boundaryModeAgent_, trimModeAgent_, partingAgent_, holdCurveDialogAgent_, spineDialogAgent_,
                keepEdgeAgent_, static_cast<QARDialogAgent*>(keepEdgeSelectionAgent_)})
            if (agent) agent->InitializeAcquisition();
          PropagateFillet();
          // Dimensions come after the propagation and are left out while an input is unresolved.
          if (GetNumberOfUnresolved() == 0) CreateDimensions();
        }))
      error->Flush();
  }
  return ShowIndicatorsAfter(faceFilletWidget_,
                             &QARPrtFaceFaceFilletPanelVidWidget::SetFaceFaceFilletIndicatorVisibility,
                             [&] { return QARPrtModifyBaseFilletCommand::Activate(cmd, notification); });
}

QARStatusChangeRC QARPrtModifyFaceFilletCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return HideIndicatorsBefore(faceFilletWidget_,
                              &QARPrtFaceFaceFilletPanelVidWidget::SetFaceFaceFilletIndicatorVisibility,
                              [&] { return QARPrtPanelCmd::Desactivate(cmd, notification); });
}

QARStatusChangeRC QARPrtModifyFaceFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet()) {
    if (QARError* error = QARXHContext::Catch([&] {
          EmptyISO();
          // The callbacks go before the base cancels, so that a change it makes to the radius or
          // conic no longer calls this command.
          RemoveParameterCallbacks();
        }))
      error->Flush();
  }
  // What the command highlighted goes with it.
  EmptyFilletHSO();
  return QARPrtModifyBaseFilletCommand::Cancel(cmd, notification);
}

bool QARPrtModifyFaceFilletCommand::OkAction(void* data) {
  // GiveMyFeature answers the functional owner in this context, so the show state goes to that
  // owner and not to the fillet beneath it.
  if (IsInFunctionalContext()) ApplyShowState(GiveMyFeature());
  if (faceFilletWidget_) faceFilletWidget_->SaveVidPreferences();
  const bool done = QARPrtModifyBaseFilletCommand::OkAction(data);
  // When the base refuses the OK, the command goes on and its highlighting has to stay.
  if (done) EmptyFilletHSO();
  return done;
}

QARListValQARISpecObject_var* QARPrtModifyFaceFilletCommand::GetPartingList() {
  QARIFillet_var fillet(GetFillet().get());
  if (!fillet) return nullptr;
  auto* list = new QARListValQARISpecObject_var;
  const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
  // Lists count from 1. Each limiting element gets one entry, so position i here is position i on
  // the fillet. A fillet without limits gives an empty list, not null.
  for (int i = 1; i <= limits.Size(); ++i) list->Append(QARISpecObject_var(limits[i].get()));
  return list;
}

void QARPrtModifyFaceFilletCommand::CloseSelectorPartingElement() { limitingToReplace_ = nullptr; }
