// The functional molding holes of a part, as the functional services of the product context give
// them: the tapped holes made inside its functional holes.
#include "qar/features/hole.h"
#include "qar/services.h"

namespace {

bool IsTapped(const QARISpecObject_var& hole) {
  const QARIPrtThreadStandard_var standard(hole.get());
  double diameter = 0.0;
  int kind = -1;
  return standard && SUCCEEDED(standard->GetThreadAnalysisValues(diameter, kind)) && kind == 1;
}

void CollectMoldingHoles(QARSpecObject& object, QARListValQARISpecObject_var& holes) {
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (!child->IsSubTypeOf("FunctionalHole")) {
      CollectMoldingHoles(*child, holes);
      continue;
    }
    const QARIPrtFunctionalHole_var functional(child.get());
    const QARISpecObject_var hole = functional ? functional->GetHole() : QARISpecObject_var();
    const QARSpecObject* made = QARSpecObject::From(hole.get());
    if (made && made->GetFatherObject() == child.get() && IsTapped(hole)) holes.Append(hole);
  }
}

}  // namespace

HRESULT QARIPrtFunctionalRVQServices::GetFunctionalMoldingHoles(QARBaseUnknown* part,
                                                                QARListValQARISpecObject_var& holes) {
  QARSpecObject* spec = QARSpecObject::From(part);
  if (!spec) return E_FAIL;
  CollectMoldingHoles(*spec, holes);
  return S_OK;
}
