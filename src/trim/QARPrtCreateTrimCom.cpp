// The trim creation command: its context, agents and panels, the state graph of each context, the
// checks of the body picked to trim with, of its location and of the two volumes, and the widget
// panel of the creation step.
#include "trim/QARPrtCreateTrimCom.h"

#include "framework/agents/NamedAgents.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/QARPrtTrimPanelVid.h"
#include "trim/QARPrtTrimPanelVidWidget.h"
#include "trim/TreeFather.h"
#include "trim/TrimPanelStyle.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTrimCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kPickBehavior = 0x800800;
constexpr QARDlgStyle kTrimWarningStyle = 0x100200;

QARSpecObject* SpecOf(const QARISpecObject_var& element) {
  // Null in, null out, which lets PathTo and InPart take an element that was never set.
  return element ? QARSpecObject::From(element.get()) : nullptr;
}

// The path from the root of element's tree down to element (one reference for the caller).
QARPathElement* PathTo(const QARISpecObject_var& element) {
  QARSpecObject* spec = SpecOf(element);
  if (!spec) return nullptr;
  auto* path = new QARPathElement;
  // The walk starts at the element and adds each father above the last, so the finished path reads
  // from the root down.
  for (QARSpecObject* object = spec; object; object = object->GetFatherObject()) path->AddFatherElement(object);
  return path;
}

// The body whose last feature a tool stands for: its shape-feature body.
QARISpecObject_var ShapeBodyOf(const QARISpecObject_var& tool) {
  const QARIMechanicalTool_var mechanical(tool.get());
  // Null both for an element that is no mechanical tool and for a body without a result; callers
  // treat the two alike.
  return mechanical ? mechanical->GetResultFeature() : QARISpecObject_var();
}

bool InPart(const QARISpecObject_var& element, QARSpecObject* part) {
  QARSpecObject* spec = SpecOf(element);
  // Compares the part the element reports now with the one given; a null element or a null part
  // counts as outside.
  return spec && part && spec->GetPartObject() == part;
}

}  // namespace

QARPrtCreateTrimCom::QARPrtCreateTrimCom() : QARPrtCreateCom(QARCommandModeExclusive) {
  // The agents come first: the set-up at the end of this constructor uses them without a test.
  CreateAgents();
  if (QARApplicationFrame* frame = QARApplicationFrame::GetFrame())
    warningPanel_ = new QARFrmNotify(frame->GetMainWindow(), "WarningPanel", kTrimWarningStyle);
  // The window lies on the main window; its OK climbs to this command, whose agent waits for it.
  if (warningPanel_) warningPanel_->SetFather(this);
  const QARIPrtPart_var part(GetPart());
  const QARISpecObject_var inWork = part ? part->GetInWorkObject() : QARISpecObject_var();
  int context = 0;
  // Context 4 is the volume context, 0 the part context. An in-work mechanical tool gives 0.
  // Otherwise 4 is chosen when nothing is in work, when the in-work object is a QARIZVNTool, or
  // when its tree father is one without also being a mechanical tool.
  if (!QARIMechanicalTool_var(inWork.get())) {
    const QARISpecObject_var father = TreeFatherOf(inWork);
    if (!inWork || QARIZVNTool_var(inWork.get()) ||
        (QARIZVNTool_var(father.get()) && !QARIMechanicalTool_var(father.get())))
      context = 4;
  }
  SetContext(context);
  panelStyle_ = TrimPanelStyle(false);
  if (context == 4) {
    // One of the two panels is made: this one when the widget display is not required, the widget
    // one through ShowWidgetPanel when it is. In the part context neither is made until the user
    // has to pick a location.
    if (!IsVidDisplayRequired()) panel_ = new QARPrtCreateTrimPanel("TrimPanelVolume", 1, panelStyle_);
    if (panel_) {
      panel_->SetFather(this);
      panel_->SetFatherCommand(this);
    }
    ShowWidgetPanel(true);
  }
  // The definition command is built with the context type, so SetContext has to come before it.
  modifyCom_ = new QARPrtModifyTrimCom(1, GetContextType(), 1);
  using C = QARPrtCreateTrimCom;
  if (context == 4) {
    supportVolumeAgent_->AddElementType(QARIMfTriDimResult::ClassName());
    // The filter refuses a wrong element while it is being picked; AcceptVolume checks the
    // accepted one again against the part, its main body and the other volume.
    supportVolumeAgent_->SetFilter(Filter(&C::IsSupportVolumeValid));
    supportVolumeAgent_->SetBehavior(kPickBehavior);
    supportVolumeAgent_->SetPrompt("Sel Support Volume");
    cuttingVolumeAgent_->AddElementType(QARIMfTriDimResult::ClassName());
    cuttingVolumeAgent_->SetFilter(Filter(&C::IsCuttingVolumeValid));
    cuttingVolumeAgent_->SetBehavior(kPickBehavior);
    cuttingVolumeAgent_->SetPrompt("Sel Cutting Volume");
  } else {
    reoToolAgent_->SetElementType(QARIMechanicalTool::ClassName());
    reoToolAgent_->SetBehavior(kPickBehavior);
    locationAgent_->AddElementType(QARIMechanicalTool::ClassName());
    locationAgent_->SetBehavior(kPickBehavior);
    locationAgent_->SetPrompt("Sel Feature for Reorder location");
    speedLocationAgent_->SetElementType(QARIMechanicalTool::ClassName());
  }
  SetRepeatMode(0);
  SetBehavior(0x4000);
}

std::span<const QARPrtCreateTrimCom::PickAgentRow> QARPrtCreateTrimCom::PickAgents() {
  using C = QARPrtCreateTrimCom;
  // The table drives both the creation and the release of the agents: a pick agent added here gets
  // both. The two volume agents share one name and are told apart by their members only.
  static constexpr PickAgentRow kRows[] = {{&C::reoToolAgent_, "ReoToolAgent"},
                                           {&C::locationAgent_, "Localisation"},
                                           {&C::speedLocationAgent_, "SpeedLocat"},
                                           {&C::supportVolumeAgent_, "Volume"},
                                           {&C::cuttingVolumeAgent_, "Volume"}};
  return kRows;
}

