// The variable fillet definition command: its agents and classic panel, the fillet it defines,
// its cancel, and the lists of the fillet its panel edits.
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"

#include <utility>
#include <vector>

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/update.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyVarFilletCommand, QARPrtModifyEdgeFilletCommand, TypeOfClass_Implementation,
                        "QARNull")

QARPrtModifyVarFilletCommand::QARPrtModifyVarFilletCommand(const QARPrtFilletDefinitionRequest* request)
    : QARPrtModifyVarFilletCommand(request ? request->createFlag : 0, QARPrtFilletRequestContext(request).Get()) {}

// The request constructor above delegates here, and a null request arrives as flag 0, which is an
// edit. The agents come first, because the subscriptions further down refer to them. The parting,
// blend, feature and radius-kind groups made towards the end each have a matching destroy call in
// the destructor, so a new group needs both.
QARPrtModifyVarFilletCommand::QARPrtModifyVarFilletCommand(int createFlag, const QARString* context)
    : QARPrtModifyEdgeFilletCommand("ModifyVariableFillet", createFlag, context) {
  MakeAgents();
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtEdgeFilletPanelVid>(this, context);
    intersectPanelVid_ = new QARPrtDressUpIntersectPanelVid(this);
    intersectPanelVid_->SetFatherCommand(this);
    AddPanelVidNotification();
  } else {
    // Only this branch sets filletPanel_, and it leaves vidPanel_ null.
    auto* panel = new QARPrtCreateVarFilletPanel("EdgeFilletPanel", context ? *context : QARString(), 1);
    panel->SetFather(this);
    panel->SetFatherCommand(this);
    filletPanel_ = panel;
  }
  // Reads filletPanel_ to choose the sender it listens to, so it cannot run before the panel is
  // made.
  AcceptNotifications();
  MakeRelimitationAgents();
  MakeRadiusKindAgents();
  // The same notification also fires internalSharpEdgeAgent_, and the fillet type's below fires
  // filletTypeAgent_. The callbacks deal with the option itself, while the agents drive the
  // transitions of the state graph.
  AddAnalyseNotificationCB(nullptr, QARPrtInternalSharpEdgeNotification::ClassName(),
                           &QARPrtModifyVarFilletCommand::WriteSharpEdgeRemoval, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtFilletTypeNotification::ClassName(),
                           &QARPrtModifyVarFilletCommand::CheckFilletType, nullptr);
  MakePartingAgents();
  MakeBlendAgents();
  MakeFeatureAgents();
  MakePointHandleAgent();
  MakeSideArrowAgent();
  SetBehavior(0x404000);
}

// Passing false only lets the values command go, without ending a run still in progress. Agents
// and panels are handed to a delayed destruction rather than deleted on the spot, so that one
// still handling an event does not disappear under it.
QARPrtModifyVarFilletCommand::~QARPrtModifyVarFilletCommand() {
  ReleaseEditValuesCommand(false);
  ReleaseSelectedPaths();
  DestroyLater(edgeSelectionAgent_);
  // The list holds the addresses of the members, so DestroyLater is given the member itself and
  // not a loop copy of its pointer.
  for (QARPathElementAgent** agent : {&keepEdgeSelectionAgent_, &vertexAgent_}) DestroyLater(*agent);
  DestroyImposedElementAgents();
  for (QARDialogAgent** agent :
       {&propagationModeAgent_, &variationModeAgent_, &edgeAgent_, &pointAgent_, &keepEdgeAgent_, &spineDialogAgent_,
        &filletTypeAgent_, &internalSharpEdgeAgent_, &tracksActivationAgent_, &g1ActivationAgent_})
    DestroyLater(*agent);
  DestroyEachLater(trimTypeAgent_, spineAgent_, clearSpineAgent_, selectedFeaturesPanelAgent_, editValuesPanelAgent_,
                   pointManipAgent_);
  DestroyPointHandles();
  ResetDimensionHighlight();
  pointToReplace_ = nullptr;
  // The two panels have different types, so both are cast to their common base to share the loop;
  // with the classic panel both are null and skipped.
  for (QARKstMasterPanelVid* panel :
       {static_cast<QARKstMasterPanelVid*>(vidPanel_), static_cast<QARKstMasterPanelVid*>(intersectPanelVid_)})
    if (panel) panel->RequestDelayedDestruction();
  vidPanel_ = nullptr;
  intersectPanelVid_ = nullptr;
  // The widgets belong to the panels just let go, so their pointers are cleared without destroying
  // anything.
  edgeVidWidget_ = nullptr;
  intersectPanelVidWidget_ = nullptr;
  DestroyPartingAgents();
  DestroyBlendAgents();
  DestroyFeatureAgents();
  DestroyRadiusKindAgents();
}

