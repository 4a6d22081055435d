// Features as shapes: behaviour tests, properties, inputs, the shapes around a feature in its body
// and its input and result bodies, as facades over its attributes and its place in the tree.
#include "qar/features/draftfillet.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"

namespace {

bool isSolid(const QARSpecObject* object) { return object && object->GetInteger("Behavior") == QARMfBehaviorSolid; }

// The B-rep body held by an object's attribute "Body", or null.
QARBody* bodyOf(const QARSpecObject* object) {
  return object ? dynamic_cast<QARBody*>(object->GetObject("Body")) : nullptr;
}

// The nearest solid feature before (step -1) or after (step +1) object in its tool, walked from
// the object, so that it costs what lies between them.
QARISpecObject_var neighbourShape(QARSpecObject* object, int step) {
  // The walk goes on from each neighbour found until a solid turns up or the scanner has no more.
  // With solid A, plane P and solid B in that order, step -1 from B skips P and gives A.
  const QARMfModelScanner scanner(object);
  for (QARSpecObject* o = scanner.GetNeighbour(object, step); o; o = scanner.GetNeighbour(o, step))
    if (isSolid(o)) return QARISpecObject_var(o);
  return nullptr;
}

// Yes is S_OK and no is E_FAIL. S_OK is zero, so callers must test these answers with SUCCEEDED or
// FAILED and not as a boolean.
HRESULT passes(bool test) { return test ? S_OK : E_FAIL; }

}  // namespace

QAR_IMPLEMENT_INTERFACE(QARIMf3DBehavior, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMf3DBehavior2, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfBiDimResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfTriDimResult, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIShapeFeatureBody, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIShapeInOutAccess, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIShape, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISlaveGeometry, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtFunctionalShape, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtBooleanOperation, QARBaseUnknown)
// A body tells its polarity too: whether it adds material or removes it.
QAR_IMPLEMENT_FACADE(QARIShapeFeatureProperties, QARIShapeFeatureProperties_MEMBERS, "MechanicalFeature", "Body")
QAR_IMPLEMENT_FACADE(QARIInputDescription, QARIInputDescription_MEMBERS, "MechanicalFeature")
QAR_IMPLEMENT_FACADE(QARIShapeFeatureBodyPro, QARIShapeFeatureBodyPro_MEMBERS, "MechanicalFeature")

namespace qar_facades {

class QARMf3DBehaviorFacade : public QARSpecFacade<QARIMf3DBehavior> {
  QAR_DECLARE_CLASS(QARMf3DBehaviorFacade)
 public:
  HRESULT IsASolid() override { return passes(Behavior() == QARMfBehaviorSolid); }
  // Here a shape is a surface or a wire. A solid gets E_FAIL, as does a volume, which has its own
  // test in QARMf3DBehavior2Facade.
  HRESULT IsAShape() override { return passes(Behavior() == QARMfBehaviorSurface || Behavior() == QARMfBehaviorWire); }
  HRESULT IsASurface() override { return passes(Behavior() == QARMfBehaviorSurface); }
  HRESULT IsADatum() override { return passes(Spec().GetInteger("Datum") != 0); }

