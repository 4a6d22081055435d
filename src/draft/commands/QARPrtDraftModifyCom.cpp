// The draft definition command: construction, agents, the state graph and the reading of an
// existing draft when the graph is built.
#include "draft/commands/QARPrtDraftModifyCom.h"

#include "draft/handles/QARPrtDraftInvertor.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/statecommand.h"

// Builds the command's dialog as a table of states and transitions, then loads the draft into the
// panel. The constructor makes each agent from static tables, and the destructor releases them
// through the same tables. BuildGraph needs the draft handed over by SetDraft beforehand; it fills
// states_, adds the transitions that read those states, and only then runs InitializeFromDraft,
// which drops lost inputs and pushes the remainder through the panel hooks. From then on a set
// agent output fires a transition, whose action changes the draft, and leave actions re-arm panel
// agents so that a field can be used again.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftModifyCom, QARPrtModifyDressupFeatureCmd, TypeOfClass_Implementation, "QARNull")

namespace {

// The web help of a draft edited outside a creation, by context and type.
QARString HeaderName(int context, int type) {
  struct Row {
    int context;
    const char* standard;
    const char* reflect;
    const char* variable;
  };
  // Context and type together choose the name: context 4 with kReflectLine gives
  // "DraftReflectVolumeHeader". Context 1 has a name for the standard type only.
  static const Row rows[] = {{0, "DraftHeader", "DraftReflect", "DraftVariable"},
                             {1, "DraftSurfacicHeader", "", ""},
                             {4, "DraftVolumeHeader", "DraftReflectVolumeHeader", "DraftVariableVolumeHeader"},
                             {5, "QARPrtFuncDraftHdr", "QARPrtFuncDraftReflectHdr", "QARPrtFuncDraftVarHdr"}};
  for (const Row& row : rows) {
    if (row.context != context) continue;
    if (type == QARPrtDraftModifyCom::kStandard) return row.standard;
    if (type == QARPrtDraftModifyCom::kReflectLine) return row.reflect;
    if (type == QARPrtDraftModifyCom::kVariable) return row.variable;
  }
  // Reached for a context without a row, such as 2, and also for kBothSides in any context,
  // because no column answers that type. The caller then gets an empty name.
  return QARString();
}

// Panel agents carry no selection behaviour and no command mode, since they pick nothing in the
// view: AcceptNotifications ties them to the notification that values them.
QARDialogAgent* NewPanelAgent(const char* name) {
  return new QARDialogAgent(name, QARAgentBhvNone, QARCommandModeUndefined);
}

}  // namespace

QARPrtDraftModifyCom::QARPrtDraftModifyCom(int createFlag, int draftType, int contextCode, const QARString* context)
    : QARPrtModifyDressupFeatureCmd("Modify Draft", createFlag, context),
      _DraftType(draftType),
      _CreateFlag(createFlag) {
  // The agent members are null until this call, so it comes before anything that could put them to
  // use.
  CreateAgents();
  SetCommandContext(contextCode);
  // The arrow starts hidden and without a draft; SetDraft gives it both the draft and the side to
  // follow.
  _Arrow = new QARPrtDraftInvertor(this, QARISpecObject_var());
  _Arrow->SetVisibility(0);
  // Only an edit, with createFlag 0, registers its own help header here; a creation skips this.
  if (createFlag == 0) RegisterHeader(HeaderName(contextCode, draftType), contextCode, "QARPrtDraftModifyCom");
}

// The agents go first, through the same tables that made them. Graphic handles are hidden and
// destroyed later rather than deleted at once, and the vector of limiting arrows is emptied so
// that it keeps no pointer to an arrow due for destruction. The angle subscription must end here
// too, or a change of the parameter could still call a command that is gone.
QARPrtDraftModifyCom::~QARPrtDraftModifyCom() {
  ReleaseNamedAgents(*this, PanelAgents());
  ReleaseNamedAgents(*this, PickAgents());
  ReleaseNamedAgents(*this, DimensionAgent());
  for (QARPrtFilletMultiAxis* arrow : _LimitingArrows) {
    arrow->SetVisibility(0);
    arrow->RequestDelayedDestruction();
  }
  _LimitingArrows.clear();
  UnwatchDraftAngle();
  ReleasePointHandles();
  DestroyLater(_Arrow);
}

