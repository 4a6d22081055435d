// The chamfer definition command: its agents, panel and arrows, the chamfer it is given, the state
// graph and what the graph's building reads from an existing chamfer, activation.
#include "chamfer/QARPrtModifyChamferCommand.h"

#include "chamfer/ChamferInputs.h"
#include "chamfer/QARPrtChamferMultiAxis.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVid.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "fillet/services/SickFeatures.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/functionalmodifier.h"
#include "qar/features/part.h"
#include "qar/guimenus.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// Runs the dialog that defines a chamfer: panel notifications and picks value the agents, valued
// agents fire transitions, and the transitions run actions on the chamfer and the panel. The
// constructor makes the agents and one of two kinds of panel, so later code tests panel_ and
// widget_ separately. SetChamfer must come before BuildGraph, which builds the states, fills the
// panel, subscribes to the values and then checks the inputs; an error there is handled and the
// base graph is still built. Activate re-arms agents and uses graphBuilt_ to avoid showing
// everything twice.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyChamferCommand, QARPrtModifyDressupFeatureCmd, TypeOfClass_Implementation,
                        "QARNull")

namespace {

constexpr uint64_t kCommandBehavior = 0x404000;
// The first modification level with one arrow per ribbon: level 119 still gets the single arrow,
// while level 120 gets one for each ribbon outside a replay.
constexpr int kSingleAxisLevel = 120;
constexpr const char* kSingleAxisRecordName = "CHAMFER_SINGLEAXIS";
constexpr QARAgentBehavior kDimensionBehavior = 0x800004;

// The agent is valued by a notification, with no sender named. Several names make it answer to
// whichever arrives, as the propagation agent does with its three.
QARDialogAgent* PanelAgent(const char* name, std::initializer_list<const char*> notifications, bool repeat) {
  auto* agent = new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
  for (const char* notification : notifications) agent->AcceptOnNotify(nullptr, notification);
  agent->SetRepeatMode(repeat ? 1 : 0);
  return agent;
}

// The types add up: the object agent accepts an edge or a face, the hold-curve agent an edge.
QARFeatureAgent* PickAgent(const char* name, std::initializer_list<const char*> types) {
  auto* agent = new QARFeatureAgent(name, kPickAgentBehavior);
  for (const char* type : types) agent->AddElementType(type);
  agent->SetRepeatMode(1);
  return agent;
}

struct Header {
  const char* context;
  const char* id;
  int code;
  const char* headerClass;
};
// The web help of an edited chamfer, by the context string.
constexpr Header kHeaders[] = {{"Velmor", "ChamferHeader", 0, ""},
                               {"Functional", "QARPrtFuncChamferHdr", 5, ""},
                               {"SHAPE", "QARFormvaneChamfer", 1, "QARSurfaceHeader"}};

}  // namespace

QARPrtModifyChamferCommand::QARPrtModifyChamferCommand(int createFlag, const QARString* context)
    : QARPrtModifyDressupFeatureCmd("ModifyChamfer", createFlag, context) {
  MakeAgents();
  // One kind of panel is made, not both, which is why later calls on a panel are guarded by a test
  // of its pointer.
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtCreateChamferPanelVid>(this);
    int contextType = GetContextType();
    vidPanel_->SetContext(contextType);
    using Self = QARPrtModifyChamferCommand;
    AddAnalyseNotificationCB(nullptr, QARPrtEditBlendNotification::ClassName(), &Self::OnEditBlend, nullptr);
    AddAnalyseNotificationCB(nullptr, QARKstClearAllBlendNotificationCtx::ClassName(), &Self::OnClearAllBlends,
                             nullptr);
    AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByEdgeNotification::ClassName(), &Self::OnCreateBlendByEdge,
                             nullptr);
  } else {
    panel_ = new QARPrtCreateChamferPanel("ChamferPanel", context ? *context : "", GetContextType());
  }
  // Made whichever arrow kind will be used, since that depends on the chamfer, which has not been
  // given yet.
  multiArrow_ = new QARPrtChamferMultiAxis(this);
  if (panel_) {
    panel_->SetFather(this);
    panel_->SetFatherCommand(this);
  }
  SetRepeatMode(0);
  SetBehavior(kCommandBehavior);
  // Only an edited chamfer registers a header here; a creation stops at this point.
  if (createFlag != 0) return;
  const Header* header = nullptr;
  for (const Header& row : kHeaders)
    if (context && *context == row.context) header = &row;
  // A context without a row, such as Volume, or a null context registers an empty header.
  if (header)
    RegisterHeader(header->id, header->code, header->headerClass);
  else
    RegisterHeader(QARString(), 0, QARString());
}

