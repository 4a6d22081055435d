// Shafts and grooves as the feature modeler presents them: the revolution with its profile, its axis
// and its two angular limits (sub-objects under the revolution, each publishing its own change
// events), the profile tests a revolution makes of a sketch or a planar element, and what the
// revolution's 3D objects compute of its profile. The part's factory (qar/features/prism.h) makes them.
#pragma once

#include "qar/features/prism.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Revol" (under "ShapeFeature"), "Shaft" and "Groove" (under "Revol"); "AngularLimit" (under
// "Limit": a limit whose extent is an angle) and "RevolAxis" (the axis sub-object). A revolution
// made by the factory holds, as attributes and children: "Profile" (a "Profile"), "Axis" (a
// "RevolAxis" whose "Element" is the axis feature, none while the sketch's axis serves, and whose
// "Reversed" flips it), "FirstLimit" and "SecondLimit" (each with its parameters "Angle" and
// "Offset"); its options are the integers "Side" (1, -1, 0 while undecided), "OuterSide", "Thin",
// "NeutralFiber", "MergeEnd", "ProfileMode" and the parameters "ThinThickness1", "ThinThickness2".
// A test injects the modeler's answers through the integers "UpToCapable" (1 by default),
// "LimitsReady" (1 by default; 0 leaves the limits to be created) and "CreationLevel".
//
// Angles are degrees wherever they are stored: the angle parameters are of magnitude QARParmAngle
// and hold degrees, and every angle a revolution interface takes or answers is in degrees.

// The values a revolution keeps under registered names (the angles a creation starts with; 0: none).
inline constexpr const char* strEndAngle = "strEndAngle";
inline constexpr const char* strStartAngle = "strStartAngle";

// ---------------------------------------------------------------------------------------------
// Kind tests
// ---------------------------------------------------------------------------------------------
#define QARIShaft_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIShaft, QARIShaft_MEMBERS)
#define QARIGroove_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIGroove, QARIGroove_MEMBERS)

// ---------------------------------------------------------------------------------------------
// The sub-objects
// ---------------------------------------------------------------------------------------------

// An angular limit ("AngularLimit"); it also answers QARIPrtLimit and QARIPrtSimpleLimit, whose
// kind and element changes dispatch QARPrtModifyTypeNotification and QARPrtModifyInitNotification.
class QARIPrtAngularLimit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAngularLimit)
 public:
  // The angle parameter ("Angle", degrees) and the offset parameter ("Offset").
  virtual HRESULT GetAngle(QARIQvoParm_var& angle) = 0;
  virtual HRESULT GetOffset(QARIQvoParm_var& offset) = 0;
  virtual int GetLimitType() = 0;
};
using QARIPrtAngularLimit_var = QARHandle<QARIPrtAngularLimit>;

// The axis reversal of a revolution; the revolution dispatches QARPrtModifyAxisNotification.
class QARIPrtRevDirAxis : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevDirAxis)
 public:
  virtual HRESULT Reverse() = 0;
};
using QARIPrtRevDirAxis_var = QARHandle<QARIPrtRevDirAxis>;

// ---------------------------------------------------------------------------------------------
// The revolution
// ---------------------------------------------------------------------------------------------
// The revolution's profile, limits (QARIPrtAngularLimit) and thin options are those of every
// sketch-based feature (QARISketchBasedFeature); the limits may be null before CreateLimits when the
// revolution was made without them.
class QARIRevol : public QARISketchBasedFeature {
  QAR_DECLARE_INTERFACE(QARIRevol)
 public:
  // How the profile is used: 0 for a solid revolution of the whole profile.
  virtual int GetProfileMode() = 0;

  // The axis sub-object ("RevolAxis").
  virtual QARISpecObject_var GetAxisObject() = 0;
  // The axis element (a line feature, a featurized edge), null while the sketch's axis serves.
  virtual QARISpecObject_var GetAxis() = 0;
  // Dispatches QARPrtModifyAxisNotification on the revolution.
  virtual HRESULT SetAxis(const QARISpecObject_var& element) = 0;
  // What a selector shows: the axis element, else the sketch's axis line, else null.
  virtual QARISpecObject_var GetAxisToShow() = 0;

  virtual HRESULT CreateLimits() = 0;
  // The angles in degrees and their parameters.
  virtual double GetAngle(int limit) = 0;
  virtual HRESULT SetAngle(int limit, double degrees) = 0;
  virtual QARIQvoParm_var GetAngleParameter(int limit) = 0;

  // The material side (1, -1, 0 while undecided) of a thin or open profile; the side and outer
  // changes dispatch QARPrtModifySideNotification and QARPrtModifyOuterNotification.
  virtual int GetSide() = 0;
  virtual HRESULT SetSide(int side) = 0;

  // The value kept under a registered name (strEndAngle, strStartAngle); 0 when none.
  virtual double GetRegisteredValue(const char* name) = 0;
  // Brings a revolution made by an older modeler up to the current data (recorded as the edition
  // event "PrepareOldFeature").
  virtual HRESULT PrepareOldFeature() = 0;
};
using QARIRevol_var = QARHandle<QARIRevol>;

