// The boolean operation command: its two constructors, agents, state graph, activation, cancel
// and destruction.
#include "boolean/QARPrtBoolCom.h"

#include "boolean/BooleanAutomation.h"
#include "boolean/BooleanOperandTerms.h"
#include "boolean/BooleanTrace.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVid.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"

// Runs the creation and the edit of a boolean operation as one state command with a state for each
// operand. Both constructors make the agents, find the part and the context, create the panel and
// then set what the operand agents accept. The creationMode_ they leave, 1 for a creation and 0
// for an edit, steers the graph, the cancel and the journal. BuildGraph hangs the agents on the
// states, wires the transitions, reads the edited operands and initialises the panel. Cancel takes
// back or keeps the work, and the destructor hands agents and panels to a delayed destruction.
QAR_PRT_IMPLEMENT_CLASS(QARPrtBoolCom, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

using namespace boolean_terms;

namespace {

constexpr QARAgentBehavior kOperandBehavior = 0x800800;
// This is kOperandBehavior with one more bit, 0x040000. It is used for the second operand of a
// creation in a part, and nowhere else in these methods.
constexpr QARAgentBehavior kMultiOperandBehavior = 0x840800;
constexpr QARCommandMode kFieldMode = static_cast<QARCommandMode>(3);

QARDialogAgent* NewFieldAgent(const char* name) { return new QARDialogAgent(name, QARAgentBhvNone, kFieldMode); }

QARDialogAgent* NewRepeatAgent(const char* name, const char* notification) {
  auto* agent = new QARDialogAgent(name, QARAgentBhvNone, kFieldMode);
  agent->SetRepeatMode(1);
  // Without a notification name the agent is made deaf for now: simplificationAgent_ gets its
  // notification in BuildGraph, where the sending panel is given too.
  if (notification) agent->AcceptOnNotify(nullptr, notification);
  return agent;
}

}  // namespace

// The edit starts from an existing operation. The panel must be created before the clear and swap
// agents, since what they listen to depends on whether vidPanel_ exists.
QARPrtBoolCom::QARPrtBoolCom(int context, int created, QARISpecObject_var feature)
    : QARPrtModifyCmd("QARPrtBoolCom", created, QARCommandModeExclusive) {
  BooleanTraceScope trace("Boolean Edition Constructor");
  feature_ = feature;
  MakeAgents();
  creationMode_ = 0;
  SetCommandContext(context);
  part_ = GetPart();
  // Cancel sets this feature current again when another command interrupts the edit.
  if (part_) editCurrentFeature_ = part_->GetCurrentFeature();
  booleanFeatures_.Append(feature_);
  QARIMmiSetServices* services = nullptr;
  QARMmiImplementServicesAccess::CreateMmiSetServices(&services, true);
  // The services pointer is adopted, so the handle takes over the reference received and releases
  // it when set to null in the destructor.
  setServices_ = QARIMmiSetServices_var::Adopt(services);
  const QARString lateType = feature_ ? feature_->GetType() : QARString();
  if (feature_) {
    // The late type is turned into the upper-case name that ManageBooleanPanelCreation also gets
    // from a creation: "Add" becomes "ADD". Another type gives null, and no panel is created.
    const char* operation = lateType == "Assemble"    ? "ASSEMBLE"
                            : lateType == "Add"       ? "ADD"
                            : lateType == "Remove"    ? "REMOVE"
                            : lateType == "Intersect" ? "INTERSECT"
                                                      : nullptr;
    if (operation) ManageBooleanPanelCreation(operation);
    // The clear agent exists for the edit of a volume add alone, so the graph must cope without
    // it.
    if (IsInVolumeContext() && lateType == "Add")
      clearAddedVolumeAgent_ =
          NewRepeatAgent("ClearAddedVolume", vidPanel_ ? QARKstClearSelectionNotificationCtx::ClassName()
                                                       : QARPrtRemoveClearNotification::ClassName());
    // Swapping the operands is offered for a volume add or intersect, not for a remove.
    if (IsInVolumeContext() && (lateType == "Add" || lateType == "Intersect"))
      swapOperandVolAgent_ =
          NewRepeatAgent("SwapOperandVol", vidPanel_ ? QARPrtSwapOperandNotification::ClassName()
                                                     : QARPrtSwapOperandNotificationForCom::ClassName());
    SetEditAgents(lateType);
  }
  simplificationAgent_ = NewRepeatAgent("SimplificationAgent", nullptr);
  if (feature_) RegisterEditHeader(lateType);
  hiddenFeatures_.RemoveAll();
  SetUndoTitleInResource(nullptr);
  // The classic panel learns its command and the edited feature when the switch for the current
  // context is on.
  if (panel_ && RdxSwitchOn()) {
    panel_->SetFatherCommand(this);
    panel_->SetEditedFeature(QARBaseUnknown_var(feature_.get()));
  }
}

// The creation starts from a name such as "ADD" and the two paths passed on to the base class. The
// context is set before the agents, whose accepted types depend on it.
QARPrtBoolCom::QARPrtBoolCom(QARString* operation, QARCommandMode mode, const QARPathElement* first,
                             const QARPathElement* second)
    : QARPrtModifyCmd("QARPrtBoolCom", 1, mode, const_cast<QARPathElement*>(first),
                      const_cast<QARPathElement*>(second)) {
  GetBooleanModuleTrace().TraPutLN("--> Boolean Creation Constructor");
  MakeAgents();
  creationMode_ = 1;
  part_ = GetPart();
  if (part_) startCurrentFeature_ = part_->GetCurrentFeature();
  // In a creation both members hold the feature current before the command;
  // JournalWhereTheUserWorks compares with this one.
  editCurrentFeature_ = startCurrentFeature_;
  QARIMmiSetServices* services = nullptr;
  QARMmiImplementServicesAccess::CreateMmiSetServices(&services, true);
  setServices_ = QARIMmiSetServices_var::Adopt(services);
  // The context is the part when the part's current tool is a body. Without a part, or with
  // another kind of tool current, it is the volume context.
  SetCommandContext(part_ && CastOf(part_->GetCurrentTool()) ? PartContext : VolumeContext);
  const QARString name = operation ? *operation : QARString();
  ManageBooleanPanelCreation(name);
  if (panel_) panel_->SetFatherCommand(this);
  SetCreationAgents(name);
  simplificationAgent_ = NewRepeatAgent("SimplificationAgent", nullptr);
  hiddenFeatures_.RemoveAll();
  SetUndoTitleInResource(operation);
}

// Makes the four agents that both constructors need. The swap and clear agents are made in the
// edit constructor under their conditions, which is why BuildGraph tests the agents before adding
// them.
void QARPrtBoolCom::MakeAgents() {
  firstOpAgent_ = new QARFeatureImportAgent("FirstOpAgent");
  secondOpAgent_ = new QARFeatureImportAgent("SecondOpAgent");
  firstOpField_ = NewFieldAgent("FirstOpField");
  secondOpField_ = NewFieldAgent("SecondOpField");
}

void QARPrtBoolCom::SetEditAgents(const QARString& lateType) {
  // In a volume context both operands are given types; in a part the second alone is, and the
  // first agent gets neither types nor behavior here.
  if (IsInVolumeContext()) {
    firstOpAgent_->SetElementType(QARIMfTriDimResult::ClassName());
    // An add between volumes also accepts a body as its first operand, as in the creation.
    if (lateType == "Add") firstOpAgent_->AddElementType(QARIMechanicalTool::ClassName());
    firstOpAgent_->SetBehavior(kOperandBehavior);
    secondOpAgent_->SetElementType(QARIMechanicalTool::ClassName());
    secondOpAgent_->AddElementType(QARIMfTriDimResult::ClassName());
  } else if (lateType == "Assemble") {
    secondOpAgent_->SetElementType(QARIMechanicalTool::ClassName());
  } else {
    // The ordered list names the volume result ahead of the body; an assemble, above, accepts a
    // body alone.
    secondOpAgent_->SetOrderedElementType(QARIMfTriDimResult::ClassName());
    secondOpAgent_->AddOrderedElementType(QARIMechanicalTool::ClassName());
  }
  secondOpAgent_->SetBehavior(kOperandBehavior);
  // The filter applies to the second operand of an edit in either context.
  secondOpAgent_->SetFilter(Filter(&QARPrtBoolCom::IsSolidNotReferenced));
}

void QARPrtBoolCom::SetCreationAgents(const QARString& operation) {
  // In a part the first operand passes the IsASolid filter, and the second gets the multiple
  // behavior; between volumes there is no filter and both operands share the plain behavior. The
  // operation names are upper case here, where SetEditAgents compares late types such as "Add".
  if (IsInPartContext()) {
    firstOpAgent_->SetElementType(QARIMechanicalTool::ClassName());
    firstOpAgent_->AddElementType(QARIShape::ClassName());
    firstOpAgent_->SetFilter(Filter(&QARPrtBoolCom::IsASolid));
    if (operation == "ASSEMBLE") {
      secondOpAgent_->SetOrderedElementType(QARIMechanicalTool::ClassName());
    } else {
      secondOpAgent_->SetOrderedElementType(QARIMfTriDimResult::ClassName());
      secondOpAgent_->AddOrderedElementType(QARIMechanicalTool::ClassName());
    }
    secondOpAgent_->SetBehavior(kMultiOperandBehavior);
  } else {
    firstOpAgent_->SetElementType(QARIMfTriDimResult::ClassName());
    if (operation == "ADD") firstOpAgent_->AddElementType(QARIMechanicalTool::ClassName());
    secondOpAgent_->SetElementType(QARIMechanicalTool::ClassName());
    secondOpAgent_->AddElementType(QARIMfTriDimResult::ClassName());
    secondOpAgent_->SetBehavior(kOperandBehavior);
  }
  firstOpAgent_->SetBehavior(kOperandBehavior);
}

// The header depends on the context as well as on the type: "Add" gives "BoolAdd" in a part and
// "BoolVolumeAdd" between volumes. Assemble has a header in a part only.
void QARPrtBoolCom::RegisterEditHeader(const QARString& lateType) {
  QARString header;
  if (IsInPartContext())
    header = lateType == "Assemble"    ? "BoolAssemble"
             : lateType == "Add"       ? "BoolAdd"
             : lateType == "Remove"    ? "BoolRemove"
             : lateType == "Intersect" ? "BoolIntersect"
                                       : "";
  else
    header = lateType == "Add"         ? "BoolVolumeAdd"
             : lateType == "Remove"    ? "BoolVolumeRemove"
             : lateType == "Intersect" ? "BoolVolumeIntersect"
                                       : "";
  RegisterHeader(header, GetContextType(), QARString());
}

QARPrtBoolCom::~QARPrtBoolCom() {
  BooleanTraceScope trace("Boolean Destructor");
  // The classic panel and the agents are not deleted on the spot but left to a delayed
  // destruction; vidPanel_ goes its own way through CloseWidgetDialogLater.
  DestroyEachLater(panel_, firstOpAgent_, secondOpAgent_, clearAddedVolumeAgent_, swapOperandVolAgent_, firstOpField_,
                   secondOpField_, simplificationAgent_);
  setServices_ = nullptr;
  secondOperands_.RemoveAll();
  booleanFeatures_.RemoveAll();
  hiddenFeatures_.RemoveAll();
  linearityFlags_.clear();
  CloseWidgetDialogLater(vidPanel_);
  vidWidget_ = nullptr;
  vidOperation_ = OpUnknown;
}

const char* QARPrtBoolCom::GetResourceFilename(int index) const {
  // Index 0 is this command's own resource file; the others are asked of the base class, one
  // lower.
  return index <= 0 ? "QARPrtBoolCom" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

QARDlgDialog* QARPrtBoolCom::GiveMyPanel() { return panel_; }

QARVidFraDialog* QARPrtBoolCom::GiveMyVidPanel() { return vidPanel_; }

QARStatusChangeRC QARPrtBoolCom::Activate(QARCommand* cmd, QARNotification* notification) {
  BooleanTraceScope trace("Boolean Activate");
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtBoolCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  BooleanTraceScope trace("Desactivate");
  // QARPrtPanelCmd's version is called by name, so one in QARPrtModifyCmd would not run, whereas
  // Activate goes through QARPrtModifyCmd.
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtBoolCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Only a cancel notification of type 1 asks for the undo. Another type, or another class of
  // notification, leaves the changes in place.
  if (auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification); cancel && cancel->GetType() == 1)
    ExecuteUndoAtEnd();
  DeleteTopoBody(QARIUpdateError_var(feature_.get()).get(), nullptr);
  // However the command ends, what it highlighted is not left highlighted.
  DeHighlightElements();
  // The base class cancels before the interruption is dealt with, and its result is what this
  // method returns whatever follows.
  const QARStatusChangeRC rc = QARPrtModifyCmd::Cancel(cmd, notification);
  // An edit that another command interrupts keeps what was changed, as its OK does: the part goes
  // on from the feature that was current when the edit started, as after the OK.
  if (IsInterruption(notification) && creationMode_ == 0 && IsInAPart(editCurrentFeature_))
    SetCurrentFeature(editCurrentFeature_);
  // This comes after the base class's Cancel, so the current feature it journals is the one the
  // interruption really left.
  if (IsInterruption(notification) && creationMode_ == 1) JournalWhereTheUserWorks();
  return rc;
}

// An interrupted creation keeps the operations a Preview made: they are journaled as OK journals
// them.
void QARPrtBoolCom::JournalWhatIsKept() {
  // An edit, a creation already journaled and a creation that made no operation have nothing to
  // write.
  if (creationMode_ != 1 || creationJournaled_ || booleanFeatures_.Size() == 0) return;
  // The operands are prepared first, for the entries that ManageAutomation then writes.
  SetOperandsForAutomation();
  ManageAutomation();
}

// A creation that another command interrupts leaves the part where its operand picks, or the
// interruption, moved it: when the macro would go on from another feature (the last operation it
// made, else the one current before the command), it is told the body and feature the user has.
void QARPrtBoolCom::JournalWhereTheUserWorks() {
  const QARISpecObject_var current = part_ ? part_->GetCurrentFeature() : QARISpecObject_var();
  const OrvekPart_var automation(part_.get());
  // The lists count from 1, so the index Size() gives the last operation made: with three
  // operations, number 3. Without journaled operations, the comparison is with the feature current
  // at the start.
  const QARISpecObject_var replayed = creationJournaled_ && booleanFeatures_.Size() > 0
                                          ? booleanFeatures_[booleanFeatures_.Size()]
                                          : editCurrentFeature_;
  // When the macro would end on the same feature, no entry is needed.
  if (!current || !automation || Same(current.get(), replayed.get())) return;
  // The in-work object is journaled before the current feature, and left out when the part has
  // none.
  if (const QARISpecObject_var inWork = part_->GetInWorkObject())
    if (QARICallTrac2_var item =
            PartPropertyCall(automation.get(), "put_InWorkObject", OrvekBase_var(inWork.get()).get()))
      QARIExecLogEnv::InsertLogItem(item.get());
  if (QARICallTrac2_var item = PartPropertyCall(automation.get(), "put_CurrentFeature", current.get()))
    QARIExecLogEnv::InsertLogItem(item.get());
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtBoolCom::BuildGraph() {
  BooleanTraceScope trace("Boolean BuildGraph");
  // No assemble between volumes: the command ends at once, taking back what it did; the engine
  // destroys it at its end.
  if (IsInVolumeContext() && GetCommandCurrentOperation() == OpAssemble) {
    ExecuteUndoAtEnd();
    AddTransition(GetInitialState("EndState"), GetCancelState());
    return;
  }
  // A creation in a part makes the second operand's agent a client of the CSO; edits and volume
  // creations do not.
  if (IsInPartContext() && creationMode_ == 1) AddCSOClient(secondOpAgent_);
  // A volume creation opens on the first operand. A creation in a part and the edits open on the
  // second.
  const bool firstFirst = IsInVolumeContext() && creationMode_ == 1;
  QARDialogState* first = nullptr;
  QARDialogState* second = nullptr;
  if (firstFirst) {
    first = GetInitialPanelState("FirstState");
    second = AddPanelState("SecondState");
  } else {
    second = GetInitialPanelState("SecondState");
    first = AddPanelState("FirstState");
  }
  // The first state has no firstOpField_, since it is already the state which that field leads to.
  // The agents made under a condition are skipped when null.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(firstOpAgent_), secondOpField_, swapOperandVolAgent_,
                                clearAddedVolumeAgent_, simplificationAgent_})
    if (agent) first->AddDialogAgent(agent);
  // The second state holds both fields: firstOpField_ leaves for the first state, and
  // secondOpField_ comes back to the second.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(secondOpAgent_), firstOpField_, secondOpField_,
                                swapOperandVolAgent_, clearAddedVolumeAgent_, simplificationAgent_})
    if (agent) second->AddDialogAgent(agent);
  first->SetEnterAction(Action(&QARPrtBoolCom::ActInFirstState));
  first->SetLeaveAction(Action(&QARPrtBoolCom::ActOutFirstState));
  second->SetEnterAction(Action(&QARPrtBoolCom::ActInSecondState));
  second->SetLeaveAction(Action(&QARPrtBoolCom::ActOutSecondState));

  // An automatic boolean needs no dialog: OkAction runs on leaving the second state,
  // UpdateOKAction on leaving the update state, and the null target ends the command. The usual
  // transitions and the panel's initialisation are skipped by the return.
  if (creationMode_ == 1 && CondAutoBoolean()) {
    QARDialogState* update = AddDialogState("UpdateState");
    AddTransition(second, update, nullptr, Action(&QARPrtBoolCom::OkAction));
    AddTransition(update, nullptr, Condition(&QARPrtBoolCom::CondUpdateDone), Action(&QARPrtBoolCom::UpdateOKAction));
    // The panel is never shown: the operation takes the mode a new operation's panel offers, as
    // with the classic panel, not the unset box of a widget nobody initialised.
    if (vidWidget_) {
      const int simplify = 0;
      vidWidget_->SetNoSimplificationMode(simplify);
    }
    return;
  }
  QARCommand* sender = panel_;
  firstOpField_->AcceptOnNotify(sender, QARPrtSelectSecondElementNotification::ClassName());
  secondOpField_->AcceptOnNotify(sender, QARPrtSelectElementNotification::ClassName());
  // simplificationAgent_ was made without a notification, so until this line nothing can value it.
  simplificationAgent_->AcceptOnNotify(sender, QARPrtSewingSimplifyNotification::ClassName());
  BuildTransitions(first, second);
  // The operands are read before the panel is initialised, so that an edit opens with them already
  // known to the command.
  ReadEditedOperands();
  InitializePanel();
  if (creationMode_ == 0 && IsInVolumeContext()) {
    // Both conditions are run once for what they do, not for their answer, which is dropped. This
    // applies to a volume edit, where the swap and clear agents may exist.
    CondSwapOperandCtxMenu(nullptr);
    CondClearSelectionCtxMenu(nullptr);
  }
  // IsBooleanOperationMixed answers through its HRESULT, success meaning that the operation is
  // mixed. The user is told, then the operation is upgraded.
  if (feature_ && SUCCEEDED(IsBooleanOperationMixed(feature_))) {
    ShowError(0x200019, "PrtBooleanInp19");
    UpgradeMixedBooleanOperation(feature_);
  }
}