void QARPrtModifyVarFilletCommand::MakeAgents() {
  // The toolbar's intersect-edge setting is followed wherever the listener hears it.
  MakeUserFilterAgent();
  edgeSelectionAgent_ = new QARPathElementAgent("Edge");
  edgeSelectionAgent_->SetPrompt(QARUnicodeString("Sel Edge for fillet location"));
  edgeSelectionAgent_->AddElementType("QARIREdge");
  edgeSelectionAgent_->AddElementType("QARIRSur");
  edgeSelectionAgent_->SetBehavior(kPickAgentBehavior);
  // The two element types admit edges and faces in general; this filter then decides whether the
  // picked one will do.
  edgeSelectionAgent_->SetFilter(Filter(&QARPrtModifyBaseFilletCommand::_IsValidSelectionObject));
  trimTypeAgent_ = MakeFilletDialogAgent("_TrimType");
  keepEdgeSelectionAgent_ = new QARPathElementAgent("KeepEdge");
  keepEdgeSelectionAgent_->AddElementType("QARIREdge");
  vertexAgent_ = new QARPathElementAgent("Vertex");
  vertexAgent_->SetPrompt(QARUnicodeString("Sel Vertex to Impose"));
  // Edges are admitted beside points because a pick along an edge designates a place for a point
  // on it.
  for (const char* type : {"QARPoint", "QARIREdge", "QARGraphicElementIntersection"})
    vertexAgent_->AddElementType(type);
  for (QARPathElementAgent* agent : {keepEdgeSelectionAgent_, vertexAgent_}) agent->SetBehavior(kPickAgentBehavior);
  MakeImposedElementAgents();
  // Each entry pairs the address of a member with the name of the agent stored there, so a new
  // option needs a member, an entry here, a line in AcceptNotifications and its release in the
  // destructor.
  MakeFilletDialogAgents({{&propagationModeAgent_, "_PropagationMode"},
                          {&variationModeAgent_, "_VariationMode"},
                          {&edgeAgent_, "_Edge"},
                          {&pointAgent_, "_Point"},
                          {&keepEdgeAgent_, "_KeepEdge"},
                          {&spineDialogAgent_, "_Spine"},
                          {&filletTypeAgent_, "_FilletType"}});
  spineAgent_ = new QARFeatureImportAgent("SpineAgent");
  spineAgent_->SetElementType("QARIMfMonoDimResult");
  spineAgent_->SetBehavior(kPickAgentBehavior);
  spineAgent_->SetRepeatMode(1);
  // The element type alone lets many curves through; _IsValidSelection narrows them by the level
  // of the fillet.
  spineAgent_->SetFilter(Filter(&QARPrtModifyVarFilletCommand::_IsValidSelection));
  clearSpineAgent_ = MakeFilletDialogAgent("ClearSelectSpineAgent");
  clearSpineAgent_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
  clearSpineAgent_->SetRepeatMode(1);
  MakeFilletDialogAgents(
      {{&internalSharpEdgeAgent_, "InternalSharpEdgeAgent"}, {&tracksActivationAgent_, "TracksActivation"}});
  g1ActivationAgent_ = MakeFilletDialogAgent("G1Activation");
}

void QARPrtModifyVarFilletCommand::AcceptNotifications() {
  // The panel's notifications come from the classic panel, or from the command itself, which
  // sends them from its widget handlers.
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  // Three propagation notifications feed one agent, so its firing says that a choice was made but
  // not which one; the value has to be read from the panel.
  AcceptRepeatedlyFrom(panel,
                       {{trimTypeAgent_, {QARPrtTrimRibbonNotification::ClassName()}},
                        {propagationModeAgent_,
                         {QARPrtTangencyPropagNotification::ClassName(), QARPrtMinimalPropagNotification::ClassName(),
                          QARPrtInterTanPropagNotification::ClassName()}},
                        {variationModeAgent_, {QARPrtModeStandardNotification::ClassName()}},
                        {edgeAgent_, {QARPrtObjectNotification::ClassName()}},
                        {pointAgent_, {QARPrtSelectElementNotification::ClassName()}},
                        {keepEdgeAgent_, {QARPrtPosNotification::ClassName()}},
                        {partingAgent_, {QARPrtLimitingElementNotification::ClassName()}},
                        {spineDialogAgent_, {QARPrtFilletSpineNotification::ClassName()}},
                        {filletTypeAgent_, {QARPrtFilletTypeNotification::ClassName()}},
                        {internalSharpEdgeAgent_, {QARPrtInternalSharpEdgeNotification::ClassName()}},
                        {tracksActivationAgent_, {QARPrtTracksNotification::ClassName()}},
                        {g1ActivationAgent_, {QARPrtG1Notification::ClassName()}}});
}

// The cast relies on the constructor having stored a QARPrtCreateVarFilletPanel in filletPanel_.
// With the widget panel there is no classic panel, so callers must expect null.
QARPrtCreateVarFilletPanel* QARPrtModifyVarFilletCommand::VarPanel() const {
  return static_cast<QARPrtCreateVarFilletPanel*>(filletPanel_);
}

