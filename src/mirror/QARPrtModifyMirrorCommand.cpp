// The older mirror's definition command: its agents, panel and graph, the mirror it is given, the
// mirroring element picked, and the check of what the mirror produces.
#include "mirror/QARPrtModifyMirrorCommand.h"

#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/MirrorAgentBehaviors.h"
#include "mirror/MirrorJournal.h"
#include "mirror/MirrorObjectRules.h"
#include "mirror/MirroringElement.h"
#include "mirror/QARPrtCreateMirrorPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/statecommand.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyMirrorCommand, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kObjectBehavior = 0x800800;
// The one answer to the warning that lets the command go on; CheckValidity turns all others into a
// cancel.
constexpr int kKeepRunningAnswer = 3;

}  // namespace

// The creation value goes to the base command and is also kept: 0 makes Activate highlight the
// mirroring element, any other value lets SetMirror check the result.
QARPrtModifyMirrorCommand::QARPrtModifyMirrorCommand(int creation)
    : QARPrtModifyCmd("ModifyMirror", creation, QARCommandModeUndefined, nullptr, nullptr, "MirrorHeader"),
      creationFlag_(creation) {
  using C = QARPrtModifyMirrorCommand;
  panel_ = new QARPrtCreateMirrorPanel("MirrorPanel");
  refSupportAgent_ = new QARFeatureImportAgent("_RefSupportAcq");
  mirrSupportAgent_ = new QARPathElementAgent("_MirrSupportAcq");
  accObjectAgent_ = new QARDialogAgent("_AccObject", QARAgentBhvNone, QARCommandModeUndefined);
  accElementAgent_ = new QARDialogAgent("_AccElement", QARAgentBhvNone, QARCommandModeUndefined);
  cancelAgent_ = new QARDialogAgent("CancelAgent", QARAgentBhvNone, QARCommandModeUndefined);
  preview_ = new QARPrtPatternPreview();
  preview_->SetFather(this);
  SetRepeatMode(0);
  SetBehavior(kEmbeddedCommandBehavior);
  panel_->SetFather(this);
  panel_->SetFatherCommand(this);
  mirroring_element::SetElementTypes(refSupportAgent_, false);
  refSupportAgent_->SetFilter(Filter(&C::_IsPlanarElement));
  refSupportAgent_->SetBehavior(kMirroringElementBehavior);
  mirrSupportAgent_->SetPrompt(QARUnicodeString("Sel Feature"));
  mirrSupportAgent_->SetElementType(QARIGeometricalElement::ClassName());
  mirrSupportAgent_->AddElementType(QARIShape::ClassName());
  mirrSupportAgent_->AddElementType(QARIMechanicalTool::ClassName());
  mirrSupportAgent_->SetFilter(Filter(&C::_IsASolidItem));
  mirrSupportAgent_->SetBehavior(kObjectBehavior);
  // These two agents take their value from the panel, not from a pick. The item notification leads
  // to the state for objects and the object notification leads back, as BuildGraph wires them.
  accObjectAgent_->AcceptOnNotify(panel_, QARPrtItemNotification::ClassName());
  accElementAgent_->AcceptOnNotify(panel_, QARPrtObjectNotification::ClassName());
}

QARPrtModifyMirrorCommand::~QARPrtModifyMirrorCommand() {
  // Every agent the constructor makes must be listed here, with the panel; the preview is handed
  // over separately because it must also be hidden.
  DestroyEachLater(refSupportAgent_, mirrSupportAgent_, accObjectAgent_, accElementAgent_, cancelAgent_, panel_);
  HideAndDestroyLater(preview_, 0);
  mirror_ = nullptr;
}

const char* QARPrtModifyMirrorCommand::GetResourceFilename(int level) const {
  if (level <= 0) return "QARPrtModifyMirrorCommand";
  // Higher levels go to QARMMUIPanelStateCmd, not to the direct base QARPrtModifyCmd: level 1 asks
  // it for its level 0, level 2 for its level 1.
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 1);
}

QARDlgDialog* QARPrtModifyMirrorCommand::GiveMyPanel() { return panel_; }

bool QARPrtModifyMirrorCommand::UpdateOKAction(void* data) {
  const bool done = QARPrtModifyCmd::UpdateOKAction(data);
  // When the base refuses the validation, the command goes on and the highlight stays.
  if (done) EmptySO();
  return done;
}

