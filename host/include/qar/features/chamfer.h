// Chamfers as the part-design library presents them: the chamfer's modeler view (mode, values,
// propagation, orientation of the whole chamfer and of each ribbon, elements to chamfer, hold
// curves, support and options), its part-design view (the values kept for the next chamfer, its
// corners and their setbacks), its ribbons, the functional chamfer above it, its automation
// object, the modes offered at each level of the chamfer's modification, and the geometric
// services its arrows and checks use: the minimum distance from a point to a curve, the sharpness
// search of a cell in a body and the faces along a chamfered edge.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"
#include "qar/profileservices.h"

// ---------------------------------------------------------------------------------------------
// The chamfer ("Chamfer")
// ---------------------------------------------------------------------------------------------
// Modes: 0 two lengths, 1 length and angle, 2 chordal length and angle, 3 height and angle, 4 hold
// curve and angle, 5 hold curve and length ("Mode", 1 in a new chamfer). Propagation ("Propagation"):
// 0 tangency, 1 minimal, 2 intersection. Its values are the five parameters "Length1" and "Length2"
// (lengths), "Angle" (degrees), "ChordalLength" and "Height" (lengths), which the part's factory
// makes with every chamfer. The first value is "ChordalLength" in mode 2, "Height" in mode 3 and
// "Length1" otherwise; the second value "Length2" in modes 0 and 5 and "Angle" otherwise.
// Each element to chamfer ("ElementsToChamfer") has its ribbon (QARIPrtChamferRibbon), which holds
// it and its orientation; the ribbons are the list attribute under
// QARKeySetVelmor::GetKeyChamferRibbonList (qar/profileservices.h), in the order of their elements.
class QARIChamfer : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIChamfer)
 public:
  virtual int GetMode() = 0;
  // E_INVALIDARG outside 0 to 5.
  virtual HRESULT SetMode(int mode) = 0;
  virtual int GetPropagation() = 0;
  // E_INVALIDARG outside 0 to 2.
  virtual HRESULT SetPropagation(int propagation) = 0;
  // The orientation of the whole chamfer ("Orientation", 0 or 1): every ribbon takes it.
  virtual int GetOrientation() = 0;
  virtual HRESULT SetOrientation(int orientation) = 0;
  // The orientation of one ribbon; a null ribbon stands for the whole chamfer. E_INVALIDARG for a
  // ribbon the chamfer does not hold.
  virtual HRESULT SetRibbonOrientation(int orientation, const QARISpecObject_var& ribbon) = 0;
  virtual double GetFirstValue() = 0;
  virtual HRESULT SetFirstValue(double value) = 0;
  virtual double GetSecondValue() = 0;
  virtual HRESULT SetSecondValue(double value) = 0;
  // The five value parameters (null when the chamfer has none).
  virtual QARIQvoParm_var GetLength1Parameter() = 0;
  virtual QARIQvoParm_var GetLength2Parameter() = 0;
  virtual QARIQvoParm_var GetAngleParameter() = 0;
  virtual QARIQvoParm_var GetChordalLengthParameter() = 0;
  virtual QARIQvoParm_var GetHeightParameter() = 0;

  // An element is held when the chamfer holds it or another featurization of the same cells.
  // The ribbon that holds element, or null.
  virtual QARISpecObject_var GetRibbonOf(const QARISpecObject_var& element) = 0;
  // The elements to chamfer, a copy; with orientations, the orientation of each one's ribbon too.
  virtual QARListValQARISpecObject_var GetElementsToChamfer() = 0;
  virtual HRESULT GetElementsAndOrientations(QARListValQARISpecObject_var& elements,
                                             std::vector<int>& orientations) = 0;
  // Adding appends each element not held yet, with a ribbon of the chamfer's orientation;
  // withdrawing drops each one held, with its ribbon. E_FAIL when nothing changed.
  virtual HRESULT AddElementsToChamfer(const QARListValQARISpecObject_var& elements) = 0;
  virtual HRESULT WithdrawElementsToChamfer(const QARListValQARISpecObject_var& elements) = 0;
  // The hold curves ("HoldCurves"); adding one held already, or removing one not held, is E_FAIL.
  virtual QARListValQARISpecObject_var GetHoldCurves() = 0;
  virtual HRESULT AddHoldCurve(const QARISpecObject_var& curve) = 0;
  virtual HRESULT RemoveHoldCurve(const QARISpecObject_var& curve) = 0;

  // The support surface of a chamfer made in the shape and volume contexts ("Support").
  virtual QARISpecObject_var GetSupport() = 0;
  virtual HRESULT SetSupport(const QARISpecObject_var& support) = 0;
  // The context the chamfer was made in ("ContextType"): 0 part, 1 shape, 4 volume, 5 functional.
  virtual int GetContextType() = 0;
  virtual HRESULT SetContextType(int type) = 0;
  // Options: trim support ("TrimSupport", 0 trim, 1 no trim), extremities ("Extremities", 0 to 3),
  // symmetric extent ("SymmetricExtent", 0 or 1) and corner cap ("CornerCap", 1 in a new chamfer).
  virtual int GetTrimSupport() = 0;
  virtual HRESULT SetTrimSupport(int mode) = 0;
  virtual int GetExtremities() = 0;
  virtual HRESULT SetExtremities(int extremities) = 0;
  virtual int GetSymmetricExtent() = 0;
  virtual HRESULT SetSymmetricExtent(int on) = 0;
  virtual int GetCornerCap() = 0;
  virtual HRESULT SetCornerCap(int on) = 0;

  // Non-zero when the chamfer can be put on the picked cell: a sharp edge (QARIsBrepSharp) or a
  // face of the body the chamfer dresses, not of the chamfer's own result.
  virtual int IsAccepted(QARIBRepAccess* picked) = 0;
  // S_OK when the picked cell lies on the result of the chamfer's support, E_FAIL otherwise or
  // without a support.
  virtual HRESULT IsOnSupport(QARIBRepAccess* picked) = 0;
  // The length below which two of the chamfer's points are the same.
  virtual double GetLengthTolerance() = 0;
};
using QARIChamfer_var = QARHandle<QARIChamfer>;

