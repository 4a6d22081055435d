// The tritangent fillet definition command: its agents and panel, its life (activation, OK,
// cancel), its journal of the three faces, its side arrows and the display of the face to remove.
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"

#include "fillet/base/FilletDialogAgent.h"
#include "fillet/base/IndicatorsWhileActive.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/panels/QARPrtCreateTriFilletPanel.h"
#include "fillet/services/PlanarFacePick.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVid.h"
#include "fillet/vid/QARPrtTritangentFilletPanelVidWidget.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/path.h"
#include "qar/zvnselector.h"

// Builds the tritangent fillet command around either a classic or a widget panel, and arms the
// agents that take its picks and notifications. Which panel exists decides who sends the
// notifications and which lists are refreshed. The fillet held by the base is the shared state:
// the preview test, the journal and the colouring read it again at each call instead of keeping
// their own copy of its faces. The colour on the face to remove is temporary, so both OK and
// Cancel take it off before the base ends the command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyTriFilletCommand, QARPrtModifyBaseFilletCommand, TypeOfClass_Implementation,
                        "QARNull")

QARPrtModifyTriFilletCommand::QARPrtModifyTriFilletCommand(const QARPrtFilletDefinitionRequest* request)
    : QARPrtModifyTriFilletCommand(request ? request->createFlag : 0, QARPrtFilletRequestContext(request).Get()) {}

// The order of the steps matters. AcceptNotifications looks at filletPanel_ to choose the sender,
// so the panel must be built before it, and it and ArmSelectionAgents dereference the face and
// parting agents, which must exist by then.
QARPrtModifyTriFilletCommand::QARPrtModifyTriFilletCommand(int createFlag, const QARString* context)
    : QARPrtModifyBaseFilletCommand("ModifyTriFillet", createFlag, context) {
  MakeAgents();
  if (IsVidDisplayRequired()) {
    vidPanel_ = MakeCommandWidgetDialog<QARPrtTritangentFilletPanelVid>(this, context);
  } else {
    auto* panel = new QARPrtCreateTriFilletPanel("TriFilletPanel", context ? *context : QARString());
    panel->SetFather(this);
    panel->SetFatherCommand(this);
    filletPanel_ = panel;
  }
  MakeSurfaceLimitAgents();
  SetRepeatMode(0);
  AcceptNotifications();
  ArmSelectionAgents();
  SetBehavior(0x4000);
}

QARPrtModifyTriFilletCommand::~QARPrtModifyTriFilletCommand() {
  // The eight agents of MakeAgents and the widget panel are given up through delayed destruction.
  // tritangentWidget_ is only forgotten, because it belongs to the panel.
  DestroyEachLater(objectAgent_, removeAgent_, faceToFilletAgent_, faceToRemoveAgent_, goToRemoveAgent_,
                   goToSelectAgent_, clearPartingAgent_, clearFacesAgent_);
  if (vidPanel_) vidPanel_->RequestDelayedDestruction();
  vidPanel_ = nullptr;
  tritangentWidget_ = nullptr;
  faceToReplace_ = nullptr;
}

void QARPrtModifyTriFilletCommand::MakeAgents() {
  faceToFilletAgent_ = new QARFeatureAgent("Face");
  faceToRemoveAgent_ = new QARFeatureAgent("Face");
  goToRemoveAgent_ = new QARFeatureAgent("Face");
  goToSelectAgent_ = new QARFeatureAgent("Face");
  // The addresses of the members are passed so that the helper can store the agents it makes in
  // them.
  MakeFilletDialogAgents({{&objectAgent_, "_Object"},
                          {&removeAgent_, "_Remove"},
                          {&clearPartingAgent_, "ClearSelectPartingAgent"},
                          {&clearFacesAgent_, "_ClearSelectFacetoFilletAgent"}});
}

