// The geometric services of chamfers: the minimum distance from a point to a curve, the sharpness
// search of a cell in a body and the faces along a chamfered edge.
#include <algorithm>
#include <cmath>

#include "qar/errors.h"
#include "qar/features/chamfer.h"
#include "qar/features/fillet.h"

namespace {

// Samples along the curve, then the refinement around the nearest sample.
constexpr int kSamples = 64;
constexpr int kRefinements = 60;

double distanceAt(const QARCurve& curve, const QARMathPoint& point, double t) {
  return (curve.EvalPoint(t) - point).Norm();
}

}  // namespace

QARDistanceMinPtCrv::QARDistanceMinPtCrv(const QARMathPoint& point, const QARCurve* curve, int)
    : point_(point), curve_(curve) {}

void QARDistanceMinPtCrv::Run() {
  if (!curve_) (new QARError("NoCurve", "QARGeometricErrors", "No curve to measure from"))->Throw(__FILE__, __LINE__);
  found_ = false;
  double low = 0.0;
  double high = 0.0;
  curve_->GetLimits(low, high);
  if (!(high > low)) return;
  const double step = (high - low) / kSamples;
  double best = low;
  for (int i = 1; i <= kSamples; ++i)
    if (distanceAt(*curve_, point_, low + i * step) < distanceAt(*curve_, point_, best)) best = low + i * step;
  // The distance is unimodal near the nearest sample: a ternary search narrows it.
  double from = std::max(low, best - step);
  double to = std::min(high, best + step);
  for (int i = 0; i < kRefinements; ++i) {
    const double a = from + (to - from) / 3.0;
    const double b = to - (to - from) / 3.0;
    if (distanceAt(*curve_, point_, a) < distanceAt(*curve_, point_, b))
      to = b;
    else
      from = a;
  }
  const double t = (from + to) / 2.0;
  nearest_ = curve_->EvalPoint(t);
  distance_ = (nearest_ - point_).Norm();
  found_ = true;
}

QARDistanceMinPtCrv* QARCreateDistanceMin(const QARMathPoint& point, const QARCurve* curve, int skill) {
  return new QARDistanceMinPtCrv(point, curve, skill);
}

bool SearchForSharpness(const QARCell* cell, const QARBody* body) {
  const auto* edge = dynamic_cast<const QAREdge*>(cell);
  return edge && body && edge->GetBody() == body && QARIsBrepSharp(edge);
}

std::vector<QARFace*> GetFaces(const QARIChamfer_var& chamfer, const QARISpecObject_var& edge, int index) {
  if (!chamfer || (index != 1 && index != 2)) return {};
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{edge}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i].get());
    const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    if (!cell) continue;
    const std::vector<QARFace*>& faces = cell->GetFaces();
    if (static_cast<int>(faces.size()) < 2) return {};
    return {faces[index - 1]};
  }
  return {};
}
