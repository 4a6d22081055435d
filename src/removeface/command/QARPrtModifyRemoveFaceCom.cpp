// The remove-face definition command: its agents and panel, the state graphs of the face-only and
// the face/edge modes, the small actions and conditions they run, activation and destruction.
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"

#include <string>

#include "framework/agents/RearmAgents.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "thickening/OffsetCommandAgents.h"
#include "thickening/PickedProducer.h"

// Drives the dialog that defines a feature removing faces or edges. The constructor makes the
// agents and one of two user interfaces, a panel or a widget dialog; SetFeature must supply the
// feature before BuildGraph, which otherwise wires just a way to cancel. Notifications give values
// to agents, and some conditions take in the pick themselves before comparing the selection mode:
// 1 for nothing chosen, 2 for faces, 3 for edges. Several states have a twin whose member name
// ends in 2, used while the check view is on. Agents must be rearmed after use, and the destructor
// releases them.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyRemoveFaceCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// Right-clicks in the viewer, for its contextual menu.
constexpr QARAgentBehavior kMenuBehavior = 0x4000020;
// What an item of the viewer's menu propagates: the faces (0 tangency, 1 fillet), the edges (0
// tangent, 1 automatic).
struct PropagationChoice {
  bool edges;
  int mode;
};
// These four are handed by address, as untyped data, to the menu transitions and read back by
// MenuPropagationAction. They need static lifetime for that, and they are not const because the
// address is passed as a plain void pointer.
PropagationChoice kTangencyFaces{false, 0};
PropagationChoice kFilletFaces{false, 1};
PropagationChoice kTangentEdges{true, 0};
PropagationChoice kAutomaticEdges{true, 1};
constexpr const char* kRecordName = "PartKeepEdges_TQZVersion";

QARPathElementAgent* NewPickAgent(const char* name, const char* type, QARAgentBehavior behavior) {
  auto* agent = new QARPathElementAgent(name);
  agent->SetElementType(type);
  agent->SetBehavior(behavior);
  agent->SetRepeatMode(1);
  return agent;
}

// Without a notification the agent is not tied to any message from the panels; it gets its value
// from a direct Accept, as startAgent_ and okAgent_ do, or from the menu item assigned to it.
QARDialogAgent* NewDialogAgent(const char* name, const char* notification) {
  auto* agent = new QARDialogAgent(name, kDialogAgentBehavior, QARCommandModeExclusive);
  if (notification) agent->AcceptOnNotify(nullptr, notification);
  return agent;
}

bool LevelGranted(int set, int asked) {
  if (!QARPrtRecordServices::IsInRecordMode()) return true;
  QARPrtRecordServices::SetRecordLevel(kRecordName, set);
  return QARPrtRecordServices::IsLevelGranted(kRecordName, asked);
}

}  // namespace

QARPrtModifyRemoveFaceCom::QARPrtModifyRemoveFaceCom(int created, const char* context)
    : QARPrtModifyCmd("ModifyRemoveFace", created, QARCommandModeExclusive, nullptr, nullptr, "RemoveFaceHeader"),
      created_(created) {
  MakeAgents();
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
  // "SHAPE" gives context_ 1 with rdxContext_ false, "RDX" gives context_ 1 with rdxContext_ true.
  // A null or other context leaves context_ at its initial value, and BuildGraph later replaces
  // context_ by the one the feature holds.
  if (context) {
    const QARString given(context);
    if (given == "SHAPE" || given == "RDX") context_ = 1;
    rdxContext_ = given == "RDX";
  }
  // Both levels have to be known before ChoosePanel, which reads them. They are asked separately,
  // at 2 and 3, so keeping edges can be granted while the new layout is not.
  keepEdgesLevel_ = LevelGranted(3, 2);
  newUILevel_ = LevelGranted(3, 3);
  ChoosePanel();
}

// The link from the panels to the graph runs through these notification classes: one is sent, its
// agent takes a value, and the transition testing that agent fires. For example
// QARPrtReference2Notification values keepAgent_, which leads to the state for faces to keep. The
// agents have to exist before BuildGraph puts them in states.
void QARPrtModifyRemoveFaceCom::MakeAgents() {
  using C = QARPrtModifyRemoveFaceCom;
  faceAgent_ = NewPickAgent("Face", QARIRSur::ClassName(), kPickAgentBehavior);
  edgeAgent_ = NewPickAgent("Edge", QARIREdge::ClassName(), kPickAgentBehavior);
  edgeAgent_->SetFilter(Filter(&C::EdgeFilter));
  propAgent_ = NewDialogAgent("PropAgent", QARPrtPreviewNotification::ClassName());
  removeAgent_ = NewDialogAgent("RemoveAgent", QARPrtReference1Notification::ClassName());
  keepAgent_ = NewDialogAgent("KeepAgent", QARPrtReference2Notification::ClassName());
  removeClearAgent_ = NewDialogAgent("RemoveClearAgent", QARPrtNumber1Notification::ClassName());
  keepClearAgent_ = NewDialogAgent("KeepClearAgent", QARPrtNumber2Notification::ClassName());
  removePropAgent_ = NewDialogAgent("RemovePropAgent", QARPrtSelectElementNotification::ClassName());
  removeTabAgent_ = NewDialogAgent("RemoveTabAgent", QARZVNUIRemoveNotification::ClassName());
  createLimitedFaceAgent_ = NewDialogAgent("CreateLimitedFace", QARPrtCreateLimitiedFaceNotif::ClassName());
  editLimitedFaceAgent_ = NewDialogAgent("EditLimitedFace", QARPrtEditLimitiedFaceNotif::ClassName());
  removeLimitedFaceAgent_ = NewDialogAgent("RemoveLimitedFace", QARPrtRemoveLimitiedFaceNotif::ClassName());
  clearLimitedFaceAgent_ = NewDialogAgent("ClearLimitedFace", QARPrtClearAllLimitiedFaceNotif::ClassName());
  // With the setting off this agent stays null, so the transitions that test it are added under
  // the same setting or after a check of the pointer.
  if (prt_limitingface_arrow != 0)
    reverseArrowAgent_ = NewDialogAgent("ReverseArrow", QARPrtReverseOrientationNotif::ClassName());
  limitingFaceAgent_ = NewDialogAgent("LimitingFaceAgent", QARPrtLimitFaceSelectionNotification::ClassName());
  startAgent_ = NewDialogAgent("StartAgent", nullptr);
  MakePropagationMenuAgents();
}

