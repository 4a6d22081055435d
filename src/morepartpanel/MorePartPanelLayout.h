// The styles and the grid of the classic panels with a "More" part of the fillet and draft
// families (the automatic draft's and fillet's, the draft both sides'): the panel, its frames,
// separators, selection fields and mode combos, and the cells their controls take on a frame's
// grid.
#pragma once

#include <initializer_list>

#include "qar/dialog.h"

inline constexpr QARDlgStyle kMorePartPanelStyle = 0x4440000;
inline constexpr QARDlgStyle kMorePartPanelFrameStyle = 0x80001;
inline constexpr QARDlgStyle kMorePartPanelSeparatorStyle = 0x40000;
inline constexpr QARDlgStyle kMorePartPanelSelectorStyle = 0xc0000;
// The combo of the mode (the automatic draft's material, the draft both sides' mode and method).
inline constexpr QARDlgStyle kMorePartPanelModeComboStyle = 0x40000;

// How a control takes its cell: filling it, as the label of a mode combo, as a field's label or a
// value's editor.
inline constexpr int kFillCell = 30;
inline constexpr int kModeLabelCell = 120;
inline constexpr int kLabelCell = 122;

// A control's cell on its frame's grid.
struct GridCell {
  QARDialog* control;
  int row;
  int column;
  int justification = kFillCell;
  int columnSpan = 1;
  int rowSpan = 1;
};

// Puts each control on its cell, in order; a control that was not made is passed over.
void PlaceOnGrid(std::initializer_list<GridCell> cells);
