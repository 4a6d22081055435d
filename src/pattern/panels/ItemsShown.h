// The items a pattern's panels show in their objects field: each item of the pattern once, a
// sketch only in the shape context, where it is an item of its own.
#pragma once

#include <vector>

#include "qar/features/spec.h"

std::vector<QARISpecObject_var> ItemsShown(const QARISpecObject_var& pattern);