void QARPrtModifyRemoveFaceCom::ChoosePanel() {
  const bool newLayout = prt_removeface_new_ui != 0 && newUILevel_;
  // The agents for leaving and for OK exist just for the new layout or the widget dialog, so
  // Activate tests okAgent_ before it accepts it.
  if (newLayout || IsVidDisplayRequired()) {
    exitAgent_ = NewDialogAgent("RemoveFaceCmdExitAgent", nullptr);
    okAgent_ = NewDialogAgent("RemoveFaceCmdOkAgent", nullptr);
  }
  if (IsVidDisplayRequired()) {
    vidDialog_ = MakeCommandWidgetDialog<QARPrtCreateRemoveFacePanelVid>(this, newUILevel_ ? 1 : 0);
    return;
  }
  panel_ = new QARPrtCreateRemoveFacePanel("RemoveFacePanel", newLayout ? 0 : 1);
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  panel_->SetKeepEdgesAvailable(keepEdgesLevel_);
  if (prt_removeface_new_ui != 0) panel_->SetLimitedFaceTableMode(newUILevel_);
}

QARPrtModifyRemoveFaceCom::~QARPrtModifyRemoveFaceCom() {
  EmptyISO();
  RemoveIndicators();
  RemoveAllErrorMarks();
  DestroyLater(panel_);
  CloseWidgetDialogLater(vidDialog_);
  vidWidget_ = nullptr;
  // Every agent made in MakeAgents, MakePropagationMenuAgents and ChoosePanel is listed here; a
  // new one has to be added too or it is not released.
  ReleaseAgents(faceAgent_, edgeAgent_, propAgent_, removeAgent_, keepAgent_, removeClearAgent_, keepClearAgent_,
                removePropAgent_, removeTabAgent_, createLimitedFaceAgent_, editLimitedFaceAgent_,
                removeLimitedFaceAgent_, clearLimitedFaceAgent_, reverseArrowAgent_, limitingFaceAgent_, startAgent_,
                exitAgent_, okAgent_, filletPropCtxMenuAgent_, edgePropCtxMenuAgent_, tanFacePropAgent_,
                filletPropAgent_, tanPropAgent_, autoPropAgent_);
}

// Index 0 names this command's own catalog and higher ones go on with the base class: index 1 asks
// it for its 0.
const char* QARPrtModifyRemoveFaceCom::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyRemoveFaceCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtModifyRemoveFaceCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtModifyRemoveFaceCom::GiveMyVidPanel() { return vidDialog_; }

bool QARPrtModifyRemoveFaceCom::FaceEdgeMode() const { return prt_removeedge == 1; }

bool QARPrtModifyRemoveFaceCom::IsNewLayout() const { return prt_removeface_new_ui != 0 && newUILevel_; }

void QARPrtModifyRemoveFaceCom::SetFeature(const QARISpecObject_var& feature) {
  feature_ = feature;
  if (panel_) panel_->SetFeature(feature);
  if (vidDialog_) vidDialog_->SetFeature(feature);
}

