// The classic hole panel: the thread standard and the geometric standard and description chosen.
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

// A thread standard's row is the first one as wide as the thread: the thread takes its diameter.
void QARPrtModifyHolePanel::OnThreadStandardSelect(QARCommand*, QARNotification*, void*) {
  if (!hole_) return;
  const int line = threadStandardCombo_->GetSelect();
  // The last line means no standard. It is handled before the name is read, because its text names
  // no table.
  if (line == threadStandardCombo_->GetLineCount() - 1) {
    SetThreadStandard(QARUnicodeString(kQARNoThreadStandard), QARUnicodeString());
    RefreshThreadDiameterLabel();
    return Preview();
  }
  QARUnicodeString name;
  threadStandardCombo_->GetLine(name, line);
  JournalThreadStandardTable(hole_.get(), name);
  // Applying a standard writes several values. While they are busy, OnThreadDescriptionChange
  // ignores the description among them, and the preview at the end shows them together. The flag
  // is cleared before the error is looked at, so the early return cannot leave it set.
  values_.SetBusy(true);
  QARError* error = ApplyThreadStandard(hole_.get(), name);
  values_.SetBusy(false);
  // The error is handed to the command when there is one and released here otherwise. The combo
  // goes to its last line silently, so the handler does not run again.
  if (error) {
    if (QARPrtModifyHoleCom* command = HoleCommand())
      command->ManageError(error);
    else
      error->Release();
    threadStandardCombo_->SetSelect(threadStandardCombo_->GetLineCount() - 1, 0);
    return;
  }
  // Other units are only a warning: the standard stays applied.
  if (QARError* units = ThreadStandardUnitsWarning(ThreadStandardNameOf(name, "QARPrtModifyHolePanel").ConvertToChar()))
    ReportRefusal(units);
  RefreshThreadDiameterLabel();
  // The standard's values become the ones that a later refusal puts back.
  values_.AcceptAll();
  Preview();
}

void QARPrtModifyHolePanel::SetThreadStandard(const QARUnicodeString& name, const QARUnicodeString& row) {
  SetHoleThreadStandard(hole_.get(), name, row);
}

void QARPrtModifyHolePanel::OnGeometricStandardSelect(QARCommand*, QARNotification*, void*) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return;
  const int line = holeStandardCombo_->GetSelect();
  QARUnicodeString name;
  if (line > 0) holeStandardCombo_->GetLine(name, line);
  // A geometric standard sizes the thread itself: the thread's own standard goes, once confirmed.
  QARPrtModifyHoleCom* command = HoleCommand();
  if (!name.IsNull() && HasThreadStandard(hole_.get()) && command &&
      command->ManageWarningYesNo("QARPrtModifyHolePanel", "GeomStdWarning") == 1) {
    holeStandardCombo_->SetSelect(0, 0);
    return;
  }
  values_.SetBusy(true);
  if (!name.IsNull() && HasThreadStandard(hole_.get())) GiveThreadStandardUp(hole_.get());
  // A standard of other units is still taken, once the user is told.
  if (QARError* units = GeometricStandardUnitsWarning(name.ConvertToChar())) ReportRefusal(units);
  // The refusal is kept until the thread page and the descriptions are filled again, since they
  // follow the chosen standard even when it is refused.
  QARError* refusal = ApplyHoleStandard(hole_.get(), name);
  values_.SetBusy(false);
  // The thread follows the standard as in the widget panel; the thread page shows what it became.
  if (command) command->ThreadAsThePanelShows();
  FillThread();
  descriptionCombo_->ClearLine();
  const std::vector<std::string> descriptions = QARGetListOfDescriptionForStandard(name.ConvertToChar());
  for (const std::string& description : descriptions) descriptionCombo_->SetLine(QARUnicodeString(description.c_str()));
  if (descriptions.empty()) descriptionCombo_->SetLine(QARUnicodeString("None"));
  SetControlSensitive(descriptionCombo_, line > 0);
  ApplyStandardSensitivity(line > 0 ? QARDlgDisable : QARDlgEnable);
  // The first description is shown without running OnStandardDescriptionSelect. The lock is lifted
  // here, before the refusal is handled, so that a refused standard can set it again.
  if (!descriptions.empty()) {
    descriptionCombo_->SetSelect(0, 0);
    buttonsLocked_ = 0;
  }
  if (refusal) {
    if (command)
      command->ManageError(refusal);
    else
      refusal->Release();
    SetOKSensitivity(QARDlgDisable);
    buttonsLocked_ = 1;
  }
  values_.AcceptAll();
  Preview();
}

void QARPrtModifyHolePanel::OnStandardDescriptionSelect(QARCommand*, QARNotification*, void*) {
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return;
  const QARUnicodeString old = management->GetDescription();
  QARUnicodeString chosen;
  descriptionCombo_->GetLine(chosen, descriptionCombo_->GetSelect());
  values_.SetBusy(true);
  // The state before the change decides what a failure means. If the counter values were already
  // refused, the old description is no better, so the new one stays and OK is locked until a
  // choice passes. If they were accepted, the new description is at fault: the old one is put back
  // and OK stays available.
  const bool refusedBefore = FAILED(CheckHoleCounterValues(hole_.get()));
  management->SetDescription(chosen);
  WriteHoleText(hole_.get(), "put_Description", management->GetDescription());
  if (FAILED(CheckHoleCounterValues(hole_.get()))) {
    QARPrtModifyHoleCom* command = HoleCommand();
    if (refusedBefore) {
      if (command) command->ManageError(new QARPrtHoleInputError(0x20031, "PrtHoleInp31", "QARPrtErrorMsg"));
      SetOKSensitivity(QARDlgDisable);
      buttonsLocked_ = 1;
    } else {
      if (command) command->ManageError(new QARPrtHoleInputError(0x20034, "PrtHoleInp34", "QARPrtErrorMsg"));
      management->SetDescription(old);
      WriteHoleText(hole_.get(), "put_Description", old);
      buttonsLocked_ = 0;
      SetOKSensitivity(QARDlgEnable);
    }
  } else {
    // A description that passes also lifts a lock left by an earlier refusal.
    buttonsLocked_ = 0;
    SetOKSensitivity(QARDlgEnable);
  }
  values_.SetBusy(false);
  values_.AcceptAll();
  Preview();
}
