// The both-sides draft definition command: its construction, its fields, its agents and state
// graph with the small actions that move between the fields.
#include "draftbothsides/QARPrtDraftBSCmd.h"

#include <cstring>

#include "draft/handles/QARPrtDraftInvertor.h"
#include "draftbothsides/DraftBSFieldData.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "framework/commands/AgentBehaviors.h"
#include "library/VelmorUIFramework.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/features/prism.h"
#include "qar/path.h"

// Runs the dialog for a draft with two sides as a state machine with one state per field.
// BuildAgents makes two kinds of agents, those that wait for panel notifications and those that
// take picks filtered by geometry; BuildStates puts them into six states and links them with
// transitions. A transition runs a small action that changes the draft or moves the panel to
// another field. The field number ties it together: it indexes the state names, the agents and the
// panel's selectors. Agents must exist before the states are built, because the states store their
// pointers.
QAR_IMPLEMENT_CLASS(QARPrtDraftBSCmd, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

namespace {

// Ordered by field number, so that kStateNames[field] is the state of that field. GetFieldOfState
// searches this table and BuildStates names its states from it; a new order has to match the field
// constants.
constexpr const char* kStateNames[] = {"PartingState",   "PullingDirState", "Neutrals1State",
                                       "Neutrals2State", "SupportState",    "LimitingState"};

// Goes from agent to picked path to the last element of the path. An agent that takes no paths, an
// agent without a value and an empty path all end as null, so callers test one result.
QARBaseUnknown* LeafOf(QARDialogAgent* agent) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pick ? pick->GetValue() : nullptr;
  return path ? path->GetLeafElement() : nullptr;
}

bool IsPlaneOrLine(QARBaseUnknown* leaf) {
  // A plane or line may come as a feature, seen through its interface, or as plain geometry, so
  // both forms are tried. The null test comes first and makes a missing leaf a refusal.
  return leaf &&
         (QARIMfPlane_var(leaf) || QARIMfLine_var(leaf) || QARHandle<QARPlane>(leaf) || QARHandle<QARLine>(leaf));
}

}  // namespace

QARPrtDraftBSCmd::QARPrtDraftBSCmd(QARIDraft* draft)
    : QARPrtModifyCmd("DraftBS", 0, QARCommandModeUndefined, nullptr, nullptr, "DraftBothSidesNew"), draft_(draft) {
  // The command keeps its own reference on the draft it edits; the destructor gives it back.
  // Without it the draft could go away while the dialog is still open.
  if (draft_) draft_->AddRef();
  Construct();
}

QARPrtDraftBSCmd::QARPrtDraftBSCmd() : QARPrtModifyCmd("DraftBS", 1, QARCommandModeUndefined) { Construct(); }

void QARPrtDraftBSCmd::Construct() { SetRepeatMode(0); }

QARPrtDraftBSCmd::~QARPrtDraftBSCmd() {
  // The callback goes with the command whichever way it ends: the parameter outlives it.
  RemoveAngleCallback();
  if (panel_) panel_->RequestDelayedDestruction();
  panel_ = nullptr;
  // Destruction is requested rather than done on the spot, as these objects may still be involved
  // in the dialog step that ends the command. The null test allows for agents that were never
  // made.
  for (QARCommand* owned :
       std::initializer_list<QARCommand*>{ComboModeAgent,       ComboMethodAgent,    TabSelectAgent,
                                          DrivingCheckAgent,    ByNeutralCheckAgent, _pPartingElemAgent,
                                          PartingElemAgent,     _pPullingDirAgent,   arrow_,
                                          ManipPullingDirAgent, PullingDirAgent,     PullingByRefAgent,
                                          _pNeutrals1Agent,     Neutrals1Agent,      NeutralPropagation1Agent,
                                          _pNeutrals2Agent,     Neutrals2Agent,      NeutralPropagation2Agent,
                                          _pSupportAgent,       SupportAgent,        _pLimitingAgent,
                                          LimitingManipsAgent,  _pClearSelectedField})
    if (owned) owned->RequestDelayedDestruction();
  // The limiting arrows are hidden before their delayed destruction, so they do not stay in view
  // in the meantime. They go in reverse order of creation, and the list is then cleared of its
  // dead pointers.
  for (auto arrow = limitingArrows_.rbegin(); arrow != limitingArrows_.rend(); ++arrow) {
    (*arrow)->SetVisibility(0, 0);
    (*arrow)->RequestDelayedDestruction();
  }
  limitingArrows_.clear();
  // Balances the AddRef of the constructor. It comes after the agents and arrows have been dealt
  // with, since the inversion arrow was made on this draft.
  if (draft_) draft_->Release();
  draft_ = nullptr;
}