// A ribbon of a chamfer ("ChamferRibbon"): the elements it chamfers ("Elements") and how the
// chamfer's reference face stands on them ("Orientation", 0 or 1).
#define QARIPrtChamferRibbon_MEMBERS(X)                 \
  X(Int, GetOrientation, SetOrientation, "Orientation") \
  X(List, GetElements, SetElements, "Elements")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtChamferRibbon, QARIPrtChamferRibbon_MEMBERS)

// What the part design adds to a chamfer: the mode and values the next chamfer starts from (kept
// by the last validated chamfer, for the session: mode 1, lengths 1 mm, angle 45 degrees after a
// reset, whichever chamfer is asked), its corners (the "Blends" of fillet.h, each at a vertex
// where elements to chamfer meet, with one setback per such edge) and their setbacks.
class QARIPrtChamfer : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtChamfer)
 public:
  virtual int GetKeptMode() = 0;
  virtual HRESULT SetKeptMode(int mode) = 0;
  // The five kept values, in the order first length, second length, angle, chordal length, height.
  virtual HRESULT GetKeptValues(double& length1, double& length2, double& angle, double& chordal, double& height) = 0;
  virtual HRESULT SetKeptValues(double length1, double length2, double angle, double chordal, double height) = 0;

  // The corners (blends), as in fillet.h.
  virtual QARListValQARISpecObject_var GetBlends() = 0;
  virtual int GetBlendCount() = 0;
  virtual HRESULT GetSetBacks(int index, QARListValQARISpecObject_var& setbacks, int& kind) = 0;
  // A corner at the vertex the featurized point designates, with a setback of value on each element
  // to chamfer that ends there; null when no element ends there or the chamfer has a corner there.
  virtual QARISpecObject_var CreateCorner(const QARISpecObject_var& vertex, double value) = 0;
  // E_FAIL for a corner the chamfer does not hold.
  virtual HRESULT RemoveCorner(const QARISpecObject_var& corner) = 0;
  // Removes the corners with a setback on element.
  virtual HRESULT RemoveCornersOf(const QARISpecObject_var& element) = 0;
  // The parameter a new corner takes its setback value from ("SetbackParameter"), null when the
  // chamfer has none.
  virtual QARIQvoParm_var GetSetbackParameter() = 0;
  // The edge a setback sets back along ("Edge") and its distance parameter ("Distance"), null
  // when it has none; its value is 0 without a parameter, and setting it then is E_FAIL.
  virtual QARISpecObject_var GetSetBackEdge(const QARISpecObject_var& setback) = 0;
  virtual QARIQvoParm_var GetSetBackParameter(const QARISpecObject_var& setback) = 0;
  virtual double GetSetBackValue(const QARISpecObject_var& setback) = 0;
  virtual HRESULT SetSetBackValue(const QARISpecObject_var& setback, double value) = 0;
};
using QARIPrtChamfer_var = QARHandle<QARIPrtChamfer>;

