// The side arrows of fillets and drafts: their placement on faces or on a fillet's section ribbon,
// the ribbon's preview and the press that flips the side.
#include "fillet/handles/QARPrtFilletMultiAxis.h"

#include <memory>

#include "fillet/services/FilletElementCells.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/mmui.h"
#include "qar/ribbon.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/surfaceparam.h"
#include "qar/visualization.h"

namespace {

// Section size of a point of a feature that is not an edge fillet.
constexpr double kDefaultSectionSize = 5.0;
// The preview's look.
constexpr int kPreviewColor = 245;
constexpr int kPreviewThickness = 3;

// The sign of a planar face reference at level 0: its orientation in its shell times the sign of
// its normal against the plane through three of its points.
int PlanarFaceSign(const QARFace& face) {
  // A surface that is not a plane, or a face whose limits cannot be read, gives 1, which leaves
  // the normals as they are.
  if (!dynamic_cast<const QARPlane*>(face.GetSurface())) return 1;
  QARSurLimits limits;
  if (FAILED(QARGetSurLimits(face, limits))) return 1;
  int orientation = 1;
  QARTopTools::GetShell(face.GetBody(), &face, orientation);
  QARMathPoint points[3];
  // The three positions are not in line, so their cross product is not null. On a unit square with
  // normal u ^ v, the vectors from the first point are (-0.4, 0.3) and (0.3, 0.4), whose product
  // is -0.25 along the normal: the sign is then -1 for a shell orientation of 1.
  const double ratios[3][2] = {{0.5, 0.5}, {0.1, 0.8}, {0.8, 0.9}};
  for (int i = 0; i < 3; ++i) {
    QARSurParam param;
    param.SetParam(ratios[i][0], ratios[i][1], limits);
    QAREvalSurPoint(face, param, points[i]);
  }
  QARSurParam middle;
  middle.SetParam(0.5, 0.5, limits);
  QARMathVector faceNormal;
  QAREvalSurNormal(face, middle, faceNormal);
  const QARMathVector planeNormal = (points[1] - points[0]) ^ (points[2] - points[0]);
  return orientation * (faceNormal * planeNormal < 0.0 ? -1 : 1);
}

}  // namespace

QARPrtFilletMultiAxis::QARPrtFilletMultiAxis(QARCommand* father)
    : QARAuiMultiInvertor(father, "MultiInvertor", 0), previewModel_(new QARModelForRep3D) {
  Set3DVisuMode(1, 0);
  Set2DVisuMode(-1, 0);
  if (!new_manip_3d) Disable3D();
}

QARPrtFilletMultiAxis::~QARPrtFilletMultiAxis() {
  // The preview has to leave the editor while previewModel_ is still held, as RemovePreview reads
  // the model.
  RemovePreview();
  previewModel_->Release();
  previewModel_ = nullptr;
}

// side_ is the side wanted and reversed_ tells whether the directions are turned at present. They
// are turned only when the two disagree, so setting the same side twice does not flip the arrows
// back. Unlike a press, this sends no notification.
void QARPrtFilletMultiAxis::SetOpposite(int side) {
  side_ = side;
  if ((side != 0) != reversed_) {
    ReverseAllDirections();
    reversed_ = !reversed_;
  }
  RefreshRep();
}

void QARPrtFilletMultiAxis::ActivateCB(QARCommand*, QARNotification*, void*) { PressAction(); }

void QARPrtFilletMultiAxis::PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) {
  PressAction();
  QARAuiMultiInvertor::PressMultiInvertorCB(cmd, notification, data);
}

// Shared by both callbacks. Directions, reversed_ and side_ change together before the
// notification goes out, so a receiver that reads the side gets the new one.
void QARPrtFilletMultiAxis::PressAction() {
  ReverseAllDirections();
  reversed_ = !reversed_;
  side_ = side_ == 0 ? 1 : 0;
  RefreshRep();
  SendAndDelete(new QARPrtAxisRevNotification);
}

// Only the arrows and their reversed mark are dropped. side_ survives, which lets ReapplySide
// restore the user's side on the next placement.
void QARPrtFilletMultiAxis::ResetArrows() {
  SetNbPoints(0);
  reversed_ = false;
}