void QARPrtModifyTriFilletCommand::AcceptNotifications() {
  // The panel's notifications come from the classic panel, or from the command itself, which
  // sends them from its widget handlers.
  QARCommand* panel = filletPanel_ ? static_cast<QARCommand*>(filletPanel_) : this;
  // Ties an agent to the one sender chosen above; the axis and clearing agents further down name
  // no sender instead.
  auto accept = [panel](QARDialogAgent* agent, std::initializer_list<const char*> classes) {
    for (const char* name : classes) agent->AcceptOnNotify(panel, name);
    agent->SetRepeatMode(1);
  };
  accept(objectAgent_, {QARPrtObjectNotification::ClassName()});
  accept(removeAgent_, {QARPrtSelectElementNotification::ClassName()});
  // Outside the shape and functional contexts the relimitation choices are not connected here.
  if (IsInShapeContext() || IsInFunctionalContext()) {
    AcceptRelimitationChoices(panel);
  }
  accept(partingAgent_, {QARPrtLimitingElementNotification::ClassName()});
  axisRevAgent_->AcceptOnNotify(nullptr, QARPrtAxisRevNotification::ClassName());
  axisRevAgent_->SetRepeatMode(1);
  // The limiting elements are cleared by a removal from the classic list, or by the clear-all item
  // of the widget's list.
  clearPartingAgent_->AcceptOnNotify(nullptr, filletPanel_ ? QARZVNUISelectorRemoveNotification::ClassName()
                                                           : QARKstClearAllLimitingEltNotificationCtx::ClassName());
  // With the classic panel, clearPartingAgent_ accepts this same class, so the class of the
  // notification alone does not tell which list lost an element.
  clearFacesAgent_->AcceptOnNotify(nullptr, QARZVNUISelectorRemoveNotification::ClassName());
}

void QARPrtModifyTriFilletCommand::ArmSelectionAgents() {
  for (QARFeatureAgent* agent : {faceToFilletAgent_, faceToRemoveAgent_, goToRemoveAgent_, goToSelectAgent_})
    agent->SetElementType("QARIRSur");
  faceToFilletAgent_->SetBehavior(kPickAgentBehavior);
  faceToRemoveAgent_->SetBehavior(kPickAgentBehavior);
  // The two agents the command values itself take no pick of the user's.
  goToRemoveAgent_->SetBehavior(QARAgentBhvTakesNoPick);
  goToSelectAgent_->SetBehavior(QARAgentBhvTakesNoPick);
  using C = QARPrtModifyTriFilletCommand;
  partingAgentBidim_->SetRepeatMode(1);
  partingAgentBidim_->SetBehavior(kPickAgentBehavior);
  partingAgentBidim_->AddElementType("QARIMfBiDimResult");
  partingAgentRsur_->SetRepeatMode(1);
  partingAgentRsur_->SetBehavior(kPickAgentBehavior);
  partingAgentRsur_->AddElementType("QARIRSur");
  // The filter narrows the element type: a surface is taken as a limiting element only if it is
  // also planar.
  partingAgentRsur_->SetFilter(Filter(&C::_IsValidSelectionParting));
  partingAgentPoint_->SetRepeatMode(1);
  partingAgentPoint_->SetBehavior(kPickAgentBehavior);
  // The types add up, so this one agent takes an edge, a point or an intersection; its filter then
  // looks closer at edges only.
  for (const char* type : {"QARIREdge", "QARPoint", "QARGraphicElementIntersection"})
    partingAgentPoint_->AddElementType(type);
  partingAgentPoint_->SetFilter(Filter(&C::_IsValidSelectionPartingPoint));
}

bool QARPrtModifyTriFilletCommand::_IsValidSelectionParting(QARDialogAgent* agent, void*) {
  QARListPtrQARFace faces;
  const bool planar = QARIsPlanarFacePick(agent, faces);
  // Only the answer of the test matters here, so the list it was given is reinitialized whether
  // the pick is accepted or refused.
  Reinitialize(faces);
  return planar;
}

bool QARPrtModifyTriFilletCommand::_IsValidSelectionPartingPoint(QARDialogAgent* agent, void*) {
  auto* picker = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = picker ? picker->GetValue() : nullptr;
  // Only edges can be refused: a pick that is no edge, or an agent without a path, is accepted at
  // once.
  if (!path || !QARIREdge_var(picker->GetElementValue())) return true;
  // The edges of axis systems are no parting points.
  path->InitToLeafElement();
  // Climbs from the leaf towards the root: one axis system on the way refuses the edge, and
  // reaching the top without meeting one accepts it.
  while (QARBaseUnknown* element = path->NextFatherElement())
    if (QARPathElement::Answers(element, "QARIMf3DAxisSystem")) return false;
  return true;
}

