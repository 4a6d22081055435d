// The user's drag of a dimension shown in the viewer: the value follows the pointer into the
// dimension's parameter, and the release journals it as a typed value is journaled, with the
// values the moves gave other parameters.
#include "qar/features/dimensions.h"
#include "qar/paramframe.h"

QARDimensionDrag::QARDimensionDrag(QARSpecObject* dimension) : dimension_(dimension) {}

bool QARDimensionDrag::BeginDrag() {
  if (dragged_ || !dimension_ || !dimension_->IsSubTypeOf("DimCst")) return false;
  // A dimension taken out of its feature, or hidden, is not in the view to be pressed.
  if (!dimension_->GetFatherObject() || dimension_->Host().showAttribute == 1) return false;
  const QARIQvoParm_var parameter(dimension_->GetObject("Parameter"));
  if (!parameter || parameter->IsReadOnly() == QARQvo::True || parameter->GetMagnitude() == QARParmString) return false;
  parameter_ = parameter;
  pointerValue_ = parameter->GetRealValue();
  dragged_ = true;
  QARQvoParamFrame::HoldSavesInMacro(parameter.get());
  return true;
}

bool QARDimensionDrag::DragBy(double delta) {
  if (!dragged_) return false;
  pointerValue_ += delta;
  return SUCCEEDED(parameter_->Valuate(pointerValue_));
}

void QARDimensionDrag::EndDrag() {
  if (!dragged_) return;
  dragged_ = false;
  parameter_ = nullptr;
  QARQvoParamFrame::ReleaseSavesInMacro();
}
