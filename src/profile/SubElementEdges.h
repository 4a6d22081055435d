// What the profile panels show of a sub-element: the number of edges it designates, its own
// edges and those grouped with them.
#pragma once

#include "qar/profileservices.h"

// 0 for an element that is no sub-element.
int CountSubElementEdges(const QARIMfSuperBRep_var& element);
