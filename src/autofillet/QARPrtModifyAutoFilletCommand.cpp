// The automatic fillet definition command: its construction, its agents and state graph, the
// making of the automatic fillet in the creation role, and its end.
#include "autofillet/QARPrtModifyAutoFilletCommand.h"

#include <string_view>

#include "autofillet/QARPrtAutoFilletInvertor.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVid.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "fillet/services/CancelledUpdate.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/HeldReference.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "interfaces/QARIAutoFilletAuto.h"
#include "library/VelmorUIFramework.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/privatefactory.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/widgets.h"

// Runs the dialog that edits an automatic fillet or first creates one. BuildGraph prepares the
// feature, then the panel, the agents and finally the states that use them. Each state stands for
// one selection field: its pick agent fills the field, while the other fields' agents move the
// command to their own state. The panel is either a dialog (panel_) or a widget (widget_), so the
// methods that reach it test both. OkAction stores the values as defaults that CreateAutoFillet
// reads for the next feature, and Cancel clears the colours and hides the panel.
QAR_IMPLEMENT_CLASS(QARPrtModifyAutoFilletCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

constexpr double kStartRadius = 3.0;

}  // namespace

// Edits the given feature. The reference added here is held for the life of the command and let go
// in the destructor. With a null feature nothing is held, and BuildGraph creates one instead.
QARPrtModifyAutoFilletCommand::QARPrtModifyAutoFilletCommand(QARIPrtAutoFillet* autoFillet, int context)
    : QARPrtModifyCmd("ModifyAutoFillet", 0, QARCommandModeUndefined), feature_(autoFillet) {
  if (feature_) feature_->AddRef();
  Construct();
  SetCommandContext(context);
  if (context == 0)
    RegisterHeader("AutoFilletHeader", 0, QARString());
  else
    RegisterHeader("QARFormvaneAutoFillet", context, "QARSurfaceHeader");
}

// Starts without a feature, so BuildGraph creates one. Only the exact text "SHAPE" selects context
// 1; a null or different argument leaves the context as it was.
QARPrtModifyAutoFilletCommand::QARPrtModifyAutoFilletCommand(const char* argument)
    : QARPrtModifyCmd("ModifyAutoFillet", 1, QARCommandModeUndefined) {
  Construct();
  if (argument && std::string_view(argument) == "SHAPE") SetCommandContext(1);
}

