// The domains of a body: its cells grouped into the pieces that hold together, each with the
// dimension of what it is (a point, a wire, a surface or a closed volume).
#include <algorithm>
#include <map>

#include "qar/brep.h"

QAR_IMPLEMENT_CLASS(QARDomain, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The pieces as a union-find over the body's cells.
class Pieces {
 public:
  explicit Pieces(const QARBody& body) {
    for (const auto& f : body.GetFaces()) Add(f.get());
    for (const auto& e : body.GetEdges()) Add(e.get());
    for (const auto& v : body.GetVertices()) Add(v.get());
    for (const auto& f : body.GetFaces())
      for (const QAREdge* e : f->GetEdges()) Join(f.get(), e);
    for (const auto& e : body.GetEdges())
      for (const QARVertex* v : {e->GetStartVertex(), e->GetEndVertex()})
        if (v) Join(e.get(), v);
  }
  const std::vector<QARCell*>& Cells() const { return cells_; }
  size_t Root(const QARCell* cell) {
    size_t i = index_.at(cell);
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }

 private:
  void Add(QARCell* cell) {
    index_[cell] = cells_.size();
    parent_.push_back(cells_.size());
    cells_.push_back(cell);
  }
  // The earlier cell stays the root, so that a piece is known by its first cell.
  void Join(const QARCell* a, const QARCell* b) {
    const size_t ra = Root(a), rb = Root(b);
    parent_[std::max(ra, rb)] = std::min(ra, rb);
  }
  std::vector<QARCell*> cells_;  // faces, then edges, then vertices
  std::vector<size_t> parent_;
  std::map<const QARCell*, size_t> index_;
};

int DimensionOf(const std::vector<QARCell*>& cells) {
  int faces = 0;
  bool closed = true, hasEdge = false, hasFaceEdge = false;
  for (const QARCell* cell : cells) {
    if (const auto* face = dynamic_cast<const QARFace*>(cell)) {
      ++faces;
      hasFaceEdge = hasFaceEdge || !face->GetEdges().empty();
    } else if (const auto* edge = dynamic_cast<const QAREdge*>(cell)) {
      hasEdge = true;
      closed = closed && edge->GetFaces().size() == 2;
    }
  }
  if (faces > 0) return closed && hasFaceEdge ? 3 : 2;
  return hasEdge ? 1 : 0;
}

}  // namespace

bool QARDomain::Contains(const QARCell* cell) const {
  return std::find(cells_.begin(), cells_.end(), cell) != cells_.end();
}

std::vector<QARHandle<QARDomain>> QARDomain::FindDomains(const QARBody& body) {
  Pieces pieces(body);
  std::map<size_t, std::vector<QARCell*>> byRoot;  // roots follow the cells' order
  for (QARCell* cell : pieces.Cells()) byRoot[pieces.Root(cell)].push_back(cell);
  std::vector<QARHandle<QARDomain>> domains;
  for (auto& [root, cells] : byRoot) {
    const int dimension = DimensionOf(cells);
    domains.push_back(QARHandle<QARDomain>::Adopt(new QARDomain(std::move(cells), dimension)));
  }
  return domains;
}
