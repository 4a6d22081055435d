// The shell panel's controls as the scenarios drive them, each by its name in either generation,
// and the shell's own journal methods. A widget editor is found by the name of its control (its
// table cell, named after the column and the row); the name it is bound under is a property of
// that editor, not a widget of the panel.
#pragma once

#include <set>
#include <string>

#include "testkit/QARPanelControl.h"

using ShellControl = QARPanelControl;
inline const ShellControl kFacesToRemove{"ObjectFrame", "FacesToRemoveSelectorSyp"};
inline const ShellControl kOtherFaces{"ObjectMultiThickFrame", "OtherThicknessFacesSelector"};
inline const ShellControl kInside{"ShellIntOffset", "InsideThicknessCtrlSyp"};
inline const ShellControl kOutside{"ShellExtOffset", "OutsideThicknessCtrlSyp"};
inline const ShellControl kSmoothing{"DeviationCombo", "SmoothingModeComboSyp"};
inline const ShellControl kMaxDeviation{"MaxDeviationFrame", "MaxDeviationCtrlSyp"};

// The shell's own journal methods; the lines the project adds so that a macro replays are left out.
inline const std::set<std::string> kShellMethods{"AddNewShell",
                                                 "AddNewVolumeShell",
                                                 "AddFaceToRemove",
                                                 "WithdrawFaceToRemove",
                                                 "AddFaceWithDifferentThickness",
                                                 "RemoveFaceWithDifferentThickness",
                                                 "SetVolumeSupport"};
