// The constant-radius edge fillet definition command: its agents and classic panels, the fillet it
// defines, its cancel and the radius it writes at OK.
#include "fillet/commands/QARPrtModifyFilletCommand.h"

#include <utility>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/base/QARSpecialFeatureAgent.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtNotifications.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"

// Construction builds the two panels, then the agents, then the subscriptions that tie panel
// notifications to agents. After that each activation redraws the held fillet unless the graph has
// just been built, and both the destructor and Cancel undo highlights before letting go of what
// they refer to. The fillet itself is held through SetFillet, which keeps the panel and the
// parameter callbacks in step with it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyFilletCommand, QARPrtModifyEdgeFilletCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// Returns the agent it was given, so creation and setup fit in one assignment. The element types
// add up: edges and faces for the objects, edges alone for the edges to keep. A caller that passes
// no behavior gets kPickAgentBehavior; the dimension agent passes its own.
QARPathElementAgent* MakePickAgent(QARPathElementAgent* agent, std::initializer_list<const char*> types,
                                   QARAgentBehavior behavior = kPickAgentBehavior) {
  for (const char* type : types) agent->AddElementType(type);
  agent->SetBehavior(behavior);
  agent->SetRepeatMode(1);
  return agent;
}

}  // namespace

// A null request counts as creation flag 0, the edit case. The temporary request context lives
// until the delegated constructor returns, so the pointer from Get() is valid throughout that
// constructor but must not be kept after it.
QARPrtModifyFilletCommand::QARPrtModifyFilletCommand(const QARPrtFilletDefinitionRequest* request)
    : QARPrtModifyFilletCommand(request ? request->createFlag : 0, QARPrtFilletRequestContext(request).Get()) {}

QARPrtModifyFilletCommand::QARPrtModifyFilletCommand(int createFlag, const QARString* context)
    : QARPrtModifyEdgeFilletCommand("ModifyFillet", createFlag, context), createMode_(createFlag) {
  // The local keeps the derived type for the setup calls, while filletPanel_ holds the panel under
  // its base type; VarPanel() casts it back. A null context becomes an empty string here.
  auto* panel = new QARPrtCreateVarFilletPanel("EdgeFilletPanel", context ? *context : QARString(), 0);
  panel->SetFather(this);
  panel->SetFatherCommand(this);
  filletPanel_ = panel;
  intersectPanel_ = new QARPrtIntersectPanel("IntersectPanel");
  intersectPanel_->SetFather(this);
  // The order matters: AcceptNotifications calls through the agents made here and names both
  // panels as senders, so the panels and the agents must exist before it runs.
  MakeAgents();
  AcceptNotifications();
  SetRepeatMode(0);
  SetBehavior(0x404000);
}

