// The place of a chamfer's direction arrow on a chamfered edge.
#include "chamfer/ChamferArrowPlacement.h"

#include <cmath>
#include <memory>

#include "qar/errors.h"

namespace {

// The first edge cell a featurized element designates, or null.
const QAREdge* FirstEdgeOf(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var cells;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    const QARIBRepAccess_var access(cells[i].get());
    // Cells that are not edges are passed over, as are those without access, so a face listed
    // before an edge does not end the search.
    if (const auto* edge = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr) return edge;
  }
  return nullptr;
}

}  // namespace

void PlaceChamferArrow(const QAREdge& edge, const QARFace* face, QARMathPoint& position, QARMathDirection& direction) {
  const QARMathPoint towards = face ? face->GetPoint() : QARMathPoint();
  QARMathPoint nearest;
  try {
    const std::unique_ptr<QARDistanceMinPtCrv> distance(QARCreateDistanceMin(towards, edge.GetCurve(), 0));
    distance->Run();
    nearest = distance->GetPointOnCurve();
  } catch (QARError* error) {
    // The error is consumed here and the arrow is still placed, from the edge's own point.
    error->Flush();
    nearest = edge.GetPoint();
  }
  const QARMathVector along = towards - nearest;
  const double square = along * along;
  // Only a length other than 0 and 1 needs scaling. For along = (0, 0, 2) the square is 4 and the
  // factor 0.5, giving (0, 0, 1). A zero vector would divide by zero, so it takes the default
  // direction.
  if (square == 1.0)
    direction = QARMathDirection(along);
  else if (square == 0.0)
    direction = ChamferArrowDefaultDirection();
  else
    direction = QARMathDirection((1.0 / std::sqrt(square)) * along);
  // The arrow stands at the edge's own point, which need not be the nearest point its direction
  // was computed from.
  position = edge.GetPoint();
}

bool PlaceChamferArrowOnElement(const QARIChamfer_var& chamfer, const QARISpecObject_var& element, int orientation,
                                QARMathPoint& position, QARMathDirection& direction) {
  const QAREdge* edge = FirstEdgeOf(element);
  if (!edge) return false;
  const std::vector<QARFace*> faces = GetFaces(chamfer, element, orientation != 0 ? 2 : 1);
  PlaceChamferArrow(*edge, faces.empty() ? nullptr : faces.front(), position, direction);
  return true;
}