// Wires the transitions between the two operand states. Several conditions overlap, and the
// narrower cases are added ahead of the general ones from the same state; keep that order when
// adding one.
void QARPrtBoolCom::BuildTransitions(QARDialogState* first, QARDialogState* second) {
  using C = QARPrtBoolCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  auto both = [this](QARDialogCondition* a, QARDialogCondition* b) { return AndCondition(a, b); };
  // Each condition is one object, so that the engine asks it once per try whichever transition
  // asks: a refused operand is told once.
  QARDialogCondition* firstValued = valued(firstOpAgent_);
  QARDialogCondition* secondValued = valued(secondOpAgent_);
  QARDialogCondition* validFirst = Condition(&C::CondValidFirstOp);
  QARDialogCondition* validSecond = Condition(&C::CondValidSecondOp);
  QARDialogCondition* noFirst = Condition(&C::CondNoFirstOp);
  QARDialogCondition* noSecond = Condition(&C::CondNoSecondOp);
  // Here an element picked in the first state is taken by ActSelSecondOp: in the special case of a
  // volume add it becomes the second operand.
  AddTransition(first, second, both(firstValued, both(noSecond, Condition(&C::CondVolAddSpecialCase))),
                Action(&C::ActSelSecondOp));
  // A valid first operand with no second yet goes on to the second state. It also satisfies the
  // first-to-first transition below, which is meant for changing the first operand once the second
  // is known.
  AddTransition(first, second, both(firstValued, both(noSecond, validFirst)), Action(&C::ActSelFirstOp));
  AddTransition(first, second, valued(secondOpField_), Action(&C::ActSelSecondOpField));
  AddTransition(first, first, valued(simplificationAgent_), Action(&C::ModifySimplificationMode));
  AddTransition(first, first, both(firstValued, validFirst), Action(&C::ActSelFirstOp));
  // One pick does two things here: ActSelSecondOp takes the second operand, then ActSelFirstOpAuto
  // settles the first, in that order.
  AddTransition(second, first,
                both(both(both(secondValued, Condition(&C::CondFirstSelSecondOpSolidBool)), noFirst), validSecond),
                AndAction(Action(&C::ActSelSecondOp), Action(&C::ActSelFirstOpAuto)));
  // With no first operand yet, a valid second one leads to the first state to ask for it, unless
  // the special case of a volume add applies.
  AddTransition(
      second, first,
      both(both(both(secondValued, NotCondition(Condition(&C::CondVolAddSpecialCaseApplies))), noFirst), validSecond),
      Action(&C::ActSelSecondOp));
  AddTransition(second, first, valued(firstOpField_), Action(&C::ActSelFirstOpField));
  AddTransition(second, second, valued(secondOpField_), Action(&C::ActSelSecondOpField));
  // Once the first operand is known, a new second operand is taken without leaving the state.
  AddTransition(second, second, both(secondValued, validSecond), Action(&C::ActSelSecondOp));
  AddTransition(second, second, valued(simplificationAgent_), Action(&C::ModifySimplificationMode));
  // A swap ends in the first state from wherever it was asked, and so does a clear, below. The
  // tests are needed because these agents may not have been made.
  if (swapOperandVolAgent_) {
    AddTransition(first, first, valued(swapOperandVolAgent_), Action(&C::ActSwapOperands));
    AddTransition(second, first, valued(swapOperandVolAgent_), Action(&C::ActSwapOperands));
  }
  if (clearAddedVolumeAgent_) {
    AddTransition(first, first, valued(clearAddedVolumeAgent_), Action(&C::ActClearSelection));
    AddTransition(second, first, valued(clearAddedVolumeAgent_), Action(&C::ActClearSelection));
  }
}