void QARPrtModifyFilletCommand::MakeAgents() {
  // Each pair gives the address of a member and the name of its agent, so the helper fills the
  // members directly.
  MakeFilletDialogAgents(
      {{&propagationModeAgent_, "_PropagationMode"}, {&objectAgent_, "_Object"}, {&keepEdgeAgent_, "_KeepEdge"}});
  objectSelectionAgent_ = MakePickAgent(new QARPathElementAgent("Object"), {"QARIREdge", "QARIRSur"});
  objectSelectionAgent_->SetFilter(Filter(&QARPrtModifyBaseFilletCommand::_IsValidSelectionObject));
  keepEdgeSelectionAgent_ = MakePickAgent(new QARPathElementAgent("KeepEdge"), {"QARIREdge"});
  // Border edges are offered only as edges to keep; the object agent above never gets this type.
  if (f_border_edge) keepEdgeSelectionAgent_->AddElementType("QARIBorderREdge");
  spineAgent_ = MakePickAgent(new QARPathElementAgent("SpineAgent"), {"QARIMfMonoDimResult"});
  MakeFilletDialogAgents({{&spineDialogAgent_, "_Spine"},
                          {&filletTypeAgent_, "_FilletType"},
                          {&blendPanelAgent_, "_BlendAgent"},
                          {&blendEditAgent_, "_Blend"}});
  dimensionAgent_ = MakePickAgent(new QARPathElementAgent("Dimension"), {"QARIDimCst"}, 0x800004);
  dimensionAgent_->SetPrompt(QARUnicodeString("Sel Dimension"));
  MakeFilletDialogAgents({{&selectedFeaturesAgent_, "SelectedFeatures"},
                          {&selectedAgainstFeaturesAgent_, "SelectedAgainstFeatures"},
                          {&selectedFeaturesPanelAgent_, "SelectedFeaturesPanel"},
                          {&panelSelectionAgent_, "PanelSelection"}});
  featureSelectionAgent_ = MakeFeatureSelectionAgent("_FeatureSelectionAgent", FeatureRole::Selected);
  againstFeatureSelectionAgent_ = MakeFeatureSelectionAgent("_AgainstFeatureSelectionAgent", FeatureRole::Intersected);
  intersectOKAgent_ = new QARDialogAgent("OKAgent", 32);
  intersectCancelAgent_ = new QARDialogAgent("CancelAgent", 32);
  MakeFilletDialogAgents({{&radiusAgent_, "_Rad"},
                          {&axisRevAgent_, "_AxisRev"},
                          {&boundaryModeAgent_, "_BoundaryMode"},
                          {&trimTypeAgent_, "_TrimType"},
                          {&clearSelectedFeaturesAgent_, "ClearSelectSelectedFeatures"},
                          {&partingElementAgent_, "_PartingElement"}});
  partingElementSelectionAgent_ = new QARFeatureImportAgent("PartingElementSelAgent");
  // The result is ignored on purpose: MakePickAgent returns the base agent type, while the member
  // must keep its QARFeatureImportAgent type. The agent is configured in place.
  MakePickAgent(partingElementSelectionAgent_, {"QARIMfBiDimResult", "QARIRSur"});
  clearPartingElementAgent_ = MakeFilletDialogAgent("ClearSelectParting");
  // The toolbar filter agent exists only in the shape and volume contexts, so code that uses it
  // must allow for its absence in the part and functional ones.
  if (IsInShapeContext() || IsInVolumeContext()) MakeUserFilterAgent();
}

void QARPrtModifyFilletCommand::AcceptNotifications() {
  // This pair of contexts differs from the one that decides on the user filter agent: a volume
  // fillet has the filter but no relimitation choices, a functional one the reverse.
  const bool relimits = IsInShapeContext() || IsInFunctionalContext();
  // One agent can serve several notifications: propagationModeAgent_ answers all three propagation
  // choices, so its action must find out which was made. The selected-features click goes to
  // selectedFeaturesPanelAgent_, not to selectedFeaturesAgent_, which is subscribed to nothing
  // here.
  AcceptRepeatedlyFrom(filletPanel_,
                       {{selectedFeaturesPanelAgent_, {QARPrtFilletSelectedFeaturesNotification::ClassName()}},
                        {selectedAgainstFeaturesAgent_, {QARPrtSelAgainstFeaturesPanelNotification::ClassName()}},
                        {objectAgent_, {QARPrtObjectNotification::ClassName()}},
                        {keepEdgeAgent_, {QARPrtPosNotification::ClassName()}},
                        {radiusAgent_, {QARPrtRadNotification::ClassName()}},
                        {propagationModeAgent_,
                         {QARPrtTangencyPropagNotification::ClassName(), QARPrtMinimalPropagNotification::ClassName(),
                          QARPrtInterTanPropagNotification::ClassName()}},
                        {spineDialogAgent_, {QARPrtFilletSpineNotification::ClassName()}},
                        {filletTypeAgent_, {QARPrtFilletTypeNotification::ClassName()}},
                        {partingAgent_, {QARPrtLimitingElementNotification::ClassName()}},
                        {partingElementAgent_, {QARPrtPartingNotification::ClassName()}},
                        {trimTypeAgent_, {QARPrtTrimRibbonNotification::ClassName()}}});
  // No sender is named for the clear agents, unlike the rows above, which are tied to
  // filletPanel_.
  for (QARDialogAgent* agent : {clearPartingElementAgent_, clearSelectedFeaturesAgent_})
    agent->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  axisRevAgent_->SetRepeatMode(1);
  if (relimits) AcceptRelimitationChoices(filletPanel_);
  // The blend field has two agents: this one answers a click in the field, the next one a setback
  // value entered.
  blendPanelAgent_->AcceptOnNotify(filletPanel_, QARPrtBlendPanelNotification::ClassName());
  blendEditAgent_->AcceptOnNotify(filletPanel_, QARPrtBlendNotification::ClassName());
  intersectOKAgent_->AcceptOnNotify(intersectPanel_, QARPrtFilletOkInIntersectPanelVidNotification::ClassName());
  intersectCancelAgent_->AcceptOnNotify(intersectPanel_,
                                        QARPrtFilletCancelInIntersectPanelVidNotification::ClassName());
  panelSelectionAgent_->AcceptOnNotify(intersectPanel_, QARPrtSelFeatNotification::ClassName());
  for (QARDialogAgent* agent : {intersectOKAgent_, intersectCancelAgent_, panelSelectionAgent_})
    agent->SetRepeatMode(1);
}

