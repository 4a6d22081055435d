// Counting a profile's contours by walking the edges of its sketches' wires.
#include "framework/sketchbased/ProfileContours.h"

#include <vector>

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
  ProfileContours summary;
  if (!profile) return summary;
  for (int i = 1; i <= profile->GetElementCount(); ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    QARSpecObject* spec = element ? QARSpecObject::From(element.get()) : nullptr;
    auto* wire = spec && QARISketch_var(element) ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
    if (wire) {
      AddSketchContours(wire, summary);
    } else if (element && summary.count++ == 0) {
      summary.firstClosed = true;
    }
  }
  return summary;
}
