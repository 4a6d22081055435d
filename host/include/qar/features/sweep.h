// Ribs and slots as the feature modeler presents them: the sweep of a profile along a centre curve,
// with its profile control (keep angle, a pulling direction, a reference surface), its two ends,
// its thin options and the frame that moves the profile onto the path; the tests a sweep makes of a
// sketch or a planar element, and the part's factory of sweeps and stiffeners.
#pragma once

#include "qar/features/prism.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Sweep" (under "ShapeFeature"), "Rib" and "Slot" (under "Sweep"), "CenterCurve" (the centre-curve
// sub-object, its element under "Element"). A sweep made by the factory holds, as attributes and
// children: "Profile" (a "Profile"), "CenterCurve", "Direction" (a "PrismDirection": the pulling
// direction's element), "FirstLimit" and "SecondLimit" (the ends, "Limit" sub-objects whose kind is
// 0 for strNone and 1 for strUpToNext); its options are the integers "PullingDir", "KeepAngle",
// "Thin", "NeutralFiber", "MergeEnd" (the merge flag), "MoveProfileToPath", "NormalAxisReversed",
// "AnchorDirReversed", "ProfileCheckMode", the object "ReferenceSurface" and the parameters
// "ThinThickness1", "ThinThickness2".

// The end types of a sweep.
inline constexpr const char* strNone = "strNone";
inline constexpr const char* strUpToNext = "strUpToNext";

// Dispatched on a centre-curve sub-object when its element changes.
class QARPrtModifyCenterCurveNotification : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARPrtModifyCenterCurveNotification)
 public:
  explicit QARPrtModifyCenterCurveNotification(QARBaseUnknown* object = nullptr);
};
// Dispatched on a sweep when its reference surface changes.
class QARPrtModifyRefSurfaceNotification : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARPrtModifyRefSurfaceNotification)
 public:
  explicit QARPrtModifyRefSurfaceNotification(QARBaseUnknown* object = nullptr);
};

// ---------------------------------------------------------------------------------------------
// Kind tests
// ---------------------------------------------------------------------------------------------
#define QARIRib_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIRib, QARIRib_MEMBERS)
#define QARISlot_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARISlot, QARISlot_MEMBERS)

// ---------------------------------------------------------------------------------------------
// The centre curve
// ---------------------------------------------------------------------------------------------
class QARIPrtCenterCurve : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtCenterCurve)
 public:
  virtual QARISpecObject_var GetElement() = 0;
  // Dispatches QARPrtModifyCenterCurveNotification on the centre curve.
  virtual HRESULT SetElement(const QARISpecObject_var& element) = 0;
};
using QARIPrtCenterCurve_var = QARHandle<QARIPrtCenterCurve>;

// ---------------------------------------------------------------------------------------------
// The sweep
// ---------------------------------------------------------------------------------------------
// Its profile, ends (limits 1 and 2) and thin options are those of every sketch-based feature; the
// merge flag is QARISketchBasedFeature's merge-end flag.
class QARISweep : public QARISketchBasedFeature {
  QAR_DECLARE_INTERFACE(QARISweep)
 public:
  virtual QARISpecObject_var GetCenterCurve() = 0;
  virtual QARISpecObject_var GetCenterCurveElement() = 0;
  virtual HRESULT SetCenterCurveElement(const QARISpecObject_var& element) = 0;

  // End 1 or 2: strNone or strUpToNext (its limit's kind 0 or 1); any other text is refused.
  virtual const char* GetEndType(int end) = 0;
  virtual HRESULT SetEndType(int end, const char* type) = 0;

  // The pulling direction: on once an element is set (the direction sub-object dispatches
  // QARPrtModifyDirectionNotification), off with null or the keep-angle option.
  virtual int IsPullingDirection() = 0;
  virtual QARISpecObject_var GetPullingDirElement() = 0;
  virtual HRESULT SetPullingDirElement(const QARISpecObject_var& element) = 0;
  // The sweep-direction axis (QARIPrtAxis1), the sub-object that holds the pulling direction.
  virtual QARISpecObject_var GetSweepDirection() = 0;
  // Dispatches QARPrtModifyRefSurfaceNotification on the sweep.
  virtual QARISpecObject_var GetReferenceSurface() = 0;
  virtual HRESULT SetReferenceSurface(const QARISpecObject_var& element) = 0;
  // The profile keeps its angle to the curve (a new sweep does): the pulling direction goes off
  // and the reference surface goes.
  virtual int IsKeepAngle() = 0;
  virtual HRESULT SetKeepAngleOption() = 0;
  // What the sketch checks are asked with.
  virtual int GetProfileCheckMode() = 0;
};
using QARISweep_var = QARHandle<QARISweep>;