QARDlgDialog* QARPrtDraftBSCmd::GiveMyPanel() { return panel_; }

const char* QARPrtDraftBSCmd::GetResourceFilename(int index) const {
  // Adds this command's own resource file in front of those of the base class. Index 0 gives this
  // one, and index 1 asks the base for its index 0, so the base list is shifted by one.
  return index <= 0 ? "QARPrtDraftBSCmd" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

// ---------------------------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------------------------
int QARPrtDraftBSCmd::GetFieldOfState(const char* stateName) {
  // The search stops before the limiting field, which is the answer for its own name and also for
  // a null or unknown name. Callers therefore always get a valid field number.
  for (int field = DraftBSPartingField; field < DraftBSLimitingField; ++field)
    if (stateName && std::strcmp(stateName, kStateNames[field]) == 0) return field;
  return DraftBSLimitingField;
}

int QARPrtDraftBSCmd::CurrentField() const {
  const QARDialogState* state = GetCurrentState();
  // The field is derived from the current state rather than stored, so it cannot drift from the
  // state graph. Without a current state it reads as the limiting field.
  return GetFieldOfState(state ? state->GetName() : nullptr);
}

void QARPrtDraftBSCmd::UpdatePanel(int field) {
  if (panel_) panel_->UpdateSelectors(field);
}

HRESULT QARPrtDraftBSCmd::GetFieldElements(int field, QARListValQARISpecObject_var& elements) {
  QARIPrtDraft_var sides = Sides();
  // Both the draft and its two-sided interface are needed, as the cases below read from one or the
  // other. On failure the caller's list is left as it was.
  if (!draft_ || !sides) return E_FAIL;
  switch (field) {
    case DraftBSPartingField:
      // Single elements are appended to what the caller passed, while the neutral and face cases
      // assign the whole list. Pass an empty list to get the same meaning in each case.
      elements.Append(draft_->GetPartingElement());
      break;
    case DraftBSPullingDirField:
      elements.Append(sides->GetPullingDirectionElement(1));
      break;
    case DraftBSNeutrals1Field:
    case DraftBSNeutrals2Field:
      // The field number selects the side: the first neutrals field reads side 1, the second reads
      // side 2.
      elements = sides->GetNeutralElements(field == DraftBSNeutrals1Field ? 1 : 2);
      break;
    case DraftBSFacesField:
      elements = draft_->GetFaces();
      break;
    case DraftBSLimitingField: {
      // The draft returns the orientations along with the limiting elements. This method reports
      // elements only, so they are dropped here.
      std::vector<int> orientations;
      sides->GetLimitingElements(elements, orientations);
      break;
    }
    default:
      break;
  }
  return S_OK;
}

QARPathElement* QARPrtDraftBSCmd::GetFieldPath(int field) {
  QARPathElementAgent* agents[] = {_pPartingElemAgent, _pPullingDirAgent, _pNeutrals1Agent,
                                   _pNeutrals2Agent,   _pSupportAgent,    _pLimitingAgent};
  // Guards the table above: -1, 6 or a field whose agent has not been built gives null instead of
  // a bad read.
  if (field < 0 || field > DraftBSLimitingField || !agents[field]) return nullptr;
  QARPathElement* path = agents[field]->GetValue();
  // The path is returned with an extra reference, so the caller has to release it once done. Null
  // means that nothing has been picked for the field.
  if (path) path->AddRef();
  return path;
}

// ---------------------------------------------------------------------------------------------
// Agents
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSCmd::BuildAgents() {
  // Makes an agent that is set by a notification. The names must match what the panel sends
  // exactly, because a misspelt one would compile and never be received.
  auto panelAgent = [](const char* name, std::initializer_list<const char*> notifications,
                       QARAgentBehavior behavior = kDialogAgentBehavior) {
    auto* agent = new QARDialogAgent(name, behavior, QARCommandModeUndefined);
    for (const char* notification : notifications) agent->AcceptOnNotify(nullptr, notification);
    return agent;
  };
  // Common set-up of the pick agents: the accepted types in the order given, the pick behavior,
  // then a filter that has the last word on an element of an accepted type.
  auto pickAgent = [this](QARPathElementAgent* agent, std::initializer_list<const char*> types,
                          bool (QARPrtDraftBSCmd::*filter)(QARDialogAgent*, void*)) {
    for (const char* type : types) agent->AddOrderedElementType(type);
    agent->SetBehavior(kPickAgentBehavior);
    agent->SetFilter(Filter(filter));
  };
  using C = QARPrtDraftBSCmd;
  ComboModeAgent =
      panelAgent("ComboModeAgent", {"QARPrtModeStandardNotification", "QARPrtModeReflectLineKeepFaceNotification"});
  ComboMethodAgent = panelAgent(
      "ComboMethodAgent", {"QARPrtDraftModeTypeDrivingDrivenNotification", "QARPrtDraftModeTypeIndependantNotification",
                           "QARPrtDraftModeTypeFittedNotification"});
  TabSelectAgent = panelAgent("TabSelectAgent", {"QARPrtDraftBSMainNotification", "QARPrtDraftBSMoreNotification"});
  DrivingCheckAgent = panelAgent("DrivingCheckAgent", {"QARPrtDrivingNotification", "QARPrtDriving2Notification"});
  ByNeutralCheckAgent = panelAgent("ByNeutralCheckAgent",
                                   {"QARPrtSelectionByNeutralNotification", "QARPrtNoSelectionByNeutralNotification"});
  _pPartingElemAgent = new QARFeatureImportAgent("_pPartingElemAgent", "QARIMfBiDimResult");
  pickAgent(_pPartingElemAgent, {"QARIMfBiDimResult", "QARIRSur"}, &C::FilterFaceOrOther);
  PartingElemAgent = panelAgent("PartingElemAgent", {"QARPrtPartElemNotification"});
  _pPullingDirAgent = new QARFeatureImportAgent("_pPullingDirAgent", "QARIMfBiDimResult");
  pickAgent(_pPullingDirAgent,
            {"QARIMfBiDimResult", "QARIMfMonoDimResult", "QARIRSur", "QARIREdgeAccess", QARLine::ClassName(),
             QARPlane::ClassName()},
            &C::FilterPullingDir);
  // The arrow is initialized but kept hidden here; building the agents does not yet put it in
  // front of the user.
  arrow_ = new QARPrtDraftInvertor(this, QARISpecObject_var(draft_));
  arrow_->Initialize();
  arrow_->SetVisibility(0, 0);
  ManipPullingDirAgent = panelAgent("ManipPullingDirAgent", {"QARPrtAxisRev2Notification"});
  PullingDirAgent = panelAgent("PullingDirAgent", {"QARPrtPullDirNotification"});
  PullingByRefAgent = panelAgent("PullingByRefAgent", {"QARPrtControledByRefNotification"});

  // A draft edited with side 1 in the reflect-line mode and no selection by neutral takes surfaces
  // as neutral elements until the first mode, method or selection change re-checks them.
  QARIPrtDraft_var sides = Sides();
  // Read once, when the agents are built. Side 1 in mode 1 with selection by neutral off gives
  // true and adds the wider surface type to both neutral agents; any other combination, or no
  // draft, leaves faces only.
  const bool surfaces = sides && sides->GetMode(1) == 1 && sides->GetSelectionByNeutral() == 0;
  _pNeutrals1Agent = new QARFeatureImportAgent("_pNeutrals1Agent", "QARIRSur");
  _pNeutrals2Agent = new QARFeatureImportAgent("_pNeutrals2Agent", "QARIRSur");
  for (QARFeatureImportAgent* neutrals : {_pNeutrals1Agent, _pNeutrals2Agent}) {
    if (surfaces)
      pickAgent(neutrals, {"QARIMfBiDimResult", "QARIRSur"}, &C::FilterFaceOrOther);
    else
      pickAgent(neutrals, {"QARIRSur"}, &C::FilterFaceOrOther);
  }
  Neutrals1Agent = panelAgent("Neutrals1Agent", {"QARPrtNeutralNotification"});
  NeutralPropagation1Agent = panelAgent("NeutralPropagation1Agent", {"QARPrtNeutrals1PropagationNotification",
                                                                     "QARPrtNeutrals1NoPropagationNotification"});
  Neutrals2Agent = panelAgent("Neutrals2Agent", {"QARPrtNeutral2Notification"});
  NeutralPropagation2Agent = panelAgent("NeutralPropagation2Agent", {"QARPrtNeutrals2PropagationNotification",
                                                                     "QARPrtNeutrals2NoPropagationNotification"});
  // Faces and limiting elements use plain path agents, where the parting, pulling direction and
  // neutral fields use import agents. The import agents get their type in the constructor, these
  // by SetElementType.
  _pSupportAgent = new QARPathElementAgent("_pSupportAgent", kPickAgentBehavior);
  _pSupportAgent->SetElementType("QARIRSur");
  pickAgent(_pSupportAgent, {"QARIRSur"}, &C::FilterFaceOrOther);
  SupportAgent = panelAgent("SupportAgent", {"QARPrtSupportNotification"});
  _pLimitingAgent = new QARPathElementAgent("_pLimitingAgent", kPickAgentBehavior);
  _pLimitingAgent->SetElementType("QARIMfBiDimResult");
  pickAgent(_pLimitingAgent, {"QARIMfBiDimResult", "QARIRSur"}, &C::FilterLimiting);
  LimitingManipsAgent = panelAgent("LimitingManipsAgent", {"QARPrtAxisRevNotification"});
  // The one panel agent made without a behavior, so the default of the helper is overridden here.
  _pClearSelectedField = panelAgent("_pClearSelectedField", {"QARZVNUISelectorRemoveNotification"}, QARAgentBhvNone);
}

bool QARPrtDraftBSCmd::FilterFaceOrOther(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = pick ? pick->GetValue() : nullptr;
  if (!path) return false;
  // An axis system anywhere in the path is enough to accept the pick, so this test comes before
  // the look at the leaf.
  if (path->FindElement("QARIMf3DAxisSystem")) return true;
  QARBaseUnknown* leaf = path->GetLeafElement();
  if (!leaf) return false;
  // Other elements than faces pass at once. Only faces go on to the draft's own filter, and they
  // are refused when there is no draft to ask.
  if (!QARIRSur_var(leaf)) return true;
  QARIPrtDraft_var sides = Sides();
  return sides && sides->FilterFace(path) != 0;
}

bool QARPrtDraftBSCmd::FilterLimiting(QARDialogAgent* agent, void*) {
  QARBaseUnknown* leaf = LeafOf(agent);
  if (!leaf) return false;
  // An element that is not a face is accepted without a look at its geometry; the planarity test
  // below applies to faces alone.
  QARIRSur_var face(leaf);
  if (!face) return true;
  QARListPtrQARFace faces;
  face->GetFaces(faces);
  // The pick may stand for several faces, and all of them must lie on planes. Two planar faces and
  // a cylindrical one are refused, and so is an empty list, since the test starts from the size.
  bool planar = faces.Size() > 0;
  for (int i = 1; i <= faces.Size(); ++i) planar = planar && dynamic_cast<QARPlane*>(faces[i]->GetSurface());
  Reinitialize(faces);
  return planar;
}

// The agent's types let any surface or edge through, so this filter narrows the pick to planes and
// lines, which are what defines a direction.
bool QARPrtDraftBSCmd::FilterPullingDir(QARDialogAgent* agent, void*) { return IsPlaneOrLine(LeafOf(agent)); }

// ---------------------------------------------------------------------------------------------
// States
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBSCmd::BuildStates() {
  // The first state is the initial one, so the dialog opens on the parting field. The other five
  // are added in field order, which lets states[field] be used throughout.
  QARDialogState* states[6] = {GetInitialPanelState(kStateNames[0])};
  for (int field = 1; field < 6; ++field) states[field] = AddPanelState(kStateNames[field]);
  QARDialogAgent* focus[] = {PartingElemAgent, PullingDirAgent, Neutrals1Agent, Neutrals2Agent, SupportAgent};
  QARDialogAgent* picks[] = {_pPartingElemAgent, _pPullingDirAgent, _pNeutrals1Agent, _pNeutrals2Agent, _pSupportAgent};
  for (int field = 0; field < DraftBSLimitingField; ++field) {
    // In each state the current field listens for a pick and the other fields for their panel
    // click. In the first neutrals state, for example, entry 2 is the pick agent and entries 0, 1,
    // 3 and 4 are focus agents.
    auto own = [&](int other) { return other == field ? picks[other] : focus[other]; };
    for (QARDialogAgent* agent :
         {ComboModeAgent, ComboMethodAgent, TabSelectAgent, DrivingCheckAgent, ByNeutralCheckAgent, own(0), own(1),
          ManipPullingDirAgent, PullingByRefAgent, own(2), NeutralPropagation1Agent, own(3), NeutralPropagation2Agent,
          own(4), LimitingManipsAgent, _pClearSelectedField})
      states[field]->AddDialogAgent(agent);
  }
  // The limiting state is listed apart because it listens to fewer agents: no side, propagation,
  // reference or by-neutral checks, and no parting click. The transitions below make the same
  // exceptions.
  for (QARDialogAgent* agent :
       {ComboModeAgent, ComboMethodAgent, TabSelectAgent, static_cast<QARDialogAgent*>(_pLimitingAgent),
        ManipPullingDirAgent, LimitingManipsAgent, _pClearSelectedField, PullingDirAgent, Neutrals1Agent,
        Neutrals2Agent, SupportAgent})
    states[DraftBSLimitingField]->AddDialogAgent(agent);
  for (QARDialogState* state : states) state->AddDialogAgent(arrow_);

  using C = QARPrtDraftBSCmd;
  using Method = bool (C::*)(void*);
  // Shorthand for a transition that fires once its agent has a value. The data pointer reaches the
  // action unchanged, which is how FocusAction learns its target field.
  auto go = [this](QARDialogState* from, QARDialogState* to, QARDialogAgent* agent, Method action,
                   void* data = nullptr) {
    AddTransition(from, to, IsOutputSetCondition(agent), Action(action, nullptr, nullptr, data));
  };
  QARDialogState* parting = states[DraftBSPartingField];
  QARDialogState* limiting = states[DraftBSLimitingField];
  for (int field = 0; field <= DraftBSLimitingField; ++field) {
    QARDialogState* state = states[field];
    const bool home = field == DraftBSPartingField || field == DraftBSLimitingField;
    // A change of mode or method leads back to the parting state, except from the parting and
    // limiting states, which stay put. From the second neutrals state, for instance, the dialog
    // returns to parting.
    go(state, home ? state : parting, ComboModeAgent, &C::ModeAction);
    go(state, home ? state : parting, ComboMethodAgent, &C::MethodAction);
    // These agents are absent from the limiting state, so transitions on them are made only where
    // they can fire.
    if (field != DraftBSLimitingField) {
      go(state, state, DrivingCheckAgent, &C::DrivingSideAction);
      go(state, state, NeutralPropagation1Agent, &C::Propagation1Action);
      go(state, state, NeutralPropagation2Agent, &C::Propagation2Action);
      // From the faces state a change of the by-neutral selection moves on to the first neutrals
      // field; the other states stay where they are.
      go(state, field == DraftBSFacesField ? states[DraftBSNeutrals1Field] : state, ByNeutralCheckAgent,
         &C::SelectionByNeutralAction);
    }
    go(state, state, ManipPullingDirAgent, &C::ReversePullingDirAction);
    if (field != DraftBSLimitingField) go(state, state, PullingByRefAgent, &C::PullingByRefAction);
    go(state, state, LimitingManipsAgent, &C::LimitingArrowAction);
    go(state, state, _pClearSelectedField, &C::ClearFieldAction);
    for (int target = 0; target < DraftBSLimitingField; ++target) {
      // Skips the field itself, whose state holds the pick agent instead, and the parting click in
      // the limiting state, where that agent was not added. From the limiting state this leaves
      // targets 1 to 4.
      const bool listened = target != field && !(field == DraftBSLimitingField && target == DraftBSPartingField);
      if (listened) go(state, states[target], focus[target], &C::FocusAction, DraftBSFieldData(target));
    }
    if (field == DraftBSLimitingField) {
      // One tab agent receives both notifications, so a second condition decides which one counts.
      // From the limiting state only the main tab leads away; the other states leave through the
      // more tab.
      AddTransition(state, parting,
                    AndCondition(IsOutputSetCondition(TabSelectAgent), Condition(&C::IsMainTabNotification)),
                    Action(&C::TabAction));
    } else {
      AddTransition(state, limiting,
                    AndCondition(IsOutputSetCondition(TabSelectAgent), Condition(&C::IsMoreTabNotification)),
                    Action(&C::TabAction));
    }
  }
  // A parting pick moves on to the first neutrals field. The other picks stay in their state, so
  // the user can go on picking there or choose another field.
  go(parting, states[DraftBSNeutrals1Field], _pPartingElemAgent, &C::SelectPartingAction);
  go(states[DraftBSPullingDirField], states[DraftBSPullingDirField], _pPullingDirAgent, &C::SelectPullingDirAction);
  go(states[DraftBSNeutrals1Field], states[DraftBSNeutrals1Field], _pNeutrals1Agent, &C::SelectNeutrals1Action);
  go(states[DraftBSNeutrals2Field], states[DraftBSNeutrals2Field], _pNeutrals2Agent, &C::SelectNeutrals2Action);
  go(states[DraftBSFacesField], states[DraftBSFacesField], _pSupportAgent, &C::SelectFacesToDraftAction);
  go(limiting, limiting, _pLimitingAgent, &C::SelectLimitingAction);
}

// A tab event for the tab already shown changes nothing: the agent waits again.
bool QARPrtDraftBSCmd::IsMoreTabNotification(void*) {
  QARNotification* notification = TabSelectAgent ? TabSelectAgent->GetCurrentNotification() : nullptr;
  // A missing notification counts as a yes, and it is also what a missing agent yields, so the
  // agent is used below only when it exists.
  if (!notification || notification->IsAKindOf("QARPrtDraftBSMoreNotification")) return true;
  TabSelectAgent->InitializeAcquisition();
  return false;
}

bool QARPrtDraftBSCmd::IsMainTabNotification(void*) {
  QARNotification* notification = TabSelectAgent ? TabSelectAgent->GetCurrentNotification() : nullptr;
  if (!notification || notification->IsAKindOf("QARPrtDraftBSMainNotification")) return true;
  TabSelectAgent->InitializeAcquisition();
  return false;
}

bool QARPrtDraftBSCmd::TabAction(void*) {
  if (!TabSelectAgent) return true;
  QARNotification* notification = TabSelectAgent->GetCurrentNotification();
  const bool main = notification && notification->IsAKindOf("QARPrtDraftBSMainNotification");
  UpdatePanel(main ? DraftBSPartingField : DraftBSLimitingField);
  // The agent is reset after its notification has been read. Left set, it would satisfy the tab
  // condition again in the next state.
  TabSelectAgent->InitializeAcquisition();
  return true;
}

bool QARPrtDraftBSCmd::FocusAction(void* data) {
  const int field = DraftBSFieldOf(data);
  QARDialogAgent* focus[] = {PartingElemAgent, PullingDirAgent, Neutrals1Agent, Neutrals2Agent, SupportAgent};
  // A call without data gives field -1, which this range test keeps away from the array. The
  // limiting field has no focus agent and is excluded as well; its panel page is reached by the
  // tab.
  if (field >= 0 && field < DraftBSLimitingField && focus[field]) focus[field]->InitializeAcquisition();
  UpdatePanel(field);
  return true;
}
