// The kinds of handle: invertors, translators in a direction or a plane, rotators and activators,
// each with the value a click or a drag changes.
#include <algorithm>

#include "qar/manipulators.h"

QAR_IMPLEMENT_CLASS(QARAuiInvertor, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiMultiInvertor, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiTranslator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiPlaneTranslator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiRotator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiActivator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARAuiMultiInvertor::SetNbPoints(int count) {
  count = std::max(count, 0);
  positions_.resize(count);
  directions_.resize(count);
}

void QARAuiMultiInvertor::SetSubPosition(int index, const QARMathPoint& position) {
  if (IsSub(index)) positions_[index - 1] = position;
}

void QARAuiMultiInvertor::SetSubDirection(int index, const QARMathDirection& direction) {
  if (IsSub(index)) directions_[index - 1] = direction;
}

QARMathPoint QARAuiMultiInvertor::GetSubPosition(int index) const {
  return IsSub(index) ? positions_[index - 1] : QARMathPoint();
}

QARMathDirection QARAuiMultiInvertor::GetSubDirection(int index) const {
  return IsSub(index) ? directions_[index - 1] : QARMathDirection();
}

void QARAuiMultiInvertor::ReverseAllDirections() {
  for (QARMathDirection& direction : directions_) direction = QARMathDirection(-direction);
}

bool QARAuiMultiInvertor::ClickSub(int index) {
  if (!TakesUserAction() || !IsSub(index)) return false;
  directions_[index - 1] = QARMathDirection(-directions_[index - 1]);
  lastClicked_ = index;
  PressCB(this, nullptr, nullptr);
  ActivateCB(this, nullptr, nullptr);
  return true;
}

bool QARAuiTranslator::DragBy(double delta) {
  return Drag(false, [&] { distance_ = Snapped(distance_ + delta * factor_); });
}

void QARAuiPlaneTranslator::SetTranslationPlane(const QARMathPlane& plane) {
  plane_ = plane;
  position_ = plane.GetOrigin();
}

bool QARAuiPlaneTranslator::DragBy(const QARMathVector& motion) {
  return Drag(false, [&] {
    const QARMathDirection& normal = plane_.GetNormal();
    position_ = position_ + (motion - (motion * normal) * normal);
  });
}

void QARAuiRotator::SetAngleRange(double minimum, double maximum) {
  ranged_ = true;
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  angle_ = std::clamp(angle_, minimum_, maximum_);
}

bool QARAuiRotator::DragBy(double delta) {
  return Drag(true, [&] {
    angle_ = Snapped(angle_ + delta);
    if (ranged_) angle_ = std::clamp(angle_, minimum_, maximum_);
  });
}
