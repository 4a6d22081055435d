// How many instances the host lays out for one pattern, whatever its kind: a grid of positions, a
// handle and a preview copy each, past which the memory of a session runs out.
#pragma once

#include <algorithm>

namespace qar_pattern_laid_instances {

// The most instances the host lays out for one pattern, as many as a user may ask of a pattern.
inline constexpr long long kMostInstancesLaidOut = 1000000;

// Whether the host lays out first x second instances; a count below one stands for one row.
inline bool LaysOut(int first, int second) {
  return static_cast<long long>(std::max(first, 1)) * std::max(second, 1) <= kMostInstancesLaidOut;
}

}  // namespace qar_pattern_laid_instances