std::span<const QARPrtDraftModifyCom::PanelAgentRow> QARPrtDraftModifyCom::PanelAgents() {
  using C = QARPrtDraftModifyCom;
  // Each row pairs a member with the name its agent is created under, and both creation and
  // release walk this table. A new panel agent needs a row here, and also a place in the states
  // and a transition, or it exists without ever taking part in the dialog. The array is static, so
  // the span returned stays valid after the call.
  static constexpr PanelAgentRow kRows[] = {{&C::_SupportPanelAcq, "_SupportPanelAcq"},
                                            {&C::_NeutralPanelAcq, "_NeutralPanelAcq"},
                                            {&C::_DraftConstantTypeAcq, "_DraftConstantTypeAcq"},
                                            {&C::_DraftVariableTypeAcq, "_DraftVariableTypeAcq"},
                                            {&C::_PullDirAssociativityAgent, "_PullDirAssociativityAgent"},
                                            {&C::_NeutralPropagationAcq, "_NeutralPropagationAcq"},
                                            {&C::_PullDirPanelAcq, "_PullDirPanelAcq"},
                                            {&C::_PartingPanelAcq, "_PartingPanelAcq"},
                                            {&C::_LimitingPanelAcq, "_LimitingPanelAcq"},
                                            {&C::_PartingEqNeutralAgent, "_PartingEqNeutralAgent"},
                                            {&C::_BothSidesOptionAgent, "_BothSidesOptionAgent"},
                                            {&C::_SelectionModeAgent, "_SelectionModeAgent"},
                                            {&C::_PointManip, "_PointManip"},
                                            {&C::_Point, "_Point"},
                                            {&C::ClearSelectNeutralElts, "ClearSelectNeutralElts"},
                                            {&C::ClearSelectDraftElts, "ClearSelectDraftElts"},
                                            {&C::ClearSelectLimitingElts, "ClearSelectLimitingElts"},
                                            {&C::ClearSelectPoints, "ClearSelectPoints"},
                                            {&C::ClearSelectPartingElts, "ClearSelectPartingElts"},
                                            {&C::_DraftDrivingSideAcq, "_DraftDrivingSideAcq"},
                                            {&C::_ModeTypeAgent, "_ModeTypeAgent"},
                                            {&C::_PullingDirAgent, "_PullingDirAgent"},
                                            {&C::_ModeAcq, "_ModeAcq"},
                                            {&C::_AxisRev, "_AxisRev"},
                                            {&C::_DraftReflectTypeAcq, "_DraftReflectTypeAcq"},
                                            {&C::_PartingEqNeutral2Agent, "_PartingEqNeutral2Agent"},
                                            {&C::_DraftFormAcq, "_DraftFormAcq"},
                                            {&C::_AddRemoveOptionAgent, "_AddRemoveOptionAgent"}};
  return kRows;
}

std::span<const QARPrtDraftModifyCom::PickAgentRow> QARPrtDraftModifyCom::PickAgents() {
  using C = QARPrtDraftModifyCom;
  static constexpr PickAgentRow kRows[] = {{&C::Neutral, "Neutral"},
                                           {&C::Parting, "Parting"},
                                           {&C::PullDir, "PullDir"},
                                           {&C::Limiting, "Limiting"},
                                           {&C::Point, "Point"},
                                           {&C::RsurSupport, "RsurSupport"},
                                           {&C::ZeroDimFeature, "ZeroDimFeature"}};
  return kRows;
}

std::span<const QARPrtDraftModifyCom::DimensionAgentRow> QARPrtDraftModifyCom::DimensionAgent() {
  // A table of one row lets the dimension agent go through the same creation and release helpers
  // as the others, although its class differs.
  static constexpr DimensionAgentRow kRows[] = {{&QARPrtDraftModifyCom::Dimension, "Dimension"}};
  return kRows;
}

