// The shell widget's smoothing frame: the smoothing mode, the regularisation, the maximum
// deviation and the constant thickness, written into the shell as the user chooses them; which
// controls are enabled follows what the shell holds.
#include "framework/vid/CheckButtonState.h"
#include "qar/catalogs.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "shell/ShellPanelVidWidgetCatalog.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"
#include "thickening/SmoothingWidgets.h"

void QARPrtShellPanelVidWidget::InitializeComboSmoothingMode() {
  if (!smoothing_) return;
  InitializeLabelWithNLS(smoothingLabel_, "SmoothingMode", kShellPanelVidWidgetCatalog);
  SmoothingWidgets{smoothing_, local_, global_, maxDeviationEditor_, constantThickness_}.ShowTexts(
      kShellPanelVidWidgetCatalog);
}

void QARPrtShellPanelVidWidget::UpdateDeviationFrame() {
  const QARIShell_var shell = Shell();
  const int mode = shell ? shell->GetSmoothingMode() : 0;
  const int constant = shell ? shell->GetConstantThickness() : 0;
  const int regularization = shell ? shell->GetRegularization() : 0;
  SmoothingWidgets{smoothing_, local_, global_, maxDeviationEditor_, constantThickness_}.Show(mode, constant,
                                                                                              regularization);
  initializing_ = 0;
}

void QARPrtShellPanelVidWidget::OnSelectSmoothingModeCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (initializing_ == 1 || !smoothing_) return;
  const QARIShell_var shell = Shell();
  if (!shell) return;
  GiveSmoothingMode(shell, smoothing_->GetSelectedIndex(), LocalRegularization(local_), JournalOfOptions());
  UpdateDeviationFrame();
}

void QARPrtShellPanelVidWidget::OnClickConstThicknessCheckBox(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIShell_var shell = Shell();
  if (!shell || !constantThickness_) return;
  GiveConstantThickness(shell, IsButtonChecked(constantThickness_) ? 1 : 0, JournalOfOptions());
}

void QARPrtShellPanelVidWidget::OnClickLocalRegularizationRadioBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIShell_var shell = Shell();
  if (!shell || !local_) return;
  GiveRegularization(shell, LocalRegularization(*local_), JournalOfOptions());
}

// The options the widget writes into the shell are journaled as the classic panel journals them,
// so that a recorded macro gives the shell the options the user chose.
void QARPrtShellPanelVidWidget::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekShell::ClassName(), OrvekShell_var(feature_).get(), method, value);
}
