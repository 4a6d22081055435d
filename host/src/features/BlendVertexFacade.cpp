// Blends seen as corners: their place and the distance parameters of their setbacks.
#include "qar/features/facades.h"
#include "qar/features/fillet.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtBlendVertex, QARBaseUnknown)

namespace qar_facades {

class QARPrtBlendVertexFacade : public QARSpecFacade<QARIPrtBlendVertex> {
  QAR_DECLARE_CLASS(QARPrtBlendVertexFacade)
 public:
  HRESULT GetPoint(double& x, double& y, double& z) override {
    x = Spec().GetDouble("X");
    y = Spec().GetDouble("Y");
    z = Spec().GetDouble("Z");
    return S_OK;
  }
  QARListValQARIQvoParm_var GetSetBackParameters() override {
    QARListValQARIQvoParm_var parameters;
    for (const auto& setback : Spec().GetObjectList("SetBacks")) {
      QARSpecObject* spec = QARSpecObject::From(setback.get());
      if (QARIQvoParm_var distance{spec ? spec->GetObject("Distance") : nullptr}) parameters.Append(distance);
    }
    return parameters;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtBlendVertexFacade, QARIPrtBlendVertex, TypeOfClass_CodeExtension, "Blend", "QARHost")
const QARFacadeRegistration<QARPrtBlendVertexFacade, QARIPrtBlendVertex> blendVertexRegistration;

}  // namespace qar_facades
