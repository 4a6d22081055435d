// The drafted-filleted definition command: its construction on the pad and pocket command, its
// two-state graph, the second limit's surface, the callbacks on the dress-ups' parameters, its
// Apply, OK and Cancel, and its widget panel with the widget's events.
#include "prism/QARPrtModifyPrismDFCom.h"

#include <algorithm>

#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "prism/QARPrtPrismAxis.h"
#include "prism/QARPrtPrismDFPanel.h"
#include "prism/QARPrtPrismDFPanelVid.h"
#include "prism/QARPrtPrismDFPanelVidWidget.h"
#include "prism/QARPrtPrismExtentAgent.h"
#include "prism/QARPrtPrismHandle.h"
#include "prism/QARPrtPrismSideInvertor.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/updateui.h"

// Runs the definition dialog of a drafted-filleted pad or pocket and hands the geometric work to
// UpdateDraftFillets. The constructor makes one of two panels, SetDraftFilletFeatures supplies the
// four dress-ups, and BuildGraph then follows their parameters and calls Initialize, which finds
// the widget and subscribes to its events. A picked surface passes through ActSelRSur, while Apply
// and OK both rebuild the group, OK journaling it as well. The dressUps_ array is the shared
// state, and its slots may be null, so the methods test them before use.
QAR_IMPLEMENT_CLASS(QARPrtModifyPrismDFCom, QARPrtModifyPrismCom, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

// The group's style: profile options 8, a length for the first limit, a surface for the second,
// the thin option.
constexpr unsigned long kProfileOptions = 8;
// Each mask has one bit per limit kind, so a single set bit leaves the limit a single kind.
constexpr unsigned long kFirstLimitKinds = 1UL << PrtLimitDimension;
constexpr unsigned long kSecondLimitKinds = 1UL << PrtLimitUpToSurface;
constexpr unsigned long kThinOption = 1;

}  // namespace

QARPrtModifyPrismDFCom::QARPrtModifyPrismDFCom(int createFlag, int pocketFlag, QARISpecObject_var prism,
                                               QARISpecObject_var, QARISpecObject_var, QARISpecObject_var,
                                               QARISpecObject_var)
    : QARPrtModifyPrismCom(createFlag, pocketFlag, prism, 1, QARCommandModeUndefined, nullptr, nullptr) {
  // One panel pointer is set here and the other stays null. Later code tests the pointers instead
  // of asking for the display mode again.
  if (IsVidDisplayRequired()) {
    dfVidPanel_ = MakeCommandWidgetDialog<QARPrtPrismDFPanelVid>(this, pocketFlag);
  } else {
    dfPanel_ = new QARPrtPrismDFPanel("PrismPanel", pocketFlag);
    SetClassicPanel(dfPanel_);
    // The panel's requests (its second-limit selector) must reach this command's agents.
    dfPanel_->SetFatherCommand(this);
    if (prism) dfPanel_->SetPrism(QARIPrism_var(prism));
  }
  SetStyle(kProfileOptions, 0, kFirstLimitKinds, kSecondLimitKinds, kThinOption);
  // The group's limits keep their kinds: no menus to change them.
  if (QARPrtPrismAxis* arrow = GetDirectionArrow()) arrow->SetDirectionLocked(1);
  // Limits are numbered from 1: 1 is the length, 2 the surface. Either handle may be null.
  for (int limit : {1, 2})
    if (QARPrtPrismHandle* handle = GetLimitHandle(limit)) handle->SetLimitTypeLocked(1);
  // ActSelRSur sets the opposite pair, 0 and 1, once an element has been accepted for the limit.
  if (createFlag) SetLimitElementFlags(2, 1, 0);
  UpdatePanelButtons();
}