void QARPrtDraftModifyCom::CreateAgents() {
  // One call per table, because each table's members point to a different agent class and need
  // their own maker.
  MakeNamedAgents(*this, PanelAgents(), NewPanelAgent);
  MakeNamedAgents(*this, PickAgents(), [](const char* name) { return new QARFeatureImportAgent(name); });
  MakeNamedAgents(*this, DimensionAgent(), [](const char* name) { return new QARPathElementAgent(name); });
}

void QARPrtDraftModifyCom::AcceptNotifications(QARCommand* sender,
                                               std::initializer_list<NotificationAcceptance> acceptances) {
  for (const NotificationAcceptance& acceptance : acceptances) {
    acceptance.agent->AcceptOnNotify(acceptance.fromSender ? sender : nullptr, acceptance.notification);
    acceptance.agent->SetRepeatMode(acceptance.repeat ? 1 : 0);
  }
}

// What both panels' picks take: faces, neutral, parting and limiting elements, the pulling
// direction (also a point met on a graphic element), the points on edges, vertices, points, planes
// or zero-dimension results, and the angle dimensions.
void QARPrtDraftModifyCom::ConfigurePickAgents() {
  RsurSupport->SetElementType("QARIRSur");
  // A plane of the tree answers the plane interface, not the surface results' one: each of these
  // fields takes planes as well.
  for (const char* type : {"QARIRSur", "QARIMfBiDimResult", "QARIMfPlane"}) Neutral->AddOrderedElementType(type);
  // Parting and Limiting register the same three types as Neutral but in another order: Neutral
  // lists QARIRSur first, these two list it last. The types are registered as ordered, so merging
  // the loops would change which type comes first.
  for (const char* type : {"QARIMfBiDimResult", "QARIMfPlane", "QARIRSur"}) Parting->AddOrderedElementType(type);
  for (const char* type : {"QARIMfBiDimResult", "QARIMfPlane", "QARIRSur"}) Limiting->AddOrderedElementType(type);
  for (const char* type : {"QARLine", "QARIMfMonoDimResult", "QARIREdgeAccess", "QARPlane", "QARIMfBiDimResult",
                           "QARIRSur", "QARGraphicElementIntersection"})
    PullDir->AddOrderedElementType(type);
  Point->SetElementType("QARIBRepAccess");
  Point->AddElementType("QARPoint");
  Point->AddElementType("QARPlane");
  Point->SetFilter(Filter(&QARPrtDraftModifyCom::IsPointPick));
  // A point of a geometrical set that is no point feature: an intersection's result.
  ZeroDimFeature->SetElementType("QARIMfZeroDimResult");
  ZeroDimFeature->SetRepeatMode(1);
  for (QARFeatureImportAgent* agent : {RsurSupport, Neutral, Parting, Limiting, PullDir, Point, ZeroDimFeature})
    agent->SetBehavior(kPickAgentBehavior);
  // A dimension of a point's angle picked in the view.
  Dimension->SetElementType("QARIDimCst");
  Dimension->SetBehavior(static_cast<QARAgentBehavior>(0x800004));
}

