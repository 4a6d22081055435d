// The remove-lump creation command: the check of the picked body, the creation with its journal,
// the warning panel and the hand-over to the trim definition command.
#include "trim/QARPrtCreateRemLumpCom.h"

#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/trim.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/TrimCreationJournal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateRemLumpCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kCreateRemLumpComCatalog = "QARPrtCreateRemLumpCom";
constexpr QARDlgStyle kWarningStyle = 0x100200;

}  // namespace

QARPrtCreateRemLumpCom::QARPrtCreateRemLumpCom() : QARPrtCreateCom(QARCommandModeExclusive) {
  // The definition command is both the agent of the second state and the place where this command
  // reports its errors.
  modifyCom_ = new QARPrtModifyTrimCom(1, 1, 2);
  reoToolAgent_ = new QARFeatureImportAgent("ReoToolAgent");
  reoToolAgent_->SetElementType(QARIMechanicalTool::ClassName());
  reoToolAgent_->SetBehavior(0x800800);
  warningAgent_ = new QARDialogAgent("warningAgent", 0, QARCommandModeUndefined);
  if (QARApplicationFrame* frame = QARApplicationFrame::GetFrame())
    warningPanel_ = new QARFrmNotify(frame->GetMainWindow(), "WarningPanel", kWarningStyle);
  // The window lies on the main window; its OK climbs to this command, whose agent waits for it.
  if (warningPanel_) warningPanel_->SetFather(this);
  SetRepeatMode(0);
}

QARPrtCreateRemLumpCom::~QARPrtCreateRemLumpCom() {
  // Destruction is delayed for the agents, the definition command and the panel alike, since a
  // notification may still be on its way through them.
  DestroyEachLater(reoToolAgent_, warningAgent_, modifyCom_, warningPanel_);
  feature_ = nullptr;
  body_ = nullptr;
}

const char* QARPrtCreateRemLumpCom::GetResourceFilename(int index) const {
  // Index 0 names this command's own catalog; higher ones are passed on shifted by one, so index 2
  // asks the base class for its index 1.
  return index <= 0 ? "QARPrtCreateRemLumpCom" : QARMMUIStateCommand::GetResourceFilename(index - 1);
}

QARStatusChangeRC QARPrtCreateRemLumpCom::Cancel(QARCommand*, QARNotification* notification) {
  // The cast gives null for another kind of notification, and then nothing is undone. The Cancel
  // of QARPrtCreateCom is not called from here.
  auto* cancel = dynamic_cast<QARStateCancelNotification*>(notification);
  if (cancel && cancel->GetType() == 1) ExecuteUndoAtEnd();
  // The body picked is no longer shown as chosen.
  if (QARHSO* hso = GetHSO()) hso->Empty();
  return QARStatusChangeRCCompleted;
}

void QARPrtCreateRemLumpCom::BuildGraph() {
  using C = QARPrtCreateRemLumpCom;
  try {
    ManageInWorkObjectWarning(this, 0);
    QARDialogState* initial = GetInitialState("InitialState");
    initial->AddDialogAgent(reoToolAgent_);
    initial->AddDialogAgent(warningAgent_);
    if (warningPanel_) warningAgent_->AcceptOnNotify(warningPanel_, QARDlgDiaOKNotification::ClassName());
    QARDialogState* modification = AddDialogState("ModifState");
    modification->AddDialogAgent(modifyCom_);
    AddCSOClient(reoToolAgent_);
    // The check is the condition and the creation the action, so the creation can rely on body_
    // having been set and found to have faces.
    AddTransition(initial, modification, Condition(&C::CheckRemovableBody), Action(&C::CreateRemoveLump));
    AddTransition(initial, nullptr, IsOutputSetCondition(warningAgent_), Action(&C::HideWarning));
    // A cancelled definition must let go of the feature before the cancel state is entered,
    // because the undo takes that feature away.
    AddTransition(modification, GetCancelState(), Condition(&C::IsModifyCancelled), Action(&C::ForgetFeature));
    AddTransition(modification, nullptr, IsOutputSetCondition(modifyCom_));
  } catch (QARError* error) {
    modifyCom_->ManageError(error);
  }
}