QARPrtModifyPrismDFCom::~QARPrtModifyPrismDFCom() {
  // The parameter callbacks capture this command as a plain pointer, so they have to be removed
  // before the object goes away.
  ManageDraftFilletCallbacks(0);
  // The widget panel is hidden at once but destroyed later, through its own request. The classic
  // panel needs nothing here because the base holds it.
  if (dfVidPanel_) {
    dfVidPanel_->SetVisibleFlag(0);
    dfVidPanel_->RequestDelayedDestruction();
    dfVidPanel_ = nullptr;
  }
  dfWidget_ = nullptr;
}

const char* QARPrtModifyPrismDFCom::GetResourceFilename(int index) const {
  // This class's resource file is put in front of the base's list, which shifts by one: index 0
  // gives this file, index 1 the base's index 0, index 2 the base's index 1.
  return index <= 0 ? "QARPrtModifyPrismDFCom" : QARPrtModifyPrismCom::GetResourceFilename(index - 1);
}

void QARPrtModifyPrismDFCom::SetDraftFilletFeatures(QARISpecObject_var draft, QARISpecObject_var lateralFillet,
                                                    QARISpecObject_var topFillet, QARISpecObject_var bottomFillet) {
  // One missing dress-up ends the following of all four parameters. With four valid handles
  // nothing is subscribed here: BuildGraph does that, so the dress-ups should be handed over
  // before the graph is built.
  if (!draft || !lateralFillet || !topFillet || !bottomFillet) ManageDraftFilletCallbacks(0);
  dressUps_[kDraft] = draft;
  dressUps_[kLateral] = lateralFillet;
  dressUps_[kTop] = topFillet;
  dressUps_[kBottom] = bottomFillet;
  if (dfPanel_) dfPanel_->SetDraftFilletFeatures(draft, lateralFillet, topFillet, bottomFillet);
  // dfWidget_ is null until Initialize has run. Dress-ups given earlier still reach the widget
  // panel, because Initialize passes the stored handles on.
  if (dfWidget_) dfWidget_->SetDraftFilletFeatures(draft, lateralFillet, topFillet, bottomFillet);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
// A new group opens waiting for its second limit's surface; from the nul state the panel's or the
// start handle's request for the second limit leads back there.
void QARPrtModifyPrismDFCom::BuildGraph() {
  // The call is qualified past QARPrtModifyPrismCom, so the states and transitions of the pad and
  // pocket command are not added to the two built below.
  QARPrtModifySketchBasedFeatureCmd::BuildGraph();
  const char* nulName = IsPocket() ? "PocketNulState" : "PadNulState";
  // Without a feature the method stops here, before any parameter is followed and before
  // Initialize shows the widget panel.
  if (!GiveMyFeature()) {
    BuildCancelledAtOnceGraph(nulName);
    return;
  }
  QARDialogState* nul = nullptr;
  QARDialogState* start = nullptr;
  // Both branches create the same two states; only the one the dialog opens in differs. A missing
  // limit element opens it in StartState, where a surface can be picked at once.
  if (IsLimitElementMissing()) {
    start = GetInitialPanelState("StartState");
    nul = AddPanelState(nulName);
  } else {
    nul = GetInitialPanelState(nulName);
    start = AddPanelState("StartState");
  }
  QARDialogAgent* const invertor = GetSideInvertor();
  QARDialogAgent* const arrow = GetDirectionArrow();
  QARDialogAgent* const endHandle = GetLimitHandle(1);
  QARDialogAgent* const startHandle = GetLimitHandle(2);
  QARDialogAgent* const extent = GetExtentAgent();
  // This state takes no geometry for the second limit. It listens for the StartSel notification
  // instead, which is what leads to StartState.
  for (QARDialogAgent* agent :
       {invertor, arrow, endHandle, startHandle, extent, GetNotificationAgent(AxisSel), GetNotificationAgent(StartSel)})
    if (agent) nul->AddDialogAgent(agent);
  for (QARDialogAgent* agent : {invertor, arrow, static_cast<QARDialogAgent*>(GetAgent(RSur)), endHandle, startHandle,
                                extent, GetNotificationAgent(AxisSel), static_cast<QARDialogAgent*>(GetAgent(Plane)),
                                static_cast<QARDialogAgent*>(GetAgent(PlaneSpec))})
    if (agent) start->AddDialogAgent(agent);
  nul->SetEnterAction(Action(&QARPrtModifyPrismDFCom::AlwaysTrue));
  nul->SetLeaveAction(Action(&QARPrtModifyPrismDFCom::ActOutNul));
  start->SetEnterAction(Action(&QARPrtModifyPrismDFCom::ActInStart));
  start->SetLeaveAction(Action(&QARPrtModifyPrismDFCom::ActOutStart));

  // The transitions keep the address of this variable and their actions read it when they fire,
  // long after BuildGraph has returned. It must therefore be static, not a plain local.
  static int secondLimit = 2;
  auto selected = [this](SelectionAgent agent) { return IsOutputSetCondition(GetAgent(agent)); };
  // The methods are named through the base class, but ActSelRSur is virtual, so the override in
  // this class is the one that runs.
  auto act = [this](bool (QARPrtModifyPrismCom::*method)(void*)) {
    return Action(static_cast<QARActionMethod>(method), nullptr, nullptr, &secondLimit);
  };
  AddTransition(nul, start, IsOutputSetCondition(GetNotificationAgent(StartSel)));
  // Any of the three selections closes the request and leads back to the nul state. To pick
  // another surface, the user has to ask for the second limit again.
  AddTransition(start, nul, selected(RSur), act(&QARPrtModifyPrismCom::ActSelRSur));
  AddTransition(start, nul, selected(Plane), act(&QARPrtModifyPrismCom::ActSelPlane));
  AddTransition(start, nul, selected(PlaneSpec), act(&QARPrtModifyPrismCom::ActSelPlane));

  ManageDraftFilletCallbacks(1);
  Initialize();
}

void QARPrtModifyPrismDFCom::Initialize() {
  if (dfVidPanel_) {
    // The panel gets the prism and the dress-ups before its own Initialize, so that it has them
    // when it fills its fields.
    dfVidPanel_->SetFeature(GiveMyFeature());
    dfVidPanel_->SetDraftFilletFeatures(dressUps_[kDraft], dressUps_[kLateral], dressUps_[kTop], dressUps_[kBottom]);
    dfVidPanel_->Initialize();
    dfVidPanel_->SetVisibleFlag(1);
    // The cast gives null for a widget of another type, hence the tests on dfWidget_ throughout.
    // It must come before AddDFEventHandlers, which subscribes on this pointer.
    dfWidget_ = dynamic_cast<QARPrtPrismDFPanelVidWidget*>(dfVidPanel_->GetApplicativeWidget());
    AddDFEventHandlers();
  }
  QARPrtModifyPrismCom::Initialize();
  // The focus is given last, after the base initialisation has finished with the panel.
  if (dfWidget_) dfWidget_->SetFocusInMainParameterEditor(1);
}

bool QARPrtModifyPrismDFCom::IsUpdateAllowed() { return !IsLimitElementMissing() && GetUpdateCounter() != 0; }

// ---------------------------------------------------------------------------------------------
// The second limit
// ---------------------------------------------------------------------------------------------
// A face of the prism itself, or of a shape that another body owns, cannot stop it.
bool QARPrtModifyPrismDFCom::ActSelRSur(void* data) {
  // The graph passes the address of its constant 2; a call without data means the second limit
  // too.
  const int limit = data ? *static_cast<int*>(data) : 2;
  QARFeatureImportAgent* agent = GetAgent(RSur);
  EmptyISO();
  ReplaceLimitHighlight(limit, agent);
  // Every refusal below is thrown and comes back as an error pointer, so the agent is reset
  // whatever happened. A refusal thrown before SetLimitingElement leaves the previous limit and
  // its flags as they were.
  QARError* error = QARXHContext::Catch([&] {
    QARIPrism_var prism(GiveMyFeature());
    QARIRSur_var face(agent->GetElementValue());
    QARISpecObject_var element;
    if (face && prism) {
      QARISpecObject_var shape = face->GetFeature();
      QARIShapeInOutAccess_var inOut(shape);
      QARIFeaturize_var featurize(agent->GetElementValue());
      // Only a shape with in and out access goes through the two ownership checks. Any other
      // feature, such as one that is not part of a solid's chain, is featurized directly.
      if (inOut) {
        if (shape->IsEqual(GiveMyFeature().get()))
          throw new QARPrtLimitInputError(0x20007, "PrtLimitInp7", "QARPrtErrorMsg");
        QARISpecObject_var owner = shape->GetFather();
        if (owner && !owner->IsEqual(GiveMyFeature()->GetFather().get()))
          throw new QARPrtLimitInputError(0x20006, "PrtLimitInp6", "QARPrtErrorMsg");
        QARIShapeInOutAccess_var prismInOut(GiveMyFeature());
        // The face is expressed relative to the prism's input shape, the solid as it stands before
        // the prism, so the limit does not depend on the prism's own result.
        if (featurize) element = featurize->FeaturizeR(prismInOut ? prismInOut->GetInputShape() : QARISpecObject_var());
      } else if (featurize) {
        element = featurize->Featurize();
      }
    }
    // This also catches an empty selection and a missing prism. Past this line prism is valid,
    // because element is only filled inside the branch that tested it.
    if (!element) throw new QARPrtLimitInputError(0x20004, "PrtLimitInp4", "QARPrtErrorMsg");
    prism->SetLimitingElement(limit, element);
    if (limit == 2) {
      if (dfWidget_) dfWidget_->SetSecondLengthSelector(element);
      // The first surface moves the count from 0 to 1 and asks for the focus. A second surface
      // finds 1 and asks for nothing, so the user's place in the panel is kept. This has to
      // precede UpdatePanelButtons, which refreshes the buttons.
      if (dfShownCount_ < 1) {
        ++dfShownCount_;
        dfFocusPending_ = 1;
      }
    }
    SetLimitElementFlags(limit, 0, 1);
    UpdatePanelButtons();
    UpdateShape(1, 1);
  });
  // The agent is made ready for another pick after a success and after a refusal alike; the method
  // answers true in both cases.
  agent->InitializeAcquisition();
  if (error) ManageError(error);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The dress-ups' parameters
// ---------------------------------------------------------------------------------------------
void QARPrtModifyPrismDFCom::ManageDraftFilletCallbacks(int subscribe) {
  QARIDraft_var draft(dressUps_[kDraft]);
  QARIEdgeFillet_var fillets[] = {QARIEdgeFillet_var(dressUps_[kLateral]), QARIEdgeFillet_var(dressUps_[kTop]),
                                  QARIEdgeFillet_var(dressUps_[kBottom])};
  if (!subscribe) {
    // Removal goes through the parameter stored at subscription, not through the present
    // dress-ups, so it still works after these were replaced. Zeroing the slot makes a second call
    // harmless, which matters because Cancel and the destructor both call it.
    for (int i = 0; i < kDressUps; ++i) {
      if (callbacks_[i] != 0)
        if (QARIParmEvents_var events{followedParameters_[i]}) events->GetDispatcher()->RemoveCallback(callbacks_[i]);
      callbacks_[i] = 0;
      followedParameters_[i] = QARBaseUnknown_var();
    }
    return;
  }
  // Following is all or nothing: a single missing dress-up leaves the four parameters unfollowed.
  if (!draft || !fillets[0] || !fillets[1] || !fillets[2]) return;
  // The order must match the DressUp enumeration, since the same index serves the parameter, its
  // callback and its dress-up.
  const QARIQvoParm_var parameters[kDressUps] = {draft->GetAngleParameter(1), fillets[0]->GetRadiusParameter(),
                                                 fillets[1]->GetRadiusParameter(), fillets[2]->GetRadiusParameter()};
  for (int i = 0; i < kDressUps; ++i) {
    QARIParmEvents_var events(parameters[i]);
    // A non-zero callback means the parameter is already followed, so calling again with 1 does
    // not subscribe twice.
    if (!events || callbacks_[i] != 0) continue;
    followedParameters_[i] = QARBaseUnknown_var(parameters[i].get());
    callbacks_[i] = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnParmValueChangedCB(); });
  }
}