QARPrtModifyFilletCommand::~QARPrtModifyFilletCommand() {
  ReleaseSelectedPaths();
  // The path leaves the highlighted set before its reference is released. Without an HSO the
  // reference is still given back.
  if (partingHighlight_) {
    if (QARHSO* hso = GetHSO()) hso->RemoveElement(partingHighlight_);
    partingHighlight_->Release();
    partingHighlight_ = nullptr;
  }
  // The panel is owned, but its destruction is requested rather than done on the spot, and the
  // pointer is cleared at once.
  if (intersectPanel_) intersectPanel_->RequestDelayedDestruction();
  intersectPanel_ = nullptr;
  // Pick agents need a loop of their own because a QARPathElementAgent** does not convert to
  // QARDialogAgent**. Going through addresses hands DestroyLater the member itself instead of a
  // copy of its pointer.
  for (QARPathElementAgent** agent : {&objectSelectionAgent_, &keepEdgeSelectionAgent_, &spineAgent_, &dimensionAgent_})
    DestroyLater(*agent);
  DestroyEachLater(featureSelectionAgent_, againstFeatureSelectionAgent_, partingElementSelectionAgent_);
  for (QARDialogAgent** agent :
       {&propagationModeAgent_, &objectAgent_, &keepEdgeAgent_, &spineDialogAgent_, &filletTypeAgent_,
        &blendPanelAgent_, &blendEditAgent_, &selectedFeaturesAgent_, &selectedAgainstFeaturesAgent_,
        &selectedFeaturesPanelAgent_, &intersectOKAgent_, &intersectCancelAgent_, &panelSelectionAgent_,
        &clearSelectedFeaturesAgent_, &partingElementAgent_, &clearPartingElementAgent_})
    DestroyLater(*agent);
}

QARPrtCreateVarFilletPanel* QARPrtModifyFilletCommand::VarPanel() const {
  // The cast is unchecked. It holds because the constructor stores a QARPrtCreateVarFilletPanel in
  // filletPanel_; a change of panel type there must be made here too.
  return static_cast<QARPrtCreateVarFilletPanel*>(filletPanel_);
}