std::span<const QARPrtCreateTrimCom::FieldAgentRow> QARPrtCreateTrimCom::FieldAgents() {
  using C = QARPrtCreateTrimCom;
  // These agents wait for a panel notification instead of a pick; the table is used for their
  // creation and release like the one above.
  static constexpr FieldAgentRow kRows[] = {{&C::supportFieldAgent_, "VolumeAgent"},
                                            {&C::cuttingFieldAgent_, "VolumeAgent"},
                                            {&C::cancelAgent_, "panAgentCancel"},
                                            {&C::warningAgent_, "warningAgent"}};
  return kRows;
}

void QARPrtCreateTrimCom::CreateAgents() {
  // All agents are made whatever the context, because BuildGraph also fills the states that the
  // current context never enters.
  MakeNamedAgents(*this, PickAgents(), [](const char* name) { return new QARFeatureImportAgent(name); });
  MakeNamedAgents(*this, FieldAgents(),
                  [](const char* name) { return new QARDialogAgent(name, 0, QARCommandModeUndefined); });
}

QARPrtCreateTrimCom::~QARPrtCreateTrimCom() {
  // The same tables that made the agents release them. The definition command and the panels
  // follow with delayed destruction, and the widget dialog is closed last.
  ReleaseNamedAgents(*this, PickAgents());
  ReleaseNamedAgents(*this, FieldAgents());
  DestroyLater(modifyCom_);
  DestroyLater(panel_);
  DestroyLater(warningPanel_);
  CloseWidgetPanel();
  feature_ = nullptr;
}

const char* QARPrtCreateTrimCom::GetResourceFilename(int index) const {
  // Index 0 is this command's catalog; index 1 becomes index 0 of the base class, and so on.
  return index <= 0 ? "QARPrtCreateTrimCom" : QARMMUIStateCommand::GetResourceFilename(index - 1);
}

QARStatusChangeRC QARPrtCreateTrimCom::Activate(QARCommand* cmd, QARNotification* notification) {
  // Warnings left on the part by earlier work are cleared before the command becomes active, so
  // they do not mix with those of the new trim.
  if (const QARIZVNWarningDiagnosisMng_var diagnosis{GetPart().get()}; diagnosis && diagnosis->HasWarnings())
    diagnosis->SetWarnings(0);
  return QARPrtCreateCom::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtCreateTrimCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The base class cancels first and its answer is returned; the highlight is emptied afterwards
  // whatever that answer is.
  const QARStatusChangeRC result = QARPrtCreateCom::Cancel(cmd, notification);
  if (QARHSO* hso = GetHSO()) hso->Empty();
  return result;
}

void QARPrtCreateTrimCom::ManageError(QARError* error) {
  // The definition command shows the errors of this command too; without it the error is only
  // flushed, so it is never left pending.
  if (modifyCom_)
    modifyCom_->ManageError(error);
  else
    error->Flush();
}

// ---------------------------------------------------------------------------------------------
// The graph
// ---------------------------------------------------------------------------------------------
void QARPrtCreateTrimCom::BuildGraph() {
  try {
    ManageInWorkObjectWarning(this, GetContextType());
    const bool volume = IsInVolumeContext();
    QARDialogState* initial = GetInitialState("InitialState");
    initial->AddDialogAgent(warningAgent_);
    if (volume) {
      // In the volume context the first state already holds the support pick, beside the two field
      // agents and the cancel agent.
      for (QARDialogAgent* agent :
           {cancelAgent_, supportFieldAgent_, cuttingFieldAgent_, static_cast<QARDialogAgent*>(supportVolumeAgent_)})
        initial->AddDialogAgent(agent);
    } else {
      initial->AddDialogAgent(reoToolAgent_);
    }
    if (warningPanel_) warningAgent_->AcceptOnNotify(warningPanel_, QARDlgDiaOKNotification::ClassName());
    if (volume) {
      // Field clicks come from the classic panel or, with the widget panel, from this command,
      // which sends the same notifications from its click handlers. A null panel_ is skipped. The
      // plain notification values the cutting field, the "second" one the support field.
      for (QARCommand* sender : {static_cast<QARCommand*>(panel_), static_cast<QARCommand*>(this)}) {
        if (!sender) continue;
        cuttingFieldAgent_->AcceptOnNotify(sender, QARPrtSelectElementNotification::ClassName());
        supportFieldAgent_->AcceptOnNotify(sender, QARPrtSelectSecondElementNotification::ClassName());
      }
    }
    // All states are created in both contexts, but only the transitions of the current context are
    // added: StateLoc is reached in the part context, SupportVolume and CuttingVolume in the
    // volume context.
    QARDialogState* location = AddDialogState("StateLoc");
    for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(locationAgent_), warningAgent_,
                                  static_cast<QARDialogAgent*>(speedLocationAgent_), cancelAgent_})
      location->AddDialogAgent(agent);
    QARDialogState* modification = AddDialogState("ModifState");
    modification->AddDialogAgent(modifyCom_);
    if (volume) {
      modification->AddDialogAgent(supportFieldAgent_);
      modification->AddDialogAgent(cuttingFieldAgent_);
    }
    QARDialogState* support = AddDialogState("SupportVolume");
    for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(supportVolumeAgent_), cuttingFieldAgent_, warningAgent_,
                                  static_cast<QARDialogAgent*>(speedLocationAgent_), cancelAgent_})
      support->AddDialogAgent(agent);
    QARDialogState* cutting = AddDialogState("CuttingVolume");
    for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(cuttingVolumeAgent_), supportFieldAgent_, warningAgent_,
                                  static_cast<QARDialogAgent*>(speedLocationAgent_), cancelAgent_})
      cutting->AddDialogAgent(agent);
    if (volume) {
      AddCSOClient(supportFieldAgent_);
      // Valuing the support field here makes the transition from the initial state to
      // SupportVolume true without a click, so the user starts with the support volume.
      supportFieldAgent_->Accept();
      AddCSOClient(supportVolumeAgent_);
      AddVolumeTransitions(initial, modification, support, cutting);
    } else {
      AddCSOClient(reoToolAgent_);
      AddPartTransitions(initial, location, modification);
    }
    using C = QARPrtCreateTrimCom;
    // The two ways out of the definition: a cancel first makes the definition command forget the
    // feature, while a set output leads to the null target.
    AddTransition(modification, GetCancelState(), Condition(&C::IsModifyCancelled), Action(&C::ResetAfterCancel));
    AddTransition(modification, nullptr, IsOutputSetCondition(modifyCom_));
    // Only the volume panel exists this early; the part context's panel gets the same wiring in
    // MakeLocationPanel. OK stays disabled because this step advances by picks.
    if (volume && panel_) {
      panel_->Initialize(4);
      panel_->SetOKSensitivity(QARDlgDisable);
      cancelAgent_->AcceptOnNotify(panel_, QARDlgDiaCANCELNotification::ClassName());
      cancelAgent_->AcceptOnNotify(panel_, QARDlgWindCloseNotification::ClassName());
    }
  } catch (QARError* error) {
    ManageError(error);
  }
}