// Edges of volumes are never taken; an edge of a solid reaches the checks of the pick, which
// refuse it with the message of the context.
bool QARPrtModifyRemoveFaceCom::EdgeFilter(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pick ? pick->GetValue() : nullptr;
  const QARISpecObject_var producer = PickedProducer(path);
  return producer && !FeatureIsVolume(producer.get());
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRemoveFaceCom::BuildGraph() {
  CheckUnresolvedElements();
  if (vidDialog_) StartWidgetPanel();
  // With no feature the graph is reduced to an initial state that goes to cancel; none of the
  // builders below run, so the state members are not set here.
  if (!feature_) {
    QARPrtModifyCmd::BuildGraph();
    AddTransition(GetInitialPanelState(""), GetCancelState());
    return;
  }
  // The feature's own context takes precedence over the one given to the constructor. The number
  // of limited faces is noted before the user can change it.
  if (const QARIRemoveFace_var removeFace = RemoveFace()) {
    context_ = removeFace->GetContext();
    removeFace->GetLimitedFaceCount(limitedAtStart_);
  }
  // Applies at creation in context 1: "RDX" starts with edges kept, "SHAPE" with them not kept. A
  // command made with created 0 leaves the stored choice alone.
  if (prt_removeedge_keepedges == 1 && keepEdgesLevel_ && created_ != 0 && context_ == 1)
    RemoveFace()->SetKeepEdges(rdxContext_ ? 1 : 0);
  if (GetMode() == 0) {
    RecordGraphicProperties(feature_);
    int count = 0;
    if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->GetLimitedFaceCount(count);
    int more = 0;
    // Three limited faces with the new layout setting off give 2; the new layout gives 4 whatever
    // the count; in all other cases more stays 0 and the panel is not touched.
    if (count > 0 && prt_removeface_new_ui == 0)
      more = 2;
    else if (IsNewLayout())
      more = 4;
    if (panel_ && more != 0) panel_->SetMorePartVisibility(more);
  }
  if (KeepEdgesApply())
    AddAnalyseNotificationCB(nullptr, QARPrtCheckKeepEdgeNotification::ClassName(),
                             &QARPrtModifyRemoveFaceCom::OnKeepEdgesChecked, nullptr);
  // The base class comes before the states of this command are added, and the limiting-face state
  // after them, since it connects to states that the chosen builder creates.
  QARPrtModifyCmd::BuildGraph();
  if (FaceEdgeMode())
    BuildFaceEdgeGraph();
  else
    BuildFaceOnlyGraph();
  BuildLimitingFaceState();
  if (prt_limitingface_arrow != 0) AddReverseArrowTransitions();
  if (prt_removeface_propagation != 0) AddFacePropagationTransitions();
  if (FaceEdgeMode()) AddEdgePropagationTransitions();
  // The face-only mode checks its faces once, with the other modes: a second check made here
  // ("PrtTrimInp1") would count the very faces the first one reported, since the graph changes no
  // face, and the user would read the same loss twice under two keys.
  if (vidWidget_) vidWidget_->SetContext(context_);
  if (panel_) panel_->Initialize(context_);
  if (FaceEdgeMode()) RefreshSelectionMode();
  RemoveAllErrorMarks();
  ShowUpdateErrors();
  UpdateOKSensitivity();
  ColorizeSelection(1);
  RefreshPanelLists();
  if (panel_) panel_->ClearSelectLimitingFace();
  if (vidWidget_) vidWidget_->ClearSelectLimitingFace();
  ShowKeepEdgesOption();
  // Last step, once states, transitions, lists and selection mode are ready: the value makes the
  // graph leave the initial state through one of the start conditions.
  startAgent_->Accept();
}

// Faces that no longer resolve are shown and counted; they stay in the feature until the user
// decides: OK takes them out, Cancel gives the feature back with them.
void QARPrtModifyRemoveFaceCom::CheckUnresolvedElements() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  if (!removeFace) return;
  // Index 0 stands for the faces to remove and 1 for those to keep, here and in unresolved_.
  int counts[2] = {0, 0};
  for (int kind = 0; kind < 2; ++kind) {
    QARListValQARISpecObject_var list;
    if (kind == 0)
      removeFace->GetFacesToRemove(list);
    else
      removeFace->GetFacesToKeep(list);
    unresolved_[kind] = QARListValQARISpecObject_var();
    for (int i = 1; i <= list.Size(); ++i) {
      const QARIMfBRep_var brep(list[i]);
      if (!brep) continue;
      if (SUCCEEDED(brep->IsAvailable())) continue;
      unresolved_[kind].Append(list[i]);
      AddUnresolvedInISO(list[i]);
      if (kind == 1) AddIndicator(list[i].get(), QARUnicodeString("Keep Face"));
    }
    counts[kind] = unresolved_[kind].Size();
  }
  // One message covers both lists. With two lost faces to remove and one to keep, its parameters
  // are 2, 1 and 0; the last is fixed.
  if (counts[0] + counts[1] > 0) {
    auto* error = new QARPrtRemoveFaceInputError(0x20006, "PrtRemoveFaceInp6", "QARPrtErrorMsg");
    const QARUnicodeString values[3] = {QARUnicodeString(std::to_string(counts[0])),
                                        QARUnicodeString(std::to_string(counts[1])), QARUnicodeString("0")};
    error->SetNLSParameters(3, values);
    ManageError(error);
  }
}

// A transition's condition: the agent valued and, when given, the condition after it.
QARDialogCondition* QARPrtModifyRemoveFaceCom::On(QARDialogAgent* agent, QARDialogCondition* condition) {
  // The test of the agent comes first in the conjunction because some conditions, such as
  // FacePickedCond, act on the picked element while being evaluated.
  QARDialogCondition* valued = IsOutputSetCondition(agent);
  return condition ? AndCondition(valued, condition) : valued;
}

QARDialogState* QARPrtModifyRemoveFaceCom::MakeState(const char* name, std::initializer_list<QARDialogAgent*> agents) {
  QARDialogState* state = AddPanelState(name);
  AddAgents(state, agents);
  return state;
}

