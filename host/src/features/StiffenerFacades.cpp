// Stiffeners in the feature modeler: their late type, the facades of the stiffener and the remarks
// of its profile tests.
#include "SketchBasedFacade.h"
#include "qar/brep.h"
#include "qar/features/stiffener.h"
#include "qar/sketch.h"

// Gives stiffeners their late type and the views that edit them, place their handles and test
// their profiles. The facades on "Stiffener" share the attributes of one spec object: FromTop
// picks the mode, DepthOrientation holds 1 or -1 for the depth, and ThicknessReversed flips the
// side. Setters that publish a change write the attribute first and dispatch the notification
// afterwards. The two Check facades sit on the profile's own element, a sketch or a planar result,
// and share remarkOf for their answer.
QAR_IMPLEMENT_INTERFACE(QARIStiffener, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtStiffener, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtStiffenerSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtStiffenerMonoDimPlanarResult, QARBaseUnknown)

namespace {

// Nothing reads the constant; it exists so that its initialiser declares the family at static
// initialisation, after the existing families are ensured.
[[maybe_unused]] const bool stiffenerFamilyDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Stiffener", "ShapeFeature", "stiffener");
  return true;
}();

// S_OK with the remark, E_FAIL without one.
HRESULT remarkOf(QARSpecObject& element, int computed, int& code) {
  // A stored remark wins over the computed one even when it is 0, so a closed wire with
  // StiffenerRemark 0 gives E_FAIL, meaning no remark.
  code = element.HasAttribute("StiffenerRemark") ? element.GetInteger("StiffenerRemark") : computed;
  return code != 0 ? S_OK : E_FAIL;
}

}  // namespace

