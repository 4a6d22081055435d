// The multi-arrow agent: its arrows, and the axes it takes from the faces of a feature's result.
#include "framework/agents/QARPrtMultiAxisAgent.h"

#include "framework/agents/ObjectAgentArrow.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/surfaceparam.h"

QARPrtMultiAxisAgent::QARPrtMultiAxisAgent(const QARString& name, QAR3DManipulator::ManipulationStyle style,
                                           QAR3DManipulator::ManipulationStyle secondStyle)
    : QARPrtObjectAgent(style, secondStyle, name),
      points_(std::make_unique<QARMathSetOfPoints>()),
      directions_(std::make_unique<QARMathSetOfVectors>()) {}

QARPrtMultiAxisAgent::QARPrtMultiAxisAgent()
    : points_(std::make_unique<QARMathSetOfPoints>(1)), directions_(std::make_unique<QARMathSetOfVectors>()) {}

QARPrtMultiAxisAgent::~QARPrtMultiAxisAgent() = default;

QAR3DRep* QARPrtMultiAxisAgent::BuildSpec3DRep() {
  auto rep = QARHandle<QAR3DCustomRep>::Adopt(new QAR3DCustomRep);
  const bool noPoint = points_->GetNumberOfPoints() == 0;
  const bool noDirection = directions_->GetNumberOfVectors() == 0;
  for (int i = 0; i < axisCount_; ++i)
    AddObjectAgentArrow(*rep, noPoint ? QARMathPoint() : points_->GetPoint(i),
                        noDirection ? QARMathVector() : directions_->GetVector(i));
  const QARMathPoint center = noPoint ? QARMathPoint() : points_->GetPoint(0);
  rep->SetBoundingElement(QAR3DBoundingSphere(QARMathPointf(center), 0.0f, 700.0f));
  rep->SetHighlightMode(1, 0);
  return rep.Detach();
}

void QARPrtMultiAxisAgent::SetOrigin(const QARMathPoint& origin) {
  axisCount_ = 1;
  points_->Resize(1);
  points_->SetPoint(origin, 0);
}

void QARPrtMultiAxisAgent::SetFirstAxis(const QARMathDirection& axis) {
  axisCount_ = 1;
  directions_->Resize(1);
  directions_->SetVector(axis, 0);
}

namespace {

// Whether the running definition command works on a part whose container has a geometry factory:
// without one there is no geometry to read the faces with.
bool PartGeometryAvailable() {
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  QARIPrtPart_var part = command ? command->GetPart() : QARIPrtPart_var();
  QARIPrtContainer_var container(part.get());
  return container && container->GetGeoFactory();
}

// The outward axis at the middle of the face's parameter domain; false when the face's surface
// cannot be evaluated.
bool FaceAxis(QARBody& body, const QARFace& face, QARMathPoint& point, QARMathVector& direction) {
  QARSurLimits limits;
  if (FAILED(QARGetSurLimits(face, limits))) return false;
  QARSurParam param;
  param.SetParam(0.5, 0.5, limits);
  QARMathVector normal;
  if (FAILED(QAREvalSurPoint(face, param, point)) || FAILED(QAREvalSurNormal(face, param, normal))) return false;
  int orientation = 1;
  QARTopTools::GetShell(&body, &face, orientation);
  direction = orientation * normal;
  // A unit normal is kept as it is; a null one becomes (1, 0, 0).
  if (direction.SquareNorm() != 1.0) direction.Normalize();
  return true;
}

}  // namespace

HRESULT QARPrtMultiAxisAgent::SetConfiguration(QARISpecObject_var feature, int /*option*/) {
  if (!PartGeometryAvailable() || !feature) return S_OK;
  QARIShapeInOutAccess_var access(feature.get());
  QARBody_var body = access ? access->GetResultBody() : QARBody_var();
  if (!body) return S_OK;

  QARListPtrQARCell faces;
  body->GetCells(2, faces);
  axisCount_ = faces.Size();
  points_->Resize(axisCount_);
  directions_->Resize(axisCount_);
  for (int i = 1; i <= faces.Size(); ++i) {
    const auto* face = dynamic_cast<const QARFace*>(faces[i]);
    QARMathPoint point;
    QARMathVector direction;
    if (!face || !FaceAxis(*body, *face, point, direction)) continue;
    points_->SetPoint(point, i - 1);
    directions_->SetVector(direction, i - 1);
  }
  return S_OK;
}