// Each pick leads to a state that matches what is now chosen: any while nothing is, faces or edges
// once the first element of that kind is taken. The kinds therefore exclude each other, as the
// faces states hold no edge agent and the edges state no face agent. The edges state has no twin
// for the check view and no propAgent_.
void QARPrtModifyRemoveFaceCom::BuildFaceEdgeGraph() {
  using C = QARPrtModifyRemoveFaceCom;
  initialState_ = GetInitialPanelState("initialstate");
  initialState_->AddDialogAgent(startAgent_);
  const std::initializer_list<QARDialogAgent*> any = {faceAgent_,        edgeAgent_,      propAgent_,      keepAgent_,
                                                      removeClearAgent_, keepClearAgent_, removePropAgent_};
  const std::initializer_list<QARDialogAgent*> faces = {
      faceAgent_, propAgent_, keepAgent_, removeClearAgent_, keepClearAgent_, removePropAgent_, removeTabAgent_};
  const std::initializer_list<QARDialogAgent*> keep = {faceAgent_,        propAgent_,      removeAgent_,
                                                       removeClearAgent_, keepClearAgent_, removePropAgent_};
  // Twins share one name, and so do the states for faces and edges to remove; the code tells them
  // apart by the member pointers, not by the name.
  removeAnyState_ = MakeState("SelFaceToRemove", any);
  removeAnyState2_ = MakeState("SelFaceToRemove", any);
  removeFacesState_ = MakeState("SelFaceToRemove", faces);
  removeEdgesState_ = MakeState("SelFaceToRemove", {edgeAgent_, removeClearAgent_, removePropAgent_, removeTabAgent_});
  keepFacesState_ = MakeState("SelFaceToKeep", keep);
  removeFacesState2_ = MakeState("SelFaceToRemove", faces);
  keepFacesState2_ = MakeState("SelFaceToKeep", keep);

  auto on = [this](QARDialogAgent* agent, QARDialogCondition* condition = nullptr) { return On(agent, condition); };
  QARDialogCondition* facesCond = Condition(&C::FacesCond);
  QARDialogCondition* edgesCond = Condition(&C::EdgesCond);
  QARDialogCondition* nothingCond = Condition(&C::NothingCond);
  // These two conditions take in the pick themselves and then look at the selection mode;
  // FaceAgentAction and EdgeAgentAction do not look at the pick again. Adding a check of the pick
  // to those actions would handle the same element twice.
  QARDialogCondition* facePicked = Condition(&C::FacePickedCond);
  QARDialogCondition* edgePicked = Condition(&C::EdgePickedCond);
  QARDialogAction* faceAction = Action(&C::FaceAgentAction);
  QARDialogAction* edgeAction = Action(&C::EdgeAgentAction);

  // StartAnyCond is listed before the other two: in mode 1 it checks the preselection, and the
  // selection mode that follows decides between any, faces and edges.
  AddTransition(initialState_, removeAnyState_, Condition(&C::StartAnyCond));
  AddTransition(initialState_, removeFacesState_, facesCond);
  AddTransition(initialState_, removeEdgesState_, edgesCond);
  // Two transitions share each agent: the first takes the pick, the second catches the case in
  // which nothing is chosen afterwards. A first face that is accepted moves the mode from 1 to 2
  // and the graph to removeFacesState_; a refused one leaves it at 1 and the graph where it was.
  AddTransition(removeAnyState_, removeFacesState_, on(faceAgent_, facePicked), faceAction);
  AddTransition(removeAnyState2_, removeFacesState2_, on(faceAgent_, facePicked), faceAction);
  AddTransition(removeAnyState_, removeAnyState_, on(faceAgent_, nothingCond), faceAction);
  AddTransition(removeAnyState2_, removeAnyState2_, on(faceAgent_, nothingCond), faceAction);
  AddTransition(removeAnyState_, removeEdgesState_, on(edgeAgent_, edgePicked), edgeAction);
  AddTransition(removeAnyState2_, removeEdgesState_, on(edgeAgent_, edgePicked), edgeAction);
  AddTransition(removeAnyState_, removeAnyState_, on(edgeAgent_, nothingCond), edgeAction);
  AddTransition(removeAnyState2_, removeAnyState2_, on(edgeAgent_, nothingCond), edgeAction);
  AddTransition(removeFacesState_, removeFacesState_, on(faceAgent_, facePicked), faceAction);
  AddTransition(removeFacesState_, removeAnyState_, on(faceAgent_, nothingCond), faceAction);
  AddTransition(removeFacesState2_, removeFacesState2_, on(faceAgent_, facePicked), faceAction);
  AddTransition(removeFacesState2_, removeAnyState_, on(faceAgent_, nothingCond), faceAction);
  AddTransition(removeEdgesState_, removeEdgesState_, on(edgeAgent_, edgePicked), edgeAction);
  AddTransition(removeEdgesState_, removeAnyState_, on(edgeAgent_, nothingCond), edgeAction);
  BuildFaceEdgeFieldTransitions();
}

// The face/edge mode's transitions of the fields, their lists and the check view.
void QARPrtModifyRemoveFaceCom::BuildFaceEdgeFieldTransitions() {
  using C = QARPrtModifyRemoveFaceCom;
  auto on = [this](QARDialogAgent* agent, QARDialogCondition* condition = nullptr) { return On(agent, condition); };
  QARDialogCondition* facesCond = Condition(&C::FacesCond);
  QARDialogCondition* edgesCond = Condition(&C::EdgesCond);
  // Besides testing for an empty list, this condition empties it when removeClearAgent_ has a
  // value. The transitions that use it are therefore listed before those with facesCond or
  // edgesCond for the same agent.
  QARDialogCondition* clearRemove = Condition(&C::ClearRemoveCond);
  QARDialogAction* listChanged = Action(&C::RemoveListChangedAction);
  AddTransition(keepFacesState_, keepFacesState_, on(faceAgent_), Action(&C::KeepFacePickedAction));
  AddTransition(keepFacesState2_, keepFacesState2_, on(faceAgent_), Action(&C::KeepFacePickedAction));
  // Coming back from the faces to keep, the target depends on what is left to remove: mode 1 leads
  // to the any state, mode 2 to the faces state, and the check view is kept by staying among the
  // twins.
  AddTransition(keepFacesState_, removeAnyState_, on(removeAgent_, clearRemove), Action(&C::RemoveFieldAction));
  AddTransition(keepFacesState2_, removeAnyState2_, on(removeAgent_, clearRemove), Action(&C::RemoveFieldAction));
  AddTransition(keepFacesState_, removeFacesState_, on(removeAgent_, facesCond), Action(&C::RemoveFieldAction));
  AddTransition(keepFacesState2_, removeFacesState2_, on(removeAgent_, facesCond), Action(&C::RemoveFieldAction));
  for (auto [from, to] : {std::pair{removeAnyState_, keepFacesState_},
                          {removeAnyState2_, keepFacesState2_},
                          {removeFacesState_, keepFacesState_},
                          {removeFacesState2_, keepFacesState2_}})
    AddTransition(from, to, on(keepAgent_), Action(&C::KeepFieldAction));
  // The two agents share the transitions out of the remove states. The keep states do not hold
  // removeTabAgent_, so only the clear agent is wired there; a removal through removeTabAgent_ can
  // leave some edges, which is why only that agent can stay in the edges state.
  for (QARDialogAgent* agent : {removeClearAgent_, removeTabAgent_}) {
    AddTransition(removeFacesState_, removeAnyState_, on(agent, clearRemove), listChanged);
    AddTransition(removeFacesState2_, removeAnyState2_, on(agent, clearRemove), listChanged);
    AddTransition(removeFacesState_, removeFacesState_, on(agent, facesCond), listChanged);
    AddTransition(removeFacesState2_, removeFacesState2_, on(agent, facesCond), listChanged);
    AddTransition(removeEdgesState_, removeAnyState_, on(agent, clearRemove), listChanged);
    if (agent == removeClearAgent_) {
      AddTransition(keepFacesState_, removeAnyState_, on(agent, clearRemove), listChanged);
      AddTransition(keepFacesState2_, removeAnyState2_, on(agent, clearRemove), listChanged);
      AddTransition(keepFacesState_, removeFacesState_, on(agent, facesCond), listChanged);
      AddTransition(keepFacesState2_, removeFacesState2_, on(agent, facesCond), listChanged);
    } else {
      AddTransition(removeEdgesState_, removeEdgesState_, on(agent, edgesCond), listChanged);
    }
  }
  QARDialogAction* tangency = Action(&C::TangencyFacesAction);
  AddTransition(removeFacesState_, removeFacesState_, on(removePropAgent_), tangency);
  AddTransition(removeFacesState2_, removeFacesState2_, on(removePropAgent_), tangency);
  AddTransition(keepFacesState_, removeFacesState_, on(removePropAgent_), tangency);
  AddTransition(keepFacesState2_, removeFacesState2_, on(removePropAgent_), tangency);
  AddTransition(removeEdgesState_, removeEdgesState_, on(removePropAgent_), Action(&C::TangentEdgesAction));
  for (auto [from, to] : {std::pair{removeAnyState_, keepFacesState_},
                          {removeAnyState2_, keepFacesState2_},
                          {removeFacesState_, keepFacesState_},
                          {removeFacesState2_, keepFacesState2_},
                          {keepFacesState_, keepFacesState_},
                          {keepFacesState2_, keepFacesState2_}})
    AddTransition(from, to, on(keepClearAgent_), Action(&C::ClearKeepFacesAction));
  // propAgent_ switches between a state and its twin. The any states skip the colouring, since
  // nothing is chosen there.
  AddTransition(removeAnyState_, removeAnyState2_, on(propAgent_), Action(&C::PreviewAgentAction));
  AddTransition(removeAnyState2_, removeAnyState_, on(propAgent_), Action(&C::PreviewAgentAction));
  AddTransition(removeFacesState_, removeFacesState2_, on(propAgent_), Action(&C::PreviewColourAction));
  AddTransition(removeFacesState2_, removeFacesState_, on(propAgent_), Action(&C::PreviewRecolourAction));
  AddTransition(keepFacesState_, keepFacesState2_, on(propAgent_), Action(&C::PreviewColourAction));
  AddTransition(keepFacesState2_, keepFacesState_, on(propAgent_), Action(&C::PreviewRecolourAction));
}