// The agents have to exist before BuildStates puts them into states. Those for corners and
// dimensions are made only under prt_create_by_vertex, and MakeState skips the ones that are null.
void QARPrtModifyChamferCommand::MakeAgents() {
  objectFieldAgent_ = PanelAgent("_Object", {QARPrtObjectNotification::ClassName()}, true);
  modeAgent_ = PanelAgent("_Mode", {QARPrtModeStandardNotification::ClassName()}, true);
  // The intersection line of the panel's propagation list is taken too: the chamfer follows
  // every line the user can choose.
  propagationAgent_ =
      PanelAgent("_Propagation",
                 {QARPrtTangencyPropagNotification::ClassName(), QARPrtMinimalPropagNotification::ClassName(),
                  QARPrtInterTanPropagNotification::ClassName()},
                 true);
  flipAgent_ = PanelAgent("_Flip", {QARPrtReference1Notification::ClassName()}, true);
  arrowAgent_ = PanelAgent("_AxisRev", {QARPrtAxisRevNotification::ClassName()}, true);
  cornerCapAgent_ = PanelAgent("_pCornerCap", {QARPrtCornerCapNotification::ClassName()}, false);
  trimSupportAgent_ = PanelAgent("_Trimsupport", {QARPrtTrimRibbonNotification::ClassName()}, false);
  extremitiesAgent_ = PanelAgent("_Extremities", {QARPrtMinRelimitationNotification::ClassName()}, false);
  symmetricAgent_ = PanelAgent("_SymmetricExtent", {QARPrtSymNotification::ClassName()}, false);
  // This agent and the next accept the same notification, so the current state decides which list
  // is cleared. No state holds both; one that did would have both valued by a single request.
  clearObjectsAgent_ =
      PanelAgent("ClearSelectObjectToChamfer", {QARZVNUISelectorRemoveNotification::ClassName()}, false);
  clearHoldCurvesAgent_ = PanelAgent("ClearSelectHoldCurve", {QARZVNUISelectorRemoveNotification::ClassName()}, false);
  holdCurveAgent_ = PickAgent("HoldCurveAgent", {QARIREdge::ClassName()});
  holdCurveFieldAgent_ = PanelAgent("HoldCurve", {QARPrtFilletHoldCurveNotification::ClassName()}, true);
  objectAgent_ = PickAgent("Object", {QARIREdge::ClassName(), QARIRSur::ClassName()});
  if (!prt_create_by_vertex) return;
  cornerFieldAgent_ = PanelAgent("CornerVertexFieldDlgAgent", {QARPrtBlendPanelNotification::ClassName()}, true);
  cornerAgent_ = PanelAgent("CornerVertexDlgAgent", {QARPrtBlendNotification::ClassName()}, false);
  vertexAgent_ = PickAgent("VertexSelection", {QARIBRepAccess::ClassName()});
  vertexAgent_->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtModifyChamferCommand::FilterCornerVertex)));
  dimensionAgent_ = new QARPathElementAgent("Dimension");
  dimensionAgent_->SetPrompt(QARUnicodeString("Sel Dimension"));
  dimensionAgent_->SetElementType("QARIDimCst");
  dimensionAgent_->SetBehavior(kDimensionBehavior);
  dimensionHighlights_.emplace();
}

