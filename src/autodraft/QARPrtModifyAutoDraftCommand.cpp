// The automatic draft definition command: its construction, its agents and state graph, the making
// of the draft in creation mode, and its life cycle.
#include "autodraft/QARPrtModifyAutoDraftCommand.h"

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtAutoDraftPanelVid.h"
#include "fillet/services/CancelledUpdate.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/HeldReference.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "library/VelmorUIFramework.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/privatefactory.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"

// Runs the definition of an automatic draft as a dialog with three states, one for each input
// field. BuildGraph makes the agents, creates the draft if none was given, then makes the panel
// and wires the states. The panel's notifications set the field agents, which switch from state to
// state, while each pick agent serves one state and its action stays there. The command holds one
// reference to the draft until its destructor, and a null feature_ after BuildGraph's creation
// step means that there is nothing to edit. The ending methods clear what is shown before they
// hand over to the base class.
QAR_IMPLEMENT_CLASS(QARPrtModifyAutoDraftCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtModifyAutoDraftCommand::QARPrtModifyAutoDraftCommand(QARIPrtAutoDraft* draft)
    : QARPrtModifyCmd("ModifyAutoDraft", 0, QARCommandModeUndefined, nullptr, nullptr, "AutoDraftHeader"),
      feature_(draft),
      pullingDirection_(1.0, 0.0, 0.0) {
  // The command takes a reference of its own, which LetGoReference gives back in the destructor. A
  // null draft is accepted and sends BuildGraph down its creation branch.
  if (feature_) feature_->AddRef();
  Construct();
}

// Creation mode: feature_ stays null until BuildGraph calls CreateAutoDraft, so no draft exists if
// the command goes before its graph is built.
QARPrtModifyAutoDraftCommand::QARPrtModifyAutoDraftCommand()
    : QARPrtModifyCmd("ModifyAutoDraft", 1, QARCommandModeUndefined), pullingDirection_(0.0, 0.0, 1.0) {
  Construct();
}

void QARPrtModifyAutoDraftCommand::Construct() {
  SetBehavior(kEmbeddedCommandBehavior);
  SetRepeatMode(0);
}

QARPrtModifyAutoDraftCommand::~QARPrtModifyAutoDraftCommand() {
  LetGoReference(feature_);
  // The list type is spelled out because the pointers have different classes, from which a plain
  // braced list could not deduce one. A pointer may still be null when the graph was not built.
  for (QARCommand* owned : std::initializer_list<QARCommand*>{
           pullingDirectionBiDim_, funcSurfPick_, partElemPick_, funcSurfAgent_, pullDirAgent_, partElemAgent_,
           clearFuncSurf_, clearPartingElement_, reverseAgent_, arrow_})
    if (owned) owned->RequestDelayedDestruction();
  DestroyLater(panel_);
  EndWidgetPanel();
}

QARDlgDialog* QARPrtModifyAutoDraftCommand::GiveMyPanel() { return panel_; }

// This class takes the first index and shifts the rest to its base: 0 gives its own name, and 2
// asks the base class for its index 1.
const char* QARPrtModifyAutoDraftCommand::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyAutoDraftCommand" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtModifyAutoDraftCommand::BuildGraph() {
  RemoveObsoleteFaces();
  // Made hidden even when there is no pulling direction yet, because BuildStates adds it to all
  // three states. ShowArrow follows once the draft has a direction element.
  arrow_ = new QARPrtAutoDraftInvertor(nullptr);
  arrow_->SetFather(this);
  arrow_->SetVisibility(0, 0);
  // Comes before the creation branch, which registers partElemPick_ as a client of the current
  // selection.
  MakeAgents();
  if (feature_) {
    ShowField(1, FunctionalFacesField);
    QARISpecObject_var element;
    feature_->GetMainPullingDirection(element);
    double x = 0.0, y = 0.0, z = 0.0;
    // The vector is taken over only when the draft can give it; otherwise the one set by the
    // constructor stays.
    if (SUCCEEDED(feature_->GetPullingDirectionVector(x, y, z))) pullingDirection_ = QARMathVector(x, y, z);
    if (element) ShowArrow();
  } else {
    ManageInWorkObjectWarning(this, 0);
    // The result is not needed here: a creation that failed leaves feature_ null, and the test
    // below relies on that.
    CreateAutoDraft();
    AddCSOClient(partElemPick_);
  }
  if (!feature_) {
    // The creation failed and its error was shown: the command only ends.
    AddTransition(GetInitialState("NulState"), GetCancelState(), nullptr);
    ExecuteUndoAtEnd();
    return;
  }
  MakePanel();
  BuildStates();
}