// Two states: the first takes the mirroring element and is the one the command returns to, the
// second is entered from the objects field.
void QARPrtModifyMirrorCommand::BuildGraph() {
  using C = QARPrtModifyMirrorCommand;
  QARDialogState* nul = GetInitialPanelState("NulState");
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(refSupportAgent_), accObjectAgent_, cancelAgent_})
    nul->AddDialogAgent(agent);
  QARDialogState* mod = AddDialogState("ModState");
  mod->AddDialogAgent(mirrSupportAgent_);
  mod->AddDialogAgent(accElementAgent_);
  // Looping on the same state lets the user pick one element after another; ActSelSupport resets
  // the agent so that the condition can become true again.
  AddTransition(nul, nul, IsOutputSetCondition(refSupportAgent_), Action(&C::ActSelSupport));
  AddTransition(nul, mod, IsOutputSetCondition(accObjectAgent_));
  AddTransition(mod, nul, IsOutputSetCondition(accElementAgent_));
  // The action does nothing and returns true, so picking an object here leaves the mirror
  // unchanged and just leads back to the first state.
  AddTransition(mod, nul, IsOutputSetCondition(mirrSupportAgent_), Action(&C::ActSelMirroringElement));
  // CheckValidity gives cancelAgent_ its value, and this transition turns that into the end of the
  // command.
  AddTransition(nul, GetCancelState(), IsOutputSetCondition(cancelAgent_));
}

