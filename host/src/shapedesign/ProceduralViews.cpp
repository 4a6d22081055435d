// The procedural view of the features of a tool, as each kind of feature answers it: a
// shape-design feature taken out is a datum in place, a fillet leaves datums of its result next to
// it, a solid feature or a sketch leaves its father; each is inserted again after another feature.
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/shapedesign.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtProceduralView, QARBaseUnknown)

namespace qar_facades {

// What every feature of the view shares: its insertion after another feature, the update error
// that keeps it in, and the taking out of a feature that has no datum form.
class QARProceduralViewPlacement : public QARSpecFacade<QARIPrtProceduralView> {
 public:
  HRESULT InsertAfter(QARISpecObject* previous) override {
    QARSpecObject& feature = Spec();
    QARSpecObject* before = QARSpecObject::From(previous);
    if (!before || before == &feature) return E_INVALIDARG;
    QARSpecObject* father = before->GetFatherObject();
    if (!father) return E_FAIL;
    // Out of its father first, so that the place after previous is counted without it.
    if (feature.GetFatherObject()) feature.GetFatherObject()->RemoveChild(&feature);
    const HRESULT placed = father->InsertChild(&feature, father->GetChildPosition(before) + 1);
    if (SUCCEEDED(placed) && feature.HasAttribute("Datum")) feature.RemoveAttribute("Datum");
    return placed;
  }

 protected:
  // A feature whose last update failed has no result to keep out of the view.
  void RaiseLastUpdateError() {
    if (QARMfErrUpdate* error = Spec().GetUpdateError()) {
      error->AddRef();  // the feature keeps its own reference
      error->Throw(__FILE__, __LINE__);
    }
  }
  HRESULT LeaveFather() {
    QARSpecObject& feature = Spec();
    QARSpecObject* father = feature.GetFatherObject();
    return father ? father->RemoveChild(&feature) : E_FAIL;
  }
};

// A shape-design feature out of its procedural view is a datum where it stands.
class QARProceduralViewFacade : public QARProceduralViewPlacement {
  QAR_DECLARE_CLASS(QARProceduralViewFacade)
 public:
  HRESULT TakeOut() override {
    RaiseLastUpdateError();
    QARSpecObject& feature = Spec();
    if (!feature.GetObject("Body")) return E_FAIL;
    feature.SetAttribute("Datum", 1);
    feature.SetUpdateState(true, nullptr);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARProceduralViewFacade, QARIPrtProceduralView, TypeOfClass_CodeExtension, "GSMFeature", "QARHost")
const QARFacadeRegistration<QARProceduralViewFacade, QARIPrtProceduralView> proceduralViewRegistration;

// A solid feature or a sketch out of its procedural view stands nowhere until it is inserted again.
class QARSolidProceduralView : public QARProceduralViewPlacement {
  QAR_DECLARE_CLASS(QARSolidProceduralView)
 public:
  HRESULT TakeOut() override { return LeaveFather(); }
};
QAR_IMPLEMENT_CLASS(QARSolidProceduralView, QARIPrtProceduralView, TypeOfClass_CodeExtension, "ShapeFeature", "QARHost")
const QARFacadeRegistration<QARSolidProceduralView, QARIPrtProceduralView> solidProceduralViewRegistration({"Sketch"});

// A fillet taken out of its procedural view leaves its result behind as datums next to it.
class QARFilletProceduralView : public QARProceduralViewPlacement {
  QAR_DECLARE_CLASS(QARFilletProceduralView)
 public:
  HRESULT TakeOut() override {
    RaiseLastUpdateError();
    QARSpecObject& fillet = Spec();
    const QARIZVNFactory_var factory(fillet.GetFeatContainer().get());
    const QARIDescendants_var father(fillet.GetFather().get());
    if (!fillet.GetObject("Body") || !factory || !father) return E_FAIL;
    QARListValQARISpecObject_var datums;
    if (FAILED(factory->CreateDatums(&fillet, datums, 1)) || datums.Size() == 0) return E_FAIL;
    int position = father->GetPosition(&fillet);
    for (int i = 1; i <= datums.Size(); ++i) father->AddChild(datums[i].get(), ++position);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARFilletProceduralView, QARIPrtProceduralView, TypeOfClass_CodeExtension, "Fillet", "QARHost")
const QARFacadeRegistration<QARFilletProceduralView, QARIPrtProceduralView> filletProceduralViewRegistration;

}  // namespace qar_facades
