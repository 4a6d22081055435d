// Shape-design points, points on curves and zero-dimension results, and the point of space each
// stands for when picked.
#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_FACADE(QARIZVNPoint, QARIZVNPoint_MEMBERS, "GSMPoint")
QAR_IMPLEMENT_FACADE(QARIZVNPointOnCurve, QARIZVNPointOnCurve_MEMBERS, "GSMPointOnCurve")
QAR_IMPLEMENT_FACADE(QARIMfZeroDimResult, QARIMfZeroDimResult_MEMBERS, "GSMZeroDimResult")

namespace qar_facades {

// A shape-design point or a zero-dimension result picked is the point of space where it lies.
class QARZVNPointAsPoint : public QARSpecFacade<QARPoint> {
  QAR_DECLARE_CLASS(QARZVNPointAsPoint)
 public:
  HRESULT GetCoordinates(QARMathPoint& point) override {
    point = QARMathPoint(Spec().GetDouble("X"), Spec().GetDouble("Y"), Spec().GetDouble("Z"));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARZVNPointAsPoint, QARPoint, TypeOfClass_CodeExtension, "GSMPoint", "QARHost")
const QARFacadeRegistration<QARZVNPointAsPoint, QARPoint> pointRegistration{"GSMZeroDimResult"};

}  // namespace qar_facades

QARSpecObject* QARCreateShapeDesignPoint(const char* name, double x, double y, double z,
                                         const QARISpecObject_var& curve) {
  QARSpecObject* point = QARSpecObject::Create(curve ? "GSMPointOnCurve" : "GSMPoint", name);
  QARIZVNPoint_var at(point);
  at->SetX(x);
  at->SetY(y);
  at->SetZ(z);
  if (curve) QARIZVNPointOnCurve_var(point)->SetCurve(curve);
  point->SetUpdateState(true, nullptr);
  return point;
}

QARSpecObject* QARCreateZeroDimResult(const char* name, double x, double y, double z) {
  QARSpecObject* result = QARSpecObject::Create("GSMZeroDimResult", name);
  result->SetAttribute("X", x);
  result->SetAttribute("Y", y);
  result->SetAttribute("Z", z);
  result->SetUpdateState(true, nullptr);
  return result;
}
