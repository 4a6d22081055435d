// The contours of a profile body: its wires, each walked edge after edge from one end (or from its
// first edge when it closes on itself), every edge with the way the walk runs along it.
#include <set>

#include "qar/brep.h"

namespace {

struct Contour {
  std::vector<QAREdge*> edges;
  std::vector<int> orientations;
};

// The edges of a wire bounded by vertex, other than those already walked.
QAREdge* NextEdge(const QARVertex* vertex, const std::set<const QAREdge*>& walked) {
  if (!vertex) return nullptr;
  for (QAREdge* edge : vertex->GetEdges())
    if (edge->GetFaces().empty() && !walked.count(edge)) return edge;
  return nullptr;
}

// An end of the open wire that holds first, else first's own start: where the walk begins.
const QARVertex* WalkStart(QAREdge* first) {
  std::set<const QAREdge*> seen{first};
  std::vector<std::pair<QAREdge*, const QARVertex*>> pending{{first, first->GetStartVertex()}};
  while (!pending.empty()) {
    auto [edge, vertex] = pending.back();
    pending.pop_back();
    if (!vertex) continue;
    bool ends = true;
    for (QAREdge* other : vertex->GetEdges()) {
      if (other == edge || !other->GetFaces().empty()) continue;
      ends = false;
      if (!seen.insert(other).second) continue;
      pending.emplace_back(other, other->GetStartVertex() == vertex ? other->GetEndVertex() : other->GetStartVertex());
    }
    if (ends) return vertex;
  }
  return first->GetStartVertex();
}

std::vector<Contour> WalkContours(const QARBody& profile) {
  std::vector<Contour> contours;
  std::set<const QAREdge*> walked;
  for (const auto& seed : profile.GetEdges()) {
    if (!seed->GetFaces().empty() || walked.count(seed.get())) continue;
    Contour contour;
    const QARVertex* at = WalkStart(seed.get());
    QAREdge* edge = at ? NextEdge(at, walked) : seed.get();
    while (edge) {
      walked.insert(edge);
      const bool along = !at || edge->GetStartVertex() == at;
      contour.edges.push_back(edge);
      contour.orientations.push_back(along ? 1 : -1);
      at = along ? edge->GetEndVertex() : edge->GetStartVertex();
      edge = NextEdge(at, walked);
    }
    contours.push_back(std::move(contour));
  }
  return contours;
}

}  // namespace

int QARProfileContours::GetContourCount(const QARBody& profile) {
  return static_cast<int>(WalkContours(profile).size());
}

HRESULT QARProfileContours::GetContourEdges(const QARBody& profile, int contour, std::vector<QAREdge*>& edges,
                                            std::vector<int>& orientations) {
  const std::vector<Contour> contours = WalkContours(profile);
  if (contour < 1 || contour > static_cast<int>(contours.size())) return E_FAIL;
  const Contour& found = contours[static_cast<size_t>(contour - 1)];
  edges.insert(edges.end(), found.edges.begin(), found.edges.end());
  orientations.insert(orientations.end(), found.orientations.begin(), found.orientations.end());
  return S_OK;
}