void QARPrtModifyPrismDFCom::OnParmValueChangedCB() { UpdatePanelButtons(); }

// ---------------------------------------------------------------------------------------------
// Apply, OK, Cancel
// ---------------------------------------------------------------------------------------------
// Only the group is rebuilt: the pad and pocket apply would update the prism alone.
bool QARPrtModifyPrismDFCom::ApplyAction(void*) {
  // The answer is ignored because it is true whenever the journal argument is 0. A failure has
  // already been shown by ManageGroupError.
  UpdateDraftFillets(0);
  ShowPreviewVisu(1);
  // The highlight methods want an integer by reference; its value is not read here.
  int unused = 0;
  HighlightEndLimit(unused);
  HighlightStartLimit(unused);
  HighlightDirection(unused);
  return true;
}

bool QARPrtModifyPrismDFCom::OkAction(void* data) {
  if (QARIPrtPrism_var prtPrism{GiveMyFeature()}) {
    prtPrism->EndProfileEdition();
    prtPrism->EndDirectionEdition();
  }
  // A group that failed before its journal is refused: ended there, the part would keep dress-ups
  // that the journal never heard of. The journal stays forbidden to the command's own edits until
  // the group is journaled or the creation cancelled.
  if (!UpdateDraftFillets(1)) return false;
  // The flag may come from an earlier Apply or from this OK. For instance, a wanted draft without
  // faces fails only after the journal is written, so UpdateDraftFillets answers true and the
  // report is made here.
  if (updateErrorSeen_) {
    updateErrorSeen_ = 0;
    QARHandle<QARUpdateUI> update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
    if (update) {
      update->SetUpdateAction(QARUpdateActionUpdate);
      update->SetElement(GiveMyFeature().get());
      update->Run();
      if (GetMode() != 0 && update->IsElementInError(1))
        if (QARIUpdateError_var updateError{GiveMyFeature()}) updateError->UpdateCompleted();
      update->CreateReport();
    }
  }
  // This goes straight to the panel state command and so passes over the OK of
  // QARPrtModifyPrismCom, its direct base.
  return QARMMUIPanelStateCmd::OkAction(data);
}

