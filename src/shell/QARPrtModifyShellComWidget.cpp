// The shell definition command's widget panel: its start with the shell's parameters, the
// handlers of the widget's events (most send the command the notification the classic panel
// sends, so that one graph serves both panels), the refreshes it asks of the widget and the
// checks of the thicknesses typed in it.

#include "framework/commands/OneElementList.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "shell/QARPrtModifyShellCom.h"
#include "shell/QARPrtShellPanelVid.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "shell/ShellThicknessCheck.h"

void QARPrtModifyShellCom::StartWidgetPanel() {
  const QARIShell_var shell(shell_);
  if (shell) {
    QARISpecObject_var none;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    shell->GetFaceAndThicknessParameters(0, none, inside, outside);
    if (inside) vidPanel_->SetInsideThicknessParm(inside.get());
    if (outside) vidPanel_->SetOutsideThicknessParm(outside.get());
    if (const QARIQvoParm_var deviation = shell->GetMaximumDeviationParameter())
      vidPanel_->SetMaxDeviationParm(deviation.get());
  }
  vidPanel_->InitializeWithOkCancel();
  vidPanel_->SetVisibleFlag(1);
  widget_ = dynamic_cast<QARPrtShellPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  AddVidEventHandlers();
  RefreshWidgetFacesToRemove();
  ManageParmCallbacks(1);
}

void QARPrtModifyShellCom::AddVidEventHandlers() {
  if (!widget_) return;
  using W = QARPrtShellPanelVidWidget;
  using C = QARPrtModifyShellCom;
  static const WidgetEventRow<C> kEvents[] = {
      {&W::QARFacesToRemoveEditorClickEvent, &C::OnFacesToRemoveEditorClick},
      {&W::QARFacesToRemoveEditorRemoveClickEvent, &C::OnFacesToRemoveEditorRemoveClick},
      {&W::QARFacesToRemoveEditorReplaceClickEvent, &C::OnFacesToRemoveEditorReplaceClick},
      {&W::QAROtherThicknessFacesEditorClickEvent, &C::OnOtherThicknessFacesEditorClick},
      {&W::QAROtherThicknessFacesEditorRemoveClickEvent, &C::OnOtherThicknessFacesEditorRemoveClick},
      {&W::QARPrtVidShellRemoveRowInMultiTable, &C::OnRemoveRowInMultiTable},
      {&W::QARKstVidShellVolumeEditorClickEvent, &C::OnVolumeEditorClick},
      {&W::QARKstVidShellResetIgnoredFacesClickEvent, &C::OnResetIgnoredFacesClick}};
  SubscribeEventTable(widget_, this, kEvents);
}

void QARPrtModifyShellCom::OnFacesToRemoveEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  faceToReplace_ = nullptr;
  SendNotification(this, this, new QARPrtReference1Notification());
}

void QARPrtModifyShellCom::OnFacesToRemoveEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var face;
  if (widget_) widget_->GetFeatureToRemove(face);
  if (face) {
    QARListValQARISpecObject_var faces = OneElementList(face);
    RemoveFaces(1, faces);
  }
  RefreshWidgetFacesToRemove();
}

void QARPrtModifyShellCom::OnFacesToRemoveEditorReplaceClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var face;
  if (widget_) widget_->GetFeatureToReplace(face);
  if (face) SetFaceToReplace(1, face);
}

void QARPrtModifyShellCom::OnOtherThicknessFacesEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtReference2Notification());
}

void QARPrtModifyShellCom::OnOtherThicknessFacesEditorRemoveClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARISpecObject_var face;
  if (widget_) widget_->GetOtherFeatureToRemove(face);
  if (!face) return;
  QARListValQARISpecObject_var faces = OneElementList(face);
  RemoveFaces(2, faces);
}

void QARPrtModifyShellCom::OnRemoveRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args) {
  if (shell_) OnOtherThicknessFacesEditorRemoveClick(sender, args);
}

void QARPrtModifyShellCom::OnVolumeEditorClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtObjectNotification());
}

void QARPrtModifyShellCom::OnResetIgnoredFacesClick(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtTrimNotification());
}

void QARPrtModifyShellCom::RefreshWidgetFacesToRemove() {
  if (const QARIShell_var shell{shell_}; widget_ && shell) {
    QARListValQARISpecObject_var faces = shell->GetFacesToRemove();
    widget_->SetFacesToRemoveMultiSelectorContent(&faces);
    // The faces' own thicknesses are checked as the defaults are: the subscriptions follow the list.
    ManageParmCallbacks(0);
    ManageParmCallbacks(1);
  }
  UpdateDim();
}

// The new face is the shell's last face with thicknesses of its own.
void QARPrtModifyShellCom::ShowNewOtherFaceInWidget() {
  const QARIShell_var shell(shell_);
  if (!widget_ || !shell) return;
  QARISpecObject_var face;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  if (SUCCEEDED(shell->GetFaceAndThicknessParameters(shell->GetOtherThicknessFacesCount(), face, inside, outside)))
    widget_->AddOtherFaceInMultiTable(face, inside, outside);
}

// A picked thickness dimension of a face with its own thicknesses selects that face's row.
void QARPrtModifyShellCom::ShowDimensionRowInWidget(const QARIQvoParm_var& parameter) {
  const QARIShell_var shell(shell_);
  if (!widget_ || !shell) return;
  for (int row = 1; row <= shell->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    if (FAILED(shell->GetFaceAndThicknessParameters(row, face, inside, outside))) continue;
    if (parameter && (parameter.get() == inside.get() || parameter.get() == outside.get())) {
      widget_->SetOtherFacesSelectedLine(row);
      widget_->KeepOtherFacesSelectionState();
      return;
    }
  }
  widget_->KeepFacesToRemoveSelectionState();
}

void QARPrtModifyShellCom::ManageParmCallbacks(int on) {
  if (on == 0) {
    parmCallbacks_.RemoveAll();
    return;
  }
  const QARIShell_var shell(shell_);
  if (!vidPanel_ || !shell || !parmCallbacks_.IsEmpty()) return;
  QARISpecObject_var none;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  shell->GetFaceAndThicknessParameters(0, none, inside, outside);
  for (const QARIQvoParm_var& parameter : {inside, outside, shell->GetMaximumDeviationParameter()})
    parmCallbacks_.Add(parameter, [this] { OnThicknessParameterChanged(); });
  for (int row = 1; row <= shell->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    if (FAILED(shell->GetFaceAndThicknessParameters(row, face, inside, outside))) continue;
    for (const QARIQvoParm_var& parameter : {inside, outside})
      parmCallbacks_.Add(parameter, [this] { OnThicknessParameterChanged(); });
  }
}

void QARPrtModifyShellCom::OnThicknessParameterChanged() {
  if (!vidPanel_) return;
  CheckThicknesses();
  UpdateDim();
}

void QARPrtModifyShellCom::CheckThicknesses() {
  if (vidPanel_) ShellThicknessCheck::ShowFailures(QARIShell_var(shell_), this);
}

int QARPrtModifyShellCom::ConstantThicknessState() const {
  if (panel_) return panel_->GetConstantThicknessState();
  return widget_ ? widget_->GetConstantThicknessState() : 0;
}

int QARPrtModifyShellCom::ResetIgnoredFacesState() const {
  if (panel_) return panel_->GetResetIgnoredFacesState();
  return widget_ ? widget_->GetResetIgnoredFacesState() : 0;
}