// A tool body that leaves the part while a location is awaited (an undo) ends the creation: the
// check of the pick is not run again, and no trim is defined without its feature.
void QARPrtCreateTrimCom::AddPartTransitions(QARDialogState* initial, QARDialogState* location,
                                             QARDialogState* modification) {
  using C = QARPrtCreateTrimCom;
  // CheckToolBody runs as the action of this transition. When it finds the target itself it values
  // speedLocationAgent_, otherwise the user picks in StateLoc.
  AddTransition(initial, location, IsOutputSetCondition(reoToolAgent_), Action(&C::CheckToolBody));
  // AcceptLocation is a condition with effects: it sets targetBody_, moves the in-work object and
  // shows the warnings. A refusal answers false, so CreateTrim does not run.
  AddTransition(location, modification, Condition(&C::AcceptLocation), Action(&C::CreateTrim));
  // The shortcut for a location the command found itself: no pick is needed, and the trim is
  // created as soon as the agent counts as valued.
  AddTransition(location, modification, IsOutputSetCondition(speedLocationAgent_), Action(&C::CreateTrim));
  AddTransition(location, nullptr, IsOutputSetCondition(warningAgent_), Action(&C::HideWarning));
  AddTransition(initial, nullptr, IsOutputSetCondition(warningAgent_), Action(&C::HideWarning));
  AddTransition(location, GetCancelState(), IsOutputSetCondition(cancelAgent_));
  AddTransition(location, GetCancelState(), Condition(&C::IsToolBodyLost), Action(&C::ResetAfterCancel));
}

void QARPrtCreateTrimCom::AddVolumeTransitions(QARDialogState* initial, QARDialogState* modification,
                                               QARDialogState* support, QARDialogState* cutting) {
  using C = QARPrtCreateTrimCom;
  auto valued = [this](QARDialogAgent* agent) { return IsOutputSetCondition(agent); };
  AddTransition(initial, support, valued(supportFieldAgent_));
  // With nothing taken yet, a valued support pick leads on to the cutting volume. With only the
  // cutting volume held, this condition is false and the next transition creates the trim.
  AddTransition(support, cutting,
                AndCondition(valued(supportVolumeAgent_), OrCondition(Condition(&C::HasSupportVolume),
                                                                      NotCondition(Condition(&C::HasCuttingVolume)))),
                Action(&C::AcceptSupportVolume));
  // Here the acceptance is the condition and not the action: CreateTrim runs only if the second
  // volume was really taken, and a refusal leaves the user in SupportVolume.
  AddTransition(support, modification,
                AndCondition(Condition(&C::HasCuttingVolume), Condition(&C::AcceptSupportVolume)),
                Action(&C::CreateTrim));
  AddTransition(initial, cutting, valued(cuttingFieldAgent_));
  // The mirror of the support side: the first cutting pick leads to SupportVolume, and with only
  // the support volume held the following transition creates the trim.
  AddTransition(cutting, support,
                AndCondition(valued(cuttingVolumeAgent_), OrCondition(NotCondition(Condition(&C::HasSupportVolume)),
                                                                      Condition(&C::HasCuttingVolume))),
                Action(&C::AcceptCuttingVolume));
  AddTransition(cutting, modification,
                AndCondition(Condition(&C::HasSupportVolume), Condition(&C::AcceptCuttingVolume)),
                Action(&C::CreateTrim));
  // A click in the other, still empty field changes the role being picked; once that field holds a
  // volume the click no longer switches.
  AddTransition(support, cutting,
                AndCondition(NotCondition(Condition(&C::HasCuttingVolume)), valued(cuttingFieldAgent_)),
                Action(&C::ClearSupportField));
  AddTransition(cutting, support,
                AndCondition(NotCondition(Condition(&C::HasSupportVolume)), valued(supportFieldAgent_)),
                Action(&C::ClearCuttingField));
  // The two pick states reset before they cancel; the initial state, where no volume has been
  // taken, cancels directly.
  AddTransition(support, GetCancelState(), valued(cancelAgent_), Action(&C::ResetAfterCancel));
  AddTransition(cutting, GetCancelState(), valued(cancelAgent_), Action(&C::ResetAfterCancel));
  AddTransition(initial, GetCancelState(), valued(cancelAgent_));
}

