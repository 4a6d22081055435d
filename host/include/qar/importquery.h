// The import query of a feature import agent's pick: whether the pick stands for the element that
// holds the picked cell (an element the agent imports whole) or for the cell itself. The host
// answers 0 for every pick until a test says that the picks on a feature's cells are imports; the
// answers are dropped at session reset.
#pragma once

#include "qar/objectmodeler.h"

class QARFeatureImportAgent;
class QARPathElement;

// Non-zero when agent's pick on path stands for the element that holds the picked cell
// (QARImportedElementOf); 0 when the cell is to be taken as such, and for a path without cell.
int QARFeatureImportQuery(const QARFeatureImportAgent* agent, const QARPathElement* path);
// What a pick on path stands for when the query answers non-zero: the element two levels above the
// path's leaf (walking up from the leaf, the second element met: the object that holds the picked
// cell); null for a path without it. Not AddRef'd.
QARBaseUnknown* QARImportedElementOf(const QARPathElement* path);
// The answer the import query gives from then on for the picks of feature's cells (the feature is
// held until the session is reset).
void QARSetImportAnswer(QARBaseUnknown* feature, int answer);