// Places the arrows anew for an element: on a section ribbon if its first designated cell is a
// vertex, on its faces otherwise. Without a state command as father, or without a part, the arrows
// stay empty and the result is S_OK.
long QARPrtFilletMultiAxis::SetConfiguration(QARISpecObject_var element, int level) {
  ResetArrows();
  auto* father = dynamic_cast<QARMMUIStateCommand*>(GetFather());
  if (!father || !father->GetPart()) return S_OK;
  long status = S_OK;
  try {
    const std::vector<QARCell*> cells = DesignatedCells(element);
    const auto* vertex = cells.empty() ? nullptr : dynamic_cast<const QARVertex*>(cells.front());
    status = vertex ? ConfigureOnPoint(*vertex, level) : ConfigureOnFaces(element, level);
  } catch (QARError* error) {
    // What the arrows show stays; the owner learns that they are not complete.
    error->Flush();
    status = E_FAIL;
  }
  // Runs after an error too, so that arrows already placed still point to the chosen side.
  ReapplySide();
  return status;
}

void QARPrtFilletMultiAxis::ReapplySide() {
  // New directions come unreversed. With side_ at 1 they are turned once and marked, and a second
  // call then does nothing.
  if (side_ != 0 && !reversed_) {
    ReverseAllDirections();
    reversed_ = true;
  }
}

long QARPrtFilletMultiAxis::ConfigureOnFaces(const QARISpecObject_var& element, int level) {
  const std::vector<QARFace*> faces = ElementFaces(element);
  // 0 is not a direction but a request: PlaceOnFaces then takes each face's orientation from its
  // shell. A nonzero sign is applied to all the faces alike.
  if (faces.empty()) return S_OK;
  // A face reference signs its arrows by its first face's plane at level 0.
  const int sign = level == 0 && !DesignatedCells(element).empty() ? PlanarFaceSign(*faces.front()) : 0;
  PlaceOnFaces(faces, nullptr, sign);
  return S_OK;
}

// Puts one arrow at the middle of each face's parameter range, along its signed normal. Arrows are
// numbered from 1 and the vector from 0, so arrow 1 belongs to faces[0].
void QARPrtFilletMultiAxis::PlaceOnFaces(const std::vector<QARFace*>& faces, const QARBody* body, int sign) {
  SetNbPoints(static_cast<int>(faces.size()));
  for (int i = 1; i <= GetNbPoints(); ++i) {
    const QARFace& face = *faces[i - 1];
    QARSurLimits limits;
    if (FAILED(QARGetSurLimits(face, limits))) continue;  // its arrow keeps the host's default
    QARSurParam middle;
    middle.SetParam(0.5, 0.5, limits);
    QARMathPoint point;
    QARMathVector normal;
    QAREvalSurPoint(face, middle, point);
    QAREvalSurNormal(face, middle, normal);
    int orientation = sign;
    if (orientation == 0) {
      orientation = 1;
      QARTopTools::GetShell(body ? body : face.GetBody(), &face, orientation);
    }
    QARMathVector direction = orientation * normal;
    SetSubPosition(i, point);
    // A null normal has no direction to normalize, so the X axis takes its place.
    SetSubDirection(i, direction.Norm() > 0.0 ? QARMathDirection(direction) : QARMathDirection(1, 0, 0));
  }
}

