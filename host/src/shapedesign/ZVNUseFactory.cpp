// The shape-design factory's points on curves: directions, extremum points of an edge and points
// at a ratio of an edge's length from a reference point.
#include <cmath>
#include <string>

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

const QAREdge* EdgeOf(const QARISpecObject_var& curve) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var designation{curve}) designation->GetBRepElements(accesses);
  const QARIBRepAccess_var access(accesses.Size() > 0 ? accesses[1].get() : nullptr);
  const auto* edge = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
  return edge && edge->GetCurve() ? edge : nullptr;
}

QARMathPoint PositionOf(const QARISpecObject_var& point) {
  QARMathPoint at;
  if (QARPoint_var coordinates{point}) coordinates->GetCoordinates(at);
  return at;
}

double Height(const QARMathPoint& point, const double direction[3]) {
  return point.GetX() * direction[0] + point.GetY() * direction[1] + point.GetZ() * direction[2];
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
    const QAREdge* edge = EdgeOf(curve);
    const QARSpecObject* along = direction ? QARSpecObject::From(direction.get()) : nullptr;
    if (!edge || !along) return nullptr;
    const double d[3] = {along->GetDouble("X"), along->GetDouble("Y"), along->GetDouble("Z")};
    double low = 0.0, high = 0.0;
    edge->GetCurve()->GetLimits(low, high);
    double best = low, top = -HUGE_VAL, bottom = HUGE_VAL;
    for (int i = 0; i <= kSamples; ++i) {
      const double t = low + (high - low) * i / kSamples;
      const double h = Height(edge->GetCurve()->EvalPoint(t), d);
      if (h > top) top = h, best = t;
      bottom = std::fmin(bottom, h);
    }
    // The best sample refined by halving steps about it.
    auto heightAt = [&](double t) { return Height(edge->GetCurve()->EvalPoint(t), d); };
    for (double step = (high - low) / kSamples; step > 1e-12 * (1.0 + std::fabs(high - low)); step /= 2.0)
      for (const double t : {best - step, best + step})
        if (t >= low && t <= high && heightAt(t) > heightAt(best)) best = t;
    const bool flat = top - bottom <= kFlatSpread * (1.0 + std::fabs(top));
    const QARMathPoint at = edge->GetCurve()->EvalPoint(flat ? low : best);
    auto point = QARSpecObject_var::Adopt(NewPoint(Spec(), "GSMExtremum", at, curve));
    point->SetAttribute("Body", QARBaseUnknown_var::Adopt(flat ? WireOf(*edge) : VertexAt(at)));
    point->SetAttribute("Direction", QARBaseUnknown_var(direction->GetImpl()));
    return QARISpecObject_var(point.get());
  }

  QARISpecObject_var CreatePointOnCurve(const QARISpecObject_var& curve, const QARISpecObject_var& reference,
                                        const QARIQvoParm_var& ratio, int orientation) override {
    const QAREdge* edge = EdgeOf(curve);
    if (!edge || !reference || !ratio) return nullptr;
    double from = 0.0;
    QARMathPoint nearest;
    QARMfPointOnEdgeServices::Project(*edge, PositionOf(reference), from, nearest);
    const double length = edge->GetLength();
    double at = from + (orientation == 1 ? 1.0 : -1.0) * ratio->GetRealValue() * length;
    const bool closed = edge->GetStartVertex() == nullptr;
    at = closed && length > 0.0 ? std::fmod(std::fmod(at, length) + length, length)
                                : std::fmin(std::fmax(at, 0.0), length);
    double low = 0.0, high = 0.0;
    edge->GetCurve()->GetLimits(low, high);
    const QARMathPoint position = edge->GetCurve()->EvalPoint(length > 0.0 ? low + (high - low) * at / length : low);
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