QARPrtModifyChamferCommand::~QARPrtModifyChamferCommand() {
  // The callbacks go first: they capture this, and a parameter that changed after the command's
  // end would otherwise call into a destroyed object.
  if (chamfer_) RemoveValueCallbacks();
  RemoveSetbackCallbacks();
  ReleasePending();
  // Panels, agents and arrows are handed to delayed destruction rather than deleted here, since
  // one of them may still be on the call stack that ends the command.
  CloseWidgetDialogLater(vidPanel_);
  widget_ = nullptr;
  DestroyLater(panel_);
  DestroyEachLater(objectFieldAgent_, modeAgent_, propagationAgent_, flipAgent_, arrowAgent_, cornerCapAgent_,
                   trimSupportAgent_, extremitiesAgent_, symmetricAgent_, clearObjectsAgent_, clearHoldCurvesAgent_,
                   holdCurveAgent_, holdCurveFieldAgent_, objectAgent_, cornerFieldAgent_, cornerAgent_, vertexAgent_,
                   dimensionAgent_, intersectModeAgent_);
  DestroyLater(listener_);
  HideAndDestroyLater(multiArrow_, 0, 0);
  // The arrows are hidden at once because their destruction comes later; otherwise they could stay
  // on screen in between.
  for (QARPrtChamferSingleAxis* arrow : singleArrows_) {
    arrow->SetVisibility(0, 0);
    arrow->RequestDelayedDestruction();
  }
  singleArrows_.clear();
  elementToReplace_ = nullptr;
}

const char* QARPrtModifyChamferCommand::GetResourceFilename(int index) const {
  // Index 0 names this class and each higher index goes one class up: 1 asks the base for its 0.
  return index <= 0 ? "QARPrtModifyChamferCommand" : QARPrtModifyDressupFeatureCmd::GetResourceFilename(index - 1);
}

// ---------------------------------------------------------------------------------------------
// The chamfer
// ---------------------------------------------------------------------------------------------
void QARPrtModifyChamferCommand::SetChamfer(const QARISpecObject_var& chamfer) {
  // Callbacks on the previous chamfer are removed before the handle changes. The new chamfer's
  // values are subscribed in BuildGraph, not here.
  if (chamfer_) RemoveValueCallbacks();
  RemoveSetbackCallbacks();
  chamfer_ = QARIChamfer_var(chamfer);
  if (panel_) panel_->SetChamfer(chamfer_);
  if (widget_) widget_->SetFeature(chamfer);
  // Needs the new chamfer_, whose modification level it reads; the choice of arrows below depends
  // on its result.
  DecideArrowKind();
  if (arrowKind_ == 1) {
    QARListValQARISpecObject_var ribbons;
    CreateSingleAxisArrows(ribbons);
  } else if (multiArrow_) {
    multiArrow_->SetChamfer(chamfer_);
  }
  if (!chamfer_)
    for (QARPrtChamferSingleAxis* arrow : singleArrows_) arrow->SetChamfer(chamfer_);
}

short QARPrtModifyChamferCommand::GetChamferModificationLevel() {
  auto configuration =
      QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(chamfer_).get()));
  // No configuration counts as level 0, below both thresholds used in the command, 103 and 120.
  if (!configuration) return 0;
  return static_cast<short>(configuration->GetModificationLevel(QARModifChamfer));
}

// One arrow per ribbon from the level that knows them, one arrow for the whole chamfer below it.
// A captured session notes that it had one arrow per ribbon, so that its replay gets the arrows the
// user clicked then: a capture made without the note replays with one arrow for the whole chamfer.
void QARPrtModifyChamferCommand::DecideArrowKind() {
  // Without a chamfer or a main record, the arrow kind keeps its earlier value.
  if (!chamfer_) return;
  qarcapture::QARRecord* record = qarcapture::QARRecord::GetMain();
  if (!record) return;
  int recorded = 0;
  if (record->IsCapturing())
    record->SetSoftwareRecordLevel(kSingleAxisRecordName, 1);
  else if (record->IsReplaying())
    record->GetSoftwareRecordLevel(kSingleAxisRecordName, recorded);
  const bool replaying = record->IsReplaying();
  // Level 119 gives 0 in any session. At level 120 a normal or capturing session gives 1, while a
  // replay gives 1 if the note was read as 1 and 0 if it was missing. Another recorded value
  // leaves the kind unchanged.
  if (GetChamferModificationLevel() < kSingleAxisLevel || (replaying && recorded == 0))
    arrowKind_ = 0;
  else if (!replaying || recorded == 1)
    arrowKind_ = 1;
}

