// The functional design's molding services: the tapped holes of the part's functional holes, which
// the mold repeats at the offsets each functional hole holds.
#include "qar/features/functional.h"
#include "qar/features/hole.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalRVQServices, QARBaseUnknown)

namespace {

void CollectMoldingHoles(QARSpecObject& object, QARListValQARISpecObject_var& holes) {
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (child->IsSubTypeOf("FunctionalHole")) {
      const QARIPrtFunctionalHole_var functional(child.get());
      const QARISpecObject_var hole = functional ? functional->GetHole() : QARISpecObject_var();
      const QARIPrtThreadStandard_var standard(hole.get());
      double diameter = 0.0;
      int kind = -1;
      if (standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) && kind == 1) holes.Append(hole);
      continue;
    }
    CollectMoldingHoles(*child, holes);
  }
}

}  // namespace

namespace qar_functional_molding {

class QARPrtFunctionalRVQServices : public QARIPrtFunctionalRVQServices {
  QAR_DECLARE_CLASS(QARPrtFunctionalRVQServices)
 public:
  HRESULT GetFunctionalMoldingHoles(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& holes) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    if (!spec) return E_FAIL;
    CollectMoldingHoles(*spec, holes);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtFunctionalRVQServices, QARIPrtFunctionalRVQServices, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

}  // namespace qar_functional_molding

QARIPrtFunctionalRVQServices* QARCreateQARIPrtFunctionalRVQServices() {
  return new qar_functional_molding::QARPrtFunctionalRVQServices;
}