// Makes one of the two panels, never both, so the other methods test panel_ and vidPanel_ before
// they use them.
void QARPrtModifyAutoDraftCommand::MakePanel() {
  if (IsVidDisplayRequired()) {
    StartWidgetPanel();
    return;
  }
  panel_ = new QARPrtAutoDraftPanel("AutoDraftPanel");
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  // The draft must be set before Initialize, which shows its mode, and before UpdatePanel, which
  // reads its fields. The field made current is the pulling direction, to match the initial state
  // in BuildStates.
  panel_->SetAutoDraft(feature_);
  panel_->Initialize();
  panel_->UpdatePanel(MainPullDirField);
}

void QARPrtModifyAutoDraftCommand::MakeAgents() {
  pullingDirectionBiDim_ = new QARFeatureImportAgent("PullingDirectionBiDim");
  for (const char* type : {"QARIMfBiDimResult", "QARIMfMonoDimResult", "QARIRSur", "QARIREdge"})
    pullingDirectionBiDim_->AddOrderedElementType(type);
  pullingDirectionBiDim_->SetFilter(
      Filter(static_cast<QARFilterMethod>(&QARPrtModifyAutoDraftCommand::PullingDirectionFilter)));
  funcSurfPick_ = new QARFeatureImportAgent("_pFuncSurfAgent", "QARIRSur");
  funcSurfPick_->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtModifyAutoDraftCommand::FuncSurfFilter)));
  partElemPick_ = new QARFeatureImportAgent("_pPartElemAgent", "QARIMfBiDimResult");
  for (const char* type : {"QARIMfBiDimResult", "QARIRSur"}) partElemPick_->AddOrderedElementType(type);
  // Filtered only under this setting, the same one that takes the reference planes out of the
  // widget's parting element menu.
  if (prt_cfo_autodraft_noplane)
    partElemPick_->SetFilter(Filter(static_cast<QARFilterMethod>(&QARPrtModifyAutoDraftCommand::PartingElementFilter)));
  // The transitions of these three agents lead back to their own state, so each must be able to
  // serve several picks in a row.
  for (QARFeatureImportAgent* pick : {pullingDirectionBiDim_, funcSurfPick_, partElemPick_}) {
    pick->SetBehavior(kPickAgentBehavior);
    pick->SetRepeatMode(1);
  }
  // An agent is tied to the name of a notification and not to a sender, which could not be named
  // yet: the panel is made later, in MakePanel.
  auto fieldAgent = [](const char* name, QARAgentBehavior behavior, const char* notification) {
    auto* agent = new QARDialogAgent(name, behavior, QARCommandModeUndefined);
    agent->AcceptOnNotify(nullptr, notification);
    return agent;
  };
  funcSurfAgent_ = fieldAgent("FuncSurfAgent", kDialogAgentBehavior, "QARPrtFuncSurfNotification");
  pullDirAgent_ = fieldAgent("PullDirAgent", kDialogAgentBehavior, "QARPrtMainPullDirNotification");
  partElemAgent_ = fieldAgent("PartElemAgent", kDialogAgentBehavior, "QARPrtPartElemNotification");
  // This agent and clearPartingElement_ wait for the same notification. What keeps them apart is
  // the state: BuildStates adds each one to its own field's state only, so a removal clears the
  // field that is current. Adding either to another state would break this.
  clearFuncSurf_ = fieldAgent("_pClearSelectFuncSurf", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  clearPartingElement_ =
      fieldAgent("_pClearSelectPartingElement", QARAgentBhvNone, "QARZVNUISelectorRemoveNotification");
  // Reversal is possible in all three states and leaves the state as it is, so the agent repeats.
  reverseAgent_ = fieldAgent("_PullingDirAgent", QARAgentBhvNone, "QARPrtAxisRev2Notification");
  reverseAgent_->SetRepeatMode(1);
  reverseAgent_->InitializeAcquisition();
}