bool QARPrtModifyPrismDFCom::UpdateOK(void* data) {
  if (GetMode() != 0) {
    // A null dress-up gives a null interface and is skipped; it does not block OK.
    for (const QARISpecObject_var& feature :
         {GiveMyFeature(), dressUps_[kDraft], dressUps_[kLateral], dressUps_[kTop], dressUps_[kBottom]})
      if (QARIUpdateError_var updateError{feature}; updateError && updateError->GetCurrentError()) return false;
  }
  return QARPrtModifyPrismCom::UpdateOK(data);
}

bool QARPrtModifyPrismDFCom::UpdateOKAction(void* data) {
  // The base runs first and its answer is the one returned. Only active dress-ups are then added
  // to the selection, and each returned path is released because the caller owns that reference.
  const bool result = QARPrtModifyPrismCom::UpdateOKAction(data);
  for (int i = 0; i < kDressUps; ++i)
    if (dressUps_[i] && IsActive(static_cast<DressUp>(i)))
      if (QARPathElement* path = AddInCSO(dressUps_[i].get())) path->Release();
  return result;
}

QARStatusChangeRC QARPrtModifyPrismDFCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The rebuild comes before the loop so that any update error it raises on a dress-up is cleared
  // there too.
  if (IsInterruption(notification) && IsInAPart(GiveMyFeature())) LayGroupAgain();
  for (const QARISpecObject_var& dressUp : dressUps_) {
    if (!dressUp) continue;
    if (QARIUpdateError_var updateError{dressUp}) updateError->ResetUpdateError();
    QARPrtFeatureServices::RemoveFeatConstraint(dressUp.get());
  }
  // The parameters are let go before the base cancels, so that a change it causes no longer calls
  // back into this command.
  ManageDraftFilletCallbacks(0);
  return QARPrtModifyPrismCom::Cancel(cmd, notification);
}

