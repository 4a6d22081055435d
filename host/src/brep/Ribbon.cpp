// The ribbon homotopy: the section square of a fillet at a point, in a body of its own.
#include "qar/ribbon.h"

#include <cmath>

namespace {

// Builds a square face, in a body of its own, across an edge or across the meeting of two faces.
// Each creation function first derives the section's normal, from the edge's curve or from the two
// face normals, and returns null when there is none. The constructor copies the size out of the
// tool, so the tool must hold its final size by then; Run makes the body afterwards.
constexpr int kSamples = 64;

// The direction in which curve runs at its point nearest to at.
QARMathVector tangentAt(const QARCurve& curve, const QARMathPoint& at) {
  double low = 0.0, high = 0.0;
  curve.GetLimits(low, high);
  double best = low, bestDistance = -1.0;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = low + (high - low) * i / kSamples;
    const double distance = (curve.EvalPoint(t) - at).SquareNorm();
    // The strict comparison keeps the first of equally near samples; the negative start value
    // marks that none was taken yet.
    if (bestDistance < 0.0 || distance < bestDistance) {
      best = t;
      bestDistance = distance;
    }
  }
  // Half a sample spacing to each side: limits 0 to 64 give a step of 0.5. An empty range gives a
  // zero vector, which the caller turns into null.
  const double step = (high - low) / kSamples / 2.0;
  return curve.EvalPoint(best + step) - curve.EvalPoint(best - step);
}

// A unit vector normal to n.
QARMathVector anyNormalTo(const QARMathVector& n) {
  // A vector nearly along X would give a cross product close to zero, so Y replaces it from 0.9
  // on.
  QARMathVector other = std::fabs(n.GetX()) < 0.9 ? QARMathVector(1, 0, 0) : QARMathVector(0, 1, 0);
  QARMathVector normal = n ^ other;
  normal.Normalize();
  return normal;
}

}  // namespace

// Run uses the size as half the side, so the corners lie at the chord's length from the centre:
// chord 10 gives 7.07, and 7.07 times the root of 2 is 10.
double QARChordalFilletTool::GetSectionSize() const { return chord_ / std::sqrt(2.0); }

QARTopRibbonHomotopy::QARTopRibbonHomotopy(const QARMathPoint& at, const QARMathDirection& normal,
                                           const QARFilletSectionTool& tool)
    : at_(at), normal_(normal), size_(tool.GetSectionSize()) {}

void QARTopRibbonHomotopy::Run() {
  if (size_ <= 0.0) return;
  QARMathVector first = anyNormalTo(normal_);
  QARMathVector second = normal_ ^ first;
  second.Normalize();
  first = size_ * first;
  second = size_ * second;
  QARBody_var body = QARBody_var::Adopt(new QARBody);
  QARVertex* corners[4] = {
      body->AddVertex(at_ - first - second, "Ribbon/1"), body->AddVertex(at_ + first - second, "Ribbon/2"),
      body->AddVertex(at_ + first + second, "Ribbon/3"), body->AddVertex(at_ - first + second, "Ribbon/4")};
  std::vector<QAREdge*> edges;
  edges.reserve(4);
  for (int i = 0; i < 4; ++i) edges.push_back(body->AddLine(corners[i], corners[(i + 1) % 4], "Ribbon/Edge"));
  // The plane's directions are taken in this order so that its normal is the section's.
  body->AddFace(new QARPlane(QARMathPlane(at_, first, second)), edges, "Ribbon");
  result_ = body;
}

QARTopRibbonHomotopy* QARTopCreateRibbonHomotopy(const QAREdge& edge, const QARMathPoint& at,
                                                 const QARFilletSectionTool& tool) {
  if (!edge.GetCurve()) return nullptr;
  const QARMathVector tangent = tangentAt(*edge.GetCurve(), at);
  if (tangent.Norm() == 0.0) return nullptr;
  return new QARTopRibbonHomotopy(at, QARMathDirection(tangent), tool);
}

QARTopRibbonHomotopy* QARTopCreateRibbonHomotopy(const QARFace& first, const QARFace& second, const QARFace& toRemove,
                                                 const QARMathPoint& at, QARTritangentFilletTool& tool) {
  const QARMathVector normal = first.GetNormal(at) ^ second.GetNormal(at);
  if (normal.Norm() < 1e-9) return nullptr;
  const double distance = std::fabs((at - toRemove.GetPoint()) * QARMathVector(toRemove.GetNormal(at)));
  // Must precede the constructor, which reads the size. The caller's tool stays changed, and a
  // distance of 0.25 becomes 1.
  tool.SetSectionSize(std::max(distance, 1.0));
  return new QARTopRibbonHomotopy(at, QARMathDirection(normal), tool);
}