void QARPrtModifyAutoDraftCommand::BuildStates() {
  QARDialogState* pullDir = GetInitialPanelState("MainPullDirState");
  QARDialogState* funcSurf = AddPanelState("FuncSurfState");
  QARDialogState* parting = AddPanelState("PartingState");
  using Agents = std::initializer_list<QARDialogAgent*>;
  for (QARDialogAgent* agent :
       Agents{pullingDirectionBiDim_, reverseAgent_, pullDirAgent_, funcSurfAgent_, partElemAgent_})
    pullDir->AddDialogAgent(agent);
  for (QARDialogAgent* agent :
       Agents{funcSurfPick_, clearFuncSurf_, reverseAgent_, pullDirAgent_, funcSurfAgent_, partElemAgent_})
    funcSurf->AddDialogAgent(agent);
  // Unlike the other two states, this one leaves out its own field agent, so a parting element
  // notification that arrives here causes no transition and no action.
  for (QARDialogAgent* agent :
       Agents{partElemPick_, clearPartingElement_, reverseAgent_, pullDirAgent_, funcSurfAgent_})
    parting->AddDialogAgent(agent);
  for (QARDialogState* state : {pullDir, funcSurf, parting}) state->AddDialogAgent(arrow_);

  using Method = bool (QARPrtModifyAutoDraftCommand::*)(void*);
  // The transition fires once the agent's output is set, and the action runs with it. The agent
  // must also have been added to the from state above.
  auto go = [this](QARDialogState* from, QARDialogState* to, QARDialogAgent* agent, Method action) {
    AddTransition(from, to, IsOutputSetCondition(agent), Action(static_cast<QARActionMethod>(action)));
  };
  using C = QARPrtModifyAutoDraftCommand;
  // An example: in the pulling direction state a click on the functional faces sets
  // funcSurfAgent_, SwitchToFuncSurfAction runs and the command enters the second state. There
  // funcSurfPick_ is the pick agent, so the next face picked goes to the functional faces and no
  // longer to the direction.
  go(pullDir, funcSurf, funcSurfAgent_, &C::SwitchToFuncSurfAction);
  go(pullDir, parting, partElemAgent_, &C::SwitchToPartingAction);
  go(pullDir, pullDir, pullingDirectionBiDim_, &C::SelectPullingDirectionAction);
  go(pullDir, pullDir, reverseAgent_, &C::ReversePullingDirAction);
  go(pullDir, pullDir, pullDirAgent_, &C::SwitchToPullDirAction);
  go(funcSurf, pullDir, pullDirAgent_, &C::SwitchToPullDirAction);
  go(funcSurf, parting, partElemAgent_, &C::SwitchToPartingAction);
  go(funcSurf, funcSurf, funcSurfPick_, &C::SelectFunctionalFaceAction);
  go(funcSurf, funcSurf, clearFuncSurf_, &C::ClearFunctionalFacesAction);
  go(funcSurf, funcSurf, reverseAgent_, &C::ReversePullingDirAction);
  go(funcSurf, funcSurf, funcSurfAgent_, &C::SwitchToFuncSurfAction);
  go(parting, pullDir, pullDirAgent_, &C::SwitchToPullDirAction);
  go(parting, funcSurf, funcSurfAgent_, &C::SwitchToFuncSurfAction);
  go(parting, parting, partElemPick_, &C::SelectPartingElementAction);
  go(parting, parting, clearPartingElement_, &C::ClearPartingElementAction);
  go(parting, parting, reverseAgent_, &C::ReversePullingDirAction);
}