bool QARPrtModifyPrismDFCom::IsActive(DressUp dressUp) const {
  // A null dress-up gives null properties and so counts as inactive.
  QARIMechanicalProperties_var properties(dressUps_[dressUp]);
  return properties && !properties->IsInactive();
}

// ---------------------------------------------------------------------------------------------
// The widget panel
// ---------------------------------------------------------------------------------------------
QARVidFraDialog* QARPrtModifyPrismDFCom::GiveMyVidPanel() { return dfVidPanel_; }

void QARPrtModifyPrismDFCom::UpdateWidgetPanelButtons(bool complete) {
  if (!dfVidPanel_) return;
  dfVidPanel_->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, complete);
  // With the first surface the pending flag is 1 and the count 1, so the editor takes the focus
  // and the flag falls to 0. Later refreshes find 0 and leave the focus alone. While the group is
  // incomplete the flag stays set and waits.
  const bool focusNow = complete && dfWidget_ && dfFocusPending_ == 1;
  if (!focusNow) return;
  dfShownCount_ = std::max(dfShownCount_, 1);
  if (dfShownCount_ >= 2) return;
  dfWidget_->SetFocusInMainParameterEditor(1);
  dfFocusPending_ = 0;
}

void QARPrtModifyPrismDFCom::ManageWidgetFocus(int field, int on) {
  if (field == 2 && dfWidget_) dfWidget_->ManageSelectorFocus(on);
}