void QARPrtModifyChamferCommand::SubscribeValueChanges() {
  if (!chamfer_) return;
  // The five values are subscribed whatever the chamfer's mode, so a later change of mode needs no
  // new subscription.
  for (const QARIQvoParm_var& parameter :
       {chamfer_->GetLength1Parameter(), chamfer_->GetChordalLengthParameter(), chamfer_->GetHeightParameter(),
        chamfer_->GetLength2Parameter(), chamfer_->GetAngleParameter()}) {
    QARIParmEvents_var events(parameter);
    // A parameter that offers no events is skipped and gets no entry to remove.
    if (!events) continue;
    const unsigned id = events->GetDispatcher()->AddCallback([this](QARNotification*) { OnChamferParameterChanged(); });
    // The identifier means something only to the dispatcher that issued it, so it is kept with its
    // parameter.
    valueCallbacks_.emplace_back(parameter, id);
  }
}

void QARPrtModifyChamferCommand::RemoveValueCallbacks() {
  // Works from the stored pairs and not from chamfer_, so it reaches the very parameters that were
  // subscribed. Clearing the list afterwards makes a second call do nothing.
  for (auto& [parameter, id] : valueCallbacks_)
    if (QARIParmEvents_var events{parameter}) events->GetDispatcher()->RemoveCallback(id);
  valueCallbacks_.clear();
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
QARDialogState* QARPrtModifyChamferCommand::MakeState(const char* name, std::initializer_list<QARDialogAgent*> agents) {
  QARDialogState* state = AddPanelState(name);
  // Null agents are skipped, so one list serves both with and without the corner agents.
  for (QARDialogAgent* agent : agents)
    if (agent) state->AddDialogAgent(agent);
  return state;
}

void QARPrtModifyChamferCommand::BuildGraph() {
  try {
    if (!chamfer_) {
      AddTransition(GetInitialState(""), GetCancelState());
    } else {
      // GetMode here is the command's own mode, while the chamfer's mode is read through
      // chamfer_->GetMode(). The properties are recorded before the display steps below.
      if (GetMode() == 0 && (IsInShapeContext() || IsInVolumeContext())) {
        QARISpecObject_var feature(chamfer_);
        RecordGraphicProperties(feature);
      }
      if (GetMode() == 0 && IsInFunctionalContext()) RecordFunctionalShowState(GiveMyFeature());
      // Must come before the filter agent is set up below, because it sets the nulState_ that
      // agent is added to.
      BuildStates();
      // A local inverse made by a command stacked on this one becomes a child of the chamfer.
      if (IsInShapeContext() || IsInVolumeContext())
        AddAnalyseNotificationCB(nullptr, "QARGuiCommandStackNotification",
                                 &QARPrtModifyDressupFeatureCmd::ManageStackedInverseFeature, nullptr);
      if (IsInShapeContext() || (IsInVolumeContext() && prt_chamfer_new_ui)) {
        listener_ = new QARPrtUserFilterToolbarListener(this);
        intersectModeAgent_ = new QARDialogAgent("UserFilterAgent", QARAgentBhvNone, QARCommandModeUndefined);
        intersectModeAgent_->AcceptOnNotify(listener_, QARPrtFilterToolbarNotification::ClassName());
        intersectModeAgent_->SetRepeatMode(1);
        nulState_->AddDialogAgent(intersectModeAgent_);
        AddTransition(nulState_, nulState_, IsOutputSetCondition(intersectModeAgent_),
                      Action(&QARPrtModifyChamferCommand::ActChangeIntersectMode));
      }
      if (panel_) panel_->Build();
      StartWidgetPanel();
      // The propagation lines follow the user's intersect-edge mode.
      if (panel_ && IntersectMode() != 0) panel_->SetPropagationCombo(IntersectMode());
      if (widget_ && IntersectMode() != 0) widget_->SetPropagationCombo(IntersectMode());
      DecideArrowKind();
      if (panel_) panel_->SetReverseTitle(arrowKind_ == 0);
      ShowReverseControl();
      ApplyOptionSensitivity();
      if (panel_) {
        panel_->SetObjectSelection();
        panel_->SetSupport(chamfer_->GetSupport());
      }
      if (widget_) widget_->SetSelectionFocus(QARPrtCreateChamferPanelVidWidget::FocusObjects);
      RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSupport);
      const QARListValQARISpecObject_var curves = chamfer_->GetHoldCurves();
      if (panel_ && curves.Size() > 0) panel_->SetHoldCurves(curves);
      if (curves.Size() > 0) RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
      if (arrowKind_ == 0 && multiArrow_) {
        multiArrow_->SetChamfer(chamfer_);
        multiArrow_->Initialize();
      }
      ShowChamferDimensions();
      SubscribeValueChanges();
      // Placed this late because it throws when it withdraws an input: the states, panel and
      // callbacks are then already in place. The three steps after it are skipped, but
      // WithdrawUnresolvedInputs has refreshed the corner list and the sensitivity itself, and
      // with graphBuilt_ not set here the next activation can show the chamfer.
      CheckUnresolvedInputs();
      graphBuilt_ = true;
      RefreshCornerList();
      UpdatePanelSensitivity(chamfer_->GetMode());
    }
    if (widget_) widget_->SetFocusInMainParameterEditor(1);
  } catch (QARError* error) {
    ManageError(error);
    // Both lists are filled again from the chamfer, since inputs may have been withdrawn before
    // the error was thrown.
    if (panel_) panel_->UpdateObjectsToChamfer();
    if (panel_ && chamfer_) panel_->SetHoldCurves(chamfer_->GetHoldCurves());
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
  }
  // Outside the try block, so the base completes the graph after a handled error as well.
  QARPrtModifyDressupFeatureCmd::BuildGraph();
}