// ---------------------------------------------------------------------------------------------
// Part context
// ---------------------------------------------------------------------------------------------
void QARPrtCreateTrimCom::RepointToOperation(QARFeatureImportAgent* agent) {
  // Replaces the pick of a body inserted by a boolean operation with the operation itself. Any
  // missing link, such as no father body or no operation, leaves the pick as the user made it.
  if (!agent || !agent->IsOutputSet()) return;
  const QARIMechanicalTool_var tool(agent->GetElementValue());
  if (!tool) return;
  if (!tool->GetMechanicalFatherTool()) return;
  const QARISpecObject_var linking = tool->GetBooleanOperationOfSolidTool();
  if (!linking) return;
  auto path = QARHandle<QARPathElement>::Adopt(PathTo(linking));
  if (!path) return;
  // The highlight is removed while the agent still has the old value; after the reset GetValue
  // could no longer name it.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
  agent->TakePick(path.get());
}

// The answer of a check that meets a host error is a refusal: no trim is made on operands the
// check could not read.
bool QARPrtCreateTrimCom::CheckToolBody(void*) {
  try {
    QARSpecObject* part = SpecOf(GetPart());
    const QARIPrtPart_var prtPart(part);
    if (!prtPart || !reoToolAgent_->IsOutputSet()) return false;
    const QARISpecObject_var main = prtPart->GetMainTool();
    // Must precede the reading of toolBody_, so that the checks, the count and the trim all see
    // the operation when there is one.
    RepointToOperation(reoToolAgent_);
    toolBody_ = QARISpecObject_var(reoToolAgent_->GetElementValue());
    if (!IsToolBodyEligible(main, part)) return false;
    // The in-work body decides first. An empty optional means that it gives no decision, and only
    // then are the bodies of the part counted.
    if (const std::optional<bool> answer = AnswerFromInWorkBody(prtPart->GetInWorkObject())) return *answer;
    return AnswerFromBodyCount(prtPart, main);
  } catch (QARError* error) {
    ManageError(error);
    // Both operands are emptied, so that nothing later works on a pair that was only half
    // determined.
    toolBody_ = nullptr;
    targetBody_ = nullptr;
    RearmAgents({reoToolAgent_});
    return false;
  }
}

// A body trims with another one of the part: neither the main body nor a body without result.
bool QARPrtCreateTrimCom::IsToolBodyEligible(const QARISpecObject_var& main, QARSpecObject* part) {
  // Three refusals in turn, each with a warning: the main body, an element that is no body or has
  // no result, and a body of another part. Identity is tested on the pointers.
  const QARIMechanicalTool_var picked(toolBody_.get());
  if (toolBody_ && main && toolBody_.get() == main.get()) {
    RearmAgents({reoToolAgent_});
    ShowElementWarning(main, "WarningMessage");
    return false;
  }
  if (!picked || !picked->GetResultFeature()) {
    RearmAgents({reoToolAgent_});
    ShowElementWarning(toolBody_, "WarningMessage");
    return false;
  }
  if (!InPart(toolBody_, part)) {
    ShowElementWarning(toolBody_, "WarningMessage");
    return false;
  }
  return true;
}

// The in-work body, when it is another body with a result, is the body to trim; one that holds
// the picked body or lies in it ends the creation. No answer when the in-work object gives no
// usable body.
std::optional<bool> QARPrtCreateTrimCom::AnswerFromInWorkBody(const QARISpecObject_var& inWork) {
  if (!inWork) return std::nullopt;
  // The candidate is the in-work object if it is a body, otherwise its tree father if that is one;
  // for a feature in work this gives the body it lies in.
  QARISpecObject_var tool = QARIMechanicalTool_var(inWork.get()) ? inWork : TreeFatherOf(inWork);
  if (!QARIMechanicalTool_var(tool.get())) tool = nullptr;
  QARISpecObject_var father = tool;
  // For a body inserted into another the nesting test uses the enclosing body, otherwise the body
  // itself.
  if (tool)
    if (QARISpecObject_var above = QARIMechanicalTool_var(tool.get())->GetMechanicalFatherTool()) father = above;
  // Tested in both directions, since a body can neither be trimmed by something it holds nor by
  // something that holds it.
  if (father && (IsAggregatedBy(father, toolBody_) || IsAggregatedBy(toolBody_, father))) {
    ManageError(new QARPrtBooleanInputError(0x200021, "PrtBooleanInp21", "QARPrtErrorMsg"));
    EndWithUndo();
    return false;
  }
  // No decision when there is no body, when it has no result, or when the picked body is itself
  // the one in work.
  if (!tool || !ShapeBodyOf(tool) || inWork.get() == toolBody_.get() || tool.get() == toolBody_.get())
    return std::nullopt;
  // The target is the in-work object, which may be a feature inside the body, and not the body
  // found from it. TakeLocation then spares the user the location pick.
  targetBody_ = inWork;
  TakeLocation(inWork);
  return true;
}

// The bodies of the part that no operation inserts decide: with two, the main body is the body
// to trim; with more, the user picks where the trim goes; with fewer there is nothing to trim,
// unless the part's one ordered geometrical set holds bodies: one is trimmed into the main body,
// among several the user picks.
bool QARPrtCreateTrimCom::AnswerFromBodyCount(const QARIPrtPart_var& part, const QARISpecObject_var& main) {
  QARListValQARISpecObject_var tools;
  part->GetTools(tools);
  int bodies = 0;
  // The list counts from 1. A body that already belongs to a boolean operation is not free to be
  // trimmed and is left out.
  for (int i = 1; i <= tools.Size(); ++i)
    if (const QARIMechanicalTool_var tool{tools[i].get()}; tool && !tool->GetBooleanOperationOfSolidTool()) ++bodies;
  // The ordered set is looked at only when exactly one free body exists. Examples: 2 free bodies
  // take the main body; 1 free body with 1 in the set does too; 1 with 3 in the set asks the user;
  // 1 with none warns; 4 free bodies ask the user.
  const int bodiesInOrderedSet = bodies == 1 ? BodiesOfTheOnlyOrderedSet() : 0;
  const bool direct = (bodies == 2 && InPart(toolBody_, SpecOf(GetPart()))) || bodiesInOrderedSet == 1;
  if (direct) return TakeMainBodyAsTarget(main);
  if (bodies < 2 && bodiesInOrderedSet < 2) {
    RearmAgents({reoToolAgent_});
    ShowElementWarning(main, "WarningMessage");
    return false;
  }
  if (bodies >= 3 || bodiesInOrderedSet >= 2) {
    // While the user chooses, the picked body is the in-work object. Of the next two calls only
    // the one that suits the display mode has an effect.
    SetInWorkObject(toolBody_);
    MakeLocationPanel();
    ShowWidgetPanel(false);
  }
  return true;
}

