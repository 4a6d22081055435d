// The shape-design factory's points on curves: directions, extremum points of an edge and points
// at a ratio of an edge's length from a reference point.
#include <cmath>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(QARIZVNUseFactory, QARBaseUnknown)

namespace {

// The samples an edge is searched over for its extremum.
constexpr int kSamples = 720;
// Below this spread of heights along the direction, every point of the edge goes as far.
constexpr double kFlatSpread = 1e-9;

// The edge cells with a curve that curve designates, in its order.
std::vector<const QAREdge*> EdgesOf(const QARISpecObject_var& curve) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var designation{curve}) designation->GetBRepElements(accesses);
  std::vector<const QAREdge*> edges;
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i].get());
    const auto* edge = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    if (edge && edge->GetCurve()) edges.push_back(edge);
  }
  return edges;
}

const QAREdge* EdgeOf(const QARISpecObject_var& curve) {
  const std::vector<const QAREdge*> edges = EdgesOf(curve);
  return edges.empty() ? nullptr : edges.front();
}

QARMathPoint PositionOf(const QARISpecObject_var& point) {
  QARMathPoint at;
  if (QARPoint_var coordinates{point}) coordinates->GetCoordinates(at);
  return at;
}

double Height(const QARMathPoint& point, const double direction[3]) {
  return point.GetX() * direction[0] + point.GetY() * direction[1] + point.GetZ() * direction[2];
}

// The parameter of the highest place of edge along direction; top receives its height and bottom
// the lowest height met, if lower than it was.
double HighestOn(const QAREdge& edge, const double direction[3], double& top, double& bottom) {
  double low = 0.0, high = 0.0;
  edge.GetCurve()->GetLimits(low, high);
  auto heightAt = [&](double t) { return Height(edge.GetCurve()->EvalPoint(t), direction); };
  double best = low;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = low + (high - low) * i / kSamples;
    const double h = heightAt(t);
    if (h > top) top = h, best = t;
    bottom = std::fmin(bottom, h);
  }
  // The best sample refined by halving steps about it.
  double step = (high - low) / kSamples;
  while (step > 1e-12 * (1.0 + std::fabs(high - low))) {
    for (const double t : {best - step, best + step})
      if (t >= low && t <= high && heightAt(t) > heightAt(best)) best = t;
    step /= 2.0;
  }
  top = heightAt(best);
  return best;
}

// A new shape-design point of type at, on curve, named after the points of its type in the part.
QARSpecObject* NewPoint(QARSpecObject& part, const char* type, const QARMathPoint& at,
                        const QARISpecObject_var& curve) {
  const std::string name = std::string(type) + "." + std::to_string(part.CountDescendantsOfType(type) + 1);
  QARSpecObject* point = QARSpecObject::Create(type, name.c_str());
  point->SetAttribute("X", at.GetX());
  point->SetAttribute("Y", at.GetY());
  point->SetAttribute("Z", at.GetZ());
  point->SetAttribute("Curve", QARBaseUnknown_var(curve->GetImpl()));
  point->SetUpdateState(true, nullptr);
  return point;
}

}  // namespace

namespace qar_facades {

class QARZVNUseFactoryFacade : public QARSpecFacade<QARIZVNUseFactory> {
  QAR_DECLARE_CLASS(QARZVNUseFactoryFacade)
 public:
  QARISpecObject_var CreateDirection(const QARIQvoParm_var& x, const QARIQvoParm_var& y,
                                     const QARIQvoParm_var& z) override {
    if (!x || !y || !z) return nullptr;
    auto direction = QARSpecObject_var::Adopt(QARSpecObject::Create("GSMDirection", "Direction"));
    direction->SetAttribute("X", x->GetRealValue());
    direction->SetAttribute("Y", y->GetRealValue());
    direction->SetAttribute("Z", z->GetRealValue());
    direction->SetUpdateState(true, nullptr);
    return QARISpecObject_var(direction.get());
  }