// What the context and the chamfer leave the user of the options: the corner cap by the
// modification level, the untrimmed support only in a geometrical set, no extremities on a volume,
// the symmetric extent of an edited chamfer.
void QARPrtModifyChamferCommand::ApplyOptionSensitivity() {
  // Level 102 disables the corner cap, while level 103 leaves it as it is.
  if (panel_ && prt_chamfer_corner_cap && GetChamferModificationLevel() < 103)
    panel_->SetCornerCapSensitivity(QARDlgDisable);
  // An edited surface chamfer, and a volume one, may leave its support untrimmed only in a
  // geometrical set.
  if ((IsInShapeContext() && !createFlag_) || IsInVolumeContext()) {
    const bool inSet = InGeometricalSet();
    if (panel_) panel_->SetTrimSupportSensitivity(inSet ? QARDlgEnable : QARDlgDisable);
    if (widget_) widget_->SetSensitivity(QARPrtCreateChamferPanelVidWidget::TrimSupportOption, inSet ? 1 : 0);
  }
  if (panel_ && IsInVolumeContext()) panel_->SetExtremitiesSensitivity(QARDlgDisable);
  if (widget_ && IsInVolumeContext()) widget_->SetSensitivity(QARPrtCreateChamferPanelVidWidget::ExtremitiesOption, 0);
  if (!createFlag_) {
    const int symmetric = chamfer_->GetSymmetricExtent();
    if (panel_) panel_->SetSymmetricalExtentStatus(static_cast<unsigned char>(symmetric));
    RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateSymmetricExtent);
    ApplySymmetricState(chamfer_->GetMode(), symmetric);
  }
}