// Null when no fillet is held or when it does not answer the tritangent interface, so callers test
// the result before using it.
QARITritangentFillet_var QARPrtModifyTriFilletCommand::Tritangent() const {
  return QARITritangentFillet_var(GetFillet().get());
}

QARBaseUnknown* QARPrtModifyTriFilletCommand::ActivePart() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  return editor ? editor->GetActiveObjectPath().FindElement(QARIPrtPart::ClassName()) : nullptr;
}

QARPrtCreateTriFilletPanel* QARPrtModifyTriFilletCommand::TriPanel() const {
  // The static cast relies on the constructor, which stores this panel class in filletPanel_. With
  // the widget panel the result is null, so callers must test it.
  return static_cast<QARPrtCreateTriFilletPanel*>(filletPanel_);
}

void QARPrtModifyTriFilletCommand::SetFillet(QARISpecObject_var fillet) {
  // A feature that is not a tritangent fillet is held as null. The panel is then given what the
  // base holds, not the argument, so both keep the same fillet.
  HoldFillet(QARITritangentFillet_var(fillet.get()) ? fillet : nullptr);
  if (filletPanel_) filletPanel_->SetFillet(GetFillet());
}

const char* QARPrtModifyTriFilletCommand::GetResourceFilename(int index) const {
  // Index 0 is this command's own file; higher ones go to the base shifted by one, so 1 here is
  // the base's 0 and 3 its 2.
  if (index < 1) return "QARPrtModifyTriFilletCommand";
  return QARPrtModifyBaseFilletCommand::GetResourceFilename(index - 1);
}

QARISpecObject_var QARPrtModifyTriFilletCommand::GiveMyFeature() {
  return FilletOrFunctionalOwner<QARIPrtFunctionalTritangentFillet_var>();
}

QARDlgDialog* QARPrtModifyTriFilletCommand::GiveMyPanel() { return filletPanel_; }

QARVidFraDialog* QARPrtModifyTriFilletCommand::GiveMyVidPanel() { return vidPanel_; }

bool QARPrtModifyTriFilletCommand::PREVIEWAllowed() {
  QARITritangentFillet_var tritangent = Tritangent();
  return tritangent && tritangent->GetFirstSupport() && tritangent->GetSecondSupport() && tritangent->GetFaceToRemove();
}

QARStatusChangeRC QARPrtModifyTriFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet() && trimModeAgent_) trimModeAgent_->InitializeAcquisition();
  // The base's activation is passed as a callable so that the helper can run it before showing the
  // indicators. Desactivate mirrors this, hiding them before the base deactivates.
  return ShowIndicatorsAfter(tritangentWidget_,
                             &QARPrtTritangentFilletPanelVidWidget::SetTritangentFilletIndicatorVisibility,
                             [&] { return QARPrtModifyBaseFilletCommand::Activate(cmd, notification); });
}

QARStatusChangeRC QARPrtModifyTriFilletCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  return HideIndicatorsBefore(tritangentWidget_,
                              &QARPrtTritangentFilletPanelVidWidget::SetTritangentFilletIndicatorVisibility,
                              [&] { return QARPrtModifyBaseFilletCommand::Desactivate(cmd, notification); });
}

bool QARPrtModifyTriFilletCommand::OkAction(void* data) {
  // The functional feature is validated and the display restored before the base is asked, so
  // these steps have already run even when the base answers false.
  ValidateFunctionalFeature(GiveMyFeature());
  ResetFaceToRemoveColor();
  EmptyFilletHSO();
  return QARPrtModifyBaseFilletCommand::OkAction(data);
}

QARStatusChangeRC QARPrtModifyTriFilletCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  if (GetFillet()) {
    // An error here must not stop the base's Cancel, which runs after the block in any case. The
    // steps after the failing one are skipped: if EmptyISO throws, EmptyFilletHSO is not reached.
    try {
      ResetFaceToRemoveColor();
      EmptyISO();
      // The faces shown as picked go with the command.
      EmptyFilletHSO();
    } catch (QARError* error) {
      error->Release();
    }
  }
  return QARPrtModifyBaseFilletCommand::Cancel(cmd, notification);
}

