// The classic hole panel: the checks of the values typed in its editors, what follows a value
// taken or put back, and the warnings.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"
#include "hole/HoleMechanicalInterface.h"
#include "hole/HoleModeChange.h"
#include "hole/HolePanelControls.h"
#include "hole/HoleStandards.h"
#include "hole/HoleTypeChange.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "qar/uiactivate.h"

using hole_panel::HoleCommand;

// After a value change, taken or put back, the buttons follow the hole as it now stands.
void QARPrtModifyHolePanel::AfterValueChange(int slot) {
  PreviewValueChange(slot);
  UpdateOKButtons();
}

// A thread that follows the depth is checked again against a depth that may now follow the thread.
// The hole is previewed unless its thread cannot follow its depth, or the change is one the user did
// not make here or that previews nothing: the thread depth (the hole's shape does not change with it),
// a depth a formula drives (the change that moved its inputs previews), an offset whose formula takes
// the depth (it moves only as the depth does), and the depth itself once the thread's depth could be
// bound to it (a drag of the bottom handle writes one at every step).
void QARPrtModifyHolePanel::PreviewValueChange(int slot) {
  QARIPrtHole_var modeler(hole_.get());
  QARIHoleLimit_var limit(hole_ ? hole_->GetLimit() : QARISpecObject_var());
  const QARIQvoParm_var length = limit ? limit->GetLength() : QARIQvoParm_var();
  if (modeler && length && threadLimitCombo_ && hole_->GetThreadBottomType() == 1 &&
      !modeler->CanBindThreadDepth(length.get(), hole_->GetThreadDepthParm().get())) {
    // The combo's line is chosen again: selecting the line it shows would tell nobody.
    OnThreadLimitTypeChange(nullptr, nullptr, nullptr);
    return;
  }
  if (slot == kThreadDepth) return;
  if (slot == static_cast<int>(HoleValue::MainDepth) && length &&
      (length->IsReadOnly() == QARQvo::True ||
       (modeler && modeler->CanBindThreadDepth(length.get(), hole_->GetThreadDepthParm().get()) >= 0)))
    return;
  if (QARIPrtLimit_var offset{limit.get()}; slot == kLimitOffset && modeler && offset &&
                                            !modeler->CanBindThreadDepth(offset->GetOffset().get(), length.get()))
    return;
  Send(new QARPrtUpdateParmNotification());
}

// A new thread description is the one a refused countersink diameter puts back from now on. One
// written among values that come together (a standard) is previewed by whoever wrote them.
void QARPrtModifyHolePanel::OnThreadDescriptionChange() {
  if (values_.IsBusy()) return;
  QARIPrtThreadStandard_var thread(hole_.get());
  QARIQvoParm_var description = thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var();
  if (description) threadDescription_ = description->GetTextValue();
  AfterValueChange(kThreadDescription);
}

