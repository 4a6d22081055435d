// The smoothing frame of the shell and thick-surface widgets: the smoothing combo ("None",
// "Manual", "Automatic"), the local and global regularisation radio buttons, the maximum-deviation
// editor and the constant-thickness option, shown as a feature's smoothing mode, regularisation and
// constant thickness give them. Any control may be absent.
#pragma once

#include <optional>
#include <tuple>

#include "qar/knowledge.h"
#include "qar/vidcontrols.h"

struct SmoothingWidgets {
  QARVidCtlSimpleCombo* combo = nullptr;
  QARVidCtlRadioButton* local = nullptr;
  QARVidCtlRadioButton* global = nullptr;
  QARVidWidget* maxDeviation = nullptr;
  QARVidCtlCheckBox* constantThickness = nullptr;

  // Local is chosen for a smoothed mode with regularisation 1, and without smoothing unless the
  // regularisation is 2; a mode outside 0 to 2 leaves the combo and the sensitivities as they are.
  void Show(int mode, int constant, int regularization) const;
  // The combo's lines and the radio buttons' labels, in the texts of catalog.
  void ShowTexts(const char* catalog) const;
};

// The regularisation the local radio button chooses: 1 checked, 2 not; none without the button.
int LocalRegularization(const QARVidCtlRadioButton& local);
std::optional<int> LocalRegularization(const QARVidCtlRadioButton* local);

// The smoothing frame's children in a widget's style, by the names both styles give them: the
// smoothing label and combo, the local and global radio buttons, the maximum-deviation label and
// editor, the constant-thickness check; each null when the style lacks it.
using SmoothingFrameChildren = std::tuple<QARVidGPLabel*, QARVidCtlSimpleCombo*, QARVidCtlRadioButton*,
                                          QARVidCtlRadioButton*, QARVidGPLabel*, QARVidCtl*, QARVidCtlCheckBox*>;
SmoothingFrameChildren FindSmoothingFrame(const QARVidCtl& widget);

// The maximum deviation's label, in the texts of catalog, and its editor of owner, named editorName
// and bound to deviation; without a deviation the editor is left as it is.
void ShowMaxDeviation(QARVidWidget* owner, QARVidGPLabel* label, QARVidCtl* editor, const QARIQvoParm_var& deviation,
                      const char* editorName, const QARString& catalog);
