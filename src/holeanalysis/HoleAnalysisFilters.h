// What both hole analysis panels do with their filters: the type filters they give the command, and
// of their ranges (the main diameter's and the depth's) the lengths a range is made of, their lower
// limits, the maximum that follows the minimum (and its release) and the range given to the command.
#pragma once

#include <algorithm>
#include <array>

#include "holeanalysis/HoleAnalysisTypes.h"
#include "qar/knowledge.h"

namespace hole_analysis {

// The type filters given to the command: one flag a type, 1 where checked says its box is checked;
// none unless every box is there.
template <class Box, class Checked>
void AppendTypeFilters(const std::array<Box*, kTypeCount>& boxes, Checked checked, QARRawCollint& types) {
  if (!std::all_of(boxes.begin(), boxes.end(), [](const Box* box) { return box != nullptr; })) return;
  for (const Box* box : boxes) types.Append(checked(*box) ? 1 : 0);
}

// A length of the filters, in the part the user works in, never below 0; null without a factory.
QARIQvoParm_var FilterLength(const QARIQvoParmFactory_var& factory);

// The parameter's value never lies below lower (and has no upper limit).
void LimitFrom(const QARIQvoParm_var& parameter, double lower);

// The maximum never lies below the minimum: raised to it when the minimum passes it, then limited
// from it.
void MaximumFollowsMinimum(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum);

// MaximumFollowsMinimum at each change of the minimum's value, for as long as both stand where they
// are: the callback's identifier (0 when the minimum publishes no changes), the caller's to release.
unsigned FollowMinimumChanges(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum);

// The callback of FollowMinimumChanges removed, and both parameters let go.
void ReleaseRange(QARIQvoParm_var& minimum, QARIQvoParm_var& maximum, unsigned callback);

// The range given to the command: its minimum and maximum appended to list, when it has both.
void AppendRange(const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum, QARListValQARIQvoParm_var& list);

}  // namespace hole_analysis
