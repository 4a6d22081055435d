// The automatic draft definition command: the main pulling direction picked and reversed, its
// arrow, and the colours of the selected elements.
#include <optional>

#include "autodraft/QARPrtAutoDraftInvertor.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtAutoDraftPanelVidWidget.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "fillet/services/PropagatedFaceColours.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"

namespace {

QARPlane* PlaneOf(QARBaseUnknown* element) {
  auto* face = dynamic_cast<QARFace*>(CellOf(element));
  return face ? dynamic_cast<QARPlane*>(face->GetSurface()) : nullptr;
}

QARLine* LineOf(QARBaseUnknown* element) {
  auto* edge = dynamic_cast<QAREdge*>(CellOf(element));
  return edge ? dynamic_cast<QARLine*>(edge->GetCurve()) : nullptr;
}

// The plane an element of the pulling direction stands for: the element itself, else the last
// planar cell of a plane feature's geometry, else the picked planar face.
std::optional<QARMathPlane> PlaneOfElement(QARBaseUnknown* element, QARBaseUnknown* picked) {
  if (QARHandle<QARPlane> plane{element}) return plane->GetMathPlane();
  QARListValQARBaseUnknown_var cells;
  if (QARIMfPlane_var(element))
    if (QARIMfGeometryAccess_var geometry{element}) geometry->GetCellsFromKey("", 3, cells);
  for (int i = cells.Size(); i >= 1; --i)
    if (QARPlane* plane = PlaneOf(cells[i].get())) return plane->GetMathPlane();
  if (QARPlane* plane = PlaneOf(picked)) return plane->GetMathPlane();
  return std::nullopt;
}

}  // namespace

bool QARPrtModifyAutoDraftCommand::PullingDirectionFilter(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* candidate = pick ? pick->GetElementValue() : nullptr;
  if (QARIRSur_var(candidate)) return PlaneOf(candidate) != nullptr;
  if (QARIREdge_var(candidate)) return LineOf(candidate) != nullptr;
  return true;
}

// The direction of a plane is the one the draft computes for it, or the plane's normal when the
// draft cannot; a line gives the draft's computation only.
bool QARPrtModifyAutoDraftCommand::PullingDirectionOf(QARBaseUnknown* element, QARBaseUnknown* picked) {
  double x = 0.0, y = 0.0, z = 0.0;
  const bool computed = SUCCEEDED(feature_->ComputePullingDirection(element, x, y, z));
  if (computed) pullingDirection_ = QARMathVector(x, y, z);
  const std::optional<QARMathPlane> plane = PlaneOfElement(element, picked);
  if (plane && !computed) pullingDirection_ = QARMathVector(plane->GetNormal());
  return computed || plane.has_value();
}

// An element that gives no direction clears the draft's main pulling direction and what both
// panels show of it, and says why; the field waits for another pick.
bool QARPrtModifyAutoDraftCommand::SelectPullingDirectionAction(void*) {
  QARPathElement* path = pullingDirectionBiDim_->GetValue();
  QARBaseUnknown* value = pullingDirectionBiDim_->GetElementValue();
  EmptySO();
  QARISpecObject_var element(value);
  const bool picked = PlaneOf(value) || LineOf(value);
  if (picked)
    if (QARIFeaturize_var featurize{value}) element = featurize->Featurize();
  bool found = false;
  if (element && feature_ && PullingDirectionOf(element.get(), value)) {
    found = SUCCEEDED(feature_->SetMainPullingDirection(element));
    if (found) JournalElement(&QARIAutoDraftAuto::put_PullingDirection, element);
  }
  if (found) {
    int orientation = 1;
    feature_->GetOrientation(orientation);
    pullingDirection_ = orientation * pullingDirection_;
    // A plane places the arrow; a line only through the point its pick carried, else the arrow
    // stays where it stood.
    if (PlaneOfElement(element.get(), value))
      QARPrtHybridTopoServices::GetGenericOrigin(feature_, element.get(), arrowPosition_);
    DirectionFromLine(value, path);
    ShowArrow();
    if (panel_) panel_->SetPullDirSelection(element.get());
    RefreshPanel(MainPullDirField);
  } else if (feature_ && SUCCEEDED(feature_->SetMainPullingDirection(QARISpecObject_var()))) {
    JournalElement(&QARIAutoDraftAuto::put_PullingDirection, QARISpecObject_var());
    if (widget_) widget_->SetMainDirectionName(QARISpecObject_var());
    if (panel_) {
      panel_->SetPullDirSelection(nullptr);
      panel_->UpdateMoreFrame();
      panel_->UpdateOKSensitivity();
    }
    RefreshWidget(-1);
  }
  pullingDirectionBiDim_->InitializeAcquisition();
  if (!found) ManageError(new QARPrtDraftInputError(0x20002, "PrtDraftInp2", "QARPrtErrorMsg"));
  return true;
}

