// Where a feature that could not be computed puts the geometry the user chose to extract at OK:
// the set right after the feature in its father, named after the feature.
#pragma once

#include <string>

class QARSpecObject;

// The geometrical set (ordered or not) right after feature in its father; null without a feature,
// when feature is its father's last child or when the next child is not a set.
QARSpecObject* QARSetRightAfter(QARSpecObject* feature);
// The name the extraction gives that set: the catalog's "ExtractGeometry" and the feature's alias
// in brackets.
std::string QARExtractedSetName(QARSpecObject* feature);