// A body is taken when it has a result with faces. A check that meets a host error refuses the
// body: no remove lump is made of what could not be read.
bool QARPrtCreateRemLumpCom::CheckRemovableBody(void*) {
  try {
    if (!reoToolAgent_ || !reoToolAgent_->IsOutputSet()) return false;
    // A body that a boolean operation inserts into another body is replaced in the agent by that
    // operation. The path is built from the operation up through its fathers, and the acquisition
    // is reset before the new pick is given.
    if (const QARIMechanicalTool_var tool{reoToolAgent_->GetElementValue()}) {
      const QARISpecObject_var linking =
          tool->GetMechanicalFatherTool() ? tool->GetBooleanOperationOfSolidTool() : QARISpecObject_var();
      QARSpecObject* spec = linking ? QARSpecObject::From(linking.get()) : nullptr;
      if (spec) {
        auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement);
        for (QARSpecObject* object = spec; object; object = object->GetFatherObject()) path->AddFatherElement(object);
        if (QARHSO* hso = GetHSO()) hso->RemoveElement(reoToolAgent_->GetValue());
        reoToolAgent_->InitializeAcquisition();
        reoToolAgent_->TakePick(path.get());
      }
    }
    // Read from the agent again, as the pick may just have been replaced. ShowWarning takes the
    // alias from body_, so this comes before the checks that warn.
    body_ = QARISpecObject_var(reoToolAgent_->GetElementValue());
    const QARIMechanicalTool_var tool(body_.get());
    if (!tool) return false;
    const QARISpecObject_var shape = tool->GetResultFeature();
    if (!shape) {
      ShowWarning();
      return false;
    }
    const QARIGeometricalElement_var geometry(shape.get());
    const QARBody_var result = geometry ? geometry->GetBodyResult() : QARBody_var();
    if (!result || result->GetFaces().empty()) {
      ShowWarning();
      return false;
    }
    return true;
  } catch (QARError* error) {
    modifyCom_->ManageError(error);
    return false;
  }
}

// Without a trim factory, or when it makes nothing, no remove lump is defined: the command stays
// where it is and says why.
bool QARPrtCreateRemLumpCom::CreateRemoveLump(void*) {
  // Declared outside the try block so that the handler can drop it.
  TrimCreationJournal journal;
  try {
    const QARISpecObject_var part(GetPart());
    const QARIPrtTrimFactory_var factory(part.get());
    journal.OpenOnBody(part, body_, body_);
    const QARListValQARISpecObject_var none;
    // A remove lump is a trim of body_ with a null second operand and two empty lists.
    if (factory) feature_ = factory->CreateTrim(body_, QARISpecObject_var(), none, none, 0, 0, 0, 0);
    if (!feature_) {
      // The error thrown below is caught in this same method, whose handler drops the journal
      // again and shows the error, so Drop has to bear a second call.
      journal.Drop();
      if (reoToolAgent_) reoToolAgent_->InitializeAcquisition();
      (new QARPrtTrimInputError(0, "PrtTrimNoFactory", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    journal.Close(feature_);
    // The feature is journalled and handed to the definition command before its first update.
    modifyCom_->SetFeature(feature_);
    feature_->Update();
    return true;
  } catch (QARError* error) {
    journal.Drop();
    modifyCom_->ManageError(error);
    return false;
  }
}

void QARPrtCreateRemLumpCom::ShowWarning() {
  if (!warningPanel_) return;
  warningPanel_->SetTitle(QARMsgCatalog::BuildMessage(kCreateRemLumpComCatalog, "WarningTitle"));
  QARUnicodeString text;
  // The alias of the refused body comes before the catalog message; a body without an alias leaves
  // the message alone.
  if (const QARIAlias_var alias{body_.get()}) text = alias->GetAlias();
  text += QARMsgCatalog::BuildMessage(kCreateRemLumpComCatalog, "WarningMessage");
  warningPanel_->SetText(text);
  warningPanel_->SetVisibility(QARDlgShow);
}

bool QARPrtCreateRemLumpCom::HideWarning(void*) {
  if (!warningPanel_) return true;
  warningPanel_->SetVisibility(QARDlgHide);
  // Without this reset the agent would keep the OK just given and the next warning would count as
  // answered.
  warningAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtCreateRemLumpCom::IsModifyCancelled(void*) {
  auto* end = dynamic_cast<QARStateAgentEndNotification*>(GetLastNotification());
  // The last notification tells a cancelled definition from one that ended otherwise; with another
  // kind of notification the cast gives null and the answer is false.
  return end && end->GetType() == QARAgentEndCancelled;
}

bool QARPrtCreateRemLumpCom::ForgetFeature(void*) {
  try {
    if (modifyCom_) modifyCom_->SetFeature(QARISpecObject_var());
  } catch (QARError* error) {
    // An error while the feature is let go is discarded, so that the cancel goes on.
    error->Flush();
  }
  return true;
}