namespace qar_stiffener_facades {

class StiffenerFacade : public qar_sketch_based::Facade<QARIStiffener> {
  QAR_DECLARE_CLASS(StiffenerFacade)
 public:
  int IsFromTop() override { return Spec().GetInteger("FromTop"); }
  // Changes the mode alone. DepthOrientation keeps its value until one of the Compute methods or
  // InitStiffener sets it for the new mode.
  HRESULT SetFromTop(int fromTop) override {
    Spec().SetAttribute("FromTop", fromTop ? 1 : 0);
    return S_OK;
  }
  HRESULT SetNeutralFiber(int neutral) override {
    Spec().SetAttribute("NeutralFiber", neutral ? 1 : 0);
    // Sent after the write, so that a receiver reading the stiffener finds the new value.
    qar_sketch_based::DispatchOn<QARPrtModifySymNotification>(&Spec());
    return S_OK;
  }
  int IsThicknessReversed() override { return Spec().GetInteger("ThicknessReversed"); }
  HRESULT ReverseThickness() override {
    // Toggles the stored flag, so two calls restore the first state, though each one sends its
    // notification.
    Spec().SetAttribute("ThicknessReversed", IsThicknessReversed() ? 0 : 1);
    qar_sketch_based::DispatchOn<QARPrtModifyRevNotification>(&Spec());
    return S_OK;
  }
  int GetDepthOrientation() override { return Spec().GetInteger("DepthOrientation"); }
  HRESULT ReverseDepth() override {
    // Works by negation, so 1 becomes -1 and back, while 0 would stay 0. It relies on the
    // orientation set when the stiffener was created or by Orient.
    Spec().SetAttribute("DepthOrientation", -GetDepthOrientation());
    qar_sketch_based::DispatchOn<QARPrtModifyDirectionNotification>(&Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(StiffenerFacade, QARIStiffener, TypeOfClass_CodeExtension, "Stiffener", "QARHost")
const QARFacadeRegistration<StiffenerFacade, QARIStiffener> stiffenerRegistration;

class PrtStiffenerFacade : public QARSpecFacade<QARIPrtStiffener> {
  QAR_DECLARE_CLASS(PrtStiffenerFacade)
 public:
  HRESULT ComputeFromSideOrientation() override { return Orient(1); }
  HRESULT ComputeFromTopOrientation() override { return Orient(-1); }
  // A new stiffener's depth runs the default way of its mode.
  HRESULT InitStiffener() override {
    // FromTop 1 gives -1 and FromTop 0 gives 1, the same values as the two Compute methods. An
    // earlier ReverseDepth is overwritten.
    Orient(Spec().GetInteger("FromTop") ? -1 : 1);
    return Record("InitStiffener");
  }
  HRESULT PrepareEdition() override { return Record("PrepareStiffenerEdition"); }
  HRESULT GetThicknessDirection(QARMathVector& direction) override {
    QARIPrtProfile_var profile(Spec().GetObject("Profile"));
    QARMathPoint point;
    QARMathVector across;
    int side = 0;
    // The first component of the profile decides the direction; without a profile or that
    // component, the caller's vector is left as it was.
    if (!profile || FAILED(profile->GetComponent(1, point, across, side))) return E_FAIL;
    // The side acts as a sign on the vector: side 1 with across (0, 1, 0) gives (0, 1, 0), or (0,
    // -1, 0) once the thickness is reversed.
    direction = (Spec().GetInteger("ThicknessReversed") ? -side : side) * across;
    return S_OK;
  }
  HRESULT GetFromTopHandlePoint(QARMathPoint& point) override {
    QARIPrtProfile_var profile(Spec().GetObject("Profile"));
    const QARISpecObject_var element = profile ? profile->GetElement(1) : QARISpecObject_var();
    // Just the first profile element counts, and it must be a sketch; any other element ends in
    // E_FAIL through the null wire.
    QARSpecObject* sketch = QARISketch_var(element) ? QARSpecObject::From(element.get()) : nullptr;
    auto* wire = sketch ? dynamic_cast<QARBody*>(sketch->GetObject("Body")) : nullptr;
    if (!wire) return E_FAIL;
    // The centre of the box need not lie on the wire: for an L-shaped profile it falls beside both
    // legs.
    point = wire->GetBoundingBoxCentre();
    return S_OK;
  }

 private:
  HRESULT Orient(int orientation) {
    Spec().SetAttribute("DepthOrientation", orientation);
    return S_OK;
  }
  HRESULT Record(const char* operation) {
    // Edition calls leave their name in the host's event list, in call order, and change no
    // attribute by this step.
    Spec().Host().editionEvents.push_back(operation);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtStiffenerFacade, QARIPrtStiffener, TypeOfClass_CodeExtension, "Stiffener", "QARHost")
const QARFacadeRegistration<PrtStiffenerFacade, QARIPrtStiffener> prtStiffenerRegistration;

class DimVisualizationFacade : public QARSpecFacade<QARIDimVisualization> {
  QAR_DECLARE_CLASS(DimVisualizationFacade)
 public:
  HRESULT SetDimProvider(QARIDimProvider* provider) override {
    // The provider is tested for null but not kept, so each call with one adds a refresh event and
    // nothing else.
    if (!provider) return E_FAIL;
    Spec().Host().editionEvents.push_back("RefreshStiffenerDimensions");
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(DimVisualizationFacade, QARIDimVisualization, TypeOfClass_CodeExtension, "Stiffener", "QARHost")
const QARFacadeRegistration<DimVisualizationFacade, QARIDimVisualization> dimVisualizationRegistration;

class StiffenerSketchFacade : public QARSpecFacade<QARIPrtStiffenerSketch> {
  QAR_DECLARE_CLASS(StiffenerSketchFacade)
 public:
  HRESULT Check(int, int& code) override {
    auto* wire = dynamic_cast<QARBody*>(Spec().GetObject("Body"));
    // The empty case comes first because the closed test needs a wire to call. An open wire
    // computes 0, which remarkOf turns into E_FAIL, so here E_FAIL means that nothing is to be
    // remarked.
    const int computed = !wire || wire->GetEdges().empty() ? PrtStiffenerEmpty
                         : wire->IsAClosedWire()           ? PrtStiffenerClosed
                                                           : 0;
    return remarkOf(Spec(), computed, code);
  }
};
QAR_IMPLEMENT_CLASS(StiffenerSketchFacade, QARIPrtStiffenerSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<StiffenerSketchFacade, QARIPrtStiffenerSketch> stiffenerSketchRegistration;

class StiffenerPlanarFacade : public QARSpecFacade<QARIPrtStiffenerMonoDimPlanarResult> {
  QAR_DECLARE_CLASS(StiffenerPlanarFacade)
 public:
  // The late type alone is not enough: the object must also give the planar result interface.
  static bool Accepts(QARBaseUnknown* extended) { return QARIPrtMonoDimPlanarResult_var(extended) != nullptr; }
  // No geometry is examined for a planar element, so a remark can come only from the stored
  // attribute.
  HRESULT Check(int, int& code) override { return remarkOf(Spec(), 0, code); }
};
QAR_IMPLEMENT_CLASS(StiffenerPlanarFacade, QARIPrtStiffenerMonoDimPlanarResult, TypeOfClass_CodeExtension, "MfRSur",
                    "QARHost")
const QARFacadeRegistration<StiffenerPlanarFacade, QARIPrtStiffenerMonoDimPlanarResult> stiffenerPlanarRegistration;

}  // namespace qar_stiffener_facades