QARStatusChangeRC QARPrtModifyMirrorCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  panel_->Initialize();
  // Clears earlier picks, which would otherwise fire a transition at once. cancelAgent_ is left
  // out, so a cancel already requested by SetMirror's check is kept.
  for (QARDialogAgent* agent : {static_cast<QARDialogAgent*>(refSupportAgent_),
                                static_cast<QARDialogAgent*>(mirrSupportAgent_), accObjectAgent_, accElementAgent_})
    agent->InitializeAcquisition();
  panel_->SetVisibility(QARDlgShow);
  // An edit shows the element it changes highlighted from its start on.
  if (creationFlag_ == 0) HighLightSpec();
  return QARPrtModifyCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyMirrorCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  EmptyISO();
  // Calls QARPrtPanelCmd directly, past QARPrtModifyCmd. The highlighted element is not cleared
  // here, unlike in Cancel.
  return QARPrtPanelCmd::Desactivate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyMirrorCommand::Cancel(QARCommand* cmd, QARNotification* notification) {
  panel_->SetVisibility(QARDlgHide);
  EmptyISO();
  // However it ends, the command leaves nothing highlighted.
  EmptySO();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

// Reads mirror_, so SetMirror has to come first. Without a mirroring element the present highlight
// is left alone.
void QARPrtModifyMirrorCommand::HighLightSpec() {
  QARISpecObject_var element;
  if (const QARIMirror_var mirror{mirror_}) mirror->GetMirroringElement(element);
  if (!element) return;
  EmptySO();
  // The temporary handle takes charge of the path that AddInHSO returns and lets go of it at the
  // end of the statement.
  QARHandle<QARPathElement>::Adopt(AddInHSO(element.get()));
}

// An element without the BRep interface passes, a missing one fails. A BRep element that is not
// available fails too, and is displayed through AddUnresolvedInISO so that the user can see which
// one it is.
bool QARPrtModifyMirrorCommand::CheckSupport(const QARISpecObject_var& element) {
  if (!element) return false;
  const QARIMfBRep_var brep(element);
  if (!brep) return true;
  if (FAILED(brep->IsAvailable())) {
    AddUnresolvedInISO(element);
    return false;
  }
  return true;
}

void QARPrtModifyMirrorCommand::RefreshPreview() {
  // Hidden first and shown again only once a pattern is set, so a mirror_ that is no pattern ends
  // with no preview.
  preview_->SetVisibility(0);
  preview_->SetMode(0);
  preview_->OnModify();
  if (const QARIPrtPattern_var pattern{mirror_}) {
    preview_->SetPattern(pattern);
    preview_->SetVisibility(1);
  }
}

bool QARPrtModifyMirrorCommand::SetMirror(const QARISpecObject_var& mirror) {
  mirror_ = mirror;
  const QARIMirror_var access(mirror);
  QARISpecObject_var element;
  if (access) access->GetMirroringElement(element);
  const bool ok = CheckSupport(element);
  const QARListValQARISpecObject_var objects = access ? access->GetObjectsToMirror() : QARListValQARISpecObject_var();
  // Positions start at 1, and the size test guards the access: with 0 or 2 objects, objects[1] is
  // not read.
  const bool oneSolid = objects.Size() == 1 && mirror_rules::PassesSolidBehaviour(objects[1]);
  QARISpecObject_var container;
  // For a single object that passes the solid test the container is not even asked for; it stays
  // empty, which also skips the validity check at the end.
  if (!oneSolid) {
    if (const QARIPrtMirror_var prt{mirror}) prt->GetResultContainer(container);
    // An unusable element is reported and taken off the mirror only when there is no result
    // container either. The panel is filled afterwards, so it shows the mirror without that
    // element.
    if (!ok && !container) {
      ManageError(mirror_rules::InputError("PrtInt3", 0x20003));
      if (access) access->SetMirroringElement(QARISpecObject_var());
    }
  }
  panel_->SetMirror(access);
  panel_->SetDefaultButton(0x400);
  // An unusable element ends the work without a preview but still returns true; false is kept for
  // a check that made the command cancel.
  if (!ok) return true;
  if (const QARIPrtPattern_var pattern{mirror}) preview_->SetPattern(pattern);
  preview_->SetMode(0);
  preview_->SetVisibility(1);
  if (container && creationFlag_ != 0) return CheckValidity();
  return true;
}

// The element is given to the mirror inside an error frame: a mirror that refuses it shows the
// error and keeps its element, and the command goes on.
bool QARPrtModifyMirrorCommand::ActSelSupport(void*) {
  EmptySO();
  EmptyISO();
  if (QARPathElement* path = refSupportAgent_->GetValue()) QARHandle<QARPathElement>::Adopt(AddInHSO(path));
  // Without a current editor the method stops before the mirror is touched.
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  QARISpecObject_var element = mirroring_element::Of(refSupportAgent_, false);
  if (const QARIMirror_var mirror{mirror_}) {
    if (QARError* error = QARXHContext::Catch([&] { mirror->SetMirroringElement(element); })) {
      ManageError(error);
      // Reads back the element the mirror kept, so that the panel and the journal get that one and
      // not the refused pick.
      mirror->GetMirroringElement(element);
    }
  }
  panel_->SetObjectList(element);
  mirror_journal::MirroringPlane(mirror_, element);
  // Both agents are emptied so that the next pick or panel notification counts as a new one.
  refSupportAgent_->InitializeAcquisition();
  accElementAgent_->InitializeAcquisition();
  RefreshPreview();
  // The result is not needed here: a refusal has already given cancelAgent_ its value, and the
  // graph acts on that.
  CheckValidity();
  return true;
}

bool QARPrtModifyMirrorCommand::_IsASolidItem(QARDialogAgent*, void*) {
  QARPathElement* path = mirrSupportAgent_->GetValue();
  // Narrows the types set in the constructor: a geometrical element passes only if its path also
  // leads to a mechanical tool or to shape feature properties.
  return path &&
         (path->FindElement(QARIMechanicalTool::ClassId()) || path->FindElement(QARIShapeFeatureProperties::ClassId()));
}

bool QARPrtModifyMirrorCommand::_IsPlanarElement(QARDialogAgent*, void*) {
  return mirroring_element::IsPlanar(refSupportAgent_->GetElementValue());
}

bool QARPrtModifyMirrorCommand::CheckValidity() {
  const QARIPrtMirror_var prt(mirror_);
  QARISpecObject_var container;
  if (prt) prt->GetResultContainer(container);
  const QARIDescendants_var descendants(container);
  // Without a result container there is nothing to check, and that counts as valid.
  if (!prt || !descendants) return true;
  QARListValQARISpecObject_var children;
  for (int i = 1; i <= descendants->GetNumberOfChildren(); ++i) children.Append(descendants->GetChildAtPosition(i));
  if (QARPrtMoveValidityServices::CheckInputValidity(children, QARISpecObject_var())) return true;
  const QARUnicodeString message = QARMsgCatalog::BuildMessage("QARPrtModifyMirrorCommand", "WarningMsg");
  // An answer of 3 keeps the command running despite the warning; any other answer values
  // cancelAgent_ and returns false.
  if (ManageWarningMessageYesNoPanel("QARPrtWarningPanel", message) == kKeepRunningAnswer) return true;
  if (cancelAgent_) cancelAgent_->Accept(nullptr, 0);
  return false;
}