  QARISpecObject_var CreateExtremum(const QARISpecObject_var& curve, const QARISpecObject_var& direction,
                                    int) override {
    const std::vector<const QAREdge*> edges = EdgesOf(curve);
    const QARSpecObject* along = direction ? QARSpecObject::From(direction.get()) : nullptr;
    if (edges.empty() || !along) return nullptr;
    const double d[3] = {along->GetDouble("X"), along->GetDouble("Y"), along->GetDouble("Z")};
    // The highest place of every cell of the curve, the highest of them kept.
    const QAREdge* edge = edges.front();
    double best = 0.0, top = -HUGE_VAL, bottom = HUGE_VAL;
    for (const QAREdge* cell : edges) {
      double cellTop = -HUGE_VAL;
      const double t = HighestOn(*cell, d, cellTop, bottom);
      if (cellTop > top) top = cellTop, best = t, edge = cell;
    }
    const bool flat = top - bottom <= kFlatSpread * (1.0 + std::fabs(top));
    double low = 0.0, high = 0.0;
    edges.front()->GetCurve()->GetLimits(low, high);
    const QARMathPoint at = flat ? edges.front()->GetCurve()->EvalPoint(low) : edge->GetCurve()->EvalPoint(best);
    auto point = QARSpecObject_var::Adopt(NewPoint(Spec(), "GSMExtremum", at, curve));
    point->SetAttribute("Body", QARBaseUnknown_var::Adopt(flat ? WireOf(*edges.front()) : VertexAt(at)));
    point->SetAttribute("Direction", QARBaseUnknown_var(direction->GetImpl()));
    return QARISpecObject_var(point.get());
  }

  QARISpecObject_var CreatePointOnCurve(const QARISpecObject_var& curve, const QARISpecObject_var& reference,
                                        const QARIQvoParm_var& ratio, int orientation) override {
    if (!EdgeOf(curve) || !reference || !ratio) return nullptr;
    // The ratio runs along the whole chain of the curve's cells, from the reference point on.
    const double from = QARMfPointOnEdgeServices::ProjectOnChain(curve, PositionOf(reference));
    const double length = QARMfPointOnEdgeServices::GetChainLength(curve);
    const double at = from + (orientation == 1 ? 1.0 : -1.0) * ratio->GetRealValue() * length;
    const QARMathPoint position = QARMfPointOnEdgeServices::PointOnChain(curve, at);
    auto point = QARSpecObject_var::Adopt(NewPoint(Spec(), "GSMPointOnCurve", position, curve));
    point->SetAttribute("Reference", QARBaseUnknown_var(reference->GetImpl()));
    point->SetAttribute("Ratio", QARBaseUnknown_var(ratio.get()));
    point->SetAttribute("Orientation", orientation);
    point->SetAttribute("Type", 0);
    return QARISpecObject_var(point.get());
  }

 private:
  static QARBody* VertexAt(const QARMathPoint& at) {
    auto* body = new QARBody;
    body->AddVertex(at, "Extremum");
    return body;
  }
  // The edge as a closed wire of segments between its samples.
  static QARBody* WireOf(const QAREdge& edge) {
    auto* body = new QARBody;
    double low = 0.0, high = 0.0;
    edge.GetCurve()->GetLimits(low, high);
    constexpr int kPieces = 8;
    QARVertex* first = body->AddVertex(edge.GetCurve()->EvalPoint(low), "Extremum.0");
    QARVertex* previous = first;
    for (int i = 1; i < kPieces; ++i) {
      const std::string label = "Extremum." + std::to_string(i);
      QARVertex* next = body->AddVertex(edge.GetCurve()->EvalPoint(low + (high - low) * i / kPieces), label.c_str());
      body->AddLine(previous, next, label.c_str());
      previous = next;
    }
    body->AddLine(previous, first, "Extremum.last");
    return body;
  }
};
QAR_IMPLEMENT_CLASS(QARZVNUseFactoryFacade, QARIZVNUseFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARZVNUseFactoryFacade, QARIZVNUseFactory> useFactoryRegistration;

}  // namespace qar_facades