const char* QARPrtDraftModifyCom::GetResourceFilename(int index) const {
  // Index 0 names this class's own resource file, and each higher index is passed to the base
  // class lowered by one: 1 here becomes 0 there. Skipping the subtraction would lose the base's
  // first file.
  return index <= 0 ? "QARPrtDraftModifyCom" : QARPrtModifyDressupFeatureCmd::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtDraftModifyCom::GiveMyFeature() { return QARISpecObject_var(_Draft); }
QARISpecObject_var QARPrtDraftModifyCom::GiveMyFeatureForPreviewVisu() { return QARISpecObject_var(_Draft); }

void QARPrtDraftModifyCom::SetDraft(QARIDraft_var draft) {
  // Letting the draft go ends the handles on its points.
  if (!draft) {
    // Both calls run while _Draft still holds the old draft, before the assignment below lets it
    // go.
    UnwatchDraftAngle();
    ReleasePointHandles();
  }
  _Draft = draft;
  // The panel gets the draft before the arrow does, because CurrentSide, evaluated for the arrow,
  // asks the panel for its side when the draft has two.
  SetPanelDraft(QARISpecObject_var(draft));
  if (_Arrow) _Arrow->SetDraft(QARISpecObject_var(draft), CurrentSide());
}

int QARPrtDraftModifyCom::CurrentSide() {
  const int side = _DraftType == kBothSides ? GetPanelNeutralSide() : 1;
  // Any answer but 2 becomes 1, including the 0 that the default GetPanelNeutralSide returns, so
  // callers can use the result directly as a side number.
  return side == 2 ? 2 : 1;
}

void QARPrtDraftModifyCom::ShowError(QARError* error) { ManageError(error); }

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtDraftModifyCom::BuildGraph() {
  // Without a draft the graph is a single unconditional step from the initial state to cancel. The
  // return also keeps InitializeFromDraft, which uses _Draft without testing it, from running on
  // null.
  if (!_Draft) {
    AddTransition(GetInitialState(""), GetCancelState());
    QARPrtModifyDressupFeatureCmd::BuildGraph();
    return;
  }
  // An error thrown while building is shown and does not escape: the base class still builds its
  // part afterwards, and the states and transitions added before the error remain.
  try {
    if (GetMode() == 0 && IsInFunctionalContext()) RecordFunctionalShowState(ShownFeature());
    // The edit of a volume draft shows it as a contextual feature shows itself while edited; Cancel
    // gives the display back.
    if (GetMode() == 0 && IsInVolumeContext()) {
      QARISpecObject_var feature(_Draft);
      RecordGraphicProperties(feature);
    }
    // The order matters: transitions take their ends from states_, which is filled here, and the
    // draft is read before the highlights, so these work on a draft already rid of the inputs that
    // were dropped.
    BuildStates();
    BuildTransitions();
    BuildFormAndTypeTransitions();
    InitializeFromDraft();
    // A draft edited shows its inputs in their colours from the start.
    HighlightDraftElements();
    HighlightNeutralPropagation(true);
  } catch (QARError* error) {
    ShowError(error);
  }
  QARPrtModifyDressupFeatureCmd::BuildGraph();
}

void QARPrtDraftModifyCom::BuildStates() {
  // The names follow the State enumeration position by position, since the loop below uses the
  // same index for both: index 5 is Option and gets "PanelOption". A value inserted in the
  // enumeration needs its name at the same place here.
  constexpr const char* names[kStates] = {"SupportToDraft",  "PullingDirection", "NeutralElement", "PartingElement",
                                          "LimitingElement", "PanelOption",      "SelPoint"};
  for (int state = 0; state < kStates; ++state) states_[state] = AddPanelState(names[state]);
  auto add = [this](State state, std::initializer_list<QARDialogAgent*> agents) {
    for (QARDialogAgent* agent : agents) states_[state]->AddDialogAgent(agent);
  };
  add(Support, {RsurSupport, ClearSelectDraftElts});
  add(Pulling, {PullDir});
  // Limiting is held here as well as in LimitingState, so a limiting element can be picked without
  // leaving the neutral field; BuildTransitions has a matching transition for both states.
  add(NeutralState, {Neutral, ClearSelectNeutralElts, Limiting});
  add(PartingState, {Parting, ClearSelectPartingElts});
  add(LimitingState, {Limiting, ClearSelectLimitingElts});
  add(SelPoint, {Point, _PointManip, ClearSelectPoints});
  for (int state = 0; state < kStates; ++state) {
    QARDialogState* s = states_[state];
    // A state leaves out the panel agent that leads into it: Pulling holds the other four field
    // agents but not _PullDirPanelAcq. Option and SelPoint have no such agent among these five and
    // hold them all. The field loop in BuildTransitions skips the same pairs, so the two must
    // change together.
    if (state != Support) s->AddDialogAgent(_SupportPanelAcq);
    if (state != NeutralState) s->AddDialogAgent(_NeutralPanelAcq);
    if (state != Pulling) s->AddDialogAgent(_PullDirPanelAcq);
    if (state != PartingState) s->AddDialogAgent(_PartingPanelAcq);
    if (state != LimitingState) s->AddDialogAgent(_LimitingPanelAcq);
    if (state != SelPoint)
      for (QARDialogAgent* agent : {_DraftDrivingSideAcq, _ModeTypeAgent, _Point}) s->AddDialogAgent(agent);
    // The cast brings the arrow to the common agent type, without which the braced list has no
    // single element type. Being in every state, the arrow stays usable whichever field is active.
    for (QARDialogAgent* agent : {_AxisRev, _ModeAcq, _PullingDirAgent, _PartingEqNeutralAgent, _BothSidesOptionAgent,
                                  _NeutralPropagationAcq, _SelectionModeAgent, _PullDirAssociativityAgent,
                                  _DraftConstantTypeAcq, _DraftVariableTypeAcq, static_cast<QARDialogAgent*>(_Arrow)})
      s->AddDialogAgent(agent);
  }
  // Leaving a state re-arms the panel agent that leads into it.
  states_[Support]->SetEnterAction(Action(&QARPrtDraftModifyCom::EnterSupportToDraftState));
  states_[Support]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeaveSupportToDraftState));
  states_[Pulling]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeavePullingDirectionState));
  states_[NeutralState]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeaveNeutralElementState));
  states_[PartingState]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeavePartingElementState));
  states_[LimitingState]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeavePartingElementState));
  states_[SelPoint]->SetLeaveAction(Action(&QARPrtDraftModifyCom::LeaveSelPointState));
}