 private:
  int Behavior() const { return Spec().GetInteger("Behavior"); }
};
QAR_IMPLEMENT_CLASS(QARMf3DBehaviorFacade, QARIMf3DBehavior, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARMf3DBehaviorFacade, QARIMf3DBehavior> behaviorRegistration;

class QARMf3DBehavior2Facade : public QARSpecFacade<QARIMf3DBehavior2> {
  QAR_DECLARE_CLASS(QARMf3DBehavior2Facade)
 public:
  HRESULT IsAVolume() override { return passes(Spec().GetInteger("Behavior") == QARMfBehaviorVolume); }
};
QAR_IMPLEMENT_CLASS(QARMf3DBehavior2Facade, QARIMf3DBehavior2, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARMf3DBehavior2Facade, QARIMf3DBehavior2> behavior2Registration;

// Only the surface features that hold a body of their own; the planes and lines of the wireframe
// are not two-dimensional results.
class QARMfBiDimResultFacade : public QARSpecFacade<QARIMfBiDimResult> {
  QAR_DECLARE_CLASS(QARMfBiDimResultFacade)
 public:
  // Planes and lines are refused by type before the attributes are read, so one of them that has
  // surface behaviour and a body is still turned down.
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    if (!spec || spec->IsSubTypeOf(QARGeometricPlaneType) || spec->IsSubTypeOf(QARGeometricLineType)) return false;
    // The answer depends on the present state of the feature: a surface whose attribute "Body" is
    // not yet filled is refused, and the same feature is accepted once it is.
    return spec->GetInteger("Behavior") == QARMfBehaviorSurface && spec->GetObject("Body");
  }
};
QAR_IMPLEMENT_CLASS(QARMfBiDimResultFacade, QARIMfBiDimResult, TypeOfClass_CodeExtension, "GSMFeature", "QARHost")
const QARFacadeRegistration<QARMfBiDimResultFacade, QARIMfBiDimResult> biDimResultRegistration;

class QARMfTriDimResultFacade : public QARSpecFacade<QARIMfTriDimResult> {
  QAR_DECLARE_CLASS(QARMfTriDimResultFacade)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    // Solids and volumes: both results enclose a space.
    const int behavior = spec ? spec->GetInteger("Behavior") : QARMfBehaviorNone;
    // A null spec was given the behaviour None above, so the test stops before QARResultBodyOf is
    // called with null.
    return (behavior == QARMfBehaviorSolid || behavior == QARMfBehaviorVolume) && QARResultBodyOf(spec);
  }
};
QAR_IMPLEMENT_CLASS(QARMfTriDimResultFacade, QARIMfTriDimResult, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARMfTriDimResultFacade, QARIMfTriDimResult> triDimResultRegistration;

class QARShapeFeatureBodyFacade : public QARSpecFacade<QARIShapeFeatureBody> {
  QAR_DECLARE_CLASS(QARShapeFeatureBodyFacade)
 public:
  // Previous and next refer to the order in the tool and count solids only, unlike GetInputShape
  // of QARShapeInOutAccessFacade, which follows the link "ResultIN".
  QARISpecObject_var GetPreviousShape() override { return neighbourShape(&Spec(), -1); }
  QARISpecObject_var GetNextShape() override { return neighbourShape(&Spec(), +1); }
  QARBody_var GetBodyOUT() override { return QARBody_var(bodyOf(&Spec())); }
};
QAR_IMPLEMENT_CLASS(QARShapeFeatureBodyFacade, QARIShapeFeatureBody, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARShapeFeatureBodyFacade, QARIShapeFeatureBody> shapeBodyRegistration;

// Input and result are read from the tree at each call. The input is the feature linked by
// "ResultIN", and the input body is that feature's own "Body"; the result is this feature itself
// with its "Body". Nothing is cached, so a new link or body shows at once.
class QARShapeInOutAccessFacade : public QARSpecFacade<QARIShapeInOutAccess> {
  QAR_DECLARE_CLASS(QARShapeInOutAccessFacade)
 public:
  QARISpecObject_var GetInputShape() override { return QARISpecObject_var(Spec().GetObject("ResultIN")); }
  QARBody_var GetInputBody() override { return QARBody_var(bodyOf(QARSpecObject::From(Spec().GetObject("ResultIN")))); }
  QARISpecObject_var GetResult() override { return QARISpecObject_var(&Spec()); }
  QARBody_var GetResultBody() override { return QARBody_var(bodyOf(&Spec())); }
};
QAR_IMPLEMENT_CLASS(QARShapeInOutAccessFacade, QARIShapeInOutAccess, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARShapeInOutAccessFacade, QARIShapeInOutAccess> inOutRegistration;

class QARShapeFacade : public QARSpecFacade<QARIShape> {
  QAR_DECLARE_CLASS(QARShapeFacade)
 public:
  // The value is written only when a parameter of that name is found; on E_FAIL the caller's
  // variable keeps what it held.
  HRESULT GetDoubleParameter(const char* name, double& value) override {
    QARQvoParm* parm = Parameter(name);
    if (!parm) return E_FAIL;
    value = parm->GetRealValue();
    return S_OK;
  }
  HRESULT GetIntegerParameter(const char* name, int& value) override {
    QARQvoParm* parm = Parameter(name);
    if (!parm) return E_FAIL;
    value = parm->GetIntegerValue();
    return S_OK;
  }
  int TestPickedElement(QARBaseUnknown* picked) override {
    QARIBRepAccess_var access(picked);
    // The result is 0 for a match and 1 for anything else. The middle test matters: without it a
    // pick with no body would match a feature with no body, since both pointers are null.
    return access && access->GetBody() && access->GetBody() == bodyOf(&Spec()) ? 0 : 1;
  }

 private:
  // The search compares the name of the parameter object, not the key it is stored under, and
  // looks only at the feature's own attributes. Attributes that hold numbers or other objects are
  // passed over, and the first match in attribute order wins.
  QARQvoParm* Parameter(const char* name) const {
    if (!name) return nullptr;
    for (const auto& [key, value] : Spec().GetOwnAttributes()) {
      const auto* object = std::get_if<QARBaseUnknown_var>(&value);
      auto* parm = object ? dynamic_cast<QARQvoParm*>(object->get()) : nullptr;
      if (parm && parm->GetName() == QARUnicodeString(name)) return parm;
    }
    return nullptr;
  }
};
QAR_IMPLEMENT_CLASS(QARShapeFacade, QARIShape, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARShapeFacade, QARIShape> shapeRegistration;

}  // namespace qar_facades

bool QARGmoUtilitiesServices::IsUnderAnOrderedGeometricalSet(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  // The walk starts at the father, so a set does not count as lying under itself; it needs another
  // such set somewhere above it.
  for (const QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr; father;
       father = father->GetFatherObject())
    if (father->GetLateTypeMeta()->IsAKindOf("OrderedGeometricalSet") ||
        father->GetLateTypeMeta()->IsAKindOf("HybridBody"))
      return true;
  return false;
}

QARUnicodeString QARGmoUtilitiesServices::GetSpecDisplayName(const QARISpecObject_var& spec) {
  return spec ? spec->GetDisplayName() : QARUnicodeString();
}

QARBaseUnknown_var QARGmoUtilitiesServices::GetFirstCldBody(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return QARBaseUnknown_var(spec ? spec->GetObject("Body") : nullptr);
}

// Finds the oldest feature whose body already contains the picked face. It starts at the feature
// the face reports and follows "ResultIN" back, moving master each time the face is found. For a
// chain pad, fillet, draft with a face that is in the bodies of the draft and the fillet but not
// of the pad, the answer is the fillet. If no body contains the face, the picked feature is
// returned.
QARISpecObject_var QARGmoUtilitiesServices::GetInitialMasterFeatureWithOption(QARIRSur* face, int) {
  if (!face) return nullptr;
  QARISpecObject_var picked = face->GetFeature();
  QARListPtrQARFace faces;
  face->GetFaces(faces);
  // The list counts from 1, so this is the first face; only that one is looked for in the bodies.
  const QARCell* cell = faces.Size() > 0 ? faces[1] : nullptr;
  QARISpecObject_var master = picked;
  // Bounds the walk at 1000 features, so that a chain of inputs that loops back on itself still
  // ends.
  int guard = 0;
  for (QARSpecObject* feature = QARSpecObject::From(picked.get()); feature && guard < 1000; ++guard) {
    if (const QARBody* body = bodyOf(feature); body && body->Contains(cell)) master = QARISpecObject_var(feature);
    feature = QARSpecObject::From(feature->GetObject("ResultIN"));
  }
  // The references to the faces are given back only after the walk, because cell is a plain
  // pointer to the first of them and is used in every step.
  for (int i = 1; i <= faces.Size(); ++i) faces[i]->Release();
  return master;
}