// The bodies held at any depth by the part's ordered geometrical set, when it is the only one
// among the part's direct children; 0 otherwise.
int QARPrtCreateTrimCom::BodiesOfTheOnlyOrderedSet() {
  const QARIDescendants_var children(GetPart().get());
  if (!children) return 0;
  QARISpecObject_var set;
  for (int i = 1; i <= children->GetNumberOfChildren(); ++i) {
    const QARISpecObject_var child = children->GetChildAtPosition(i);
    if (!QARMecModServices::IsAnOGS(child.get())) continue;
    // A second ordered set makes the choice ambiguous and counts as no set.
    if (set) return 0;
    set = child;
  }
  // Without an ordered set the interface is null too, which gives 0.
  const QARIDescendants_var inSet(set.get());
  if (!inSet) return 0;
  QARListValQARISpecObject_var bodies;
  inSet->GetAllChildren("QARIMechanicalTool", bodies);
  return bodies.Size();
}

bool QARPrtCreateTrimCom::TakeMainBodyAsTarget(const QARISpecObject_var& main) {
  // The target starts as the main body's result feature and may be moved to a later feature by
  // AdjustTargetBody; it is null when the main body has no result.
  targetBody_ = ShapeBodyOf(main);
  AdjustTargetBody(targetBody_);
  if (!targetBody_) {
    RearmAgents({reoToolAgent_});
    ShowImpossibleAfterWarning(toolBody_, main, "ImposibleAfter");
    return false;
  }
  // The location is the main body, while the in-work object becomes the adjusted target, so the
  // two may differ.
  TakeLocation(main);
  SetInWorkObject(targetBody_);
  return true;
}

// False as long as no body has been picked, so StateLoc is left this way only for a body that was
// taken and then dropped out of the part.
bool QARPrtCreateTrimCom::IsToolBodyLost(void*) { return toolBody_ && !InPart(toolBody_, SpecOf(GetPart())); }

void QARPrtCreateTrimCom::TakeLocation(const QARISpecObject_var& element) {
  auto path = QARHandle<QARPathElement>::Adopt(PathTo(element));
  // Valued by the command, it is tried once its state is entered; a location taken before, by a
  // creation that failed, gives way to this one.
  RearmAgents({speedLocationAgent_});
  // Accept is called only for a pick the agent took; with a null path or a refused pick the agent
  // stays unvalued and the shortcut out of StateLoc stays closed.
  if (path && speedLocationAgent_->TakePick(path.get())) speedLocationAgent_->Accept();
}

void QARPrtCreateTrimCom::MakeLocationPanel() {
  // Nothing to do when a panel exists already or when the widget panel is used instead.
  if (panel_ || IsVidDisplayRequired()) return;
  panel_ = new QARPrtCreateTrimPanel("TrimPanel", 1, panelStyle_);
  if (!panel_) return;
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  panel_->Initialize(-1);
  panel_->SetOKSensitivity(QARDlgDisable);
  // The Cancel button and the closing of the window value the same agent, so one transition serves
  // both.
  cancelAgent_->AcceptOnNotify(panel_, QARDlgDiaCANCELNotification::ClassName());
  cancelAgent_->AcceptOnNotify(panel_, QARDlgWindCloseNotification::ClassName());
}

bool QARPrtCreateTrimCom::AcceptLocation(void*) {
  if (!locationAgent_->IsOutputSet()) {
    RearmAgents({locationAgent_});
    return false;
  }
  // A target left from an earlier attempt must not survive a refusal further down.
  targetBody_ = nullptr;
  RepointToOperation(locationAgent_);
  const QARISpecObject_var location(locationAgent_->GetElementValue());
  // The body to trim cannot be the one it is trimmed with; the comparison comes after both picks
  // were moved to their operations.
  if (!location || location.get() == QARISpecObject_var(reoToolAgent_->GetElementValue()).get()) {
    RearmAgents({locationAgent_});
    ShowImpossibleAfterWarning(toolBody_, location, "ImposibleAfter");
    return false;
  }
  // The same nesting rule and the same error as for the in-work body, but here the panels are open
  // and have to be closed as well.
  if (IsAggregatedBy(location, toolBody_) || IsAggregatedBy(toolBody_, location)) {
    ManageError(new QARPrtBooleanInputError(0x200021, "PrtBooleanInp21", "QARPrtErrorMsg"));
    EndWithUndo();
    ClosePanels();
    return false;
  }
  targetBody_ = ShapeBodyOf(location);
  if (!targetBody_) {
    RearmAgents({locationAgent_});
    ShowImpossibleAfterWarning(toolBody_, location, "ImposibleAfter");
    ClosePanels();
    return false;
  }
  // The adjustment may replace the target by a later feature, so the part test below is made on
  // the final one.
  AdjustTargetBody(targetBody_);
  if (!InPart(targetBody_, SpecOf(GetPart()))) {
    ShowImpossibleAfterWarning(toolBody_, location, "ImposibleAfter");
    return false;
  }
  if (locationAgent_->GetValue()) {
    // A location taken before, by a creation that failed, gives way to this one.
    RearmAgents({speedLocationAgent_});
    // The pick is copied to the speed agent before locationAgent_ is re-armed below; in the other
    // order the location would be lost.
    speedLocationAgent_->TakePick(locationAgent_->GetValue());
  }
  SetInWorkObject(targetBody_);
  RearmAgents({locationAgent_});
  ClosePanels();
  return true;
}