void QARPrtModifyAutoFilletCommand::Construct() {
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

// Each agent is tested because some may never have been made: BuildGraph stops before MakeAgents
// when the creation fails, and calls MakeSupportAgents only in context 1.
QARPrtModifyAutoFilletCommand::~QARPrtModifyAutoFilletCommand() {
  LetGoReference(feature_);
  for (QARCommand* owned : std::initializer_list<QARCommand*>{
           suppSurfPick_, suppSurfAgent_, funcSurfPick_, sliversPick_, partElemPick_, facesToFilletPick_,
           funcSurfAgent_, sliversAgent_, partElemAgent_, roundRadiusAgent_, filletRadiusAgent_, sameRadiusAgent_,
           facesToFilletAgent_, clearFuncSurf_, clearSlivers_, clearFacesToFillet_, clearFacesToFilletMode_,
           clearPartingElement_})
    if (owned) owned->RequestDelayedDestruction();
  DestroyLater(panel_);
  DestroyLater(arrow_);
  EndWidgetPanel();
}

// The temporary colours are the command's: they end with it, however it ends.
void QARPrtModifyAutoFilletCommand::RequestDelayedDestruction() {
  // Done before the base class starts the destruction, while the command still has its feature and
  // its lists to find the coloured faces.
  ColorAllPropagatedFaces(0);
  QARPrtModifyCmd::RequestDelayedDestruction();
}

QARDlgDialog* QARPrtModifyAutoFilletCommand::GiveMyPanel() { return panel_; }

// Levels walk up the class chain: below 1 is this command, 1 is its base, and from 2 on the panel
// state command is asked with its own count starting at 0. Level 3, for example, becomes its level
// 1.
const char* QARPrtModifyAutoFilletCommand::GetResourceFilename(int level) const {
  if (level < 1) return "QARPrtModifyAutoFilletCommand";
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyAutoFilletCommand::BuildGraph() {
  RemoveUnresolvedElements();
  if (feature_) {
    feature_->StartEdition();
    QARISpecObject_var spec(feature_);
    // Recorded before the highlighting below changes any colour, because Cancel can restore this
    // look in the shape context.
    RecordGraphicProperties(spec);
    EmptySO();
    HighlightLists();
    ColorAllPropagatedFaces(1);
  } else {
    ManageInWorkObjectWarning(this, GetContextType());
    // The returned result is not needed here: feature_ stays null when no automatic fillet was
    // made, and that is what the test below relies on.
    CreateAutoFillet();
    // A new automatic fillet of the shape context waits for its support: its panel starts
    // without moving the command on to the list of its selection type.
    panelInitialization_ = GetContextType() == 0 ? 1 : 0;
  }
  if (!feature_) {
    // The creation failed and its error was shown: the command only ends, through its cancel
    // state, and declares nothing that would act on the missing automatic fillet.
    AddTransition(GetInitialState("NulState"), GetCancelState(), nullptr);
    ExecuteUndoAtEnd();
    return;
  }
  MakePanel();
  MakeArrow();
  // These agents exist only in context 1. Elsewhere their pointers stay out of the graph, since
  // BuildStates skips null agents and declares the support transitions only when it has a support
  // state.
  if (GetContextType() == 1) MakeSupportAgents();
  MakeAgents();
  // Comes last, because the states and transitions take the agent pointers as they are at this
  // moment; an agent made later would not be in the graph.
  BuildStates();
}

void QARPrtModifyAutoFilletCommand::MakePanel() {
  // One generation of panel is made, never both: the widget panel when the display setting asks
  // for it, otherwise the dialog.
  if (IsVidDisplayRequired()) {
    StartWidgetPanel();
    return;
  }
  panel_ = new QARPrtAutoFilletPanel("AutoFilletPanel");
  if (!panel_) return;
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  // The feature is handed over before Initialize, so that the panel has its automatic fillet when
  // it sets itself up.
  panel_->SetAutoFillet(feature_);
  panel_->Initialize(panelInitialization_);
  // The first field shown has to match the initial state chosen in BuildStates: the support field
  // in context 1, the functional faces otherwise.
  panel_->UpdatePanel(GetContextType() == 1 ? AutoFilletSupport : AutoFilletFunctionalFaces);
}

void QARPrtModifyAutoFilletCommand::RefreshPanel(int state) {
  if (panel_) panel_->UpdateButtons(1);
  if (widget_) widget_->UpdateButtons(1);
  ShowField(state);
}

void QARPrtModifyAutoFilletCommand::RefreshMoreFrame(int state) {
  // The dialog is told whether the faces to fillet are the current field; the widget gets no state
  // and refreshes itself as a whole.
  if (panel_) panel_->UpdateMoreFrame(state == AutoFilletFacesToFillet ? 1 : 0);
  if (widget_) widget_->RefreshUpdate();
}

void QARPrtModifyAutoFilletCommand::ShowField(int state) {
  if (panel_) panel_->UpdatePanel(state);
  if (widget_) widget_->UpdatePanel(static_cast<QARPrtAutoFilletPanelStateEnum>(state));
}

void QARPrtModifyAutoFilletCommand::UpdateSuppSurfFieldStatus() {
  if (panel_) panel_->UpdateSuppSurfFieldStatus();
  if (widget_) widget_->UpdateSuppSurfFieldStatus();
}

void QARPrtModifyAutoFilletCommand::MakeAgents() {
  // Makes an agent that picks geometry in the model. With filtered set, FilterFace gets the agent
  // itself as its data, so it can tell which field is asking. The parting element is the one pick
  // made without this filter.
  auto pick = [this](const char* name, const char* type, bool filtered) {
    auto* agent = new QARFeatureImportAgent(name, type);
    agent->SetBehavior(kPickAgentBehavior);
    if (filtered) agent->SetFilter(Filter(&QARPrtModifyAutoFilletCommand::FilterFace, agent));
    AddCSOClient(agent);
    return agent;
  };
  // Makes an agent that answers a panel notification. The two radius agents pass null and so
  // accept no notification by name here.
  auto field = [](const char* name, QARAgentBehavior behavior, const char* notification) {
    auto* agent = new QARDialogAgent(name, behavior, QARCommandModeUndefined);
    if (notification) agent->AcceptOnNotify(nullptr, notification);
    return agent;
  };
  funcSurfPick_ = pick("_pFuncSurfAgent", "QARIRSur", true);
  funcSurfAgent_ = field("FuncSurfAgent", kDialogAgentBehavior, "QARPrtFuncSurfNotification");
  // The selector's remove notification is shared by four clear agents. Each is added to the state
  // of its own field alone, so the notification empties the field that is current and no other.
  clearFuncSurf_ = field("_pClearSelectFuncSurf", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  sliversPick_ = pick("_pSliversAgent", "QARIRSur", true);
  sliversAgent_ = field("SliversAgent", kDialogAgentBehavior, "QARPrtSliversNotification");
  clearSlivers_ = field("_pClearSelectSlivers", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  partElemPick_ = pick("_pPartElemAgent", "QARIMfBiDimResult", false);
  partElemPick_->SetOrderedElementType("QARIMfBiDimResult");
  // The parting element may also be a surface element: the ordered list holds the general
  // two-dimensional result first, then QARIRSur.
  partElemPick_->AddOrderedElementType("QARIRSur");
  partElemAgent_ = field("PartElemAgent", kDialogAgentBehavior, "QARPrtPartElemNotification");
  clearPartingElement_ = field("_pClearSelectPartingElement", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  facesToFilletPick_ = pick("_pFacesToFilletAgent", "QARIRSur", true);
  facesToFilletAgent_ = field("FacesToFilletAgent", kDialogAgentBehavior, "QARPrtFacesToFilletNotification");
  clearFacesToFillet_ = field("_pClearSelectFacesToFillet", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  // Unlike the agent above, this one answers a notification of its own, and its transition leaves
  // for the functional faces state after clearing, where the other stays in the field.
  clearFacesToFilletMode_ = field("_pClearFacesToFillet", QARAgentBhvNone, "QARPrtRemoveFacesToFilletNotification");
  roundRadiusAgent_ = field("RounRadiusAgent", kDialogAgentBehavior, nullptr);
  filletRadiusAgent_ = field("FilletRadiusAgent", kDialogAgentBehavior, nullptr);
  sameRadiusAgent_ = field("SameRadiusAgent", kDialogAgentBehavior, "QARPrtSameRadiusNotification");
}

// In the shape context the command starts in the support field, and the support field is
// reachable from every list state but the parting element's.
void QARPrtModifyAutoFilletCommand::BuildStates() {
  const bool shape = GetContextType() == 1;
  QARDialogState* support = shape ? GetInitialPanelState("SuppSurfState") : nullptr;
  QARDialogState* funcSurf = shape ? AddPanelState("FuncSurfState") : GetInitialPanelState("FuncSurfState");
  QARDialogState* slivers = AddPanelState("SliversState");
  QARDialogState* parting = AddPanelState("PartElemState");
  QARDialogState* facesToFillet = AddPanelState("FacesToFilletState");
  using Agents = std::initializer_list<QARDialogAgent*>;
  // Null agents are skipped, so the same lists serve both contexts although the support agents may
  // be missing.
  auto add = [](QARDialogState* state, Agents agents) {
    for (QARDialogAgent* agent : agents)
      if (agent) state->AddDialogAgent(agent);
  };
  if (support) add(support, {suppSurfPick_, funcSurfAgent_, sliversAgent_, facesToFilletAgent_});
  add(funcSurf, {funcSurfPick_, sliversAgent_, partElemAgent_, sameRadiusAgent_, roundRadiusAgent_, filletRadiusAgent_,
                 clearFuncSurf_, facesToFilletAgent_, suppSurfAgent_});
  add(slivers, {sliversPick_, funcSurfAgent_, partElemAgent_, sameRadiusAgent_, roundRadiusAgent_, filletRadiusAgent_,
                clearSlivers_, facesToFilletAgent_, suppSurfAgent_});
  add(parting, {partElemPick_, sliversAgent_, funcSurfAgent_, sameRadiusAgent_, roundRadiusAgent_, filletRadiusAgent_,
                facesToFilletAgent_, clearPartingElement_});
  add(facesToFillet, {facesToFilletPick_, funcSurfAgent_, partElemAgent_, sameRadiusAgent_, roundRadiusAgent_,
                      filletRadiusAgent_, sliversAgent_, clearFacesToFillet_, clearFacesToFilletMode_, suppSurfAgent_});

  using Method = bool (QARPrtModifyAutoFilletCommand::*)(void*);
  // A face pick's action is told its field by a pointer to the field's number.
  static int fields[] = {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletPartingElement,
                         AutoFilletFacesToFillet};
  // The array is static because an action keeps the pointer and runs long after this method has
  // returned. It is indexed by the field's own number, so its order must follow the enumerators'
  // values. A negative field means that the action gets no data.
  auto act = [this](Method action, int field = -1) {
    return Action(static_cast<QARActionMethod>(action), nullptr, nullptr, field < 0 ? nullptr : &fields[field]);
  };
  // Declares the usual transition: once the agent has its output, the action runs and the command
  // goes from one state to the other.
  auto go = [this, &act](QARDialogState* from, QARDialogState* to, QARDialogAgent* agent, Method action,
                         int field = -1) { AddTransition(from, to, IsOutputSetCondition(agent), act(action, field)); };
  using C = QARPrtModifyAutoFilletCommand;
  if (support) {
    // In the shape context these two fields also need work on entry and on leaving; the slivers
    // and the parting element have no such actions.
    for (QARDialogState* state : {funcSurf, facesToFillet}) {
      const int field = state == funcSurf ? AutoFilletFunctionalFaces : AutoFilletFacesToFillet;
      state->SetEnterAction(act(&C::ActEnterField, field));
      state->SetLeaveAction(act(&C::ActLeaveField, field));
    }
    go(funcSurf, support, suppSurfAgent_, &C::ActGoToSupport);
    go(slivers, support, suppSurfAgent_, &C::ActGoToSupport);
    go(facesToFillet, support, suppSurfAgent_, &C::ActGoToSupport);
    // Picking the support leads to one of two states. The same condition is used plain and
    // negated, so exactly one of the two transitions applies: the functional faces in their mode,
    // the faces to fillet otherwise.
    QARDialogCondition* functional = Condition(&C::CondFunctionalFacesMode);
    AddTransition(support, funcSurf, AndCondition(IsOutputSetCondition(suppSurfPick_), functional),
                  act(&C::ActSetSupportSurface));
    AddTransition(support, facesToFillet, AndCondition(IsOutputSetCondition(suppSurfPick_), NotCondition(functional)),
                  act(&C::ActSetSupportSurface));
    go(support, funcSurf, funcSurfAgent_, &C::ActGoToFunctionalFaces);
    go(support, slivers, sliversAgent_, &C::ActGoToSlivers);
    go(support, facesToFillet, facesToFilletAgent_, &C::ActGoToFacesToFillet);
  }
  go(funcSurf, slivers, sliversAgent_, &C::ActGoToSlivers);
  go(funcSurf, parting, partElemAgent_, &C::ActGoToPartingElement);
  go(funcSurf, facesToFillet, facesToFilletAgent_, &C::ActGoToFacesToFillet);
  // A pick returns to its own state, so several faces can be chosen one after the other without
  // touching the panel. The picks of the other fields work alike.
  go(funcSurf, funcSurf, funcSurfPick_, &C::ActSelectFace, AutoFilletFunctionalFaces);
  go(funcSurf, funcSurf, clearFuncSurf_, &C::ActClearFunctionalFaces);
  go(slivers, funcSurf, funcSurfAgent_, &C::ActGoToFunctionalFaces);
  go(slivers, parting, partElemAgent_, &C::ActGoToPartingElement);
  go(slivers, facesToFillet, facesToFilletAgent_, &C::ActGoToFacesToFillet);
  go(slivers, slivers, sliversPick_, &C::ActSelectFace, AutoFilletSlivers);
  go(slivers, slivers, clearSlivers_, &C::ActClearSlivers);
  go(parting, funcSurf, funcSurfAgent_, &C::ActGoToFunctionalFaces);
  go(parting, slivers, sliversAgent_, &C::ActGoToSlivers);
  go(parting, facesToFillet, facesToFilletAgent_, &C::ActGoToFacesToFillet);
  go(parting, parting, partElemPick_, &C::ActAddPartingElement);
  go(parting, parting, clearPartingElement_, &C::ActClearPartingElement);
  go(facesToFillet, funcSurf, funcSurfAgent_, &C::ActGoToFunctionalFaces);
  go(facesToFillet, slivers, sliversAgent_, &C::ActGoToSlivers);
  go(facesToFillet, parting, partElemAgent_, &C::ActGoToPartingElement);
  go(facesToFillet, facesToFillet, facesToFilletPick_, &C::ActSelectFace, AutoFilletFacesToFillet);
  go(facesToFillet, facesToFillet, clearFacesToFillet_, &C::ActClearFacesToFillet);
  // Clears the faces with the same action as the transition above but ends in the functional faces
  // state, which changes the selection type as well.
  go(facesToFillet, funcSurf, clearFacesToFilletMode_, &C::ActClearFacesToFillet);
}

HRESULT QARPrtModifyAutoFilletCommand::CreateAutoFillet() {
  QARISpecObject_var part(GetPart().get());
  QARISpecObject_var container(part ? part->GetFeatContainer().get() : nullptr);
  QARIPrtPrivateFactory_var factory(container.get());
  if (!factory) return E_FAIL;
  // The starting radius follows the scale of the part's container: with a factor of 10 it is 30
  // instead of 3.
  const double radius = kStartRadius * QARExtremeScaleServices::GetScaleFactor(container.get());
  HRESULT result = E_FAIL;
  try {
    QARBaseUnknown_var first, second;
    const QARIPrtAutoFillet_var autoFillet(factory->CreateAutoFillet(
        QARISpecObject_var(), radius, radius, QARISpecObject_var(), first, second, GetContextType()));
    if (autoFillet) {
      // The stored choices of the options come back with their values: the panel makes the
      // rounds take the fillet radius and the threshold half the smaller radius while an option
      // is off, which would lose the stored round radius and threshold.
      int same = 1;
      // Each variable is set before its stored default is asked for, so a getter that leaves it
      // untouched still gives a usable value to write.
      autoFillet->GetDefaultSameRadius(same);
      autoFillet->SetSameRadius(same);
      double roundRadius = radius;
      autoFillet->GetDefaultRoundRadius(roundRadius);
      autoFillet->SetRoundRadius(roundRadius);
      double filletRadius = radius;
      autoFillet->GetDefaultFilletRadius(filletRadius);
      autoFillet->SetFilletRadius(filletRadius);
      // Used as it stands when the threshold option is off. With a fillet radius of 5 and a round
      // radius of 3 it is 1.5.
      double threshold = 0.5 * std::min(roundRadius, filletRadius);
      int thresholdActive = 1;
      // The activation is written only when a stored one was really found; otherwise the new
      // feature keeps the one it was created with.
      if (autoFillet->GetDefaultThresholdActivation(thresholdActive) == S_OK)
        autoFillet->SetThresholdActivation(thresholdActive);
      // A stored threshold counts only while the option is on; when it is off, the half computed
      // above must remain.
      if (thresholdActive) autoFillet->GetDefaultThreshold(threshold);
      autoFillet->SetThreshold(threshold);
      feature_ = autoFillet.get();
      // The smart pointer gives up its own reference at the end of this block, so the command
      // needs one of its own, let go in the destructor.
      feature_->AddRef();
      result = S_OK;
      if (QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)}) journal->JournalAddNewAutoFillet();
    }
  } catch (QARError* error) {
    // An error raised before feature_ is set leaves it null and the result at E_FAIL, and
    // BuildGraph then ends the command.
    ManageError(error);
  }
  return result;
}

// Elements whose cells left the body are dropped before anything is shown.
void QARPrtModifyAutoFilletCommand::RemoveUnresolvedElements() {
  if (!feature_) return;
  for (int state : {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletFacesToFillet}) {
    const QARListValQARISpecObject_var elements = ListOf(state);
    // The list counts from 1 and is walked from its end, so that a removal cannot shift the
    // elements still to be visited. Elements without the QARIMfBRep interface are left in place.
    for (int i = elements.Size(); i >= 1; --i)
      if (QARIMfBRep_var brep{elements[i].get()}; brep && FAILED(brep->IsAvailable()))
        RemoveFromList(elements[i], state);
  }
}

HRESULT QARPrtModifyAutoFilletCommand::HighlightLists() {
  if (!feature_) return E_FAIL;
  // Colour slots indexed by the field's number. The -1 holds the parting element's place and is
  // not read, as the loop below leaves that field out.
  const int slots[] = {0, 1, -1, 2};
  for (int state : {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletFacesToFillet})
    if (QARListValQARISpecObject_var elements = ListOf(state); elements.Size() > 0)
      ColorSelectedObjects(elements, slots[state]);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// End of the command
// ---------------------------------------------------------------------------------------------
// The part context's OK journals the same-radius option; the shape context's writes no line of
// its own, so the option is added.
void QARPrtModifyAutoFilletCommand::JournalWhatIsKept() {
  const QARIAutoFilletAuto_var journal{QARISpecObject_var(feature_)};
  if (!journal) return;
  if (GetContextType() == 0)
    journal->JournalRoundRadiusActivation();
  else
    journal->JournalSameRadius();
}

bool QARPrtModifyAutoFilletCommand::OkAction(void* data) {
  // These defaults are what CreateAutoFillet reads back, whether this command created the feature
  // or edited it. After an OK with an own round radius of 4, the next new automatic fillet starts
  // with that option and that radius.
  if (feature_) feature_->SetDefaultFilletRadius(feature_->GetFilletRadius());
  if (feature_) feature_->SetDefaultRoundRadius(feature_->GetRoundRadius());
  if (feature_) feature_->SetDefaultSameRadius(feature_->GetSameRadius());
  if (feature_) feature_->SetDefaultThreshold(feature_->GetThreshold());
  if (feature_) feature_->SetDefaultThresholdActivation(feature_->GetThresholdActivation());
  if (panel_) panel_->SaveMoreVisibility();
  // Written before the base class's OK, which ends the command's work on the feature.
  JournalWhatIsKept();
  if (widget_) widget_->SaveVidPreferences();
  return QARPrtModifyCmd::OkAction(data);
}

bool QARPrtModifyAutoFilletCommand::ApplyAction(void* data) {
  QARPrtModifyCmd::PreviewAction(data);
  // Reports success whatever the preview returned.
  return true;
}

bool QARPrtModifyAutoFilletCommand::UpdateOKAction(void* data) {
  // The colours go first, so that the update does not start with the temporary highlighting still
  // on the faces.
  ClearListColours();
  return QARPrtPanelCmd::UpdateOKAction(data);
}

bool QARPrtModifyAutoFilletCommand::CancelAction(void* data) {
  ClearListColours();
  QARPrtModifyCmd::CancelAction(data);
  return true;
}

QARStatusChangeRC QARPrtModifyAutoFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The cast gives null for any other kind of notification, and the look is then not restored.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  // An edition of the shape context gives back the look BuildGraph took from the surfaces.
  if (GetMode() == 0 && GetContextType() == 1 && cancel && static_cast<int>(cancel->GetType()) != 2) {
    QARISpecObject_var spec(feature_);
    RestoreGraphicProperties(spec);
  }
  // Follows the restoring of the look above and comes before the base class's Cancel, while
  // feature_ and its lists are still at hand.
  ClearListColours();
  EndCancelledUpdate(*this, QARISpecObject_var(feature_), notification);
  // The panel is only hidden, since Activate may show it again; it is destroyed with the command.
  if (panel_) panel_->SetVisibility(QARDlgHide);
  if (vidPanel_) vidPanel_->SetVisibleFlag(0);
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

QARStatusChangeRC QARPrtModifyAutoFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // Counterpart of the hiding in Cancel, for whichever panel generation is in use.
  if (panel_) panel_->SetVisibility(QARDlgShow);
  if (vidPanel_) vidPanel_->SetVisibleFlag(1);
  return QARPrtModifyCmd::Activate(cmd, notification);
}

// The faces the computation recognised as slivers are kept for the automatic slivers button.
bool QARPrtModifyAutoFilletCommand::InternalPreviewAction(void* data) {
  if (!feature_) return true;
  // Emptied before the computation, so that faces from an earlier preview cannot remain if this
  // one gives none.
  computedSlivers_ = QARListValQARBaseUnknown_var();
  QARPrtModifyCmd::InternalPreviewAction(data);
  // Asked after the base class's preview, because the slivers are a result of that computation.
  feature_->GetComputedSlivers(computedSlivers_);
  sliversAgent_->InitializeAcquisition();
  // Comes after computedSlivers_ is filled, so that the button finds the faces of this preview.
  if (panel_) panel_->EnableAutoSliversButton();
  if (widget_) widget_->EnableAutoSliversButton();
  return true;
}
