// What the profile panels and command read of a sub-element: whether an element is one, and the
// number of edges it designates, its own edges and those grouped with them.
#pragma once

#include "qar/brep.h"
#include "qar/profileservices.h"

// Whether element designates cells of a solid rather than being a whole feature.
bool IsSubElement(const QARISpecObject_var& element);

// 0 for an element that is no sub-element.
int CountSubElementEdges(const QARIMfSuperBRep_var& element);
