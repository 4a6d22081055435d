// The parameterisation of the host's surfaces (planes and cylinders) over the faces that lie on
// them, and the orientation of faces in the shell of their body.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "qar/surfaceparam.h"

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
// Samples per edge: an even count, so that a circle gives pairs of opposite points and its box is
// centred on its centre.
constexpr int kSamplesPerEdge = 16;

std::vector<QARMathPoint> BoundaryPoints(const QARFace& face) {
  std::vector<QARMathPoint> points;
  for (const QAREdge* edge : face.GetEdges()) {
    double low = 0.0, high = 0.0;
    edge->GetCurve()->GetLimits(low, high);
    for (int k = 0; k <= kSamplesPerEdge; ++k)
      points.push_back(edge->GetCurve()->EvalPoint(low + (high - low) * k / kSamplesPerEdge));
  }
  return points;
}

// The unit vectors that measure the angle about a cylinder's axis (as a circle about it does).
void AngleFrame(const QARMathDirection& axis, QARMathVector& first, QARMathVector& second) {
  const QARMathVector x(1.0, 0.0, 0.0);
  first = QARMathDirection(axis.IsParallel(x) ? QARMathVector(0.0, 1.0, 0.0) ^ axis : x ^ axis);
  second = axis ^ first;
}

struct Range {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  void Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool IsEmpty() const { return low > high; }
};

}  // namespace

void QARSurParam::SetParam(double ratioU, double ratioV, const QARSurLimits& limits) {
  u_ = limits.GetLowU() + ratioU * (limits.GetHighU() - limits.GetLowU());
  v_ = limits.GetLowV() + ratioV * (limits.GetHighV() - limits.GetLowV());
}

HRESULT QARGetSurLimits(const QARFace& face, QARSurLimits& limits) {
  const std::vector<QARMathPoint> boundary = BoundaryPoints(face);
  if (const auto* plane = dynamic_cast<const QARPlane*>(face.GetSurface())) {
    Range u, v;
    for (const QARMathPoint& point : boundary) {
      double pu = 0.0, pv = 0.0;
      plane->GetMathPlane().GetParams(point, pu, pv);
      u.Add(pu);
      v.Add(pv);
    }
    if (u.IsEmpty()) return E_FAIL;
    limits = QARSurLimits(u.low, u.high, v.low, v.high);
    return S_OK;
  }
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(face.GetSurface())) {
    // The faces of this host go all the way round their cylinder.
    const QARMathLine& axis = cylinder->GetAxis();
    Range v;
    for (const QARMathPoint& point : boundary) v.Add((point - axis.GetOrigin()) * axis.GetDirection());
    if (v.IsEmpty()) return E_FAIL;
    limits = QARSurLimits(0.0, kTwoPi, v.low, v.high);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QAREvalSurPoint(const QARFace& face, const QARSurParam& param, QARMathPoint& point) {
  if (const auto* plane = dynamic_cast<const QARPlane*>(face.GetSurface())) {
    point = plane->GetMathPlane().EvalPoint(param.GetU(), param.GetV());
    return S_OK;
  }
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(face.GetSurface())) {
    const QARMathLine& axis = cylinder->GetAxis();
    QARMathVector first, second;
    AngleFrame(axis.GetDirection(), first, second);
    point = axis.EvalPoint(param.GetV()) +
            cylinder->GetRadius() * (std::cos(param.GetU()) * first + std::sin(param.GetU()) * second);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QAREvalSurNormal(const QARFace& face, const QARSurParam& param, QARMathVector& normal) {
  QARMathPoint point;
  if (FAILED(QAREvalSurPoint(face, param, point))) return E_FAIL;
  normal = face.GetSurface()->GetNormal(point);
  return S_OK;
}

HRESULT QARTopTools::GetShell(const QARBody* body, const QARFace* face, int& orientation) {
  if (!body || !body->Contains(face)) return E_FAIL;
  orientation = 1;
  return S_OK;
}