// In a hybrid body the trim goes after the body's last feature.
bool QARPrtCreateTrimCom::AdjustTargetBody(QARISpecObject_var& element) {
  if (!element) return false;
  const QARISpecObject_var father = TreeFatherOf(element);
  // Only a target whose tree father is a hybrid body is moved; any other stays where it is.
  if (!QARMecModServices::IsAnHybridTool(father.get())) return false;
  const QARIDescendants_var descendants(father.get());
  if (!descendants) return false;
  const int count = descendants->GetNumberOfChildren();
  const QARISpecObject_var last = count > 0 ? descendants->GetChildAtPosition(count) : QARISpecObject_var();
  // The last child replaces the element only if it is a mechanical feature and stands after it.
  // Element at position 2 of 5: child 5 is taken. Element already at position 5: 5 <= 5, so it
  // stays and the answer is false. Both callers ignore the answer and read the element.
  if (!last || !QARIMechanicalFeature_var(last.get()) ||
      descendants->GetPosition(last.get()) <= descendants->GetPosition(element.get()))
    return false;
  element = last;
  return true;
}

void QARPrtCreateTrimCom::SetInWorkObject(const QARISpecObject_var& element) {
  const QARIPrtManagement_var management(GetPart().get());
  // A null element or a part without the management interface leaves the in-work object unchanged.
  if (management && element) management->SetInWorkObject(element.get());
}

// ---------------------------------------------------------------------------------------------
// Volume context
// ---------------------------------------------------------------------------------------------
bool QARPrtCreateTrimCom::IsVolumeValid(QARFeatureImportAgent* agent, QARDialogAgent* otherField) {
  QARBaseUnknown* candidate = agent ? agent->GetElementValue() : nullptr;
  const QARIMf3DBehavior2_var behavior(candidate);
  // IsAVolume answers through its result code: success means a volume.
  if (behavior && SUCCEEDED(behavior->IsAVolume())) return true;
  if (behavior) {
    // An element with the behaviour that is not a volume also clears both volume picks and the
    // other field's agent; one without the behaviour is refused with no effect on the agents.
    RearmAgents({supportVolumeAgent_, cuttingVolumeAgent_, otherField});
  }
  return false;
}

bool QARPrtCreateTrimCom::IsSupportVolumeValid(QARDialogAgent*, void*) {
  // Each filter passes the field agent of the opposite role.
  return IsVolumeValid(supportVolumeAgent_, cuttingFieldAgent_);
}

bool QARPrtCreateTrimCom::IsCuttingVolumeValid(QARDialogAgent*, void*) {
  return IsVolumeValid(cuttingVolumeAgent_, supportFieldAgent_);
}

bool QARPrtCreateTrimCom::AcceptSupportVolume(void*) { return AcceptVolume(true); }

bool QARPrtCreateTrimCom::AcceptCuttingVolume(void*) { return AcceptVolume(false); }

// A host error while a volume is taken refuses it: the condition that would create the trim with
// it answers false. A No to the datum question ends the command: the volume is not taken.
bool QARPrtCreateTrimCom::AcceptVolume(bool support) {
  QARFeatureImportAgent* agent = support ? supportVolumeAgent_ : cuttingVolumeAgent_;
  if (!agent) return false;
  // The datum question is asked only when the other volume is held, that is when this pick would
  // complete the pair and lead to the trim.
  if ((support ? cuttingVolume_ : supportVolume_) && !AskDatumWarning()) return false;
  try {
    const QARIPrtPart_var part(GetPart());
    if (!part || !agent->IsOutputSet()) return false;
    const QARISpecObject_var volume(agent->GetElementValue());
    // The volume is checked before anything is shown or stored, so a refused one leaves the fields
    // and the in-work object as they were.
    if (!IsVolumeEligible(volume, part->GetMainTool(), support)) return false;
    TakeVolume(volume, support);
    return true;
  } catch (QARError* error) {
    ManageError(error);
    (support ? supportVolume_ : cuttingVolume_) = nullptr;
    return false;
  }
}

// A volume of this part other than the main body and the volume already taken for the other role;
// a refusal re-arms the picks and says why.
bool QARPrtCreateTrimCom::IsVolumeEligible(const QARISpecObject_var& volume, const QARISpecObject_var& main,
                                           bool support) {
  const QARISpecObject_var& other = support ? cuttingVolume_ : supportVolume_;
  // Re-arms the pick of this role and both field agents, so that the next pick or click counts as
  // new. The cancel agent is added on request.
  auto refuse = [&](bool withCancel) {
    RearmAgents({support ? supportVolumeAgent_ : cuttingVolumeAgent_, supportFieldAgent_, cuttingFieldAgent_});
    if (withCancel) RearmAgents({cancelAgent_});
  };
  if (QARIMf3DBehavior2_var(volume.get()) && !FeatureIsVolume(volume.get())) {
    refuse(true);
    ShowElementWarning(main, "WarningMessage");
    return false;
  }
  if (main && volume.get() == main.get()) {
    refuse(support);
    ShowElementWarning(main, "WarningMessage");
    return false;
  }
  if (!InPart(volume, SpecOf(GetPart()))) {
    refuse(support);
    ShowElementWarning(volume, "WarningMessage");
    return false;
  }
  // One volume cannot play both roles; this refusal is reported as an error instead of through the
  // warning panel.
  if (other && volume.get() == other.get()) {
    refuse(support);
    ManageError(new QARPrtBooleanInputError(0x20009, "PrtBooleanInp9", "QARPrtErrorMsg"));
    return false;
  }
  return true;
}

