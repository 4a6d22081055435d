// Small tools the sketch-based classic panels build and arrange their controls with: a control is
// made only inside a parent that exists, and every operation passes over a control that was not
// made.
#pragma once

#include <initializer_list>

#include "framework/panels/ClassicPanelStyles.h"
#include "qar/dialog.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"

namespace classicpanel {

// Toolkit styles of the sketch-based panels' controls: a grouping frame, a limit-kind combo, a
// selection field and its list (a parameter editor has the style of every classic panel's).
inline constexpr QARDlgStyle kGroupFrameStyle = 0x80000;
inline constexpr QARDlgStyle kKindComboStyle = 0x200000;
inline constexpr QARDlgStyle kSelectorStyle = 0x80000;
inline constexpr QARDlgStyle kListSelectorSecondStyle = 0x100000;

template <class Control, class... Args>
Control* MakeIn(QARDialog* parent, const char* name, Args... args) {
  return parent ? new Control(parent, name, args...) : nullptr;
}

// The editor of parameter in parent, under title; none without either.
inline QARQvoParamFrame* MakeEditor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter,
                                    const QARUnicodeString& title) {
  if (!parent || !parameter) return nullptr;
  return new QARQvoParamFrame(parent, name, parameter, kValueEditorStyle, title);
}

// A grid column or row of a frame: the controls that exist, in order.
inline void AttachColumn(QARDlgFrame* frame, int column, int kind, std::initializer_list<QARDialog*> controls) {
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetHorizontalAttachment(column, kind, {control});
}
inline void AttachRow(QARDlgFrame* frame, int row, int kind, std::initializer_list<QARDialog*> controls) {
  if (!frame) return;
  for (QARDialog* control : controls)
    if (control) frame->SetVerticalAttachment(row, kind, {control});
}

// Stacks the frames that exist in column, one per row, each from its column 0 to its column 1.
inline void StackFrames(QARDlgFrame* column, std::initializer_list<QARDialog*> frames) {
  if (!column) return;
  int row = 0;
  for (QARDialog* frame : frames) {
    if (!frame) continue;
    column->SetHorizontalAttachment(0, QARDlgTopOrLeft, {frame});
    column->SetHorizontalAttachment(1, QARDlgRightOrBottom, {frame});
    column->SetVerticalAttachment(row++, QARDlgTopOrLeft, {frame});
  }
}

inline void SetControlsSensitivity(std::initializer_list<QARDialog*> controls, int sensitivity) {
  for (QARDialog* control : controls)
    if (control) control->SetSensitivity(sensitivity);
}
inline void SetControlsVisibility(std::initializer_list<QARDialog*> controls, int visibility) {
  for (QARDialog* control : controls)
    if (control) control->SetVisibility(visibility);
}

inline bool IsChecked(const QARDlgCheckButton* check) { return check && check->GetState() == QARDlgCheck; }

}  // namespace classicpanel