// A functional chamfer ("FunctionalChamfer"): the chamfer feature it carries ("Chamfer") and its
// functional element ("FunctionalElement").
#define QARIPrtFunctionalChamfer_MEMBERS(X)                \
  X(Spec, GetChamferFeature, SetChamferFeature, "Chamfer") \
  X(Spec, GetFunctionalElement, SetFunctionalElement, "FunctionalElement")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalChamfer, QARIPrtFunctionalChamfer_MEMBERS)

// The automation object of a chamfer, what "AddNewChamfer" returns and the receiver of its entries
// ("put_Mode", "AddElementToChamfer"...).
class OrvekChamfer : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekChamfer)
};
using OrvekChamfer_var = QARHandle<OrvekChamfer>;

// ---------------------------------------------------------------------------------------------
// The modes by level of the chamfer's modification
// ---------------------------------------------------------------------------------------------
// The modification of the chamfer's algorithms, and the level a chamfer made now is built with.
inline constexpr char QARModifChamfer[] = "ModifChamfer";
inline constexpr int QARModifChamferCurrentLevel = 120;
// The modes a chamfer built at a level of "ModifChamfer" offers, in the order the panels list them:
// length and angle, two lengths; from 101 chordal length and height; from 110 the two hold-curve
// modes.
std::vector<int> QARChamferModesAtLevel(int level);

// ---------------------------------------------------------------------------------------------
// Geometric services
// ---------------------------------------------------------------------------------------------
// The minimum distance from a point to a curve: Run finds the nearest points (one, or none for
// a curve of no length); skill 0 is the only one this modeler offers. Run raises a QARError
// for a null curve.
class QARDistanceMinPtCrv {
 public:
  QARDistanceMinPtCrv(const QARMathPoint& point, const QARCurve* curve, int skill);
  void Run();
  int GetNumberOfMinima() const { return found_ ? 1 : 0; }
  double GetDistance() const { return distance_; }
  // The nearest point of the curve; the origin when none was found.
  QARMathPoint GetPointOnCurve() const { return found_ ? nearest_ : QARMathPoint(); }

 private:
  QARMathPoint point_;
  const QARCurve* curve_;
  bool found_ = false;
  double distance_ = 0.0;
  QARMathPoint nearest_;
};
// A new operator, the caller's.
QARDistanceMinPtCrv* QARCreateDistanceMin(const QARMathPoint& point, const QARCurve* curve, int skill);

// Whether cell is a sharp edge of body: an edge of that body along which two faces meet at an angle.
bool SearchForSharpness(const QARCell* cell, const QARBody* body);

// The faces along the first cell of a featurized edge that the chamfer's reference face can lie
// on: index 1 the first face of the edge, 2 its second; none for another index, an edge without
// cells or an edge bounding one face.
std::vector<QARFace*> GetFaces(const QARIChamfer_var& chamfer, const QARISpecObject_var& edge, int index);
