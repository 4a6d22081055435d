// The topology services of fillets over intersection edges and faces, read from the cells the
// features designate.
#include <algorithm>
#include <vector>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

namespace {

// Never returns, so callers go on without a check of their own after a failed test.
[[noreturn]] void Lost(const char* key) {
  (new QARMfErrInternalError(0, key, "QARMfErrors"))->Throw(__FILE__, __LINE__);
}

// The result is never null: a null object and one of another type both end in the throw.
QARSpecObject* IntersectionEdgeOf(const QARISpecObject_var& object) {
  QARSpecObject* edge = QARSpecObject::From(object.get());
  if (!edge || !edge->IsSubTypeOf("MfIntersectionEdge")) Lost("IntersectionEdgeLost");
  return edge;
}

// Keeps the order of designation and any repeats, which GetIntersectionEdgesOriented passes on to
// its caller. A feature that gives no boundary elements yields an empty list.
std::vector<QARCell*> DesignatedCellsOfFeature(QARSpecObject* feature) {
  std::vector<QARCell*> cells;
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{feature}) brep->GetBRepElements(accesses);
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}; access && access->GetCell()) cells.push_back(access->GetCell());
  return cells;
}

// Appends to what edges already holds and looks there for duplicates, so an edge shared by two
// faces, or by two surfaces passed in turn, is listed once. A null surface or a failed GetFaces
// adds nothing and stops nothing.
void AddSharpEdgesOf(QARIRSur* surface, std::vector<QARCell*>& edges) {
  QARListPtrQARFace faces;
  if (!surface || FAILED(surface->GetFaces(faces))) return;
  for (int i = 1; i <= faces.Size(); ++i) {
    for (QAREdge* edge : faces[i]->GetEdges())
      if (QARIsBrepSharp(edge) && std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
    // The list holds plain pointers, so the reference to the face is given back by hand once its
    // edges have been read.
    faces[i]->Release();
  }
}

// The walk starts at the feature itself, so a tool lies in itself, and goes up through the
// fathers, so nesting at any depth counts. A null tool contains nothing.
bool LiesIn(const QARSpecObject* feature, const QARSpecObject* tool) {
  for (const QARSpecObject* at = feature; at; at = at->GetFatherObject())
    if (at == tool) return true;
  return false;
}

// Whether one of the cells the object designates is anything but a straight edge; an object that
// designates none is not found wanting.
bool DesignatesOtherThanStraightEdges(QARSpecObject* object) {
  const std::vector<QARCell*> cells = DesignatedCellsOfFeature(object);
  return std::any_of(cells.begin(), cells.end(), [](QARCell* cell) {
    // A face or a vertex fails this cast and so counts as other than a straight edge, just as an
    // edge on a curved line does.
    const auto* edge = dynamic_cast<const QAREdge*>(cell);
    return !edge || !dynamic_cast<const QARLine*>(edge->GetCurve());
  });
}

int& failingOrientations() {
  static int count = 0;
  return count;
}
// Without this hook, failures asked for but not yet spent would carry over into the next session.
const bool orientationsResetHooked = (QARAddSessionResetHook([] { failingOrientations() = 0; }), true);

}  // namespace

// Sets the count rather than adding to it. After a call with 2, the next two calls of
// GetIntersectionEdgesOriented throw and the third reads the cells again.
void QARFailNextIntersectionEdgeOrientations(int count) { failingOrientations() = count; }

// Finding misplaced or curved objects is no failure: the answer is still S_OK, and the caller must
// look at the two lists. They are appended to, not cleared first.
HRESULT CheckSameBodyAndLinearity(const QARISpecObject_var& fillet, QARListValQARISpecObject_var& offBody,
                                  QARListValQARISpecObject_var& notLinear) {
  QARSpecObject* spec = QARSpecObject::From(fillet.get());
  QARIEdgeFillet_var edge(fillet.get());
  if (!spec || !edge) return E_FAIL;
  const QARSpecObject* body = spec->GetFatherObject();
  const QARListValQARISpecObject_var objects = edge->GetEdges();
  for (int i = 1; i <= objects.Size(); ++i) {
    QARSpecObject* object = QARSpecObject::From(objects[i].get());
    if (!object) continue;
    // An object without a support is taken as lying where the fillet does.
    const auto* support = QARSpecObject::From(object->GetObject("Support"));
    // An object goes into one list at most: one whose support lies outside the body is not tested
    // for straightness as well.
    if (support && !LiesIn(support, body))
      offBody.Append(QARISpecObject_var(object));
    else if (DesignatesOtherThanStraightEdges(object))
      notLinear.Append(QARISpecObject_var(object));
  }
  return S_OK;
}