void QARPrtDraftModifyCom::BuildTransitions() {
  QARDialogState* initial = GetInitialState("");
  // The conditional transition is declared before the unconditional one to Support, which serves
  // as the fallback: a draft that already has faces starts in Option, one without starts in
  // Support with the preselected faces added.
  AddTransition(initial, states_[Option], Condition(&QARPrtDraftModifyCom::HasFacesToDraft));
  AddTransition(initial, states_[Support], nullptr, Action(&QARPrtDraftModifyCom::AddPreselectedFaces));
  // This transition waits for no agent: its condition only asks whether faces are picked directly.
  // When they are not, a draft on both sides has nothing to pick in Support and moves on to the
  // neutral element.
  if (_DraftType == kBothSides)
    AddTransition(states_[Support], states_[NeutralState],
                  NotCondition(Condition(&QARPrtDraftModifyCom::IsDirectFaceSelection)));

  auto set = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  // Adds a transition from a state to itself, fired when the agent is set and, if given, the extra
  // condition holds too.
  auto stay = [&](State state, QARDialogAgent* agent, QARDialogAction* action, QARDialogCondition* also = nullptr) {
    AddTransition(states_[state], states_[state], also ? AndCondition(set(agent), also) : set(agent), action);
  };
  // One agent both adds and removes faces. The condition and its negation split the picks, so
  // exactly one of the two actions fits: a face not yet in the draft is added, and picking it
  // again takes it out.
  QARDialogCondition* isNew = Condition(&QARPrtDraftModifyCom::IsNewFaceToDraft);
  stay(Support, RsurSupport, Action(&QARPrtDraftModifyCom::ActAddFace), isNew);
  stay(Support, RsurSupport, Action(&QARPrtDraftModifyCom::ActRemoveFace), NotCondition(isNew));
  stay(Support, ClearSelectDraftElts, Action(&QARPrtDraftModifyCom::ActClearFacesToDraft));
  // A pulling-direction pick ends its field and goes to Option, as a parting pick does below,
  // whereas neutral, limiting and point picks stay in their state for further picks.
  AddTransition(states_[Pulling], states_[Option], set(PullDir), Action(&QARPrtDraftModifyCom::ActPullDirSelected));
  stay(NeutralState, Neutral, Action(&QARPrtDraftModifyCom::ActNeutralSelected));
  stay(NeutralState, ClearSelectNeutralElts, Action(&QARPrtDraftModifyCom::ClearNeutralElements));
  AddTransition(states_[PartingState], states_[Option], set(Parting),
                Action(&QARPrtDraftModifyCom::ActPartingSelected));
  stay(PartingState, ClearSelectPartingElts, Action(&QARPrtDraftModifyCom::ClearPartingElement));
  stay(NeutralState, Limiting, Action(&QARPrtDraftModifyCom::ActLimitingSelected));
  stay(LimitingState, Limiting, Action(&QARPrtDraftModifyCom::ActLimitingSelected));
  stay(LimitingState, ClearSelectLimitingElts, Action(&QARPrtDraftModifyCom::ClearLimitingElements));
  stay(SelPoint, Point, Action(&QARPrtDraftModifyCom::ActSelectPoint));
  stay(SelPoint, _PointManip, Action(&QARPrtDraftModifyCom::ActPointManipulated));
  stay(SelPoint, ClearSelectPoints, Action(&QARPrtDraftModifyCom::ClearPoints));
  for (int state = 0; state < kStates; ++state)
    if (state != SelPoint)
      AddTransition(states_[state], states_[SelPoint], set(_Point), Action(&QARPrtDraftModifyCom::ActPointField));
  // The angle type: back to the faces from the points.
  for (int state = 0; state < kStates; ++state) {
    AddTransition(states_[state], states_[state == SelPoint ? Support : state], set(_DraftConstantTypeAcq),
                  Action(&QARPrtDraftModifyCom::ActConstantType));
    AddTransition(states_[state], states_[state], set(_DraftVariableTypeAcq),
                  Action(&QARPrtDraftModifyCom::ActVariableType));
  }

  // The fields of the panel lead to their states.
  const struct {
    QARDialogAgent* agent;
    State target;
  } fields[] = {{_SupportPanelAcq, Support},
                {_NeutralPanelAcq, NeutralState},
                {_PullDirPanelAcq, Pulling},
                {_PartingPanelAcq, PartingState},
                {_LimitingPanelAcq, LimitingState}};
  // Each of the five fields is reachable from the six other states, which makes 30 transitions.
  // They fire on the field agent's output, so that agent has to be re-armed before the field can
  // be entered again.
  for (const auto& field : fields)
    for (int state = 0; state < kStates; ++state)
      if (state != field.target) AddTransition(states_[state], states_[field.target], set(field.agent));

  BuildOptionTransitions();
  // The switch between picked faces and faces found from the neutral element.
  QARDialogAction* mode = Action(&QARPrtDraftModifyCom::ActSelectionMode);
  QARDialogCondition* direct = Condition(&QARPrtDraftModifyCom::IsDirectFaceSelection);
  AddTransition(states_[Support], states_[NeutralState], set(_SelectionModeAgent), mode);
  for (State s : {Pulling, PartingState, LimitingState}) stay(s, _SelectionModeAgent, mode);
  // The narrower transition, which also requires direct selection, precedes the plain one below
  // that keeps the state. The pair leaving Option works alike: to Support when faces are picked
  // directly, otherwise to NeutralState.
  AddTransition(states_[NeutralState], states_[Support], AndCondition(set(_SelectionModeAgent), direct), mode);
  stay(NeutralState, _SelectionModeAgent, mode);
  AddTransition(states_[Option], states_[Support], AndCondition(set(_SelectionModeAgent), direct), mode);
  AddTransition(states_[Option], states_[NeutralState], set(_SelectionModeAgent), mode);
}

