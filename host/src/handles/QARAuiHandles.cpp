// The kinds of handle: invertors, translators in a direction or a plane, rotators and activators,
// each with the value a click or a drag changes.
#include <algorithm>
#include <cmath>

#include "qar/manipulators.h"

QAR_IMPLEMENT_CLASS(QARAuiInvertor, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiMultiInvertor, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiTranslator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiPlaneTranslator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiRotator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARAuiActivator, QARAuiBasicHandle, TypeOfClass_Implementation, "QARNull", "QARHost")

QARAuiMultiInvertor::QARAuiMultiInvertor(QARCommand* father, const char* name, int /*style*/)
    : QARAuiBasicHandle(father, name) {}
QARAuiMultiInvertor::~QARAuiMultiInvertor() = default;

void QARAuiMultiInvertor::SubClicked(int index) { subHandles_[index - 1]->ReverseDirection(); }

void QARAuiMultiInvertor::SetNbPoints(int count) {
  count = std::max(count, 0);
  if (count < GetNbPoints()) subHandles_.resize(count);
  while (GetNbPoints() < count) {
    subHandles_.push_back(QARHandle<QARAuiInvertor>::Adopt(new QARAuiInvertor(nullptr, "SubInvertor")));
  }
}

void QARAuiMultiInvertor::SetSubPosition(int index, const QARMathPoint& position) {
  if (IsSub(index)) subHandles_[index - 1]->SetPosition(position);
}

void QARAuiMultiInvertor::SetSubDirection(int index, const QARMathDirection& direction) {
  if (IsSub(index)) subHandles_[index - 1]->SetDirection(direction);
}

QARMathPoint QARAuiMultiInvertor::GetSubPosition(int index) const {
  return IsSub(index) ? subHandles_[index - 1]->GetPosition() : QARMathPoint();
}

QARMathDirection QARAuiMultiInvertor::GetSubDirection(int index) const {
  return IsSub(index) ? subHandles_[index - 1]->GetDirection() : QARMathDirection();
}

void QARAuiMultiInvertor::ReverseAllDirections() {
  for (const auto& sub : subHandles_) sub->ReverseDirection();
}

std::vector<QARAuiInvertor*> QARAuiMultiInvertor::GetSubHandleList() const {
  std::vector<QARAuiInvertor*> subs;
  subs.reserve(subHandles_.size());
  for (const auto& sub : subHandles_) subs.push_back(sub.get());
  return subs;
}

bool QARAuiMultiInvertor::ClickSub(int index) {
  if (!TakesUserAction() || !IsSub(index)) return false;
  const QARHandle<QARAuiMultiInvertor> alive(this);
  lastClicked_ = index;
  if (Is3DEnabled()) {
    SubClicked(index);
    ActivateCB(this, nullptr, nullptr);
  } else {
    PressMultiInvertorCB(this, nullptr, nullptr);
    SubClicked(index);
  }
  return true;
}

bool QARAuiTranslator::DragBy(double delta) {
  return Drag(false, QARMathTransformation(delta * factor_ * direction_),
              [&] { distance_ = Snapped(distance_ + delta * factor_); });
}

void QARAuiPlaneTranslator::SetTranslationPlane(const QARMathPlane& plane) {
  plane_ = plane;
  position_ = plane.GetOrigin();
}

bool QARAuiPlaneTranslator::DragBy(const QARMathVector& motion) {
  const QARMathDirection normal = plane_.GetNormal();
  const QARMathVector inPlane = motion - (motion * normal) * normal;
  return Drag(false, QARMathTransformation(inPlane), [&] { position_ = position_ + inPlane; });
}

namespace {
constexpr double kFullTurn = 360.0;
}  // namespace

double QARAuiRotator::WithinRange(double angle) const {
  if (!ranged_ || (angle >= minimum_ && angle <= maximum_)) return angle;
  if (maximum_ - minimum_ < kFullTurn) return std::clamp(angle, minimum_, maximum_);
  return angle - kFullTurn * std::floor((angle - minimum_) / kFullTurn);
}

void QARAuiRotator::SetAngleRange(double minimum, double maximum) {
  ranged_ = true;
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  angle_ = WithinRange(angle_);
}

void QARAuiRotator::GetAngleRange(double& minimum, double& maximum) const {
  minimum = minimum_;
  maximum = maximum_;
}

bool QARAuiRotator::DragBy(double delta) {
  return Drag(true, QARMathTransformation::Rotation(line_, delta * QARDegreeToRadian),
              [&] { angle_ = WithinRange(Snapped(angle_ + delta)); });
}
