// The record that the thickness's panels and command keep their version in.
#pragma once

inline constexpr const char* kThicknessRecordName = "PartThickness_TQZVersion";