void QARPrtBoolCom::ReadEditedOperands() {
  // A creation has no operands to read from a feature; its picks supply them.
  if (creationMode_ != 0) return;
  if (const QARIBooleanOperation_var operation{feature_.get()}) {
    firstOperand_ = operation->GetFirstOperand();
    secondOperands_.Append(operation->GetSecondOperand());
  }
  // This follows the reading of the operands, as it settles the first operand and the destination
  // from them.
  SetFirstOpndAndDestination();
  // Earlier highlights are removed first. The first operand is then lit in a volume context only,
  // the second in both contexts if there is one.
  DeHighlightElements();
  if (IsInVolumeContext()) HighlightElement(firstOperand_);
  if (secondOperands_.Size() > 0 && secondOperands_[1]) HighlightElement(secondOperands_[1]);
}

// With this condition the update state is left as soon as it is tried, and UpdateOKAction runs.
bool QARPrtBoolCom::CondUpdateDone(void*) { return true; }

QARPrtBoolCom::OpInt QARPrtBoolCom::GetCommandCurrentOperation() const {
  // The widget panel has priority: its operation is kept in vidOperation_, while the classic panel
  // is asked for a code each time.
  if (vidPanel_) return vidOperation_;
  if (panel_) {
    const int code = panel_->GetOperation();
    // A code outside the range from OpAssemble to OpAdd is not cast but becomes OpUnknown, as does
    // the lack of a panel.
    return code >= OpAssemble && code <= OpAdd ? static_cast<OpInt>(code) : OpUnknown;
  }
  return OpUnknown;
}

bool QARPrtBoolCom::AreToolsInSameOGS(const QARISpecObject_var& first, const QARISpecObject_var& second) const {
  const QARISpecObject_var set = GetFatherOGS(first);
  // The first set must exist: two tools that both lie outside an ordered set are not in the same
  // one.
  return set && Same(set.get(), GetFatherOGS(second).get());
}

void QARPrtBoolCom::CheckIfBooleanFeatureIsValidForNonManifoldWarning(QARISpecObject_var& feature) {
  // The check is made for creations in a part; edits and volume operations skip it.
  if (creationMode_ == 1 && IsInPartContext()) CheckIfFeatureIsNonManifold(feature, 1);
}

bool QARPrtBoolCom::RdxSwitchOn() const {
  // Each context has its own setting, and any value but 0 switches it on. The context must
  // therefore be set before this is asked, as the edit constructor does.
  return IsInPartContext() ? prt_solid_bool_rdx != 0 : prt_volume_bool_rdx != 0;
}