HRESULT GetIntersectionEdgesOriented(const QARISpecObject_var& intersectionEdge, QARListPtrQARCell& cells) {
  // The count is spent before the argument is looked at, so a forced failure comes even for a
  // valid intersection edge.
  if (failingOrientations() > 0) {
    --failingOrientations();
    Lost("IntersectionEdgeLost");
  }
  bool any = false;
  for (QARCell* cell : DesignatedCellsOfFeature(IntersectionEdgeOf(intersectionEdge))) {
    if (cell->GetDimension() != 1) continue;
    cells.Append(cell);
    // cells may arrive with entries from the caller, so its size could not tell whether this
    // feature gave an edge.
    any = true;
  }
  if (!any) Lost("IntersectionEdgeLost");
  return S_OK;
}

// Builds a separate MfREdge with the same name, support and cells, leaving the intersection edge
// unchanged. The cells are taken whatever their dimension, unlike in GetIntersectionEdgesOriented.
QARISpecObject_var GetIntersectionEdgeInit(const QARISpecObject_var& intersectionEdge) {
  QARSpecObject* edge = IntersectionEdgeOf(intersectionEdge);
  const std::vector<QARCell*> cells = DesignatedCellsOfFeature(edge);
  if (cells.empty()) Lost("IntersectionEdgeLost");
  QARSpecObject_var initial = QARSpecObject_var::Adopt(QARSpecObject::Create("MfREdge", edge->GetName().str().c_str()));
  if (QARBaseUnknown* support = edge->GetObject("Support"))
    initial->SetAttribute("Support", QARBaseUnknown_var(support));
  QARSpecObjectList designated;
  for (QARCell* cell : cells) designated.push_back(QARBaseUnknown_var(cell));
  initial->SetAttribute("Cells", designated);
  return QARISpecObject_var(initial.get());
}

HRESULT IsIntersectionSameResult(const QARISpecObject_var& first, const QARISpecObject_var& second) {
  auto edgeCells = [](const QARISpecObject_var& edge) {
    QARListPtrQARCell cells;
    // The result needs no test, since a lost edge leaves by the throw and not by a return code.
    GetIntersectionEdgesOriented(edge, cells);
    std::vector<QARCell*> sorted;
    for (int i = 1; i <= cells.Size(); ++i) sorted.push_back(cells[i]);
    // Sorting by address and dropping repeats makes this a comparison of sets: {e2, e1, e2} equals
    // {e1, e2}. The order has no other meaning.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
  };
  // S_FALSE also passes SUCCEEDED, so a caller has to compare with S_OK to learn that the results
  // are the same.
  return edgeCells(first) == edgeCells(second) ? S_OK : S_FALSE;
}

HRESULT GetLimitCells(QARTopData* data, QARBaseUnknown*, const QARIRSur_var& face, const QARListPtrQARIRSur& others,
                      const QARISpecObject_var&, int, int, QARBaseUnknown*, QARListPtrQARCell& cells) {
  if (!face || !data) Lost("LimitCellsLost");
  std::vector<QARCell*> edges;
  AddSharpEdgesOf(face.get(), edges);
  // The same vector goes through each call, so the edges of face come first and one it shares with
  // another surface is not repeated.
  for (int i = 1; i <= others.Size(); ++i) AddSharpEdgesOf(others[i], edges);
  for (QARCell* edge : edges) {
    cells.Append(edge);
    // The journal is optional; without one the edges are still returned in cells.
    if (data->GetJournal()) data->GetJournal()->Report(edge);
  }
  return S_OK;
}