const char* QARPrtModifyFilletCommand::GetResourceFilename(int index) const {
  // Index 0 names this class's file and higher ones shift down by one for the base: index 2 here
  // is index 1 there.
  if (index < 1) return "QARPrtModifyFilletCommand";
  return QARPrtModifyEdgeFilletCommand::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtModifyFilletCommand::GiveMyFeature() {
  return FilletOrFunctionalOwner<QARIPrtFunctionalFillet_var>();
}

QARDlgDialog* QARPrtModifyFilletCommand::GiveMyPanel() { return filletPanel_; }

void QARPrtModifyFilletCommand::SetFillet(QARISpecObject_var fillet) {
  // Callbacks go before the fillet is let go, so none stays subscribed to parameters of a fillet
  // no longer held. Setting a non-null fillet leaves them as they are.
  if (!fillet) parameterCallbacks_.RemoveAll();
  HoldFillet(fillet);
  // The panel is given what the command now holds, read back after HoldFillet, so a null fillet
  // clears it there as well.
  if (filletPanel_) filletPanel_->SetFillet(GetFillet());
}

QARStatusChangeRC QARPrtModifyFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // Only state 0 is raised to 3, and Desactivate lowers only 3 to 0. A parameter in any other
  // state passes through both untouched.
  if (QARIQvoParm_var setback = GetTempSetBackParm(); setback && setback->GetState() == 0) setback->SetState(3);
  if (GetFillet()) {
    try {
      // The casts give the list a single element type, which the deduction needs. The null test
      // matters because some agents, such as the relimitation ones, are not made in every context.
      for (QARDialogAgent* agent :
           {radiusAgent_, propagationModeAgent_, objectAgent_, static_cast<QARDialogAgent*>(objectSelectionAgent_),
            keepEdgeAgent_, static_cast<QARDialogAgent*>(keepEdgeSelectionAgent_), boundaryModeAgent_,
            spineDialogAgent_, static_cast<QARDialogAgent*>(spineAgent_),
            static_cast<QARDialogAgent*>(vertexBlendAgent_), trimModeAgent_})
        if (agent) agent->InitializeAcquisition();
      // After a graph whose check found nothing, graphBuilt_ is 1: the first activation skips the
      // redraw and clears it, and the second finds 0 and propagates. When the check did report
      // something the flag is already 0, so even the first activation redraws.
      if (graphBuilt_ == 0) {
        PropagateFillet();
        if (GetNumberOfUnresolved() == 0) ActCreateDimensions(GetFillet()->GetFeatContainer());
      }
      graphBuilt_ = 0;
    } catch (QARError* error) {
      // The error is caught by pointer, so its reference is given back here. It goes no further,
      // and the base activation below still runs.
      error->Release();
    }
  }
  return QARPrtModifyEdgeFilletCommand::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyFilletCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (QARIQvoParm_var setback = GetTempSetBackParm(); setback && setback->GetState() == 3) setback->SetState(0);
  // This goes straight to QARPrtPanelCmd, whereas Activate and Cancel go through the edge fillet
  // base.
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet()) {
    try {
      // The update error and the temporary display are cleared while the fillet is still held. An
      // error here is released and does not stop the rest of the cancel.
      if (QARIUpdateError_var updateError = QARIUpdateError_var(GetFillet().get())) updateError->ResetUpdateError();
      EmptyISO();
      RemoveElementsFromISO();
    } catch (QARError* error) {
      error->Release();
    }
  }
  HideIntersectPanel();
  const QARStatusChangeRC result = QARPrtModifyEdgeFilletCommand::Cancel(cmd, notification);
  // The fillet is dropped last, since the base Cancel runs while the command still holds it; the
  // base's result is saved first and returned unchanged.
  SetFillet(nullptr);
  return result;
}

bool QARPrtModifyFilletCommand::CondByPass(void*) {
  QARIEdgeFillet_var edge(GetFillet().get());
  // With no fillet, or one that is not an edge fillet, the answer is true, so the command starts
  // out picking edges and faces.
  if (!edge) return true;
  const int propagation = edge->GetPropagation();
  // For example, propagation 1 gives true, while the feature propagations 4 and 7 give false and
  // CondNotByPass then gives true. A new propagation value counts as a feature mode unless it is
  // added here.
  return propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
}