void QARPrtModifyRemoveFaceCom::BuildFaceOnlyGraph() {
  using C = QARPrtModifyRemoveFaceCom;
  edgeAgent_->SetRepeatMode(0);
  initialState_ = GetInitialPanelState("");
  initialState_->AddDialogAgent(startAgent_);
  const std::initializer_list<QARDialogAgent*> faces = {faceAgent_,        propAgent_,      keepAgent_,
                                                        removeClearAgent_, keepClearAgent_, removePropAgent_};
  const std::initializer_list<QARDialogAgent*> keep = {faceAgent_,        propAgent_,      removeAgent_,
                                                       removeClearAgent_, keepClearAgent_, removePropAgent_};
  removeFacesState_ = MakeState("SelFaceToRemove", faces);
  keepFacesState_ = MakeState("SelFaceToKeep", keep);
  removeFacesState2_ = MakeState("SelFaceToRemove", faces);
  keepFacesState2_ = MakeState("SelFaceToKeep", keep);
  auto on = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  QARDialogAction* tangency = Action(&C::TangencyFacesAction);
  QARDialogAction* clearRemove = Action(&C::ClearRemoveFacesAction);
  QARDialogAction* clearKeep = Action(&C::ClearKeepFacesAction);
  // StartAnyCond is true at once in this mode, so the preselection is taken by the action here
  // instead of by the condition.
  AddTransition(initialState_, removeFacesState_, Condition(&C::StartAnyCond), Action(&C::PreselectionAction));
  // Picks are handled by the actions, not by conditions as in the face/edge graph: no other kind
  // of element can be chosen, so the state does not depend on the outcome.
  for (QARDialogState* state : {removeFacesState_, removeFacesState2_})
    AddTransition(state, state, on(faceAgent_), Action(&C::RemoveFacePickedAction));
  for (QARDialogState* state : {keepFacesState_, keepFacesState2_})
    AddTransition(state, state, on(faceAgent_), Action(&C::KeepFacePickedAction));
  for (auto [remove, keep2] : {std::pair{removeFacesState_, keepFacesState_}, {removeFacesState2_, keepFacesState2_}}) {
    AddTransition(remove, keep2, on(keepAgent_), Action(&C::KeepFieldAction));
    AddTransition(remove, remove, on(removeClearAgent_), clearRemove);
    AddTransition(remove, remove, on(removePropAgent_), tangency);
    AddTransition(remove, keep2, on(keepClearAgent_), clearKeep);
    AddTransition(keep2, remove, on(removeAgent_), Action(&C::RemoveFieldAction));
    AddTransition(keep2, remove, on(removeClearAgent_), clearRemove);
    AddTransition(keep2, remove, on(removePropAgent_), tangency);
    AddTransition(keep2, keep2, on(keepClearAgent_), clearKeep);
  }
  AddTransition(removeFacesState_, removeFacesState2_, on(propAgent_), Action(&C::PreviewColourAction));
  AddTransition(keepFacesState_, keepFacesState2_, on(propAgent_), Action(&C::PreviewColourAction));
  AddTransition(removeFacesState2_, removeFacesState_, on(propAgent_), Action(&C::PreviewRecolourAction));
  AddTransition(keepFacesState2_, keepFacesState_, on(propAgent_), Action(&C::PreviewRecolourAction));
}

void QARPrtModifyRemoveFaceCom::MakePropagationMenuAgents() {
  using C = QARPrtModifyRemoveFaceCom;
  // These two agents take a right-click on a face or an edge, apart from the agents for ordinary
  // picks, so opening a menu does not go through the pick checks.
  filletPropCtxMenuAgent_ = NewPickAgent("FilletPropCtxMenu", QARIRSur::ClassName(), kMenuBehavior);
  // The edges to remove are the edges the edge agent takes.
  edgePropCtxMenuAgent_ = NewPickAgent("EdgePropCtxMenu", QARIREdge::ClassName(), kMenuBehavior);
  edgePropCtxMenuAgent_->SetFilter(Filter(&C::EdgeFilter));
  // Each is told, as a menu is filled, which item of it it takes.
  tanFacePropAgent_ = NewDialogAgent("FilletPropAgent", nullptr);
  filletPropAgent_ = NewDialogAgent("FilletPropAgent", nullptr);
  tanPropAgent_ = NewDialogAgent("TanPropAgent", nullptr);
  autoPropAgent_ = NewDialogAgent("AutoPropAgent", nullptr);
}

