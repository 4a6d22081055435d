// What a scenario reads of the faces a feature holds: the labels of the cells its face features
// designate (the box's "Top", "Front" and the like, QARTestParts.h), in the order they are held.
#pragma once

#include <string>
#include <vector>

#include "qar/features/spec.h"

// The labels of the cells every listed feature designates, in list order.
std::vector<std::string> QARCellLabels(const QARListValQARISpecObject_var& features);
// The labels of the cells one feature designates.
std::vector<std::string> QARCellLabelsOf(QARSpecObject* feature);
