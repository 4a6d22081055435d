// The automatic draft's material choices, as both its panels give them to the command.
#pragma once

inline constexpr int kAddMaterial = 1;
inline constexpr int kRemoveMaterial = 2;