// The volume shows in its field and keeps the in-work object after it; while the other volume is
// missing, its field takes the next pick.
void QARPrtCreateTrimCom::TakeVolume(const QARISpecObject_var& volume, bool support) {
  ShowVolume(volume, support, 0);
  (support ? supportVolume_ : cuttingVolume_) = volume;
  // The members are passed after the new volume was stored; the call does nothing until both are
  // set.
  PlaceInWorkObjectAfterVolumes(cuttingVolume_, supportVolume_);
  RearmAgents({support ? supportVolumeAgent_ : cuttingVolumeAgent_});
  RearmAgents({support ? supportFieldAgent_ : cuttingFieldAgent_});
  // With both volumes held the trim comes next and no field waits for a pick. After a first
  // support volume, by contrast, the second field is emptied, selected and given the focus.
  if (support ? cuttingVolume_ : supportVolume_) return;
  ShowVolume(QARISpecObject_var(), !support, 1);
  FocusVolumeField(!support);
}

// The support volume shows in the first field, the cutting volume in the second.
void QARPrtCreateTrimCom::ShowVolume(const QARISpecObject_var& volume, bool support, int select) {
  if (support) {
    // Whichever panel is in use gets the volume; the other pointer is null and is passed over.
    if (panel_) panel_->SetFirstElement(volume, select);
    if (vidWidget_) vidWidget_->SetFirstField(volume);
  } else {
    if (panel_) panel_->SetSecondElement(volume, select);
    if (vidWidget_) vidWidget_->SetSecondField(volume);
  }
}

void QARPrtCreateTrimCom::FocusVolumeField(bool support) {
  if (!vidWidget_) return;
  // Field 1 belongs to the support volume and field 2 to the cutting volume; one gets the focus
  // and the other loses it.
  vidWidget_->ManageFieldFocus(1, support ? 1 : 0);
  vidWidget_->ManageFieldFocus(2, support ? 0 : 1);
}

bool QARPrtCreateTrimCom::HasSupportVolume(void*) { return static_cast<bool>(supportVolume_); }

bool QARPrtCreateTrimCom::HasCuttingVolume(void*) { return static_cast<bool>(cuttingVolume_); }

bool QARPrtCreateTrimCom::ClearSupportField(void*) {
  // The support field was valued to get into SupportVolume. Left so, it would meet the condition
  // that leads from CuttingVolume back to SupportVolume while no support volume is held.
  RearmAgents({supportFieldAgent_});
  ShowVolume(QARISpecObject_var(), true, 0);
  FocusVolumeField(true);
  return true;
}

bool QARPrtCreateTrimCom::ClearCuttingField(void*) {
  // The same reset for the opposite direction: a cutting field still valued would lead straight
  // back to CuttingVolume.
  RearmAgents({cuttingFieldAgent_});
  ShowVolume(QARISpecObject_var(), false, 0);
  FocusVolumeField(false);
  return true;
}

// The in-work object stays after the volumes in their geometrical set, so that the trim made
// after it sees both.
void QARPrtCreateTrimCom::PlaceInWorkObjectAfterVolumes(const QARISpecObject_var& cutting,
                                                        const QARISpecObject_var& support) {
  const QARIPrtPart_var part(GetPart());
  if (!cutting || !support || !part || !QARIPrtManagement_var(part.get())) return;
  const QARISpecObject_var inWork = part->GetInWorkObject();
  // Climbs from a volume to the nearest geometrical set, ordered or not, or QARIZVNTool; null when
  // the top of the tree is reached without one.
  auto setOf = [](QARISpecObject_var element) {
    while (element && !QARMecModServices::IsAGS(element.get()) && !QARMecModServices::IsAnOGS(element.get()) &&
           !QARIZVNTool_var(element.get()))
      element = TreeFatherOf(element);
    return element;
  };
  // An in-work object that is itself a container has no set to compare; if both volumes lie in
  // sets, nothing is moved then.
  const bool inWorkIsSet = QARIZVNTool_var(inWork.get()) || QARMecModServices::IsAnOGS(inWork.get());
  const QARISpecObject_var inWorkSet = inWorkIsSet ? QARISpecObject_var() : TreeFatherOf(inWork);
  const QARISpecObject_var cuttingSet = setOf(cutting);
  const QARISpecObject_var supportSet = setOf(support);
  QARISpecObject_var set;
  const QARISpecObject_var* volume = nullptr;
  // Volumes in different sets: only the one that shares the in-work object's set counts. Both in
  // that same set: volume stays null, which means that both count. If neither set matches, set
  // stays null and the method returns below.
  if (cuttingSet && supportSet && inWorkSet) {
    const bool sameVolumes = cuttingSet.get() == supportSet.get();
    if (!sameVolumes && cuttingSet.get() == inWorkSet.get()) {
      set = cuttingSet;
      volume = &cutting;
    } else if (!sameVolumes && supportSet.get() == inWorkSet.get()) {
      set = supportSet;
      volume = &support;
    } else if (sameVolumes && cuttingSet.get() == inWorkSet.get()) {
      set = cuttingSet;
    }
  } else if (!cuttingSet && supportSet) {
    set = supportSet;
    volume = &support;
  } else if (cuttingSet && !supportSet) {
    set = cuttingSet;
    volume = &cutting;
  }
  const QARIDescendants_var children(set.get());
  if (!children) return;
  const int inWorkPosition = children->GetPosition(inWork.get());
  QARISpecObject_var current = inWork;
  // Position 0 means that the in-work object is not a child of the set; the last child is taken,
  // so that the trim follows everything in it.
  if (inWorkPosition == 0) {
    const int count = children->GetNumberOfChildren();
    if (count > 0) current = children->GetChildAtPosition(count);
  } else if (volume) {
    if (children->GetPosition(volume->get()) > inWorkPosition) current = *volume;
  } else {
    // The later of the two volumes is taken if either stands after the in-work object: in work 3,
    // cutting 5, support 7 gives the support volume at 7; in work 8 stays at 8.
    const int cuttingPosition = children->GetPosition(cutting.get());
    const int supportPosition = children->GetPosition(support.get());
    if (inWorkPosition < cuttingPosition || inWorkPosition < supportPosition)
      current = supportPosition <= cuttingPosition ? cutting : support;
  }
  if (current && current.get() != inWork.get()) SetInWorkObject(current);
}