void QARPrtModifyRemoveFaceCom::AddFacePropagationTransitions() {
  using C = QARPrtModifyRemoveFaceCom;
  // The menu is wired to removeFacesState_ alone; in its twin for the check view it is not
  // offered.
  AddPropagationMenuTransitions(removeFacesState_, filletPropCtxMenuAgent_, Action(&C::FacePropagationMenuAction),
                                {{filletPropAgent_, &kFilletFaces}, {tanFacePropAgent_, &kTangencyFaces}});
}

void QARPrtModifyRemoveFaceCom::AddEdgePropagationTransitions() {
  using C = QARPrtModifyRemoveFaceCom;
  AddPropagationMenuTransitions(removeEdgesState_, edgePropCtxMenuAgent_, Action(&C::EdgePropagationMenuAction),
                                {{autoPropAgent_, &kAutomaticEdges}, {tanPropAgent_, &kTangentEdges}});
}

// Wires a contextual menu onto one state, which the graph does not leave by it: a value of
// menuAgent runs fill, and a value of an item's agent runs the propagation. The second member of
// each pair is passed on as the action's data and has to point to a PropagationChoice that
// outlives the command.
void QARPrtModifyRemoveFaceCom::AddPropagationMenuTransitions(
    QARDialogState* state, QARPathElementAgent* menuAgent, QARDialogAction* fill,
    std::initializer_list<std::pair<QARDialogAgent*, void*>> items) {
  using C = QARPrtModifyRemoveFaceCom;
  state->AddDialogAgent(menuAgent);
  for (const auto& [agent, choice] : items) state->AddDialogAgent(agent);
  AddTransition(state, state, IsOutputSetCondition(menuAgent), fill);
  for (const auto& [agent, choice] : items)
    AddTransition(state, state, IsOutputSetCondition(agent),
                  Action(&C::MenuPropagationAction, nullptr, nullptr, choice));
}

void QARPrtModifyRemoveFaceCom::AddReverseArrowTransitions() {
  using C = QARPrtModifyRemoveFaceCom;
  for (QARDialogState* state : {removeFacesState_, keepFacesState_, removeFacesState2_, keepFacesState2_}) {
    state->AddDialogAgent(reverseArrowAgent_);
    AddTransition(state, state, IsOutputSetCondition(reverseArrowAgent_), Action(&C::ReverseArrowAction));
  }
}

// One state serves all work on limiting faces. It is entered from the remove and keep states,
// though not from the edges state, and is left through the remove or keep field, or through
// exitAgent_ in the new layout.
void QARPrtModifyRemoveFaceCom::BuildLimitingFaceState() {
  using C = QARPrtModifyRemoveFaceCom;
  limitingFaceState_ =
      MakeState("LimitingFaceState", {limitingFaceAgent_, removeAgent_, keepAgent_, createLimitedFaceAgent_,
                                      editLimitedFaceAgent_, removeLimitedFaceAgent_, clearLimitedFaceAgent_,
                                      propAgent_, reverseArrowAgent_, okAgent_, exitAgent_});
  if (IsNewLayout()) limitingFaceState_->SetEnterAction(Action(&C::ResetExitAgentsAction));
  auto on = [this](QARDialogAgent* agent, QARDialogCondition* condition = nullptr) { return On(agent, condition); };
  QARDialogAction* enter = Action(&C::LimitingFaceAction);
  if (!FaceEdgeMode()) {
    for (QARDialogState* state : {removeFacesState_, keepFacesState_, removeFacesState2_, keepFacesState2_}) {
      state->AddDialogAgent(limitingFaceAgent_);
      AddTransition(state, limitingFaceState_, on(limitingFaceAgent_), enter);
    }
    AddTransition(limitingFaceState_, removeFacesState_, on(removeAgent_), Action(&C::RemoveFieldAction));
    AddTransition(limitingFaceState_, keepFacesState_, on(keepAgent_), Action(&C::KeepFieldAction));
  } else {
    for (QARDialogState* state : {removeFacesState_, removeFacesState2_, removeAnyState_, removeAnyState2_,
                                  keepFacesState_, keepFacesState2_}) {
      state->AddDialogAgent(limitingFaceAgent_);
      AddTransition(state, limitingFaceState_, on(limitingFaceAgent_), enter);
    }
    QARDialogCondition* viewOff = Condition(&C::CheckViewOffCond);
    QARDialogCondition* facesCond = Condition(&C::FacesCond);
    QARDialogCondition* clearRemove = Condition(&C::ClearRemoveCond);
    QARDialogAction* removeField = Action(&C::RemoveFieldAction);
    // This state has no twin, so the way back asks the user interface whether the check view is
    // on. The transitions with viewOff stand first and the ones without it take what remains: with
    // faces chosen and the view on, the first fails and the second leads to removeFacesState2_.
    AddTransition(limitingFaceState_, removeFacesState_, on(removeAgent_, AndCondition(facesCond, viewOff)),
                  removeField);
    AddTransition(limitingFaceState_, removeFacesState2_, on(removeAgent_, facesCond), removeField);
    AddTransition(limitingFaceState_, removeAnyState_, on(removeAgent_, AndCondition(clearRemove, viewOff)),
                  removeField);
    AddTransition(limitingFaceState_, removeAnyState2_, on(removeAgent_, clearRemove), removeField);
    AddTransition(limitingFaceState_, keepFacesState_, on(keepAgent_, viewOff), Action(&C::KeepFieldAction));
    AddTransition(limitingFaceState_, keepFacesState2_, on(keepAgent_), Action(&C::KeepFieldAction));
  }
  AddTransition(limitingFaceState_, limitingFaceState_, on(propAgent_), Action(&C::PreviewColourAction));
  AddTransition(limitingFaceState_, limitingFaceState_, on(createLimitedFaceAgent_),
                Action(&C::CreateLimitedFaceAction));
  AddTransition(limitingFaceState_, limitingFaceState_, on(editLimitedFaceAgent_), Action(&C::EditLimitedFaceAction));
  AddTransition(limitingFaceState_, limitingFaceState_, on(removeLimitedFaceAgent_),
                Action(&C::RemoveLimitedFaceAction));
  AddTransition(limitingFaceState_, limitingFaceState_, on(clearLimitedFaceAgent_),
                Action(&C::ClearLimitedFacesAction));
  if (reverseArrowAgent_)
    AddTransition(limitingFaceState_, limitingFaceState_, on(reverseArrowAgent_), Action(&C::ReverseArrowAction));
  // Further limiting faces can be asked for without leaving the state, and the exit agent cancels
  // the command; both belong to the new layout.
  if (!IsNewLayout()) return;
  AddTransition(limitingFaceState_, limitingFaceState_, on(limitingFaceAgent_), enter);
  AddTransition(limitingFaceState_, GetCancelState(), on(exitAgent_));
}

