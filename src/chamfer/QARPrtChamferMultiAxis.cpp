// The chamfer's multi-arrow handle: its arrows on the elements to chamfer and the clicks it reports.
#include "chamfer/QARPrtChamferMultiAxis.h"

#include "chamfer/ChamferArrowPlacement.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/errors.h"
#include "qar/settings.h"

namespace {

// The first cell a featurized element designates, or null.
const QARCell* FirstCellOf(const QARISpecObject_var& element) {
  QARListValQARBaseUnknown_var cells;
  if (const QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (const QARIBRepAccess_var access{cells[i].get()})
      if (const QARCell* cell = access->GetCell()) return cell;
  return nullptr;
}

}  // namespace

QARPrtChamferMultiAxis::QARPrtChamferMultiAxis(QARCommand* father) : QARAuiMultiInvertor(father, "ChamferAxis", 0) {
  Set3DVisuMode(0, 0);
  // The 2D mode is set in every case, the 3D display is switched off only when new_manip_3d is 0.
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
}

void QARPrtChamferMultiAxis::Initialize() { SetConfiguration(); }

void QARPrtChamferMultiAxis::SetConfiguration() {
  try {
    // The arrows are hidden while they are recomputed, and stay hidden without a chamfer, without
    // elements or while hidden_ is set.
    SetVisibility(0, 0);
    if (chamfer_) {
      QARListValQARISpecObject_var elements;
      std::vector<int> orientations;
      chamfer_->GetElementsAndOrientations(elements, orientations);
      SetNbPoints(elements.Size());
      for (int i = 1; i <= elements.Size(); ++i) {
        // Each arrow first gets the default place, so one whose element gives neither a usable
        // edge nor a face does not keep a place from an earlier computation. The list counts from
        // 1, while the orientations and arrow indices count from 0: element 1 goes with
        // orientations[0] and arrow 0.
        Place(i - 1, ChamferArrowDefaultPosition(), ChamferArrowDefaultDirection());
        const QARCell* cell = FirstCellOf(elements[i]);
        if (dynamic_cast<const QAREdge*>(cell))
          SetArrowOnEdge(elements[i], orientations[i - 1], i - 1);
        else if (const auto* face = dynamic_cast<const QARFace*>(cell))
          SetArrowOnFace(*face, orientations[i - 1], i - 1);
      }
      if (GetNbPoints() > 0 && hidden_ == 0) SetVisibility(1, 0);
    }
  } catch (QARError*) {
    // A failure partway would leave some arrows computed and others not, so all are removed and
    // the display refreshed before the same error goes on to the caller.
    SetNbPoints(0);
    RefreshRep();
    throw;
  }
  RefreshRep();
}

void QARPrtChamferMultiAxis::SetArrowOnEdge(const QARISpecObject_var& edge, int orientation, int index) {
  if (!chamfer_) return;
  // Starts from the arrow's current place; when the element designates no edge, Place is not
  // called and that place stays.
  QARMathPoint position = GetSubPosition(index + 1);
  QARMathDirection direction = GetSubDirection(index + 1);
  if (PlaceChamferArrowOnElement(chamfer_, edge, orientation, position, direction)) Place(index, position, direction);
}

void QARPrtChamferMultiAxis::SetArrowOnFace(const QARFace& face, int orientation, int index) {
  const QAREdge* candidate = nullptr;
  // The loop does not stop at the first match, so the last sharp edge wins.
  for (const QAREdge* edge : face.GetEdges())
    if (SearchForSharpness(edge, face.GetBody())) candidate = edge;
  // The orientation chooses between the edge's first two faces, so an edge with fewer cannot be
  // used and the arrow keeps its default place.
  if (!candidate || candidate->GetFaces().size() < 2) return;
  QARMathPoint position;
  QARMathDirection direction;
  PlaceChamferArrow(*candidate, candidate->GetFaces()[orientation != 0 ? 1 : 0], position, direction);
  Place(index, position, direction);
}

void QARPrtChamferMultiAxis::Place(int index, const QARMathPoint& position, const QARMathDirection& direction) {
  // The index counts from 0 here and from 1 in the base class: arrow 0 is sub-position 1.
  SetSubPosition(index + 1, position);
  SetSubDirection(index + 1, direction);
}

void QARPrtChamferMultiAxis::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtAxisRevNotification);
}

void QARPrtChamferMultiAxis::PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) {
  // The definition command is told before the base class handles the press.
  SendAndDelete(new QARPrtAxisRevNotification);
  QARAuiMultiInvertor::PressMultiInvertorCB(cmd, notification, data);
}
