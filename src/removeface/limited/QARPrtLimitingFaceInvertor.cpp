// The limiting-face arrow: its place from the cut of the limiting element through the face to
// limit, its direction from the element's normal and the orientation, and the reversal it asks for.
#include "removeface/limited/QARPrtLimitingFaceInvertor.h"

#include <memory>

#include "framework/agents/InvertorStyle.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/topintersect.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtLimitingFaceInvertor, QARAuiInvertor, TypeOfClass_Implementation, "QARNull")

namespace {

// The body of an element and the faces of it that count: a featurized face's own face in the body
// it lies in, else every face of the element's first body.
struct ElementFaces {
  QARBody* body = nullptr;
  QARListPtrQARFace faces;
};

ElementFaces FacesOf(const QARBaseUnknown_var& element) {
  ElementFaces found;
  const QARIMfBRep_var brep(element);
  if (brep) {
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int i = 1; i <= accesses.Size(); ++i)
      if (const QARIBRepAccess_var access(accesses[i]); access)
        if (auto* face = dynamic_cast<QARFace*>(access->GetCell())) {
          found.body = access->GetBody();
          found.faces.Append(face);
        }
    return found;
  }
  const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(element.get());
  if (!body) return found;
  found.body = body.get();
  for (const auto& face : body->GetFaces()) found.faces.Append(face.get());
  return found;
}

QARMathDirection Unit(const QARMathVector& vector) {
  if (vector.Norm() == 0.0) return QARMathDirection(1.0, 0.0, 0.0);
  return QARMathDirection(vector);
}

}  // namespace

QARPrtLimitingFaceInvertor::QARPrtLimitingFaceInvertor(QARCommand* father)
    : QARAuiInvertor(father, "LimitingFaceInvertor", kInvertorStyle) {
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(1, 0);
}

void QARPrtLimitingFaceInvertor::Update() {
  QARMathPoint position(0.0, 0.0, 0.0);
  QARMathDirection direction(1.0, 0.0, 0.0);
  ComputePositionAndDirection(position, direction);
  SetPosition(position);
  SetDirection(direction);
  SetVisibility(1, 0);
  RefreshRep();
}

// Without a kernel the cut is the host's cut by planes (qar/topintersect.h); the normal of the
// limiting element is that of its first face, at its own point.
void QARPrtLimitingFaceInvertor::ComputePositionAndDirection(QARMathPoint& position,
                                                             QARMathDirection& direction) const {
  try {
    const ElementFaces limiting = FacesOf(limitingElement_);
    const ElementFaces limited = FacesOf(faceToLimit_);
    if (!limiting.body || !limited.body || limiting.faces.Size() == 0 || limited.faces.Size() == 0) return;
    QARFace* first = limiting.faces[1];
    position = first->GetPoint();
    QARGeoFactory factory(1.0);
    QARTopData data(nullptr, nullptr);
    std::unique_ptr<QARTopIntersect> intersect(QARCreateTopIntersect(&factory, &data, limiting.body, limited.body));
    intersect->SetSecondFaces(limited.faces);
    if (SUCCEEDED(intersect->Run()))
      if (const QARBody_var cut = intersect->GetResult()) {
        const auto& edges = cut->GetEdges();
        if (!edges.empty()) {
          const QARMathPoint start = edges.front()->GetStartVertex()->GetPoint();
          const QARMathPoint end = edges.front()->GetEndVertex()->GetPoint();
          position = start + (end - start) * 0.5;
        }
        if (const QARILifeCycleObject_var life(cut); life) life->remove();
      }
    const QARMathVector normal = first->GetNormal(first->GetPoint());
    direction = Unit(static_cast<double>(orientation_) * Unit(normal));
  } catch (QARError* error) {
    error->Flush();
  }
}

void QARPrtLimitingFaceInvertor::ActivateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARPrtReverseOrientationNotif);
}

void QARPrtLimitingFaceInvertor::PressCB(QARCommand* cmd, QARNotification* notification, void* data) {
  SendAndDelete(new QARPrtReverseOrientationNotif);
  QARAuiInvertor::PressCB(cmd, notification, data);
}