// The arrow stands at the picked point of a line when the pick carried one.
bool QARPrtModifyAutoDraftCommand::DirectionFromLine(QARBaseUnknown* element, QARPathElement* path) {
  if (!LineOf(element)) return false;
  if (auto intersection =
          QARBaseUnknown_var::Adopt(path ? path->SearchObject("QARGraphicElementIntersection") : nullptr))
    if (auto* point = dynamic_cast<QARGraphicElementIntersection*>(intersection.get()))
      arrowPosition_ = point->GetPoint();
  return true;
}

void QARPrtModifyAutoDraftCommand::ShowArrow() {
  if (!arrow_) return;
  arrow_->SetPosition(arrowPosition_);
  arrow_->SetDirection(QARMathDirection(pullingDirection_));
  arrow_->SetVisibility(1, 0);
  arrow_->RefreshRep();
}

// The arrow turns with the draft, once the draft took the new orientation.
bool QARPrtModifyAutoDraftCommand::ReversePullingDirAction(void*) {
  reverseAgent_->InitializeAcquisition();
  if (!feature_) return true;
  int orientation = 1;
  feature_->GetOrientation(orientation);
  if (SUCCEEDED(feature_->SetOrientation(-orientation))) {
    if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) journal->put_Orientation();
    double x = 0.0, y = 0.0, z = 0.0;
    if (SUCCEEDED(feature_->GetPullingDirectionVector(x, y, z))) pullingDirection_ = QARMathVector(x, y, z);
    ShowArrow();
  }
  if (panel_) panel_->UpdateOKSensitivity();
  RefreshWidget(-1);
  return true;
}

HRESULT QARPrtModifyAutoDraftCommand::HighlightField(int show, int field) {
  if (!feature_) return E_FAIL;
  QARListValQARISpecObject_var elements = FieldElements(field);
  QARListPtrQARBaseUnknown coloured;
  const int colour = field == FunctionalFacesField ? 255 : 0;
  ColorizeFace(show == 1 ? 1 : 0, colour, 0, colour, elements, coloured);
  if (elements.Size() == 0) EmptySO();
  Reinitialize(coloured);
  return S_OK;
}

HRESULT QARPrtModifyAutoDraftCommand::ShowPropagatedFaces(int show, int field) {
  const QARIShapeInOutAccess_var inOut(QARISpecObject_var(feature_).get());
  const QARBody_var body = inOut ? inOut->GetInputBody() : QARBody_var();
  if (!body) return S_OK;
  const QARListValQARISpecObject_var elements = FieldElements(field);
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARListValQARBaseUnknown_var faces = BRepCellsOf(elements[i]);
    if (faces.Size() == 0 || !QARIRSur_var(faces[1].get())) continue;
    QARListValQARBaseUnknown_var cells = PropagationFromFace(faces[1], body.get());
    RemoveCellsOfElements(cells, elements);
    // The parting element's propagation is reached but shown in no colour of its own.
    if (field != FunctionalFacesField) continue;
    static constexpr FaceColour kReached{200, 0, 120};
    for (int c = 1; c <= cells.Size(); ++c)
      if (QARIMmiTemporaryVisProperties_var temporary{DecodedFace(cells[c].get(), body.get())})
        SetTemporaryFaceColour(*temporary, show == 1 ? &kReached : nullptr);
  }
  return S_OK;
}

void QARPrtModifyAutoDraftCommand::ShowField(int show, int field) {
  HighlightField(show, field);
  ShowPropagatedFaces(show, field);
}

// The command's colours go with it: the parting element's black as well as the functional faces'.
void QARPrtModifyAutoDraftCommand::HideFields() {
  ShowField(0, FunctionalFacesField);
  ShowField(0, PartingElementField);
}
