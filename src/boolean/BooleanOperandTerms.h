// The terms in which the boolean operation command speaks of its operands: the cast of an element
// to a body, the tool of an element (its cast, else its father's), volumes, fathers and the feature
// that stands for a body (its last feature, shown and hidden for it).
#pragma once

#include "qar/features/part.h"
#include "qar/features/spec.h"

namespace boolean_terms {

QARIMechanicalTool_var CastOf(const QARBaseUnknown_var& element);
QARIMechanicalTool_var CastOf(const QARISpecObject_var& element);
// The element's cast, else its father's.
QARIMechanicalTool_var ToolOf(const QARISpecObject_var& element);
QARISpecObject_var SpecOf(const QARIMechanicalTool_var& tool);
bool IsVolume(const QARBaseUnknown* element);
inline bool IsVolume(const QARISpecObject_var& element) { return IsVolume(element.get()); }
QARISpecObject_var FatherOf(const QARISpecObject_var& element);
// The body's feature query: its last feature, null while it holds none.
QARISpecObject_var FeatureOfBody(const QARIMechanicalTool_var& tool);
// What is shown or hidden for a body: its last feature, else the body itself.
QARISpecObject_var ShownForBody(const QARIMechanicalTool_var& tool);
// The tool the host gives above the tool (GetMechanicalFatherTool), null without one.
QARISpecObject_var FatherToolOf(const QARIMechanicalTool_var& tool);
bool IsGeometricalSet(const QARISpecObject_var& element);
bool IsOrderedGeometricalSet(const QARISpecObject_var& element);
bool IsNonOrderedGeometricalSet(const QARISpecObject_var& element);
bool Same(const QARBaseUnknown* first, const QARBaseUnknown* second);
bool HoldsSame(const QARListValQARISpecObject_var& list, const QARBaseUnknown* element);

}  // namespace boolean_terms