// The keep-edges check box is offered on a shape whose elements to remove are edges.
void QARPrtModifyRemoveFaceCom::ShowKeepEdgesOption() {
  const QARIRemoveFace_var removeFace = RemoveFace();
  int keep = 0;
  if (!removeFace || !KeepEdgesApply() || FAILED(removeFace->GetKeepEdges(keep))) return;
  QARListPtrQARCell edges;
  removeFace->GetCells(2, edges);
  const bool visible = edges.Size() > 0;
  if (panel_) {
    panel_->SetKeepEdgeCheckButtonStatus(keep != 0);
    panel_->SetKeepEdgesCheckBoxVisibility(visible);
  }
  if (vidWidget_) {
    vidWidget_->InitializeKeepEdgesCheckBox();
    vidWidget_->SetKeepEdgeCheckButtonStatus(keep != 0);
    vidWidget_->SetKeepEdgesCheckBoxVisibility(visible);
  }
}

void QARPrtModifyRemoveFaceCom::OnKeepEdgesChecked(QARCommand*, QARNotification*, void*) {
  bool checked = false;
  if (panel_) panel_->GetKeepEdgeCheckButtonStatus(checked);
  if (vidWidget_) vidWidget_->GetKeepEdgeCheckButtonStatus(checked);
  if (const QARIRemoveFace_var removeFace = RemoveFace()) removeFace->SetKeepEdges(checked ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Actions and conditions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRemoveFaceCom::FaceAgentAction(void*) {
  // The face was already taken by the transition's condition. Without this rearming the agent
  // would keep its value and could not signal the next pick.
  faceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::EdgeAgentAction(void*) {
  RefreshSelectionMode();
  edgeAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::RemoveFacePickedAction(void*) {
  CheckFacePicked(1);
  faceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::KeepFacePickedAction(void*) {
  CheckFacePicked(2);
  faceAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::RemoveFieldAction(void*) { return EnterListField(removeAgent_); }

bool QARPrtModifyRemoveFaceCom::KeepFieldAction(void*) { return EnterListField(keepAgent_); }

// The list's field and the limiting-face pick wait again; the limited face chosen is no longer
// highlighted.
bool QARPrtModifyRemoveFaceCom::EnterListField(QARDialogAgent* fieldAgent) {
  // limitingFaceAgent_ is rearmed too because this is also the way out of the limiting-face state,
  // which can then be entered again.
  RearmAgents({fieldAgent, limitingFaceAgent_});
  if (prt_limitingface_arrow != 0) {
    int off = 0;
    HighlightSelectedLimitedFace(&off);
  }
  return true;
}

bool QARPrtModifyRemoveFaceCom::RemoveListChangedAction(void*) {
  RearmAgents({removeClearAgent_, removeTabAgent_});
  ShowFeatureIcon(false);
  RefreshSelectionMode();
  return true;
}

// When the feature has an icon, the dialog is given it. Without one, clearWithout decides: true
// blanks the icon, false leaves the one displayed.
void QARPrtModifyRemoveFaceCom::ShowFeatureIcon(bool clearWithout) {
  const QARIIcon_var icon(feature_.get());
  if (!vidDialog_ || (!icon && !clearWithout)) return;
  vidDialog_->SetIconName(icon ? QARString(icon->GetIconName().str()) : QARString());
}

bool QARPrtModifyRemoveFaceCom::PreviewAgentAction(void*) {
  propAgent_->InitializeAcquisition();
  RefreshSelectionMode();
  return true;
}

bool QARPrtModifyRemoveFaceCom::PreviewColourAction(void*) {
  ColorizeSelection(1);
  ShowCheckView(0);
  RefreshSelectionMode();
  // The agent is rearmed so that the next use of the check view can switch back to the twin.
  propAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyRemoveFaceCom::PreviewRecolourAction(void*) {
  ShowCheckView(0);
  ColorizeSelection(1);
  propAgent_->InitializeAcquisition();
  RefreshSelectionMode();
  return true;
}

bool QARPrtModifyRemoveFaceCom::ResetExitAgentsAction(void*) {
  // Run on entering the limiting-face state: a value left in exitAgent_ would take the command
  // straight to cancel.
  RearmAgents({exitAgent_, okAgent_});
  return true;
}

bool QARPrtModifyRemoveFaceCom::PreselectionAction(void*) {
  CheckPreselection();
  return true;
}

bool QARPrtModifyRemoveFaceCom::TangencyFacesAction(void*) { return PropagateFaces(0); }

bool QARPrtModifyRemoveFaceCom::TangentEdgesAction(void*) { return PropagateEdges(0); }

bool QARPrtModifyRemoveFaceCom::MenuPropagationAction(void* data) {
  // The four item agents share this action and the data tells which was chosen, so all are rearmed
  // together; a value left in one would apply its propagation again.
  RearmAgents({tanFacePropAgent_, filletPropAgent_, tanPropAgent_, autoPropAgent_});
  const auto* choice = static_cast<const PropagationChoice*>(data);
  return choice->edges ? PropagateEdges(choice->mode) : PropagateFaces(choice->mode);
}

// Not a pure test: in mode 1 of the face/edge graph it first takes in the preselection, which can
// change the selection mode it then compares. If nothing is chosen after that, the selection mode
// is 1 and the condition holds.
bool QARPrtModifyRemoveFaceCom::StartAnyCond(void*) {
  if (!FaceEdgeMode()) return true;
  if (GetMode() == 1) CheckPreselection();
  return GetSelectionMode() == 1;
}

bool QARPrtModifyRemoveFaceCom::FacesCond(void*) { return GetSelectionMode() == 2; }

bool QARPrtModifyRemoveFaceCom::EdgesCond(void*) { return GetSelectionMode() == 3; }

bool QARPrtModifyRemoveFaceCom::NothingCond(void*) { return GetSelectionMode() == 1; }

// Evaluating this condition takes the pick in, so it must be tested once for a pick and only with
// a valued faceAgent_.
bool QARPrtModifyRemoveFaceCom::FacePickedCond(void*) {
  CheckFacePicked(1);
  return GetSelectionMode() == 2;
}

bool QARPrtModifyRemoveFaceCom::EdgePickedCond(void*) {
  CheckEdgePicked();
  return GetSelectionMode() == 3;
}

bool QARPrtModifyRemoveFaceCom::ClearRemoveCond(void*) {
  // The clearing is done here rather than in the transition's action, since the target state
  // depends on the list after it. removeTabAgent_ and removeAgent_ reach this condition too and
  // just get the test.
  if (removeClearAgent_->IsOutputSet()) ClearRemoveFacesAction(nullptr);
  return GetSelectionMode() == 1;
}

bool QARPrtModifyRemoveFaceCom::CheckViewOffCond(void*) { return !CheckViewOn(); }

bool QARPrtModifyRemoveFaceCom::CheckViewOn() const {
  bool on = true;
  if (panel_) panel_->GetCheckButtonStatus(on);
  if (vidWidget_) vidWidget_->GetCheckButtonStatus(on);
  return on;
}

// ---------------------------------------------------------------------------------------------
// Activation and deactivation
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyRemoveFaceCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Done at every activation, so that values from before an interruption cannot fire a transition
  // again.
  RearmAgents({faceAgent_, edgeAgent_, propAgent_, removeAgent_, keepAgent_, removeClearAgent_, removeTabAgent_,
               keepClearAgent_, removePropAgent_, createLimitedFaceAgent_, editLimitedFaceAgent_,
               removeLimitedFaceAgent_, clearLimitedFaceAgent_});
  auto* activation = dynamic_cast<QARStateActivateNotification*>(notification);
  // A resumed activation means another command ran on top of this one, such as the one held in
  // limitedFaceCmd_. What happened meanwhile is read from flags of the user interface and replayed
  // as the notification that a direct action of the user would have sent.
  if (activation && activation->GetType() == QARActivateResumed) {
    try {
      if (panel_ && IsNewLayout() && okAgent_) {
        limitedFaceCmd_ = nullptr;
        // For example a flag of 2 sends QARPrtReference2Notification, which values keepAgent_ and
        // takes the limiting-face state to the faces to keep; 1 does the same for the faces to
        // remove through removeAgent_, and -1 asks for the limited faces to be cleared. With no
        // such flag okAgent_ is accepted.
        switch (panel_->GetStateChangeFlag()) {
          case -1:
            SendNotification(this, new QARPrtClearAllLimitiedFaceNotif());
            break;
          case 1:
            SendNotification(this, new QARPrtReference1Notification());
            break;
          case 2:
            SendNotification(this, new QARPrtReference2Notification());
            break;
          default:
            okAgent_->Accept();
            break;
        }
        panel_->ShowAll3DLabels();
      } else if (vidWidget_ && okAgent_) {
        // Must precede the clearing of limitedFaceCmd_, whose value it tests: the status is set
        // just when a limited-face command was running.
        if (limitedFaceCmd_) SetVidStatus(1);
        limitedFaceCmd_ = nullptr;
        // A removed row goes before the state change flag, and its flag is reset before the
        // notification is sent so that one removal is not sent twice.
        if (vidWidget_->GetRemoveRowFlag()) {
          vidWidget_->ResetRemoveRowFlag();
          SendNotification(this, new QARPrtRemoveLimitiedFaceNotif());
        } else if (vidWidget_->GetStateChangeFlag() == -1) {
          SendNotification(this, new QARPrtClearAllLimitiedFaceNotif());
        } else if (vidWidget_->GetStateChangeFlag() == 1) {
          SendNotification(this, new QARPrtReference1Notification());
        } else if (vidWidget_->GetStateChangeFlag() == 2) {
          SendNotification(this, new QARPrtReference2Notification());
        } else {
          okAgent_->Accept();
        }
      }
    } catch (QARError* error) {
      // An error raised while replaying ends here, so that lists, colours and the OK button are
      // still refreshed below.
      error->Flush();
    }
    RefreshPanelLists();
    ColorizeSelection(1);
    UpdateOKSensitivity();
    if (FaceEdgeMode()) RefreshSelectionMode();
    if (panel_ && prt_limitingface_arrow != 0) panel_->ManageLimitingFaceArrow(1);
  }
  // Paired with Desactivate, which hides the indicator: it shows just while this command is the
  // active one.
  if (vidWidget_) vidWidget_->SetSelectorIndicatorVisibility(true);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyRemoveFaceCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  if (vidWidget_) vidWidget_->SetSelectorIndicatorVisibility(false);
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}