void QARPrtModifyHolePanel::ShowThreadDepthWarning() {
  ManageWarningOKPanel(
      "Warning Panel",
      QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", "QARPrtModifyHolePanel.Warningsd1.Message", nullptr, 0, ""));
}

void QARPrtModifyHolePanel::ShowBottomWarning() {
  ManageWarningOKPanel(
      "Warning Panel",
      QARMsgCatalog::BuildMessage("QARPrtModifyHolePanel", "QARPrtModifyHolePanel.Warning.Message", nullptr, 0, ""));
}

QARError* QARPrtModifyHolePanel::RefusalOf(int slot) {
  if (!hole_) return nullptr;
  if (slot < HoleValueWatch::kHoleValues)
    if (QARError* refusal = RefuseHoleValue(hole_.get(), static_cast<HoleValue>(slot))) return refusal;
  if (!hole_->IsThreaded()) return nullptr;
  QARToleranceServices tolerance;
  tolerance.SetContext(hole_.get());
  const double tol = tolerance.GetTolerance();
  const bool diameter = slot == kThreadDiameter || slot == static_cast<int>(HoleValue::MainDiameter);
  const bool thin = diameter && tol > hole_->GetThreadDiameter() - hole_->GetDiameter();
  // A thread standard fixes the thread's diameter, and a thread too thin to leave a hole inside it
  // sizes no hole: such a thread is put back.
  if (thin && slot == kThreadDiameter && (HasThreadStandard(hole_.get()) || hole_->GetThreadDiameter() / 1.1 <= tol))
    return new QARPrtHoleInputError(0x20007, "PrtHoleInp7", "QARPrtErrorMsg");
  FollowThread(slot, tol, thin);
  return nullptr;
}

// A threaded hole keeps its thread inside itself: a thread deeper than the depth available takes
// that depth, and a thread no wider than the hole takes the other diameter along with the one the
// user changed, each change told to the user.
void QARPrtModifyHolePanel::FollowThread(int slot, double tolerance, bool thin) {
  const bool depth = slot == kThreadDepth || slot == static_cast<int>(HoleValue::MainDepth);
  const double available = AvailableThreadDepth(hole_.get());
  if (depth && hole_->GetThreadDepth() - available > tolerance) {
    ReportRefusal(new QARPrtHoleInputError(0x20001, "PrtHoleInp1", "QARPrtErrorMsg"));
    values_.Together([&] { hole_->SetThreadDepth(available); });
    RecordParameter(hole_->GetThreadDepthParm());
  }
  if (!thin) return;
  ReportRefusal(new QARPrtHoleInputError(0x20007, "PrtHoleInp7", "QARPrtErrorMsg"));
  if (HasThreadStandard(hole_.get())) return TakeStandardDiameter();
  const QARIQvoParm_var written = slot == kThreadDiameter ? hole_->GetDiameterParm() : hole_->GetThreadDiameterParm();
  // A formula on either diameter gives way while the other one is followed.
  std::vector<QARIQvoRelation_var> relations;
  for (const QARIQvoParm_var& parameter : {hole_->GetDiameterParm(), hole_->GetThreadDiameterParm()}) {
    const std::unique_ptr<QARListValQARBaseUnknown_var> driving(parameter->ListRelations(kQARRelationsDrivingIt));
    for (int i = 1; driving && i <= driving->Size(); ++i)
      if (QARIQvoRelation_var relation{(*driving)[i]}; relation && relation->IsActivated()) {
        relation->Activate(false);
        relations.push_back(relation);
      }
  }
  values_.Together([&] {
    if (slot == kThreadDiameter)
      hole_->SetDiameter(hole_->GetThreadDiameter() / 1.1);
    else
      hole_->SetThreadDiameter(hole_->GetDiameter() * 1.1);
  });
  for (const QARIQvoRelation_var& relation : relations) relation->Activate(true);
  RecordParameter(written);
}

// A thread that follows a standard's row is cut in the hole the row gives: the main diameter takes
// it, unless a formula keeps it, which the user is told.
void QARPrtModifyHolePanel::TakeStandardDiameter() {
  const QARThreadStandardTable* table =
      QARFindThreadStandard(QARSpecObject::From(hole_.get())->GetString("ThreadStandard").str());
  QARIPrtThreadStandard_var thread(hole_.get());
  if (!table || !thread) return;
  const std::string key = thread->GetThreadRow().str();
  for (const QARThreadStandardRow& row : table->rows) {
    if (row.key != key) continue;
    const QARIQvoParm_var main = hole_->GetDiameterParm();
    if (main->IsReadOnly() == QARQvo::True) {
      auto* refusal = new QARPrtHoleInputError(0x20016, "PrtHoleInp16", "QARPrtErrorMsg");
      char text[32];
      std::snprintf(text, sizeof text, "%g", row.HoleDiameter());
      const QARUnicodeString parameter(text);
      refusal->SetNLSParameters(1, &parameter);
      return ReportRefusal(refusal);
    }
    values_.Together([&] { main->Valuate(row.HoleDiameter()); });
    return RecordParameter(main);
  }
}

void QARPrtModifyHolePanel::ReportRefusal(QARError* refusal) {
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!command)
    refusal->Flush();
  else
    command->ManageError(refusal);
}
