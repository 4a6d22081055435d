// The modes of a draft's side (the draft's GetMode and SetMode) the definition command reads and
// sets beside the plain one (0): a square draft, and a draft that adds or removes material.
#pragma once

inline constexpr int kSquareMode = 3;
inline constexpr int kAddMaterialMode = 4;
inline constexpr int kRemoveMaterialMode = 5;
