/*
 * Puts a feature's smoothing state onto whichever controls a widget's style provides, and reads
 * the regularisation back from the local radio button. FindSmoothingFrame looks the controls up by
 * name, ShowTexts fills the combo and the labels, and Show sets check states and sensitivities.
 * The combo's lines have to be in place before Show selects one, since it uses the mode as the
 * line index.
 */
#include "thickening/SmoothingWidgets.h"

#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "qar/catalogs.h"
#include "qar/kst.h"

namespace {

void Enable(QARVidWidget* control, bool on) {
  if (control) control->SetEnableFlag(on ? 1 : 0);
}

}  // namespace

void SmoothingWidgets::Show(int mode, int constant, int regularization) const {
  if (constantThickness) constantThickness->SetCheckState(constant == 1 ? QARVidChecked : QARVidUnchecked);
  // The two cases differ for a regularisation of 0: mode 0 tests 0 != 2, so local is checked,
  // while mode 2 tests 0 == 1, so global is.
  const bool localChosen = mode == 0 ? regularization != 2 : regularization == 1;
  if (local && global) {
    local->SetCheckState(localChosen ? QARVidChecked : QARVidUnchecked);
    global->SetCheckState(localChosen ? QARVidUnchecked : QARVidChecked);
  }
  // The check states above are already written at this point; only the combo index and the
  // sensitivities need a known mode.
  if (mode < 0 || mode > 2) return;
  if (combo) combo->SetSelectedIndex(mode);
  Enable(constantThickness, mode != 0);
  Enable(maxDeviation, mode == 1);
  Enable(local, mode != 0);
  Enable(global, mode != 0);
}

void SmoothingWidgets::ShowTexts(const char* catalog) const {
  if (combo) {
    combo->RemoveAllLines();
    // The order is the mode number: for mode 1 Show selects index 1, which has to be "Manual".
    for (const char* key : {"None", "Manual", "Automatic"})
      combo->SetLine(QARMsgCatalog::BuildMessage(catalog, key), nullptr, -1, 0, "");
  }
  if (local) local->SetLabel(QARMsgCatalog::BuildMessage(catalog, "LocalRegularization"));
  if (global) global->SetLabel(QARMsgCatalog::BuildMessage(catalog, "GlobalRegularization"));
}

int LocalRegularization(const QARVidCtlRadioButton& local) { return IsButtonChecked(&local) ? 1 : 2; }

std::optional<int> LocalRegularization(const QARVidCtlRadioButton* local) {
  if (!local) return std::nullopt;
  return LocalRegularization(*local);
}

SmoothingFrameChildren FindSmoothingFrame(const QARVidCtl& widget) {
  return {QARPrtVidNamedChild<QARVidGPLabel>(widget, "SmoothingModeLabelSyp"),
          QARPrtVidNamedChild<QARVidCtlSimpleCombo>(widget, "SmoothingModeComboSyp"),
          QARPrtVidNamedChild<QARVidCtlRadioButton>(widget, "LocalRegularizationRadioBtnSyp"),
          QARPrtVidNamedChild<QARVidCtlRadioButton>(widget, "GlobalRegularizationRadioBtnSyp"),
          QARPrtVidNamedChild<QARVidGPLabel>(widget, "MaxDeviationLabelSyp"),
          QARPrtVidNamedChild<QARVidCtl>(widget, "MaxDeviationCtrlSyp"),
          QARPrtVidNamedChild<QARVidCtlCheckBox>(widget, "ConstThicknessChkBoxSyp")};
}

void ShowMaxDeviation(QARVidWidget* owner, QARVidGPLabel* label, QARVidCtl* editor, const QARIQvoParm_var& deviation,
                      const char* editorName, const QARString& catalog) {
  InitializeLabelWithNLS(label, "MaxDeviation", catalog);
  if (deviation) InitializeVidFrameParameter(owner, deviation.get(), editor, editorName, QARQvo::QARQvoNoLabel);
}
