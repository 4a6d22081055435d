/*
 * Builds and drives the smoothing part of a panel: a mode combo, two regularisation buttons, an
 * optional constant thickness button and a deviation editor. Build has to run before Show has an
 * effect; Show sets the controls from the feature's values and decides which are sensitive, and
 * the getters read the user's choices back as numbers.
 */
#include "thickening/SmoothingControls.h"

#include <initializer_list>
#include <utility>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"

namespace {

constexpr QARDlgStyle kLabelStyle = 0x100000;
constexpr QARDlgStyle kComboStyle = 0x200000;

}  // namespace

void SmoothingControls::Build(QARDlgFrame* frame, const TextOf& text, const QARIQvoParm_var& maxDeviation,
                              bool constantThickness) {
  // combo_ doubles as the mark that the controls exist, so a second call adds nothing.
  if (!frame || combo_) return;
  frame->SetTitle(text("DeviationFrame", "Deviation"));
  new QARDlgLabel(frame, "Smoothing", kLabelStyle);
  combo_ = new QARDlgCombo(frame, "DeviationCombo", kComboStyle);
  // The order of these lines matters, because Show selects a line by its mode: 0 is None, 1 Manual
  // and 2 Automatic.
  for (const auto& [key, line] : {std::pair{"NoSmoothing", "None"}, std::pair{"ManualSmoothing", "Manual"},
                                  std::pair{"AutomaticSmoothing", "Automatic"}})
    combo_->SetLine(text(key, line));
  new QARDlgLabel(frame, "LabRegularization", kLabelStyle);
  local_ = new QARDlgRadioButton(frame, "LocalRegulButton");
  global_ = new QARDlgRadioButton(frame, "GlobalRegulButton");
  local_->SetState(QARDlgCheck, 0);
  global_->SetState(QARDlgUncheck, 0);
  SetControlSensitive(local_, false);
  SetControlSensitive(global_, false);
  if (constantThickness) constantThickness_ = new QARDlgCheckButton(frame, "ConstantThickness");
  new QARDlgLabel(frame, "MaxDeviationLabel", kLabelStyle);
  maxDeviation_ = new QARQvoParamFrame(frame, "MaxDeviationFrame", maxDeviation, kValueEditorStyle, "");
}

bool SmoothingControls::Show(int mode, int regularization, int constantThickness) {
  if (!combo_) return false;
  if (constantThickness_) constantThickness_->SetState(constantThickness == 1 ? QARDlgCheck : QARDlgUncheck, 0);
  // Without smoothing, anything but 2 shows as local; with smoothing, only 1 does. A
  // regularization of 0 therefore shows local in mode 0 and global in mode 1.
  const bool local = mode == 0 ? regularization != 2 : regularization == 1;
  local_->SetState(local ? QARDlgCheck : QARDlgUncheck, 0);
  global_->SetState(local ? QARDlgUncheck : QARDlgCheck, 0);
  // A mode outside the combo's lines leaves its selection and the sensitivities as they were,
  // though the buttons above are already set.
  if (mode < 0 || mode > 2) return false;
  combo_->SetSelect(mode, 0);
  SetControlSensitive(constantThickness_, mode != 0);
  // The deviation can be edited in manual mode alone; the result tells the caller whether
  // smoothing is on.
  SetControlSensitive(maxDeviation_, mode == 1);
  SetControlSensitive(local_, mode != 0);
  SetControlSensitive(global_, mode != 0);
  return mode != 0;
}

void SmoothingControls::Disable() {
  for (QARDialog* control :
       std::initializer_list<QARDialog*>{combo_, constantThickness_, maxDeviation_, local_, global_})
    SetControlSensitive(control, false);
}

int SmoothingControls::SelectedLine() const { return combo_ ? combo_->GetSelect() : 0; }

// Gives 1 for local and 2 for global; before Build it gives 1.
int SmoothingControls::Regularization() const { return local_ && local_->GetState() != QARDlgCheck ? 2 : 1; }

// A panel built without the constant thickness button gives 0, the same as an unchecked one.
int SmoothingControls::ConstantThicknessState() const {
  return constantThickness_ && constantThickness_->GetState() == QARDlgCheck ? 1 : 0;
}
