// The body utilities of the modeler's user interface: a feature's body and the centre and normal
// of a shell, where the arrows of the shape-design commands stand; whether a result is polyhedral.
#include "qar/brep.h"
#include "qar/features/spec.h"

QARBody_var QARGmoUtilitiesBody::GetFirstBody(QARBaseUnknown* element) {
  QARSpecObject* feature = QARSpecObject::From(element);
  return QARBody_var(feature ? dynamic_cast<QARBody*>(feature->GetObject("Body")) : nullptr);
}

int QARGmoUtilitiesBody::HasACGMPolyhedralTopology(QARBaseUnknown* element) {
  const QARSpecObject* feature = QARSpecObject::From(element);
  return feature && feature->GetInteger("Polyhedral") != 0 ? 0 : 1;
}

HRESULT QARGmoUtilitiesBody::GetShellCenterNormaleUI(const QARBody& body, const QARDomain& shell, QARMathPoint& centre,
                                                     QARMathDirection& normal) {
  const QARFace* first = nullptr;
  double x = 0, y = 0, z = 0;
  int count = 0;
  for (const auto& face : body.GetFaces()) {
    if (!shell.Contains(face.get())) continue;
    if (!first) first = face.get();
    const QARMathPoint point = face->GetPoint();
    x += point.GetX();
    y += point.GetY();
    z += point.GetZ();
    ++count;
  }
  if (!first) return E_FAIL;
  centre = QARMathPoint(x / count, y / count, z / count);
  normal = first->GetNormal(first->GetPoint());
  return S_OK;
}
