// The macro journal's entries for what a multi-pad or multi-pocket command changes after the
// creation: the direction (its element, or normal to the profile again), its orientation, and the
// up-to element of a domain's limit. A macro that replays them rebuilds the feature as the
// command left it.
#pragma once

#include <vector>

#include "qar/features/spec.h"

// "SetDirection" with the direction element, or "put_DirectionType" 0 when the direction is the
// profile's normal, then the orientation.
void JournalMultiPrismDirection(const QARISpecObject_var& feature);
// "put_DirectionOrientation" with 1 when the direction runs against the one it was given, else 0.
void JournalMultiPrismOrientation(const QARISpecObject_var& feature);
// The direction made normal to the profile again, or reversed, and journaled: what both panels do.
void MakeMultiPrismDirectionNormal(const QARISpecObject_var& feature);
void ReverseMultiPrismDirection(const QARISpecObject_var& feature);
// "put_LimitingElement" on the limit of each domain numbered in domains.
void JournalMultiPrismLimitingElement(const QARISpecObject_var& feature, int limit, const std::vector<int>& domains);