void QARPrtModifyTriFilletCommand::CreateRepManipulator(QARPrtFilletMultiAxis* arrow, QARISpecObject_var element) {
  if (arrow) arrow->SetConfiguration(element, 2);
}

void QARPrtModifyTriFilletCommand::DisplayPointLimiting(unsigned char show) {
  if (!GetFillet()) return;
  QARPrtCreateTriFilletPanel* panel = TriPanel();
  // The classic list is cleared before the arrows are rebuilt and refilled afterwards, so its
  // entries follow the new arrows. With show at 0 only the arrows are rebuilt and neither list is
  // touched.
  if (show && panel) panel->ClearLimitingList();
  RebuildArrows(-1);
  if (show && panel) panel->RefreshLimitingList();
  if (show) RefreshLimitingFieldDialogVid();
}

void QARPrtModifyTriFilletCommand::ReplaceFace(const QARISpecObject_var& face) { faceToReplace_ = face; }

void QARPrtModifyTriFilletCommand::CloseSelectorPartingElement() { limitingToReplace_ = nullptr; }

// These three setters only write the journal; the fillet's own faces are not changed by them, so a
// caller has to change the fillet separately.
void QARPrtModifyTriFilletCommand::SetFace1(const QARISpecObject_var& face) { JournalFace("put_FirstFace", face); }
void QARPrtModifyTriFilletCommand::SetFace2(const QARISpecObject_var& face) { JournalFace("put_SecondFace", face); }
void QARPrtModifyTriFilletCommand::SetRemoveFace(const QARISpecObject_var& face) {
  JournalFace("put_FaceToRemove", face);
}

void QARPrtModifyTriFilletCommand::JournalFace(const char* method, const QARISpecObject_var& face) {
  OrvekTritangentFillet_var automation(GetFillet().get());
  // Nothing is journaled when the fillet has no automation interface or, just below, when no log
  // is active.
  if (!automation) return;
  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  if (!item) return;
  QARBaseUnknown_var reference;
  // Clearing a face is journaled too, with the active part's null reference. Without an active
  // part the reference stays null and the call is still recorded with that argument.
  if (face) {
    reference = QARBaseUnknown_var(GetReferenceFromSpec(face.get()).get());
  } else if (OrvekPart_var part = OrvekPart_var(ActivePart())) {
    reference = QARBaseUnknown_var(part->GetNullReference().get());
  }
  item->SetMethod(method, 1);
  item->SetReceiver(OrvekTritangentFillet::ClassName(), automation);
  item->SetObjectArgument(1, reference.get(), 1, 1);
  // Inserted last, once the method, receiver and argument are all in place.
  QARIExecLogEnv::InsertLogItem(item);
}

void QARPrtModifyTriFilletCommand::ColorizeFaceToRemove(int mode) {
  QARITritangentFillet_var tritangent = Tritangent();
  QARListValQARISpecObject_var faces;
  // Without a fillet or a face to remove the list stays empty, and ColorizeFace is still called
  // with it.
  if (tritangent && tritangent->GetFaceToRemove()) faces.Append(tritangent->GetFaceToRemove());
  QARListPtrQARBaseUnknown surfaces;
  try {
    ColorizeFace(mode, 200, 0, 120, faces, surfaces);
  } catch (QARError* error) {
    // The error is caught by pointer and has to be released. It goes no further, so a failed
    // colouring does not keep OkAction from reaching the base.
    error->Release();
  }
  // Placed after the try block so that the surfaces are reinitialized even when the colouring
  // fails halfway.
  Reinitialize(surfaces);
}

void QARPrtModifyTriFilletCommand::ColorFaceToRemove() { ColorizeFaceToRemove(1); }

// Works on the face to remove that the fillet has at this moment. Call it before that face is
// changed or unset, since the former face would no longer be in the list passed on.
void QARPrtModifyTriFilletCommand::ResetFaceToRemoveColor() { ColorizeFaceToRemove(0); }