// The options of the panel and the arrows, taken in every state where their agents are.
void QARPrtDraftModifyCom::BuildOptionTransitions() {
  auto stay = [this](State state, QARDialogAgent* agent, QARDialogAction* action) {
    AddTransition(states_[state], states_[state], IsOutputSetCondition(agent), action);
  };
  for (int state = 0; state < kStates; ++state) {
    const State s = static_cast<State>(state);
    stay(s, _PullingDirAgent, Action(&QARPrtDraftModifyCom::ActPullingDirection));
    stay(s, _NeutralPropagationAcq, Action(&QARPrtDraftModifyCom::ActNeutralPropagation));
    stay(s, _AxisRev, Action(&QARPrtDraftModifyCom::ActReverseLimitingSides));
    stay(s, _PullDirAssociativityAgent, Action(&QARPrtDraftModifyCom::ActPullDirAssociativity));
    if (s != Pulling) stay(s, _ModeAcq, Action(&QARPrtDraftModifyCom::ActMode));
    // SelPoint does not hold these two agents, as BuildStates leaves them out, so it gets no
    // transition for them.
    if (s != SelPoint) {
      stay(s, _ModeTypeAgent, Action(&QARPrtDraftModifyCom::ActModeType));
      stay(s, _DraftDrivingSideAcq, Action(&QARPrtDraftModifyCom::ActDrivingSide));
    }
    // The parting options chosen in the parting field end it.
    const struct {
      QARDialogAgent* agent;
      bool (QARPrtDraftModifyCom::*action)(void*);
    } partingOptions[] = {{_PartingEqNeutralAgent, &QARPrtDraftModifyCom::ActPartingEqNeutral},
                          {_BothSidesOptionAgent, &QARPrtDraftModifyCom::ActBothSidesOption}};
    for (const auto& option : partingOptions)
      AddTransition(states_[s], states_[s == PartingState ? Option : s], IsOutputSetCondition(option.agent),
                    Action(option.action));
  }
}

