// The thickness panel's controls as the scenarios drive them, each by its name in either
// generation, the thickness's own journal methods, and the names of its level.
#pragma once

#include <set>
#include <string>

#include "testkit/QARPanelControl.h"

// The older panels: a field of faces thickened by the default thickness and a field of other faces.
inline constexpr QARPanelControl kDefaultFaces{"ObjectFrame", "DefaultThicknessFacesSelector"};
inline constexpr QARPanelControl kOtherFaces{"ObjectMultiThickFrame", "OtherThicknessFacesSelector"};
inline constexpr QARPanelControl kDefaultThickness{"OffsetFrame", "DefaultThicknessSpinner"};
inline constexpr QARPanelControl kSmoothing{"DeviationCombo", "SmoothingModeCombo"};
inline constexpr QARPanelControl kMaxDeviation{"MaxDeviationFrame", "MaxDeviationSpinner"};

// The thickness's own journal methods; the lines the project adds so that a macro replays are
// left out.
inline const std::set<std::string> kThicknessMethods{
    "AddNewThickness",       "AddNewVolumeThickness",         "AddFaceToThicken",
    "WithdrawFaceToThicken", "AddFaceWithDifferentThickness", "RemoveFaceWithDifferentThickness",
    "SetVolumeSupport"};

// The host's record of the thickness's panel level, and the thickness's attribute giving the level
// it was made at.
inline constexpr const char* kRecordName = "PartThickness_TQZVersion";
inline constexpr const char* kLevelKey = "CreationLevel.ModifThicknessID";