// Objects, hold curves and corners have a state each, and the panel's field agents move the user
// between them. An agent must be listed in a state to be valued there, and a transition from that
// state must then say what its value does.
void QARPrtModifyChamferCommand::BuildStates() {
  QARDialogState* initial = GetInitialState("");
  QARDialogState* nul =
      MakeState("NulState", {modeAgent_, propagationAgent_, flipAgent_, arrowAgent_, extremitiesAgent_, cornerCapAgent_,
                             trimSupportAgent_, symmetricAgent_, objectAgent_, clearObjectsAgent_, vertexAgent_,
                             cornerFieldAgent_, cornerAgent_, dimensionAgent_, holdCurveFieldAgent_});
  nul->SetLeaveAction(Action(&QARPrtModifyChamferCommand::ActLeaveNulState));
  nulState_ = nul;
  QARDialogState* holdCurves = MakeState(
      "HoldCurveState", {modeAgent_, propagationAgent_, flipAgent_, arrowAgent_, extremitiesAgent_, cornerCapAgent_,
                         trimSupportAgent_, symmetricAgent_, clearHoldCurvesAgent_, objectFieldAgent_,
                         cornerFieldAgent_, cornerAgent_, dimensionAgent_, holdCurveFieldAgent_, holdCurveAgent_});
  auto on = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // A stay transition runs its action and returns to the same state, so the user can go on with
  // further picks or changes.
  auto stay = [&](QARDialogState* state, QARDialogAgent* agent, bool (QARPrtModifyChamferCommand::*action)(void*)) {
    AddTransition(state, state, on(agent), Action(action));
  };
  AddTransition(holdCurves, nul, on(objectFieldAgent_), Action(&QARPrtModifyChamferCommand::ActBackToObjects));
  // What both states share: the mode, the values' options and the orientation.
  for (QARDialogState* state : {holdCurves, nul}) {
    stay(state, modeAgent_, &QARPrtModifyChamferCommand::ActChangeMode);
    stay(state, propagationAgent_, &QARPrtModifyChamferCommand::ActChangePropagation);
    stay(state, flipAgent_, &QARPrtModifyChamferCommand::ActFlipReferenceFace);
    stay(state, cornerCapAgent_, &QARPrtModifyChamferCommand::ActChangeCornerCap);
    stay(state, symmetricAgent_, &QARPrtModifyChamferCommand::ActChangeSymmetricExtent);
  }
  stay(holdCurves, holdCurveFieldAgent_, &QARPrtModifyChamferCommand::ActEnterHoldCurves);
  stay(holdCurves, holdCurveAgent_, &QARPrtModifyChamferCommand::ActSelectHoldCurve);
  stay(holdCurves, clearHoldCurvesAgent_, &QARPrtModifyChamferCommand::ActClearHoldCurves);
  // There is no condition, so the command passes straight through the initial state and runs
  // ActInitialSelection on the way.
  AddTransition(initial, nul, nullptr, Action(&QARPrtModifyChamferCommand::ActInitialSelection));
  stay(nul, arrowAgent_, &QARPrtModifyChamferCommand::ActReverseArrow);
  stay(nul, extremitiesAgent_, &QARPrtModifyChamferCommand::ActChangeExtremities);
  stay(nul, trimSupportAgent_, &QARPrtModifyChamferCommand::ActChangeTrimSupport);
  stay(nul, objectAgent_, &QARPrtModifyChamferCommand::ActSelectObject);
  stay(nul, clearObjectsAgent_, &QARPrtModifyChamferCommand::ActClearObjectsToChamfer);
  AddTransition(nul, holdCurves, on(holdCurveFieldAgent_), Action(&QARPrtModifyChamferCommand::ActEnterHoldCurves));
  // The corner agents are made under the same flag, so the transitions below have agents to test
  // only when it is set.
  if (!prt_create_by_vertex) return;
  QARDialogState* corners = MakeState(
      "CornerState", {modeAgent_, propagationAgent_, flipAgent_, arrowAgent_, extremitiesAgent_, cornerCapAgent_,
                      trimSupportAgent_, symmetricAgent_, clearObjectsAgent_, objectFieldAgent_, vertexAgent_,
                      cornerFieldAgent_, cornerAgent_, dimensionAgent_, holdCurveFieldAgent_});
  AddTransition(holdCurves, corners, on(cornerFieldAgent_), Action(&QARPrtModifyChamferCommand::ActEnterCornerField));
  // The same vertex pick has two actions: here the user stays in the object state, while in
  // CornerState it runs ActSelectVertexInCorner.
  stay(nul, vertexAgent_, &QARPrtModifyChamferCommand::ActSelectVertex);
  AddTransition(nul, corners, on(cornerAgent_), Action(&QARPrtModifyChamferCommand::ActCreateCorner));
  AddTransition(nul, corners, on(cornerFieldAgent_), Action(&QARPrtModifyChamferCommand::ActEnterCornerField));
  AddTransition(corners, nul, on(objectFieldAgent_), Action(&QARPrtModifyChamferCommand::ActBackToObjects));
  stay(corners, vertexAgent_, &QARPrtModifyChamferCommand::ActSelectVertexInCorner);
  stay(corners, modeAgent_, &QARPrtModifyChamferCommand::ActChangeMode);
  stay(corners, propagationAgent_, &QARPrtModifyChamferCommand::ActChangePropagation);
  stay(corners, flipAgent_, &QARPrtModifyChamferCommand::ActFlipReferenceFace);
  stay(corners, cornerCapAgent_, &QARPrtModifyChamferCommand::ActChangeCornerCap);
  stay(corners, symmetricAgent_, &QARPrtModifyChamferCommand::ActChangeSymmetricExtent);
  stay(corners, cornerAgent_, &QARPrtModifyChamferCommand::ActCreateCorner);
  stay(nul, dimensionAgent_, &QARPrtModifyChamferCommand::ActSelectDimension);
  stay(corners, dimensionAgent_, &QARPrtModifyChamferCommand::ActSelectDimension);
  AddTransition(corners, holdCurves, on(holdCurveFieldAgent_), Action(&QARPrtModifyChamferCommand::ActEnterHoldCurves));
}