// Each handler holds the command weakly: an event after the command is gone is dropped.
void QARPrtModifyPrismDFCom::AddDFEventHandlers() {
  using W = QARPrtPrismDFPanelVidWidget;
  using Subscription = QARPrtVidEventSubscription;
  if (dfWidget_) {
    Subscription::Subscribe(dfWidget_, W::QARPrtPrismDFSecondLimitClick(), this,
                            &QARPrtModifyPrismDFCom::OnSecondLimitClickVid);
    // The class is spelled out because this handler is inherited: its member pointer has the
    // base's type, which would not agree with the type deduced from this.
    Subscription::Subscribe<QARPrtModifyPrismCom>(dfWidget_, W::QARPrtPrismDFOnInvertDirectionButtonClick(), this,
                                                  &QARPrtModifyPrismDFCom::UpdateReverseDirectionVid);
    Subscription::Subscribe(dfWidget_, W::QARPrtPrismDFOnDraftFilletCheckClick(), this,
                            &QARPrtModifyPrismDFCom::OnDraftFilletCheckClickVid);
  }
  if (dfVidPanel_)
    Subscription::Subscribe<QARPrtModifyPrismCom>(dfVidPanel_, QARVidFraDialog::ApplyButtonClicked(), this,
                                                  &QARPrtModifyPrismDFCom::ClickInPreviewButtonVid);
}

void QARPrtModifyPrismDFCom::OnSecondLimitClickVid(QARBaseUnknown*, QARSYPEventArgs*) {
  // The command notifies itself. In the nul state the StartSel agent picks this up and the graph
  // moves to StartState; StartState has no such agent.
  SendNotification(this, this, new QARPrtStartSelNotification());
}

void QARPrtModifyPrismDFCom::OnDraftFilletCheckClickVid(QARBaseUnknown*, QARSYPEventArgs*) {
  // A check does not lay the group again here. The new choice is read by ReadChoices at the next
  // Apply or OK.
  UpdatePanelButtons();
  if (dfWidget_) dfWidget_->SetFocusInMainParameterEditor(1);
}
