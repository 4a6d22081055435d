// The terms of the boolean operation command's operands.
#include "boolean/BooleanOperandTerms.h"

#include "qar/features/shape.h"

namespace boolean_terms {

// Answers the command's questions about its operands by asking each element for the interface
// concerned, so that a null or unfit element gives null or false. The lookups build on one
// another: ToolOf falls back on the father's cast, and ShownForBody on the body itself.
QARIMechanicalTool_var CastOf(const QARBaseUnknown_var& element) { return QARIMechanicalTool_var(element.get()); }
QARIMechanicalTool_var CastOf(const QARISpecObject_var& element) { return QARIMechanicalTool_var(element.get()); }

QARIMechanicalTool_var ToolOf(const QARISpecObject_var& element) {
  if (!element) return nullptr;
  if (QARIMechanicalTool_var cast = CastOf(element)) return cast;
  // The search goes up one level and no further: a body two levels above the element is not found.
  return CastOf(FatherOf(element));
}

QARISpecObject_var SpecOf(const QARIMechanicalTool_var& tool) { return QARISpecObject_var(tool.get()); }

bool IsVolume(const QARBaseUnknown* element) {
  const QARIMf3DBehavior2_var behavior(const_cast<QARBaseUnknown*>(element));
  // IsAVolume answers through its HRESULT, so a failure code means "not a volume".
  return behavior && SUCCEEDED(behavior->IsAVolume());
}

QARISpecObject_var FatherOf(const QARISpecObject_var& element) {
  return element ? element->GetFather() : QARISpecObject_var();
}

QARISpecObject_var FeatureOfBody(const QARIMechanicalTool_var& tool) {
  return tool ? tool->GetResultFeature() : QARISpecObject_var();
}

QARISpecObject_var ShownForBody(const QARIMechanicalTool_var& tool) {
  const QARISpecObject_var feature = FeatureOfBody(tool);
  return feature ? feature : SpecOf(tool);
}

QARISpecObject_var FatherToolOf(const QARIMechanicalTool_var& tool) {
  return tool ? tool->GetMechanicalFatherTool() : QARISpecObject_var();
}

bool IsGeometricalSet(const QARISpecObject_var& element) { return element && QARMecModServices::IsAGS(element.get()); }

bool IsOrderedGeometricalSet(const QARISpecObject_var& element) {
  const QARIZVNTool_var tool(element.get());
  // Type 1 is the ordered set and type 0, tested below, the non-ordered one; a set of another type
  // is neither.
  return IsGeometricalSet(element) && tool && tool->GetType() == 1;
}

bool IsNonOrderedGeometricalSet(const QARISpecObject_var& element) {
  const QARIZVNTool_var tool(element.get());
  return IsGeometricalSet(element) && tool && tool->GetType() == 0;
}

bool Same(const QARBaseUnknown* first, const QARBaseUnknown* second) {
  // Spec objects are compared, not the pointers received, because two interface pointers to one
  // object can differ. Two nulls do not count as the same.
  const QARSpecObject* a = QARSpecObject::From(const_cast<QARBaseUnknown*>(first));
  const QARSpecObject* b = QARSpecObject::From(const_cast<QARBaseUnknown*>(second));
  return a && a == b;
}

bool HoldsSame(const QARListValQARISpecObject_var& list, const QARBaseUnknown* element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (Same(list[i].get(), element)) return true;
  return false;
}

}  // namespace boolean_terms