// The reading of the draft: what no longer resolves goes, the panel shows the rest.
void QARPrtDraftModifyCom::InitializeFromDraft() {
  InitPanelOptions();
  // Unresolved faces leave the draft before its list is read for the panel on the next line; in
  // the other order the panel would show faces the draft no longer has.
  RemoveUnresolvedFacesToDraft();
  SetPanelFacesToDraft(_Draft->GetFaces());
  InitVariableMode();
  RemoveUnresolvedNeutralElements();
  InitPanelPartingElement();
  BuildLimitingArrows();
  QARIPrtDraft_var sides = Sides();
  const int sideMode = sides ? sides->GetMode(1) : 0;
  // Translates side 1's mode into the panel's option: 4 gives 1 (add material), 5 gives 2 (remove
  // material), and any other mode gives 0, as does a draft without the sides interface.
  SetPanelAddRemoveOption(sideMode == 4 ? 1 : sideMode == 5 ? 2 : 0);
  UpdatePanelAddRemoveVisibility();
  const int sideCount = _DraftType == kBothSides ? 2 : 1;
  // Side 2 is read only for a draft on both sides, and nothing is read when the sides interface is
  // missing.
  for (int side = 1; side <= sideCount && sides; ++side) {
    QARISpecObject_var element = sides->GetPullingDirectionElement(side);
    // A face or edge that no longer resolves, or another element the draft no longer accepts, is
    // dropped from its own side only.
    if (element && IsLostPullingDirectionElement(element, side)) {
      sides->SetPullingDirectionElement(QARISpecObject_var(), side);
      if (side == 1) _PullDirElement = nullptr;
      // Losses are only counted inside the loop, so that the user gets a single message after it,
      // however many inputs went.
      ++_DroppedInputs;
    }
    // The field shows what the side keeps: nothing once its element was dropped.
    SetPanelPullDirElement(sides->GetPullingDirectionElement(side), side);
    RefreshPanel();
    if (_CreateFlag) SetPanelFieldFocus(1, true);
    SetPanelPullDirState(static_cast<bool>(sides->GetPullingDirectionElement(side)), side);
  }
  // Read again from the draft after the loop, so the member matches what side 1 really kept, null
  // included, before the arrow and the panel are updated.
  if (sides) _PullDirElement = sides->GetPullingDirectionElement(1);
  UpdatePullDirArrow();
  UpdatePanelPullingDirection();
  if (_DroppedInputs > 0) ShowError(new QARPrtDraftInputError(0x200019, "PrtDraftInp19", "QARPrtErrorMsg"));
  // A new reflect-line draft gets mode 1 on side 1, and the same change is journaled so that a
  // replay makes it too. An edited draft keeps the mode it was stored with.
  if (_CreateFlag && _DraftType == kReflectLine && sides) {
    sides->SetMode(1, 1);
    LogIntegerCall(1, "put_Mode", 0);
  }
  UpdateOKSensitivity();
  if (!_CreateFlag) {
    UpdateDim();
    UpdateLightPreview(false);
  }
  if (_DraftType == kStandard || _DraftType == kBothSides) UpdatePanelFormFromMode(0);
  // Depends on InitVariableMode having run above, since that settles _Variable. A variable draft
  // is not subscribed here.
  if (_Variable == 0) WatchDraftAngle();
  SetPanelDraftAngle(_Draft->GetAngleParameter(1));
  if (IsInShapeContext() || IsInFunctionalContext()) ShowReferenceElement();
  if (IsInFunctionalContext()) HandBackFunctionalElement();
}