// What the modeler computes of a revolution: its axis, the kind of its profile, the tests a limit
// plane must pass, and the bookkeeping around a creation and an edition (each recorded in the
// host's edition events: "InitRevol", "PrepareEdition", "EndProfileEdition", "EndAxisEdition",
// "EndLimitsEdition").
class QARIPrtRevol : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevol)
 public:
  // True when the axis element is a line, or when there is none and the sketch carries an axis.
  virtual bool HasValidAxis() = 0;
  // The axis line, reversed when the axis is; E_FAIL without a valid axis.
  virtual HRESULT GetAxisLine(QARMathLine& line) = 0;
  // 1 when the revolution offers the up-to limits (asked with the data version, 2).
  virtual unsigned char IsUpToCapable(int version) = 0;
  // E_FAIL while the revolution has no limits (CreateLimits makes them).
  virtual HRESULT AreLimitsReady() = 0;
  // S_OK when the profile is a surface (the revolution cannot be thin), E_FAIL otherwise; surface
  // receives that surface (null otherwise).
  virtual HRESULT IsThinExcluded() = 0;
  virtual HRESULT GetSurfaceElement(QARISpecObject_var& surface) = 0;
  // Non-negative when the profile is a surface, negative otherwise.
  virtual int GetSurfaceProfileStatus() = 0;
  // 0 when a surface profile refuses plane as a limit (a plane that contains the axis never stops
  // the rotation), 1 otherwise.
  virtual int TestLimitPlane(const QARMathPlane& plane) = 0;

  // The bookkeeping of a creation (InitRevol, once the revolution is made), of the start of an
  // edition (PrepareEdition) and of its end by OK (the three End operations, profile first).
  virtual HRESULT InitRevol() = 0;
  virtual HRESULT PrepareEdition() = 0;
  virtual HRESULT EndProfileEdition() = 0;
  virtual HRESULT EndAxisEdition() = 0;
  virtual HRESULT EndLimitsEdition() = 0;
};
using QARIPrtRevol_var = QARHandle<QARIPrtRevol>;

// ---------------------------------------------------------------------------------------------
// Profiles a revolution can take
// ---------------------------------------------------------------------------------------------

// Error ids of the revolution checks (the messages "PrtRevolInp3", "PrtRevolInp2", "PrtSketchInp7",
// "PrtSketchInp6"; any other id is a plain refusal).
enum QARPrtRevolValidity : int {
  PrtRevolValid = 0,
  PrtRevolCrossesAxis = 0x20003,   // the profile crosses the axis
  PrtRevolNoAxis = 0x20002,        // no axis can be found for the profile
  PrtRevolFirstFeature = 0x20007,  // a removing revolution cannot be the body's first feature
  PrtRevolEmptyProfile = 0x20006,  // no geometry
};

// A sketch tested as a revolution's profile. The id is the sketch's integer attribute
// "RevolValidity" when it has one (what a test injects), else PrtRevolEmptyProfile for a sketch
// without geometry and PrtRevolValid otherwise.
class QARIPrtRevolSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevolSketch)
 public:
  // 0 on refusal, with errorId; profileMode is the revolution's.
  virtual int CheckRevolution(int profileMode, int& errorId) = 0;
};
using QARIPrtRevolSketch_var = QARHandle<QARIPrtRevolSketch>;

// A planar element tested as a revolution's profile; the id as for sketches ("RevolValidity").
// firstFeature is 1 when the element's body has no result yet.
class QARIPrtRevolMonoDimPlanarResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevolMonoDimPlanarResult)
 public:
  virtual int CheckRevolution(int firstFeature, int& errorId) = 0;
};
using QARIPrtRevolMonoDimPlanarResult_var = QARHandle<QARIPrtRevolMonoDimPlanarResult>;

// The axis a sketch carries: its attribute "Axis" (a line feature), null when it has none.
class QARISketchAxis : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISketchAxis)
 public:
  virtual HRESULT GetAxisElement(QARISpecObject_var& axis) = 0;
};
using QARISketchAxis_var = QARHandle<QARISketchAxis>;

// One contour of a profile: each element of a profile is one contour (a sketch's wire, an edge).
class QARIPrtContour : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtContour)
 public:
  virtual bool IsClosed() = 0;
  // E_FAIL for a closed contour.
  virtual HRESULT GetEndPoints(QARMathPoint& first, QARMathPoint& second) = 0;
};
using QARIPrtContour_var = QARHandle<QARIPrtContour>;

// What the revolution's 3D objects compute of its profile ("Profile").
class QARIPrtRevolProfile : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevolProfile)
 public:
  virtual int GetContourCount() = 0;
  // Contour i (1-based, answers QARIPrtContour), null out of range.
  virtual QARISpecObject_var GetContour(int index) = 0;
  // The plane of the first planar element; E_FAIL without one.
  virtual HRESULT GetPlane(QARMathPlane& plane) = 0;
  // A point of the profile: the middle of its first contour's geometry.
  virtual HRESULT GetReferencePoint(QARMathPoint& point) = 0;
  // The side arrow of the profile: its point, the direction pointing to the side the material goes
  // to and that side (1 or -1). With an axis, the side of an open contour relative to the axis;
  // without, the outer side of a closed profile.
  virtual HRESULT ComputeArrow(const QARMathLine* axis, QARMathPoint& point, QARMathVector& direction, int& side) = 0;
};
using QARIPrtRevolProfile_var = QARHandle<QARIPrtRevolProfile>;

// The modeler's: gives a revolution without limits its two angular limits (a first angle of 360
// degrees, a second of 0; dimension kinds).
void QARCreateRevolLimits(QARSpecObject* revol);