// Computes the fillet's section ribbon at the vertex, shows its edges as a preview and places an
// arrow on each of its faces. E_FAIL means that the supports or an edge are lacking, while a
// ribbon without a result gives S_OK and no arrows.
long QARPrtFilletMultiAxis::ConfigureOnPoint(const QARVertex& point, int level) {
  QARISpecObject_var fillet = GetFather() ? dynamic_cast<QARMMUIStateCommand*>(GetFather())->GiveMyFeature() : nullptr;
  const QARMathPoint at = point.GetPoint();
  std::unique_ptr<QARTopRibbonHomotopy> ribbon;
  QARConstantFilletTool constant(kDefaultSectionSize);
  QARTritangentFilletTool tritangent;
  // Declared outside the branches because the ribbon is built from the tool in one of them and
  // runs only later.
  std::unique_ptr<QARFilletSectionTool> tool;
  if (QARITritangentFillet_var faces = QARITritangentFillet_var(fillet)) {
    const std::vector<QARFace*> first = ElementFaces(faces->GetFirstSupport());
    const std::vector<QARFace*> second = ElementFaces(faces->GetSecondSupport());
    const std::vector<QARFace*> removed = ElementFaces(faces->GetFaceToRemove());
    // The section needs both supports and the face to remove; only the first face of each is used.
    if (first.empty() || second.empty() || removed.empty()) return E_FAIL;
    ribbon.reset(QARTopCreateRibbonHomotopy(*first.front(), *second.front(), *removed.front(), at, tritangent));
  } else {
    const QAREdge* edge = FilletEdgeAt(fillet, point);
    // The vertex's first edge is a fallback for features other than edge fillets. An edge fillet
    // with no edge of its own at this vertex fails instead.
    if (!edge && !QARIEdgeFillet_var(fillet) && !point.GetEdges().empty()) edge = point.GetEdges().front();
    if (!edge) return E_FAIL;
    // The size is the fillet's radius for an edge fillet and 5.0 for another feature. A nonzero
    // chordal mode passes the same number to the chordal tool.
    double size = kDefaultSectionSize;
    int chordal = 0;
    if (QARIEdgeFillet_var edgeFillet = QARIEdgeFillet_var(fillet)) size = edgeFillet->GetRadius();
    if (QARIPrtEdgeFillet_var prt = QARIPrtEdgeFillet_var(fillet)) chordal = prt->GetChordal();
    if (chordal)
      tool = std::make_unique<QARChordalFilletTool>(size);
    else
      tool = std::make_unique<QARConstantFilletTool>(size);
    ribbon.reset(QARTopCreateRibbonHomotopy(*edge, at, *tool));
  }
  (void)level;  // the orientation of a point's edge is the edge's own in this modeler at every level
  if (!ribbon) return S_OK;
  ribbon->Run();
  previewBody_ = ribbon->GetResult();
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!previewBody_ || !editor || !editor->GetISO()) return S_OK;
  ShowPreview();
  std::vector<QARFace*> faces;
  for (const QARHandle<QARFace>& face : previewBody_->GetFaces()) faces.push_back(face.get());
  PlaceOnFaces(faces, previewBody_.get(), 1);
  return S_OK;
}

void QARPrtFilletMultiAxis::ShowPreview() {
  // The same model is used for every preview, so the previous one is taken out of its editor
  // before a new representation is set.
  RemovePreview();
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  for (const QARHandle<QAREdge>& edge : previewBody_->GetEdges()) {
    const QARVertex* start = edge->GetStartVertex();
    const QARVertex* end = edge->GetEndVertex();
    // Each edge is drawn as a straight segment between its end vertices, so one that lacks a
    // vertex cannot be drawn.
    if (!start || !end) continue;
    auto* line = new QAR3DLineRep(QARMathPointf(start->GetPoint()), QARMathPointf(end->GetPoint()));
    line->SetPickMode(1);
    bag->AddChild(line);
    line->Release();
  }
  bag->SetColor(kPreviewColor);
  bag->SetThickness(kPreviewThickness);
  bag->SetTransparentMode(1);
  bag->SetInheritanceMode(0x1054);
  previewModel_->SetRep(bag);
  bag->Release();
  // The editor is remembered because another one may be current when RemovePreview has to take the
  // model out. The caller has already checked that the editor and its ISO exist.
  previewEditor_ = QARFrmEditor::GetCurrentEditor();
  previewEditor_->GetISO()->AddElement(previewModel_);
}

void QARPrtFilletMultiAxis::RemovePreview() {
  // A model without a representation means that nothing is shown, so repeated calls end here.
  if (!previewModel_->GetRep()) return;
  if (previewEditor_ && previewEditor_->GetISO()) previewEditor_->GetISO()->RemoveElement(previewModel_);
  previewEditor_ = nullptr;
  previewModel_->SetRep(nullptr);
}