// An input is unresolved when the chamfer's result no longer has a cell for it, or when the last
// update found it sick: it is withdrawn, shown as unresolved, and the user is told how many edges
// and faces went.
void QARPrtModifyChamferCommand::CheckUnresolvedInputs() {
  QARListValQARISpecObject_var unresolved;
  QARListValQARISpecObject_var unresolvedCurves;
  int edges = 0;
  int faces = 0;
  const auto isFace = [](const QARISpecObject_var& input) {
    QARSpecObject* spec = QARSpecObject::From(input.get());
    return spec && spec->IsSubTypeOf("MfRSur");
  };
  // An input without this interface is not taken as lost, since there is no availability answer to
  // test.
  const auto isLost = [](const QARISpecObject_var& input) {
    const QARIMfBRep_var brep(input);
    return brep && FAILED(brep->IsAvailable());
  };
  const SickFeatures sickFeatures = SickFeaturesOf(QARISpecObject_var(chamfer_));
  const QARListValQARBaseUnknown_var& sick = sickFeatures.list;
  const QARListValQARISpecObject_var elements = chamfer_->GetElementsToChamfer();
  const QARListValQARISpecObject_var curves = chamfer_->GetHoldCurves();
  // The lists count from 1, so this is the first element. It is followed only when there is no
  // sick feature.
  if (sick.Size() == 0 && elements.Size() > 0) FollowIntersectModeOf(elements[1]);
  // Skipped as a whole when something is sick: the elements to withdraw are then taken from the
  // sick features, in the loop further down.
  for (int i = 1; sick.Size() == 0 && i <= elements.Size(); ++i) {
    if (!isLost(elements[i])) continue;
    (isFace(elements[i]) ? faces : edges)++;
    unresolved.Append(elements[i]);
  }
  // Hold curves are checked only in the hold-curve modes, and a lost one counts as an edge.
  for (int i = 1; IsHoldCurveMode(chamfer_->GetMode()) && i <= curves.Size(); ++i) {
    if (!isLost(curves[i])) continue;
    ++edges;
    unresolvedCurves.Append(curves[i]);
  }
  BindSetbackParameter();
  UpdateChamferHighlight();
  for (int i = 1; i <= sick.Size(); ++i) {
    // Taken off the error before the conversion is tested, so a sick object that yields no feature
    // is removed there too, though it is neither counted nor withdrawn.
    sickFeatures.error->RemoveSickFeature(sick[i].get());
    const QARISpecObject_var feature(sick[i].get());
    if (!feature) continue;
    // A sick edge with the same cells as a hold curve is withdrawn from the curves; a face or
    // another edge goes to the elements. With a single hold curve A, a sick edge on A's cells
    // becomes an unresolved curve, and one on other cells an unresolved element.
    const bool face = isFace(feature);
    (face ? faces : edges)++;
    (!face && SameCellsIn(curves, feature) ? unresolvedCurves : unresolved).Append(feature);
  }
  // Done before the withdrawal, which throws and would skip it.
  GiveBackFunctionalElement();
  // Outside the plain panel mode the chamfer is hidden again at OK.
  if (GetMode() != 0) initialShowValue_ = 1;
  if (unresolved.Size() == 0 && unresolvedCurves.Size() == 0) return;
  WithdrawUnresolvedInputs(unresolved, unresolvedCurves, edges, faces);
}