// A featurized functional face whose cells left the solid is dropped before anything is shown.
void QARPrtModifyAutoDraftCommand::RemoveObsoleteFaces() {
  // In creation mode there is no draft yet, hence nothing to drop.
  if (!feature_) return;
  QARListValQARISpecObject_var faces;
  feature_->GetFunctionalFaces(faces);
  // Only faces that offer QARIMfBRep are judged; one without it is kept.
  for (int i = faces.Size(); i >= 1; --i)
    if (QARIMfBRep_var brep{faces[i].get()}; brep && FAILED(brep->IsAvailable()))
      feature_->RemoveFunctionalFace(faces[i]);
}

// Makes the draft through the private factory of the part's container. The result starts as a
// failure and turns to S_OK only once the draft is held, so each early way out reports E_FAIL.
HRESULT QARPrtModifyAutoDraftCommand::CreateAutoDraft() {
  QARISpecObject_var part(GetPart().get());
  QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
  if (!factory) return E_FAIL;
  HRESULT result = E_FAIL;
  try {
    const QARIPrtAutoDraft_var draft(
        factory->CreateAutoDraft(QARISpecObject_var(), 5.0, 1, QARMathVector(1.0, 0.0, 0.0), QARISpecObject_var()));
    if (draft) {
      draft->AfterCreation();
      // The smart pointer gives up its reference at the end of the block, so the command adds the
      // one that the destructor will release.
      feature_ = draft.get();
      feature_->AddRef();
      result = S_OK;
      if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) journal->AddNewAutoDraft();
    }
  } catch (QARError* error) {
    // An error thrown before feature_ is assigned leaves it null, which BuildGraph takes as a
    // failed creation.
    ManageError(error);
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
// The faces the command highlighted go with it, as its colours do.
void QARPrtModifyAutoDraftCommand::RequestDelayedDestruction() {
  // CancelAction or Cancel may have hidden the fields already, so HideFields has to bear being
  // called again. The clearing comes before the base class call, while the command is still whole.
  HideFields();
  if (QARHSO* highlighted = GetHSO()) highlighted->Empty();
  QARPrtModifyCmd::RequestDelayedDestruction();
}

bool QARPrtModifyAutoDraftCommand::OkAction(void* data) {
  // The draft is told, and the validation journaled, before the base class ends the command. Panel
  // preferences are saved here and not in CancelAction or Cancel, so a cancelled command does not
  // change them.
  if (feature_) feature_->BeforeValidation();
  if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) journal->Validate();
  if (panel_) panel_->SaveMorePreference();
  SaveWidgetPreferences();
  return QARPrtModifyCmd::OkAction(data);
}

// Reports true whatever PreviewAction returned.
bool QARPrtModifyAutoDraftCommand::ApplyAction(void* data) {
  QARPrtModifyCmd::PreviewAction(data);
  return true;
}

// After a preview the field agents wait again for the user's next field.
bool QARPrtModifyAutoDraftCommand::InternalPreviewAction(void* data) {
  // Without a draft there is nothing to preview, and that still counts as done.
  if (!feature_) return true;
  QARPrtModifyCmd::InternalPreviewAction(data);
  for (QARDialogAgent* agent : {funcSurfAgent_, pullDirAgent_, partElemAgent_})
    if (agent) agent->InitializeAcquisition();
  return true;
}

bool QARPrtModifyAutoDraftCommand::CancelAction(void* data) {
  HideFields();
  QARPrtModifyCmd::CancelAction(data);
  return true;
}

// What a failed preview left shown goes with the command.
QARStatusChangeRC QARPrtModifyAutoDraftCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The shown fields and the interrupted update are dealt with first, then the panel is hidden,
  // and the base class comes last.
  HideFields();
  EndCancelledUpdate(*this, QARISpecObject_var(feature_), notification);
  // Hidden and not destroyed: Activate shows the same panel again, and the destructor is what lets
  // it go.
  if (vidPanel_) vidPanel_->SetVisibleFlag(0);
  if (panel_) panel_->SetVisibility(QARDlgHide);
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

QARStatusChangeRC QARPrtModifyAutoDraftCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  // The counterpart of Cancel: whichever panel was made is shown again before the base class takes
  // over.
  if (vidPanel_) vidPanel_->SetVisibleFlag(1);
  if (panel_) panel_->SetVisibility(QARDlgShow);
  return QARPrtModifyCmd::Activate(cmd, notification);
}
