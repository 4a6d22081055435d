// Features as shapes: their 3D behaviour (solid, surface, wireframe), their properties, their
// inputs, the shape that precedes them in their body, and their input and result B-rep bodies.
#pragma once

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"

// The 3D behaviour of a feature (integer attribute "Behavior", defaulted by its family).
enum QARMfBehavior : int {
  QARMfBehaviorNone = 0,
  QARMfBehaviorSolid = 1,
  QARMfBehaviorSurface = 2,
  QARMfBehaviorWire = 3,
  QARMfBehaviorVolume = 4,
};

// The polarity of a shape feature (attribute "Polarity").
enum QARPrtPolarity : int {
  PrtAdd = 0,
  PrtRemove = 1,
};

// Each test answers S_OK when it passes, E_FAIL otherwise.
class QARIMf3DBehavior : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMf3DBehavior)
 public:
  virtual HRESULT IsASolid() = 0;
  // A surface or wireframe element.
  virtual HRESULT IsAShape() = 0;
  virtual HRESULT IsASurface() = 0;
  // A datum: a feature without history (integer attribute "Datum" not 0).
  virtual HRESULT IsADatum() = 0;
};
using QARIMf3DBehavior_var = QARHandle<QARIMf3DBehavior>;

// The behaviours beyond solids and shapes: a volume (S_OK when it is one, E_FAIL otherwise).
class QARIMf3DBehavior2 : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMf3DBehavior2)
 public:
  virtual HRESULT IsAVolume() = 0;
};
using QARIMf3DBehavior2_var = QARHandle<QARIMf3DBehavior2>;

// A two-dimensional result: a surface element that a surfacic feature can be built on. The
// surface features of the shape design that hold a body answer it; it has no operation of its own.
class QARIMfBiDimResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfBiDimResult)
};
using QARIMfBiDimResult_var = QARHandle<QARIMfBiDimResult>;

// A three-dimensional result: a solid the features picked whole by their faces are. The solid
// features that have a result answer it; it has no operation of its own.
class QARIMfTriDimResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfTriDimResult)
};
using QARIMfTriDimResult_var = QARHandle<QARIMfTriDimResult>;

// Whether the feature works on the shape that precedes it in its body, its polarity, and whether
// its shape cannot be repeated by a pattern (the patterning test fails for 1).
#define QARIShapeFeatureProperties_MEMBERS(X)                      \
  X(Int, IsAContextualFeature, SetContextualFeature, "Contextual") \
  X(Int, GetPolarity, SetPolarity, "Polarity")                     \
  X(Int, GetPatterningRefusal, SetPatterningRefusal, "PatterningRefused")
QAR_DECLARE_FACADE_INTERFACE(QARIShapeFeatureProperties, QARIShapeFeatureProperties_MEMBERS)

// The kind of a feature's inputs and their list (attributes "InputKind" and "Inputs"). Kind 0
// means the feature shows no inputs to the user.
enum QARInputKind : int {
  QARInputKindNone = 0,
  QARInputKindCreation = 1,
  QARInputKindModification = 2,
};
#define QARIInputDescription_MEMBERS(X)               \
  X(Int, GetFeatureType, SetFeatureType, "InputKind") \
  X(List, GetListOfInputs, SetListOfInputs, "Inputs")
QAR_DECLARE_FACADE_INTERFACE(QARIInputDescription, QARIInputDescription_MEMBERS)

// The shapes around a feature in its body.
class QARIShapeFeatureBody : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIShapeFeatureBody)
 public:
  // The nearest solid feature before this one in the same tool, or null.
  virtual QARISpecObject_var GetPreviousShape() = 0;
  // The nearest solid feature after this one in the same tool, or null.
  virtual QARISpecObject_var GetNextShape() = 0;
  // The B-rep body the feature produced (attribute "Body"), or null.
  virtual QARBody_var GetBodyOUT() = 0;
};
using QARIShapeFeatureBody_var = QARHandle<QARIShapeFeatureBody>;

// What a feature takes and gives: its input shape (attribute "ResultIN") and its body, its result
// (the feature itself) and the B-rep body it produced (attribute "Body").
class QARIShapeInOutAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIShapeInOutAccess)
 public:
  virtual QARISpecObject_var GetInputShape() = 0;
  virtual QARBody_var GetInputBody() = 0;
  virtual QARISpecObject_var GetResult() = 0;
  virtual QARBody_var GetResultBody() = 0;
};
using QARIShapeInOutAccess_var = QARHandle<QARIShapeInOutAccess>;