void QARPrtModifyChamferCommand::WithdrawUnresolvedInputs(const QARListValQARISpecObject_var& unresolved,
                                                          const QARListValQARISpecObject_var& unresolvedCurves,
                                                          int edges, int faces) {
  for (int i = 1; i <= unresolved.Size(); ++i) {
    // An element's corners are removed while it is still an input of the chamfer; the elements
    // themselves are withdrawn together after the loop.
    if (QARIPrtChamfer_var prt{chamfer_}) prt->RemoveCornersOf(unresolved[i]);
    AddUnresolvedInISO(unresolved[i]);
  }
  RefreshCornerList();
  UpdatePanelSensitivity(chamfer_->GetMode());
  chamfer_->WithdrawElementsToChamfer(unresolved);
  for (int i = 1; i <= unresolvedCurves.Size(); ++i) {
    AddUnresolvedInISO(unresolvedCurves[i]);
    chamfer_->RemoveHoldCurve(unresolvedCurves[i]);
  }
  // The displays are refreshed before the throw below, which is the normal end of this method.
  if (panel_) panel_->UpdateObjectsToChamfer();
  if (panel_) panel_->SetHoldCurves(chamfer_->GetHoldCurves());
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateObjects);
  RefreshWidget(QARPrtCreateChamferPanelVidWidget::UpdateHoldCurves);
  UpdateChamferHighlight();
  QARUnicodeString counts[2];
  // The order matters: edges are the first parameter of the message and faces the second. Two lost
  // edges and one lost face give 2, then 1.
  counts[0].BuildFromNum(edges, "%d");
  counts[1].BuildFromNum(faces, "%d");
  auto* error = new QARPrtFilletInputError(0x20008, "PrtFilletInp8", "QARPrtErrorMsg");
  error->SetNLSParameters(2, counts);
  // The caller comes here only with something to report, so the error is thrown on each call.
  // BuildGraph catches it and passes it to ManageError.
  error->Throw(__FILE__, __LINE__);
}

// The functional element a functional chamfer was handed goes back to the functional design.
void QARPrtModifyChamferCommand::GiveBackFunctionalElement() {
  if (!IsInFunctionalContext()) return;
  QARSpecObject* spec = QARSpecObject::From(QARISpecObject_var(chamfer_).get());
  // The functional chamfer is looked for in the chamfer's father; without a father, or with one of
  // another kind, nothing is given back.
  const QARIPrtFunctionalChamfer_var functional(QARISpecObject_var(spec ? spec->GetFatherObject() : nullptr));
  if (functional) TakeBackFunctionalElement(functional->GetFunctionalElement());
}

QARStatusChangeRC QARPrtModifyChamferCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  if (chamfer_) {
    try {
      setbacksEdited_ = 0;
      // An agent still valued from before could fire its transition again once the command is
      // active, so these are emptied. The corner agents may be null.
      for (QARDialogAgent* agent :
           {objectFieldAgent_, modeAgent_, propagationAgent_, flipAgent_, static_cast<QARDialogAgent*>(objectAgent_),
            static_cast<QARDialogAgent*>(vertexAgent_), cornerFieldAgent_, cornerAgent_, extremitiesAgent_,
            cornerCapAgent_, trimSupportAgent_, symmetricAgent_})
        if (agent) agent->InitializeAcquisition();
      // The first activation follows the graph's building, which showed everything already.
      if (!graphBuilt_) {
        UpdateChamferHighlight();
        // The dimensions are not shown while unresolved inputs remain.
        if (GetNumberOfUnresolved() == 0) ShowChamferDimensions();
      }
      // Used up by the first activation, so later ones show the chamfer again.
      graphBuilt_ = false;
    } catch (QARError* error) {
      // The error is dropped so that a failed redraw does not keep the base from activating the
      // command.
      error->Flush();
    }
  }
  return QARPrtModifyDressupFeatureCmd::Activate(cmd, notification);
}

bool QARPrtModifyChamferCommand::ActLeaveNulState(void*) {
  ++nulStateDepartures_;
  return true;
}

bool QARPrtModifyChamferCommand::ActBackToObjects(void*) {
  cornerMode_ = 0;
  // The agent that fired is emptied, so the next click on the object field counts as a new one.
  if (objectFieldAgent_) objectFieldAgent_->InitializeAcquisition();
  if (panel_) panel_->SetObjectSelection();
  return true;
}

bool QARPrtModifyChamferCommand::ActEnterCornerField(void*) {
  if (cornerFieldAgent_) cornerFieldAgent_->InitializeAcquisition();
  cornerMode_ = 1;
  return true;
}

bool QARPrtModifyChamferCommand::ActEnterHoldCurves(void*) {
  // This action also runs on a stay in HoldCurveState, where a value left in the agent could fire
  // it again.
  if (holdCurveFieldAgent_) holdCurveFieldAgent_->InitializeAcquisition();
  return true;
}