// What the modeler computes of a sweep and the bookkeeping around its creation and edition, each
// recorded in the host's edition events ("SetUpSweep", "PrepareSweepEdition", "EndSweepEdition").
class QARIPrtSweep : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweep)
 public:
  // The end limits (QARIPrtLimit), 1 or 2; null for another number.
  virtual QARISpecObject_var GetEndLimit(int end) = 0;
  virtual int IsMoveProfileToPath() = 0;
  virtual HRESULT SetMoveProfileToPath(int move) = 0;
  virtual int IsNormalAxisReversed() = 0;
  virtual HRESULT ReverseNormalAxis() = 0;
  virtual int IsAnchorDirReversed() = 0;
  virtual HRESULT ReverseAnchorDir() = 0;
  // The frame the profile is moved onto: the start of the centre curve, the path's tangent (the
  // normal axis) and the anchor direction, each reversed with its flag. E_FAIL without a centre
  // curve that gives a point.
  virtual HRESULT ComputePathFrame(QARMathPoint& origin, QARMathVector& normal, QARMathVector& anchor) = 0;
  // A temporary body that shows element (a profile element) moved onto the frame: a new object of
  // late type "ProfileOnPath" that the sweep keeps, answering QARI3DGeoVisu, its element in its
  // attribute "Element". Null without element.
  virtual QARISpecObject_var ComputeProfileOnPath(const QARISpecObject_var& element, const QARMathPoint& origin,
                                                  const QARMathVector& normal, const QARMathVector& anchor) = 0;
  // The sweep lets go of a temporary body it made (E_FAIL for another object); with destroy 1 the
  // body's representation goes too.
  virtual HRESULT RemoveTemporaryBody(const QARISpecObject_var& body, int destroy) = 0;
  // The temporary bodies the sweep keeps.
  virtual int GetTemporaryBodyCount() = 0;
  virtual HRESULT SetUp() = 0;
  virtual HRESULT PrepareEdition() = 0;
  virtual HRESULT EndEdition() = 0;
};
using QARIPrtSweep_var = QARHandle<QARIPrtSweep>;

// ---------------------------------------------------------------------------------------------
// Profiles and centre curves a sweep can take
// ---------------------------------------------------------------------------------------------
// A sketch tested as a sweep's profile or centre curve. The code is the sketch's integer attribute
// "SweepValidity" (profile) or "CenterCurveValidity" (centre curve) when it has one (what a test
// injects), else PrtProfileInvalid for an inactive sketch, PrtProfileEmpty for a sketch without
// geometry, PrtProfileOpen for an open profile and valid otherwise.
class QARIPrtSweepSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweepSketch)
 public:
  // S_OK when valid; E_FAIL with code otherwise.
  virtual HRESULT CheckProfile(int checkMode, int& code) = 0;
  virtual HRESULT CheckCenterCurve(int checkMode, int& code) = 0;
};
using QARIPrtSweepSketch_var = QARHandle<QARIPrtSweepSketch>;

// A planar element tested as a sweep's profile; the code as for sketches ("SweepValidity").
class QARIPrtSweepMonoDimPlanarResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweepMonoDimPlanarResult)
 public:
  virtual HRESULT Check(int noResult, int& code) = 0;
};
using QARIPrtSweepMonoDimPlanarResult_var = QARHandle<QARIPrtSweepMonoDimPlanarResult>;

// ---------------------------------------------------------------------------------------------
// The part's factory of sweeps and stiffeners (answered by the part)
// ---------------------------------------------------------------------------------------------
// Inserted like the prisms (and refused with them, QARPrtFactoryControl): a rib or slot with an
// empty profile and centre curve and both ends at strNone; a stiffener (qar/features/stiffener.h)
// on the profile given (none for null).
class QARIPrtSweepFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweepFactory)
 public:
  virtual QARISpecObject_var CreateRib() = 0;
  virtual QARISpecObject_var CreateSlot() = 0;
  virtual QARISpecObject_var CreateStiffener(const QARISpecObject_var& profile) = 0;
};
using QARIPrtSweepFactory_var = QARHandle<QARIPrtSweepFactory>;
