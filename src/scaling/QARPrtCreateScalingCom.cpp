// The scaling creation command: the reference pick, the creation through the factory and its
// journal entry, and the definition command run on the new scaling.
#include "scaling/QARPrtCreateScalingCom.h"

#include "framework/commands/AgentEndedCancelled.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/scaling.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "scaling/QARPrtModifyScalingCommand.h"
#include "scaling/ScalingReference.h"

// Runs a scaling creation as a small state graph. The user picks a reference, the transition out
// of that state creates the scaling, and an agentless crossroads state then sends control to the
// definition command or back to the pick. The result travels in scaling_: it is set only by a
// successful creation, tested at the crossroads and handed to definition_ before its state is
// entered. The reference agent and the definition command are made with this command and destroyed
// with it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateScalingCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARAgentBehavior kReferenceBehavior = 0x800844;
// A ratio of 1 leaves the size unchanged until the user edits it; the factory call and the journal
// entry share this constant so that they agree.
constexpr double kStartRatio = 1.0;

}  // namespace

QARPrtCreateScalingCom::QARPrtCreateScalingCom()
    : QARMMUIStateCommand(nullptr, QARAgentBhvNone, QARCommandModeExclusive),
      referenceAgent_(new QARFeatureImportAgent("_RefSupportAcq")),
      definition_(new QARPrtModifyScalingCommand(1)) {
  SetRepeatMode(0);
  // Both a plane and a point are references.
  referenceAgent_->SetElementType("QARPlane");
  referenceAgent_->AddElementType("QARPoint");
  referenceAgent_->SetBehavior(kReferenceBehavior);
  AddCSOClient(referenceAgent_);
}

QARPrtCreateScalingCom::~QARPrtCreateScalingCom() {
  DestroyEachLater(referenceAgent_, definition_);
  scaling_ = nullptr;
}

QARStatusChangeRC QARPrtCreateScalingCom::Activate(QARCommand*, QARNotification*) { return QARStatusChangeRCCompleted; }

QARStatusChangeRC QARPrtCreateScalingCom::Desactivate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

// Undo is requested only for a cancel notification of type QARCancelCancelled; other ways of
// ending keep what was created.
QARStatusChangeRC QARPrtCreateScalingCom::Cancel(QARCommand*, QARNotification* notification) {
  ForgetReferenceHighlight();
  if (notification && notification->IsAKindOf("QARStateCancelNotification") &&
      static_cast<QARStateCancelNotification*>(notification)->GetType() == QARCancelCancelled)
    ExecuteUndoAtEnd();
  return QARStatusChangeRCCompleted;
}

// Level 0 or below names this command's own resources; level 1 is passed on to QARDialogAgent as
// its level 0.
const char* QARPrtCreateScalingCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtCreateScalingCom" : QARDialogAgent::GetResourceFilename(level - 1);
}

void QARPrtCreateScalingCom::BuildGraph() {
  using C = QARPrtCreateScalingCom;
  ManageInWorkObjectWarning(this, 0);
  AddCSOClient(referenceAgent_);
  QARDialogState* selection = GetInitialState("SelSupportState");
  selection->AddDialogAgent(referenceAgent_);
  QARDialogState* definition = AddDialogState("ModFactorState");
  definition->AddDialogAgent(definition_);
  // The creation runs as the action of the transition into this state, so its outcome is known
  // here. The two ways out test one condition and its negation, so exactly one applies.
  QARDialogState* crossroads = AddDialogState("");
  AddTransition(selection, crossroads, IsOutputSetCondition(referenceAgent_), Action(&C::ActCreateScaling));
  AddTransition(crossroads, definition, Condition(&C::_OkScalingCondition));
  AddTransition(crossroads, selection, NotCondition(Condition(&C::_OkScalingCondition)));
  // A cancelled definition goes to the cancel state, while one that delivers its output has no
  // further state to enter.
  AddTransition(definition, GetCancelState(), Condition(&C::_EndCondition));
  AddTransition(definition, nullptr, IsOutputSetCondition(definition_));
}

bool QARPrtCreateScalingCom::_OkScalingCondition(void*) { return QARIScaling_var(scaling_) != nullptr; }

bool QARPrtCreateScalingCom::_EndCondition(void*) { return IsAgentEndedCancelled(GetLastNotification()); }

bool QARPrtCreateScalingCom::ActCreateScaling(void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  // The part comes from the active object's path and must also be a container; otherwise the
  // action stops before creating anything.
  const QARISpecObject_var part(editor->GetActiveObjectPath().FindElement(QARIPrtPart::ClassName()));
  if (!QARIPrtContainer_var(part.get())) return false;
  if (const QARISpecObject_var reference = AcceptableScalingReference(referenceAgent_)) CreateScaling(part, reference);
  if (scaling_) {
    // The definition command must know its scaling before the crossroads leads to its state.
    definition_->SetScaling(scaling_);
    return true;
  }
  // A reference that made no scaling leaves the selection: taken from it again on the way back to
  // the reference's state, it would fail again, on and on, before the user could pick another.
  definition_->EmptySO();
  referenceAgent_->InitializeAcquisition();
  return true;
}

// Leaves scaling_ either set and journalled where a log is active, or null with the error handed
// to definition_ for reporting.
void QARPrtCreateScalingCom::CreateScaling(const QARISpecObject_var& part, const QARISpecObject_var& reference) {
  QARError* error = QARXHContext::Catch([&] {
    if (const QARIPrtFactory_var factory{part}) scaling_ = factory->CreateScaling(reference, kStartRatio);
  });
  // A part without a factory, or a factory that returns null, raises no error by itself; this
  // makes one so that the failure is still reported.
  if (!error && !scaling_) error = new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg");
  if (error) {
    // Null here is what makes _OkScalingCondition fail and sends the user back to the pick.
    scaling_ = nullptr;
    definition_->ManageError(error);
    return;
  }
  // Only a scaling made is journalled: a replay must not make one the user never had.
  const QARICallTrac2_var entry = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  // With no active log there is nothing to record, and the scaling stands as created.
  if (!entry) return;
  // The three arguments are the reference, the ratio 1.0 and, in third place, the returned
  // scaling.
  entry->SetMethod("AddNewScaling", 3);
  entry->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part).get());
  entry->SetObjectArgument(1, GetReferenceFromSpec(reference.get()).get(), 1, 1);
  entry->SetRealArgument(2, kStartRatio);
  entry->SetReturnedObject(3, OrvekScaling_var(scaling_).get(), 0);
  QARIExecLogEnv::InsertLogItem(entry.get());
}