// ---------------------------------------------------------------------------------------------
// Both contexts
// ---------------------------------------------------------------------------------------------
bool QARPrtCreateTrimCom::IsModifyCancelled(void*) {
  // Both casts to null and other end types answer false, so only a definition that was cancelled
  // takes the way to the cancel state.
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  return end && end->GetType() == QARAgentEndCancelled;
}

bool QARPrtCreateTrimCom::ResetAfterCancel(void*) {
  // The definition command lets go of the feature before the cancel removes it, and the editor no
  // longer has this command to repeat.
  if (modifyCom_) modifyCom_->SetFeature(QARISpecObject_var());
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) editor->UnsetRepeatedCommand();
  return true;
}

bool QARPrtCreateTrimCom::HideWarning(void*) {
  if (warningPanel_) warningPanel_->SetVisibility(QARDlgHide);
  // Takes the OK away from the agent, so that a later warning waits for its own.
  RearmAgents({warningAgent_});
  return true;
}

// The command the user started ends with its changes undone, once no transition of it runs.
void QARPrtCreateTrimCom::EndWithUndo() {
  ExecuteUndoAtEnd();
  RequestDelayedDestruction();
}

void QARPrtCreateTrimCom::ClosePanels() {
  if (panel_) {
    // Hidden at once, because the destruction itself comes later and the panel would stay on the
    // screen until then.
    panel_->SetVisibility(QARDlgHide);
    DestroyLater(panel_);
  }
  CloseWidgetPanel();
}

// ---------------------------------------------------------------------------------------------
// The widget panel of the creation step
// ---------------------------------------------------------------------------------------------
void QARPrtCreateTrimCom::ShowWidgetPanel(bool volume) {
  if (!IsVidDisplayRequired()) return;
  // Kept because the click handlers choose their notification by it.
  volumeMode_ = volume;
  // The dialog is built once; a later call shows the existing one again.
  if (!vidDialog_) {
    unsigned char flag = volume ? 1 : 0;
    int mode = 1;
    int creation = 1;
    vidDialog_ = new QARPrtTrimPanelVid(this, flag, mode, creation);
    if (!vidDialog_) return;
  }
  vidDialog_->SetFatherCommand(this);
  vidDialog_->Initialize();
  vidDialog_->SetVisibleFlag(1);
  // The cast gives null if the dialog holds another kind of widget; the field handling below and
  // AddWidgetHandlers test for that.
  vidWidget_ = dynamic_cast<QARPrtTrimPanelVidWidget*>(vidDialog_->GetApplicativeWidget());
  if (vidWidget_) {
    vidWidget_->ManageFieldFocus(1, 1);
    vidWidget_->ManageFieldFocus(2, 0);
  }
  // Preview and OK are disabled because this step is completed by picks and not by the dialog.
  vidDialog_->SetButtonEnableFlag(QARVidButtonPreview, false);
  vidDialog_->SetButtonEnableFlag(QARVidButtonOK, false);
  // In the part context the first field is already filled, with the part's current feature, and
  // the focus moves on to the second.
  if (!volume && vidWidget_) {
    if (const QARIPrtPart_var part{GetPart()}) vidWidget_->SetFirstField(part->GetCurrentFeature());
    vidWidget_->ManageFieldFocus(1, 0);
    vidWidget_->ManageFieldFocus(2, 1);
  }
  AddWidgetHandlers();
}

void QARPrtCreateTrimCom::AddWidgetHandlers() {
  if (!vidDialog_ || !vidWidget_) return;
  using C = QARPrtCreateTrimCom;
  using W = QARPrtTrimPanelVidWidget;
  // The widget's clicks are turned into the notifications the classic panel sends, so the graph
  // need not know which panel is shown.
  QARPrtVidEventSubscription::Subscribe(vidWidget_, W::QARPrtTrimFirstFieldEditorClick(), this, &C::OnFirstFieldClick);
  QARPrtVidEventSubscription::Subscribe(vidWidget_, W::QARPrtTrimSecondFieldEditorClick(), this,
                                        &C::OnSecondFieldClick);
  QARPrtVidEventSubscription::Subscribe(vidDialog_, QARVidFraDialog::RejectButtonClicked(), this, &C::OnWidgetCancel);
  QARPrtVidEventSubscription::Subscribe(vidDialog_, QARVidFraWindow::Closed(), this, &C::OnWidgetCancel);
}

void QARPrtCreateTrimCom::OnFirstFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // In the volume context the first field is the support volume, and BuildGraph ties the support
  // field to the "second element" notification; hence the apparent exchange of the two.
  SendNotification(this, volumeMode_ ? static_cast<QARNotification*>(new QARPrtSelectSecondElementNotification)
                                     : new QARPrtSelectElementNotification);
}

void QARPrtCreateTrimCom::OnSecondFieldClick(QARBaseUnknown*, QARSYPEventArgs*) {
  // The counterpart: the second field of the volume context is the cutting volume, which listens
  // to the plain notification.
  SendNotification(this, volumeMode_ ? static_cast<QARNotification*>(new QARPrtSelectElementNotification)
                                     : new QARPrtSelectSecondElementNotification);
}

void QARPrtCreateTrimCom::OnWidgetCancel(QARBaseUnknown*, QARSYPEventArgs*) {
  // Values the agent that the classic panel's Cancel also values, so the same cancel transitions
  // apply to both panels.
  if (cancelAgent_) cancelAgent_->Accept();
}

void QARPrtCreateTrimCom::CloseWidgetPanel() {
  CloseWidgetDialogLater(vidDialog_);
  // The widget came from the dialog, so its pointer is cleared with it; the tests on vidWidget_
  // then skip a panel that is closing.
  vidWidget_ = nullptr;
}
