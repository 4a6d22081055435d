// The deviation part of the classic shell and thickness panels: the smoothing combo ("None",
// "Manual", "Automatic"), the local and global regularisation radio buttons, the maximum-deviation
// editor and, for the shell, the constant-thickness check.
#pragma once

#include <functional>

#include "framework/panels/ControlCallbackTable.h"
#include "qar/dialog.h"
#include "qar/knowledge.h"
#include "qar/strings.h"

class QARQvoParamFrame;

class SmoothingControls {
 public:
  using TextOf = std::function<QARUnicodeString(const char* key, const char* otherwise)>;

  // Builds the controls in frame (titled "Deviation"); the constant-thickness check only when asked.
  void Build(QARDlgFrame* frame, const TextOf& text, const QARIQvoParm_var& maxDeviation, bool constantThickness);
  bool IsBuilt() const { return combo_ != nullptr; }
  // The controls as a smoothing mode and a regularisation give them; a constant thickness of 1
  // checks the check. The "More" part is to be shown for a smoothed mode (answers true).
  bool Show(int mode, int regularization, int constantThickness);
  // Every control insensitive (the ignored faces are to be reset first).
  void Disable();
  int SelectedLine() const;
  // 1 when the local radio button is checked (or absent), else 2.
  int Regularization() const;
  int ConstantThicknessState() const;

  // The panel's answers to a smoothing mode chosen, the constant-thickness check changed (a panel
  // built without the check gives none) and a regularisation chosen.
  template <class Panel>
  using Answer = void (Panel::*)(QARCommand*, QARNotification*, void*);
  template <class Panel>
  void Subscribe(Panel& panel, Answer<Panel> modeChosen, Answer<Panel> constantThicknessChanged,
                 Answer<Panel> regularizationChosen) const {
    AddControlCallbacks(panel, {{combo_, QARDlgCombo::GetComboSelectNotification(), modeChosen}});
    if (constantThicknessChanged)
      AddControlCallbacks(
          panel, {{constantThickness_, QARDlgCheckButton::GetChkBModifyNotification(), constantThicknessChanged}});
    AddControlCallbacks(panel, {{local_, QARDlgRadioButton::GetRadBModifyNotification(), regularizationChosen}});
  }

  QARDlgCombo* Combo() const { return combo_; }
  QARDlgRadioButton* Local() const { return local_; }
  QARDlgCheckButton* ConstantThickness() const { return constantThickness_; }

 private:
  QARDlgCombo* combo_ = nullptr;
  QARDlgRadioButton* local_ = nullptr;
  QARDlgRadioButton* global_ = nullptr;
  QARDlgCheckButton* constantThickness_ = nullptr;
  QARQvoParamFrame* maxDeviation_ = nullptr;
};
