// Counting a profile's contours by walking the edges of its sketches' wires.
#include "framework/sketchbased/ProfileContours.h"

#include <algorithm>
#include <vector>

#include "framework/sketchbased/ProfileGeometry.h"
#include "qar/brep.h"

namespace {

// Each edge of the wire is found among the others by its address, in a sorted copy of them, so that
// a wire of many edges is walked in n log n; the walk's lists are made once for the whole wire.
void AddSketchContours(QARBody* wire, ProfileContours& summary) {
  const auto& edges = wire->GetEdges();
  std::vector<QAREdge*> sorted;
  sorted.reserve(edges.size());
  for (const auto& edge : edges) sorted.push_back(edge.get());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<char> seen(sorted.size(), 0);
  auto firstSight = [&](QAREdge* edge) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), edge);
    if (it == sorted.end() || *it != edge) return false;
    char& mark = seen[static_cast<size_t>(it - sorted.begin())];
    if (mark) return false;
    mark = 1;
    return true;
  };
  std::vector<QAREdge*> pending;
  pending.reserve(sorted.size());
  for (const auto& seed : edges) {
    if (!firstSight(seed.get())) continue;
    bool closed = true;
    pending.push_back(seed.get());
    while (!pending.empty()) {
      QAREdge* edge = pending.back();
      pending.pop_back();
      for (QARVertex* vertex : {edge->GetStartVertex(), edge->GetEndVertex()}) {
        if (!vertex) continue;
        if (vertex->GetEdges().size() != 2) closed = false;
        for (QAREdge* next : vertex->GetEdges())
          if (firstSight(next)) pending.push_back(next);
      }
    }
    if (summary.count++ == 0) summary.firstClosed = closed;
  }
}

}  // namespace

ProfileContours ProfileContours::Of(const QARIPrtProfile_var& profile) {
  std::vector<QARISpecObject_var> elements;
  std::vector<QARBody*> wires;
  const int count = profile ? profile->GetElementCount() : 0;
  for (int i = 1; i <= count; ++i) {
    elements.push_back(profile->GetElement(i));
    wires.push_back(GetElementWire(elements.back()));
  }
  return Of(elements, wires);
}

ProfileContours ProfileContours::Of(const std::vector<QARISpecObject_var>& elements,
                                    const std::vector<QARBody*>& wires) {
  ProfileContours summary;
  for (size_t i = 0; i < elements.size() && i < wires.size(); ++i) {
    if (wires[i]) {
      AddSketchContours(wires[i], summary);
    } else if (elements[i] && summary.count++ == 0) {
      summary.firstClosed = true;
    }
  }
  return summary;
}
