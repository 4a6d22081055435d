// The radius variations of the edge fillet widget (its VariationType): a constant radius, a
// variable one, and several values along the edges.
#pragma once

inline constexpr int kConstantVariation = 0;
inline constexpr int kVariableVariation = 1;
inline constexpr int kNValuesVariation = 2;