const char* QARPrtModifyVarFilletCommand::GetResourceFilename(int index) const {
  // Each class in the chain uses up one index: 0 answers this class's name, while 2 goes to the
  // base as 1. Anything below 1 stops here.
  if (index < 1) return "QARPrtModifyVarFilletCommand";
  return QARPrtModifyEdgeFilletCommand::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtModifyVarFilletCommand::GiveMyFeature() {
  return FilletOrFunctionalOwner<QARIPrtFunctionalFillet_var>();
}

QARDlgDialog* QARPrtModifyVarFilletCommand::GiveMyPanel() { return filletPanel_; }

// Cleans up in stages: the dimensions and the values command, with or without a fillet; then what
// hangs on the fillet, inside the try; then the highlighted set and the base's cancel. The steps
// reach the fillet through GetFillet, so their place before SetFillet(nullptr) matters.
QARStatusChangeRC QARPrtModifyVarFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  ShowAllDimensions();
  ReleaseEditValuesCommand(false);
  if (GetFillet()) {
    try {
      // The update's finding goes with the edit; the roll-back of the edit does not bring it back.
      if (QARIUpdateError_var updateError = QARIUpdateError_var(GetFillet().get())) updateError->ResetUpdateError();
      RemoveElementsFromISO();
      if (EmptyISO()) RemoveLaterRadiusDimensions();
      ActDeletePanelLitterals(nullptr);
      // Both callbacks come off before the base's cancel, so that parameter changes made while the
      // edit is undone no longer call into this command.
      conicCallback_.Remove(0);
      valueCallback_.Remove(0);
    } catch (QARError* error) {
      // The error is thrown by pointer and must be released here. It skips the steps left in the
      // try block, but the cancel itself still goes on.
      error->Release();
    }
  }
  // What the command highlighted goes with it; without a fillet it highlighted nothing, and what
  // its launcher highlighted (a refused element) stays.
  if (GetFillet()) EmptyFilletHSO();
  const QARStatusChangeRC result = QARPrtModifyEdgeFilletCommand::Cancel(cmd, notification);
  // Forgotten only after the base's cancel, which may still need the fillet; this is why its
  // answer is kept in result.
  SetFillet(nullptr);
  return result;
}

// Has the signature of a state action but ignores its data, so Cancel can call it directly with
// null. It answers true even when there is no fillet to clean.
bool QARPrtModifyVarFilletCommand::ActDeletePanelLitterals(void*) {
  if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(GetFillet().get())) prt->DeletePanelLiterals();
  return true;
}

void QARPrtModifyVarFilletCommand::RemovePoints(const QARListValQARISpecObject_var& points) {
  // Cleared even when there is no fillet, since the point waiting to be replaced may be among
  // those removed.
  pointToReplace_ = nullptr;
  QARIEdgeFillet_var edge(GetFillet().get());
  if (!edge) return;
  // Going from the last point to the first keeps the positions still to visit valid even if a
  // withdrawal shortens the list passed in.
  for (int i = points.Size(); i >= 1; --i) {
    // The handle withdraws its point, journaled, and leaves the list; a point without one goes alike.
    if (QARPrtVarFilletPoint* handle = PointHandleOf(points[i])) {
      handle->WithdrawFromFillet();
      // Without this, a point that has a handle would be journaled and withdrawn a second time
      // below.
      continue;
    }
    // Journaled before the withdrawal, while the fillet still holds the point the entry refers to.
    // The null stands for no value, as a withdrawal records none.
    JournalPoint("WithdrawImposedVertex", points[i], nullptr);
    edge->WithdrawVariationPoint(points[i]);
  }
  // Runs once after the loop, so the panel, the highlighted dimension and OK are brought in line
  // with the final set of points and not with each step.
  ActRemovePoint(nullptr);
  // A values table that is open lists the points removed: it is made again on the points left.
  RenewEditValuesCommand();
}

void QARPrtModifyVarFilletCommand::RemoveKeepElts(const QARListValQARISpecObject_var& edges) {
  // The entries are written while the edges are still held, before the base takes them out; false
  // leaves the panel's value out of them.
  if (GetFillet()) JournalObjects("WithdrawEdgeToKeep", edges, false);
  QARPrtModifyEdgeFilletCommand::RemoveKeepElts(edges);
  // Comes after the removal, because the propagation shown has to be that of the fillet without
  // these edges.
  PropagateFillet();
}

// The point stays remembered until CloseSelectorPoint, RemovePoints or the destructor clears it,
// or another call puts a different one in its place.
void QARPrtModifyVarFilletCommand::ReplacePoint(const QARISpecObject_var& point) { pointToReplace_ = point; }

void QARPrtModifyVarFilletCommand::CloseSelectorPoint() { pointToReplace_ = nullptr; }

QARISpecObject_var QARPrtModifyVarFilletCommand::ActivePart() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // Searches the path of the active object for an element that offers the part interface, so the
  // part is found from an object nested inside it. Without a current editor the handle returned is
  // null.
  QARBaseUnknown* part = editor ? editor->GetActiveObjectPath().FindElement(QARIPrtPart::ClassName()) : nullptr;
  return QARISpecObject_var(part);
}
