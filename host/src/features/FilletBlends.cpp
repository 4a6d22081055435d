// The blends of an edge fillet: one at each vertex where three of its edges or more meet, each
// setting back along those edges by the fillet's setback value.
#include "FilletBlends.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/knowledge.h"

namespace {

constexpr double kPlaceTolerance = 1e-6;

struct EdgeEnd {
  QARSpecObject* edge;  // the fillet's featurized edge
  bool fromEnd;         // the vertex is the edge's end
};

// The vertices where the fillet's edges end, each with the edges ending there, in the order of
// the fillet's edges.
std::vector<std::pair<const QARVertex*, std::vector<EdgeEnd>>> VerticesOf(const QARSpecObject& fillet) {
  std::vector<std::pair<const QARVertex*, std::vector<EdgeEnd>>> vertices;
  for (const auto& element : fillet.GetObjectList("Edges")) {
    QARSpecObject* edge = QARSpecObject::From(element.get());
    QARListValQARBaseUnknown_var accesses;
    if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(accesses);
    for (int i = 1; i <= accesses.Size(); ++i) {
      const QARIBRepAccess_var access(accesses[i].get());
      const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
      if (!cell) continue;
      for (const QARVertex* vertex : {cell->GetStartVertex(), cell->GetEndVertex()}) {
        if (!vertex) continue;
        auto at = vertices.begin();
        while (at != vertices.end() && at->first != vertex) ++at;
        if (at == vertices.end()) at = vertices.insert(vertices.end(), {vertex, {}});
        at->second.push_back({edge, vertex == cell->GetEndVertex()});
      }
    }
  }
  return vertices;
}

bool HasBlendAt(const QARSpecObject& fillet, const QARMathPoint& point) {
  for (const auto& held : fillet.GetObjectList("Blends")) {
    QARSpecObject* blend = QARSpecObject::From(held.get());
    if (!blend) continue;
    const QARMathPoint at(blend->GetDouble("X"), blend->GetDouble("Y"), blend->GetDouble("Z"));
    if ((at - point).Norm() <= kPlaceTolerance) return true;
  }
  return false;
}

void MakeBlend(QARSpecObject& fillet, const QARMathPoint& at, const std::vector<EdgeEnd>& ends, double value) {
  QARSpecObjectList blends = fillet.GetObjectList("Blends");
  const std::string rank = std::to_string(blends.size() + 1);
  auto blend = QARSpecObject_var::Adopt(QARSpecObject::Create("Blend", ("Blend." + rank).c_str()));
  blend->SetAttribute("X", at.GetX());
  blend->SetAttribute("Y", at.GetY());
  blend->SetAttribute("Z", at.GetZ());
  fillet.InsertChild(blend.get());
  QARSpecObjectList setbacks;
  for (size_t s = 0; s < ends.size(); ++s) {
    const std::string name = rank + "." + std::to_string(s + 1);
    auto setback = QARSpecObject_var::Adopt(QARSpecObject::Create("SetBack", ("SetBack." + name).c_str()));
    blend->InsertChild(setback.get());
    auto point = QARSpecObject_var::Adopt(QARSpecObject::Create("PointOnEdge", ("PointOnEdge." + name).c_str()));
    setback->InsertChild(point.get());
    const QARBaseUnknown_var distance = QARNonNegativeLength(("SetBack." + name).c_str(), value);
    point->SetAttribute("Edge", QARBaseUnknown_var(ends[s].edge));
    point->SetAttribute("Distance", distance);
    point->SetAttribute("FromEnd", ends[s].fromEnd ? 1 : 0);
    setback->SetAttribute("Edge", QARBaseUnknown_var(ends[s].edge));
    setback->SetAttribute("Distance", distance);
    setback->SetAttribute("Point", QARBaseUnknown_var(point.get()));
    setback->SetAttribute("PointOnEdge", QARBaseUnknown_var(point.get()));
    setbacks.push_back(QARBaseUnknown_var(setback.get()));
  }
  blend->SetAttribute("SetBacks", setbacks);
  blends.push_back(QARBaseUnknown_var(blend.get()));
  fillet.SetAttribute("Blends", blends);
}

}  // namespace

// A setback is a distance along an edge, a variable fillet's value at a point a radius: their
// parameters refuse a negative value, so an editor showing one cannot leave the fillet with a
// length it would not take.
QARBaseUnknown_var QARNonNegativeLength(const char* name, double value) {
  const QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter(name, QARParmLength, value));
  const QARIParmManipulator_var range = QARIParmManipulator_var::Adopt(new QARParmManipulator);
  range->SetRange(0.0, QARParmLimitIncluded, 0.0, QARParmNoLimit);
  parameter->SetManipulator(range.get());
  return QARBaseUnknown_var(parameter.get());
}

HRESULT QARComputeFilletBlends(QARSpecObject& fillet, double value) {
  if (!std::isfinite(value) || value < 0.0) return E_INVALIDARG;
  if (QARIQvoParm_var parameter{fillet.GetObject("SetbackParameter")})
    parameter->Valuate(value);
  else
    fillet.SetAttribute("SetbackParameter", QARNonNegativeLength("SetbackParameter", value));
  for (const auto& [vertex, ends] : VerticesOf(fillet))
    if (ends.size() >= 3 && !HasBlendAt(fillet, vertex->GetPoint())) MakeBlend(fillet, vertex->GetPoint(), ends, value);
  return S_OK;
}
