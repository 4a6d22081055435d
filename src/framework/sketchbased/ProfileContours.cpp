// Counting a profile's contours by walking the edges of its sketches' wires.
#include "framework/sketchbased/ProfileContours.h"

#include <vector>

#include "framework/sketchbased/ProfileGeometry.h"
#include "qar/brep.h"

namespace {

void AddSketchContours(QARBody* wire, ProfileContours& summary) {
  const auto& edges = wire->GetEdges();
  std::vector<bool> seen(edges.size(), false);
  for (size_t seed = 0; seed < edges.size(); ++seed) {
    if (seen[seed]) continue;
    bool closed = true;
    std::vector<QAREdge*> pending{edges[seed].get()};
    seen[seed] = true;
    while (!pending.empty()) {
      QAREdge* edge = pending.back();
      pending.pop_back();
      for (QARVertex* vertex : {edge->GetStartVertex(), edge->GetEndVertex()}) {
        if (!vertex) continue;
        if (vertex->GetEdges().size() != 2) closed = false;
        for (QAREdge* next : vertex->GetEdges())
          for (size_t i = 0; i < edges.size(); ++i)
            if (!seen[i] && edges[i].get() == next) {
              seen[i] = true;
              pending.push_back(next);
            }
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
