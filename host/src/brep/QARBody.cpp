// B-rep bodies and their cells: building, adjacency, tangency propagation and the closed-wire
// test. The body holds its cells; the links between cells are plain pointers, cut when the body
// goes so that a cell held elsewhere never points at a dead one.
#include <algorithm>
#include <cstring>
#include <map>
#include <type_traits>

#include "qar/brep.h"

// Builds a body from the bottom up: vertices, then edges on them, then faces on the edges. Adding
// an edge or a face also enters it in the lists of the cells that bound it, and smoothness,
// adjacency, propagation and the closed-wire test rely on those lists. A cell added without these
// entries would be missed by such queries. Cell pointers handed out are borrowed, since the body's
// handles hold the references.
QAR_IMPLEMENT_CLASS(QARCell, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVertex, QARCell, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAREdge, QARCell, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARFace, QARCell, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARBody, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QAREdge::QAREdge(QARBody* body, std::string label, QARCurve* curve, QARVertex* start, QARVertex* end)
    : QARCell(body, std::move(label)), curve_(QARHandle<QARCurve>::Adopt(curve)), start_(start), end_(end) {}

QARMathPoint QAREdge::GetPoint() const {
  double low = 0.0, high = 0.0;
  curve_->GetLimits(low, high);
  return curve_->EvalPoint((low + high) / 2.0);
}

// Compares the two faces' normals at one point, the middle of the edge's parameter range. A free
// edge, or one shared by three faces, is not smooth. The sign test refuses normals that are
// parallel but opposed, as where a face folds back under its neighbour.
bool QAREdge::IsSmooth() const {
  if (faces_.size() != 2) return false;
  const QARMathPoint at = GetPoint();
  const QARMathVector n1 = faces_[0]->GetNormal(at), n2 = faces_[1]->GetNormal(at);
  return n1.IsParallel(n2) && n1 * n2 > 0.0;
}

QARFace::QARFace(QARBody* body, std::string label, QARSurface* surface, std::vector<QAREdge*> edges)
    : QARCell(body, std::move(label)), surface_(QARHandle<QARSurface>::Adopt(surface)), edges_(std::move(edges)) {}

QARMathPoint QARFace::GetPoint() const {
  // The mean of the boundary's vertices, or of the edges' middles when they have none (a cap
  // bounded by a circle gives the circle's points' mean: its centre).
  double x = 0.0, y = 0.0, z = 0.0;
  int n = 0;
  auto add = [&](const QARMathPoint& p) {
    x += p.GetX();
    y += p.GetY();
    z += p.GetZ();
    ++n;
  };
  // Only the start vertex is added, so in a loop whose edges run head to tail each corner counts
  // once.
  for (const QAREdge* edge : edges_) {
    if (edge->GetStartVertex()) {
      add(edge->GetStartVertex()->GetPoint());
      continue;
    }
    double low = 0.0, high = 0.0;
    edge->GetCurve()->GetLimits(low, high);
    // Stops at three quarters of the range: on a closed curve the end is the start again, and
    // counting that point twice would pull the mean off the centre.
    for (int i = 0; i < 4; ++i) add(edge->GetCurve()->EvalPoint(low + (high - low) * i / 4.0));
  }
  if (n) return QARMathPoint(x / n, y / n, z / n);
  // An unbounded plane (a datum plane's face) stands at its plane's origin.
  if (auto* plane = dynamic_cast<const QARPlane*>(surface_.get())) return plane->GetMathPlane().GetOrigin();
  return QARMathPoint();
}

std::vector<QARFace*> QARFace::GetAdjacentFaces() const {
  std::vector<QARFace*> adjacent;
  for (const QAREdge* edge : edges_)
    for (QARFace* face : edge->GetFaces())
      if (face != this && std::find(adjacent.begin(), adjacent.end(), face) == adjacent.end()) adjacent.push_back(face);
  return adjacent;
}

// Curves and surfaces stay with their cells, so an edge that outlives the body still gives its
// point, while a planar face, left without edges, falls back to its plane's origin in GetPoint.
QARBody::~QARBody() {
  for (auto& v : vertices_) {
    v->body_ = nullptr;
    v->edges_.clear();
  }
  for (auto& e : edges_) {
    e->body_ = nullptr;
    e->start_ = e->end_ = nullptr;
    e->faces_.clear();
  }
  for (auto& f : faces_) {
    f->body_ = nullptr;
    f->edges_.clear();
  }
}

QARVertex* QARBody::AddVertex(const QARMathPoint& point, const char* label) {
  vertices_.push_back(QARHandle<QARVertex>::Adopt(new QARVertex(this, label ? label : "", point)));
  return vertices_.back().get();
}

QAREdge* QARBody::AddLine(QARVertex* start, QARVertex* end, const char* label) {
  if (!Contains(start) || !Contains(end) || start == end) return nullptr;
  auto* edge = new QAREdge(this, label ? label : "", new QARLine(start->GetPoint(), end->GetPoint()), start, end);
  edges_.push_back(QARHandle<QAREdge>::Adopt(edge));
  start->edges_.push_back(edge);
  end->edges_.push_back(edge);
  return edge;
}

QAREdge* QARBody::AddCircle(const QARMathPoint& center, const QARMathDirection& axis, double radius,
                            const char* label) {
  auto* edge = new QAREdge(this, label ? label : "", new QARCircle(center, axis, radius), nullptr, nullptr);
  edges_.push_back(QARHandle<QAREdge>::Adopt(edge));
  return edge;
}

// Takes over the caller's reference to surface even when it refuses the edges, so the caller must
// not release it afterwards. The edges are checked before the face is built, so a refusal leaves
// the body unchanged.
QARFace* QARBody::AddFace(QARSurface* surface, std::vector<QAREdge*> edges, const char* label) {
  if (!surface) return nullptr;
  for (const QAREdge* edge : edges)
    if (!Contains(edge)) {
      surface->Release();
      return nullptr;
    }
  auto* face = new QARFace(this, label ? label : "", surface, edges);
  faces_.push_back(QARHandle<QARFace>::Adopt(face));
  for (QAREdge* edge : edges) edge->faces_.push_back(face);
  return face;
}

void QARBody::GetCells(int dimension, QARListPtrQARCell& cells) const {
  auto append = [&cells](const auto& list) {
    for (const auto& cell : list) cells.Append(cell.get());
  };
  if (dimension == 0) append(vertices_);
  if (dimension == 1) append(edges_);
  if (dimension == 2) append(faces_);
}

// Where labels repeat, a face wins over an edge and an edge over a vertex; within one kind the
// first added wins.
QARCell* QARBody::FindCell(const char* label) const {
  if (!label) return nullptr;
  auto match = [label](const auto& list) -> QARCell* {
    for (const auto& cell : list)
      if (cell->GetLabel() == label) return cell.get();
    return nullptr;
  };
  if (QARCell* c = match(faces_)) return c;
  if (QARCell* c = match(edges_)) return c;
  return match(vertices_);
}

void QARBody::GetBoundingBox(QARMathPoint& low, QARMathPoint& high) const {
  bool first = true;
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  auto add = [&](const QARMathPoint& p) {
    const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
    for (int i = 0; i < 3; ++i) {
      // The first point replaces the zeros; otherwise a body spanning 5 to 8 in x would get a low
      // of 0.
      lo[i] = first ? c[i] : std::min(lo[i], c[i]);
      hi[i] = first ? c[i] : std::max(hi[i], c[i]);
    }
    first = false;
  };
  for (const auto& v : vertices_) add(v->GetPoint());
  for (const auto& e : edges_) {
    double t0 = 0.0, t1 = 0.0;
    e->GetCurve()->GetLimits(t0, t1);
    for (int i = 0; i <= 8; ++i) add(e->GetCurve()->EvalPoint(t0 + (t1 - t0) * i / 8.0));
  }
  low = {lo[0], lo[1], lo[2]};
  high = {hi[0], hi[1], hi[2]};
}

QARMathPoint QARBody::GetBoundingBoxCentre() const {
  QARMathPoint low, high;
  GetBoundingBox(low, high);
  return QARMathPoint((low.GetX() + high.GetX()) * 0.5, (low.GetY() + high.GetY()) * 0.5,
                      (low.GetZ() + high.GetZ()) * 0.5);
}

void QARBody::GetPropagation(const QARListPtrQARFace& seeds, QARListPtrQARFace& faces) const {
  // Clearing comes first, so seeds and faces must be two different lists.
  faces.RemoveAll();
  for (int i = 1; i <= seeds.Size(); ++i)
    if (Contains(seeds[i]) && !faces.Locate(seeds[i])) faces.Append(seeds[i]);
  // The result list is also the queue: its size is read again on each pass, so faces appended here
  // are visited in turn, and the Locate test ends the walk by keeping repeats out. With A smooth
  // to B and B smooth to C, seed A appends B on pass 1 and C on pass 2.
  for (int i = 1; i <= faces.Size(); ++i)
    for (const QAREdge* edge : faces[i]->GetEdges())
      if (edge->IsSmooth())
        for (QARFace* next : edge->GetFaces())
          if (!faces.Locate(next)) faces.Append(next);
}

// A triangle passes with two edges at each of its three vertices; without one edge, two vertices
// have a single edge and it fails. A lone circle passes too, having no vertices to check.
bool QARBody::IsAClosedWire() const {
  if (edges_.empty() || !faces_.empty()) return false;
  return std::all_of(vertices_.begin(), vertices_.end(), [](const auto& v) { return v->GetEdges().size() == 2; });
}

std::vector<QARHandle<QARDomain>> QARBody::GetDomains() const { return QARDomain::FindDomains(*this); }

QARBody* QARBody::Copy(const QARDomain* only) const {
  auto* copy = new QARBody;
  copy->AddCopyOf(*this, only);
  return copy;
}

// Copies in the order vertices, edges, faces, because counterpart looks up bounds already copied
// and throws on a missing one. So only must hold the bounds of each cell it holds, as the domains
// from FindDomains do. The source must be another body, since its lists are walked while this
// one's grow.
void QARBody::AddCopyOf(const QARBody& from, const QARDomain* only) {
  auto kept = [only](const QARCell* cell) { return !only || only->Contains(cell); };
  std::map<const QARCell*, QARCell*> copied;
  auto counterpart = [&copied](const auto* cell) {
    return static_cast<std::remove_cvref_t<decltype(*cell)>*>(cell ? copied.at(cell) : nullptr);
  };
  for (const auto& v : from.vertices_)
    if (kept(v.get())) copied[v.get()] = AddVertex(v->GetPoint(), v->GetLabel().c_str());
  for (const auto& e : from.edges_) {
    if (!kept(e.get())) continue;
    // The copy shares the curve instead of cloning it; the edge's constructor adopts a reference,
    // so one is added for it first.
    e->GetCurve()->AddRef();
    auto* edge = new QAREdge(this, e->GetLabel(), e->GetCurve(), counterpart(e->GetStartVertex()),
                             counterpart(e->GetEndVertex()));
    edges_.push_back(QARHandle<QAREdge>::Adopt(edge));
    for (QARVertex* v : {edge->start_, edge->end_})
      if (v) v->edges_.push_back(edge);
    copied[e.get()] = edge;
  }
  for (const auto& f : from.faces_) {
    if (!kept(f.get())) continue;
    std::vector<QAREdge*> edges;
    for (const QAREdge* e : f->GetEdges()) edges.push_back(counterpart(e));
    f->GetSurface()->AddRef();
    copied[f.get()] = AddFace(f->GetSurface(), edges, f->GetLabel().c_str());
  }
}