// The input a feature builds on (its "ResultIN", which a definition command may replace).
#define QARIShapeFeatureBodyPro_MEMBERS(X) X(Spec, GetBodyReference, SetBodyReference, "ResultIN")
QAR_DECLARE_FACADE_INTERFACE(QARIShapeFeatureBodyPro, QARIShapeFeatureBodyPro_MEMBERS)

// A feature as a shape: its parameters by name and the elements it accepts.
class QARIShape : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIShape)
 public:
  // The value of the feature's parameter of that name (a parameter held by one of its attributes);
  // E_FAIL when it has none.
  virtual HRESULT GetDoubleParameter(const char* name, double& value) = 0;
  virtual HRESULT GetIntegerParameter(const char* name, int& value) = 0;
  // 1 when the picked element (a B-rep access) may be used by the feature: it does not come from
  // the feature's own result.
  virtual int TestPickedElement(QARBaseUnknown* picked) = 0;
};
using QARIShape_var = QARHandle<QARIShape>;

// Geometry made by another feature, which it depends on. No object of this host answers it yet.
class QARISlaveGeometry : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISlaveGeometry)
 public:
  virtual QARISpecObject_var GetMasterElement() = 0;
};
using QARISlaveGeometry_var = QARHandle<QARISlaveGeometry>;

// The shape feature that stands for a feature in a functional body. Only a draft held by a
// functional draft answers it in this host, with that functional draft.
class QARIPrtFunctionalShape : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalShape)
 public:
  virtual QARISpecObject_var GetShapeFeature() = 0;
};
using QARIPrtFunctionalShape_var = QARHandle<QARIPrtFunctionalShape>;

// Answered by boolean operations between bodies (qar/features/boolean.h).
class QARIPrtBooleanOperation : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtBooleanOperation)
 public:
  // The body (or volume) the operation brings in: its second operand.
  virtual QARISpecObject_var GetOperatedBody() = 0;
  // E_INVALIDARG for a null operand or the operation itself.
  virtual HRESULT SetFirstOperand(const QARISpecObject_var& operand) = 0;
  // Exchanges the two operands of a volume operation; E_FAIL for an operation between bodies,
  // whose first operand lies in the body that holds it, and for one whose integer "SwapRefused" is
  // not 0 (what a test sets).
  virtual HRESULT SwapOperands() = 0;
  // The operands as a trim names them: the trim object is the body (or volume) the operation
  // brings in, null for a remove lump; the cutting volume is the first operand. The setters answer
  // E_INVALIDARG as SetFirstOperand does, and for a trim object of the other kind (a volume given
  // to a trim between bodies, a body to a volume trim).
  virtual QARISpecObject_var GetTrimObject() = 0;
  virtual HRESULT SetTrimObject(const QARISpecObject_var& object) = 0;
  virtual QARISpecObject_var GetCuttingVolume() = 0;
  virtual HRESULT SetCuttingVolume(const QARISpecObject_var& volume) = 0;
};
using QARIPrtBooleanOperation_var = QARHandle<QARIPrtBooleanOperation>;

// The geometric modeler's services over the features' results.
class QARGmoUtilitiesServices {
 public:
  // The feature that made the face: from the feature the face was picked on, back along the
  // features each result was built on ("ResultIN"), the earliest whose body holds the face's cell;
  // the picked feature when none does; null without a face. Option 1 is the only one this host knows.
  static QARISpecObject_var GetInitialMasterFeatureWithOption(QARIRSur* face, int option);
  // Whether an ordered geometrical set (or a hybrid body) holds object, at any depth.
  static bool IsUnderAnOrderedGeometricalSet(QARBaseUnknown* object);
  // The name a panel shows for spec: its display name; empty for none.
  static QARUnicodeString GetSpecDisplayName(const QARISpecObject_var& spec);
  // The first body of object's result (its "Body"), null when it has none.
  static QARBaseUnknown_var GetFirstCldBody(QARBaseUnknown* object);
};

// Keys of the attributes the mechanical modeler gives every shape feature.
class QARKeySetMechMod {
 public:
  static QARSpecAttrKey GetKeyMechanicalShapeFeatureResultIN() { return QARSpecAttrKey("ResultIN"); }
};