bool QARPrtDraftModifyCom::IsLostPullingDirectionElement(const QARISpecObject_var& element, int side) {
  if (const QARIMfBRep_var brep{element}) {
    // A face or edge that resolves is kept at once, without asking the draft whether it accepts
    // it; one that does not is displayed as unresolved and reported lost.
    if (SUCCEEDED(brep->IsAvailable())) return false;
    AddUnresolvedInISO(element);
    return true;
  }
  QARIPrtDraft_var sides = Sides();
  // Reached by elements that are no face or edge. During a creation they are always kept; at an
  // edit they are lost only when the draft refuses them for that side.
  return !_CreateFlag && sides && !sides->IsValidPullingDirectionElement(element, side);
}

void QARPrtDraftModifyCom::HandBackFunctionalElement() {
  if (const QARIPrtFunctionalDraft_var functional{ShownFeature()})
    TakeBackFunctionalElement(functional->GetFunctionalElement());
  if (GetMode() != 0) initialShowValue_ = 1;
}

QARISpecObject_var QARPrtDraftModifyCom::ShownFeature() {
  QARSpecObject* draft = QARSpecObject::From(QARISpecObject_var(_Draft).get());
  QARISpecObject_var father(draft ? draft->GetFatherObject() : nullptr);
  // The father counts only if it answers the functional draft interface. With another kind of
  // father, or none, the draft itself is the answer.
  return QARIPrtFunctionalDraft_var(father) ? father : QARISpecObject_var(_Draft);
}

void QARPrtDraftModifyCom::ShowReferenceElement() {
  QARISpecObject_var reference;
  const QARListValQARISpecObject_var faces = _Draft->GetFaces();
  // The list counts from 1, so this is the first face; the search stops at its first cell that
  // yields a feature. If there is no face, or no cell gives one, the input shape is tried, and the
  // panel may still receive null.
  if (faces.Size() > 0)
    for (const QARIRSur_var& cell : FaceCellsOf(faces[1])) {
      reference = cell->GetFeature();
      if (reference) break;
    }
  if (!reference)
    if (QARIShapeInOutAccess_var access{_Draft}) reference = access->GetInputShape();
  SetPanelReferenceElement(reference);
}

bool QARPrtDraftModifyCom::EnterSupportToDraftState(void* data) { return UpdatePanelForFaceSelection(data); }

bool QARPrtDraftModifyCom::LeaveSupportToDraftState(void*) {
  // The transition into Support fires on this agent's output, so it is reset on the way out;
  // otherwise the next request from the panel's field could not be told from the old one.
  _SupportPanelAcq->InitializeAcquisition();
  ++_SupportDepartures;
  return true;
}

bool QARPrtDraftModifyCom::LeavePullingDirectionState(void*) {
  _PullDirPanelAcq->InitializeAcquisition();
  return true;
}

bool QARPrtDraftModifyCom::LeaveNeutralElementState(void*) {
  _NeutralPanelAcq->InitializeAcquisition();
  return true;
}

bool QARPrtDraftModifyCom::LeavePartingElementState(void*) {
  _PartingPanelAcq->InitializeAcquisition();
  return true;
}

QARStatusChangeRC QARPrtDraftModifyCom::Activate(QARCommand* cmd, QARNotification* notification) {
  if (IsInVolumeContext() || IsInShapeContext()) ManageKeepNoKeep(false);
  // Re-arms these field agents before the base class activates the command, so that a value left
  // from before an interruption does not trigger a transition on return.
  if (_Draft)
    for (QARDialogAgent* agent : {_NeutralPanelAcq, _PartingPanelAcq, _SupportPanelAcq, _PullDirPanelAcq})
      agent->InitializeAcquisition();
  // The call names QARPrtModifyCmd rather than the direct base class, so an Activate defined in
  // QARPrtModifyDressupFeatureCmd would not run here. The result is kept and returned after the
  // arrow is refreshed.
  const QARStatusChangeRC rc = QARPrtModifyCmd::Activate(cmd, notification);
  UpdatePullDirArrow();
  return rc;
}
