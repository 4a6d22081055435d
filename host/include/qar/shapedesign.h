// What the host offers for placing shape-design features: the keep mode a feature takes, the
// grouping of a new feature's inputs, the procedural view out of which a feature becomes a datum,
// the shape-design factory that makes datums, the input a modification modifies, the
// shape-design points and planes, and the replace services that make every user of one object
// use another. Each records what it was asked in the
// session, for tests.
#pragma once

#include <string>
#include <vector>

#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"

class QARPathElement;

// The keep mode a shape-design feature was created with (attribute "KeepMode").
#define QARIZVNFeatureType_MEMBERS(X) X(Int, GetKeepMode, SetKeepMode, "KeepMode")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNFeatureType, QARIZVNFeatureType_MEMBERS)

// A container of a multi-selection of features. No object of this host answers it yet.
class QARIZVNMultiSel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNMultiSel)
};
using QARIZVNMultiSel_var = QARHandle<QARIZVNMultiSel>;

// The feature management of a part: which datum a conversion (or a position import) made first,
// the feature a definition command works on, which the command hands over when it is activated,
// and the in-work object a command works in. The part answers it; the datum or feature last given
// is the one it holds (E_INVALIDARG for none). The first datum is part of the model; the defined
// feature is not: the part keeps it for the session only, so that a journal played again gives
// the same part. SetInWorkObject makes an element of the part the one a command works in: a tool or a
// feature of the part becomes its current feature (the in-work object is then that tool, or the
// tool that holds that feature); E_INVALIDARG for anything else. A test that
// switches the interface off on the part sees a command leave the in-work object as it was.
class QARIPrtManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtManagement)
 public:
  virtual HRESULT SetFirstDatum(QARISpecObject* datum) = 0;
  virtual QARISpecObject_var GetFirstDatum() = 0;
  virtual HRESULT SetDefinedFeature(QARISpecObject* feature) = 0;
  virtual QARISpecObject_var GetDefinedFeature() = 0;
  virtual HRESULT SetInWorkObject(QARISpecObject* element) = 0;
};
using QARIPrtManagement_var = QARHandle<QARIPrtManagement>;

// A feature in the procedural view of its tool: the order in which a body or a set builds its
// features, each on those before it. Shape-design features ("GSMFeature"), solid features
// ("ShapeFeature"; a fillet: qar/features/fillet.h) and sketches answer it; a test can switch the
// interface off like any.
//
// TakeOut takes the feature out of that view. A shape-design feature becomes a datum in place
// (attribute "Datum" 1), keeping its result and the description of its inputs; E_FAIL for one
// without result; one whose last update failed has no result to keep: TakeOut raises that update
// error. A solid feature or a sketch has no datum form: it leaves its father, kept whole until it
// is inserted again (E_FAIL when it stands in no father).
//
// InsertAfter puts the feature into the view right after previous, among the children of
// previous's father, out of the father it had (for a solid feature, a plain move); a datum it had
// become is a feature of the view again. E_INVALIDARG for a null previous or the feature itself,
// E_FAIL for a previous that stands in no father.
class QARIPrtProceduralView : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtProceduralView)
 public:
  virtual HRESULT TakeOut() = 0;
  virtual HRESULT InsertAfter(QARISpecObject* previous) = 0;
};
using QARIPrtProceduralView_var = QARHandle<QARIPrtProceduralView>;

// A shape-design feature whose result is several pieces (domains of its result body): each piece
// makes a datum of its own (QARIZVNFactory::CreateDatums).
class QARIZVNDatum : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNDatum)
};
using QARIZVNDatum_var = QARHandle<QARIZVNDatum>;

// The late types of the datums the shape-design factory makes, "GSMFeature"s that pass the datum
// test; a face datum is a surface datum of one face. A volume is bounded by a closed surface: it
// behaves as a surface of its set, not as a solid.
inline constexpr const char* QARPointDatumType = "PointDatum";
inline constexpr const char* QARCurveDatumType = "CurveDatum";
inline constexpr const char* QARSurfaceDatumType = "SurfaceDatum";
inline constexpr const char* QARFaceDatumType = "FaceDatum";
inline constexpr const char* QARVolumeDatumType = "VolumeDatum";

// The shape-design factory of a part (the container of its features). Each datum it makes is a
// new feature outside the tree, without result until it is given one (QARIGeometricalElement),
// named after its late type and numbered after the datums of that type in the part
// ("SurfaceDatum.1"); one reference for the caller. Null when a test made the factory refuse.
class QARIZVNFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNFactory)
 public:
  virtual QARISpecObject_var CreatePointDatum() = 0;
  virtual QARISpecObject_var CreateCurveDatum() = 0;
  virtual QARISpecObject_var CreateSurfaceDatum() = 0;
  virtual QARISpecObject_var CreateFaceDatum() = 0;
  virtual QARISpecObject_var CreateVolumeDatum() = 0;
  // The datums of feature, appended to datums: in mode 1 (the only one this host knows,
  // E_INVALIDARG for another) one for each domain of its result, of that domain's dimension,
  // holding a copy of that domain. None for a feature without result.
  virtual HRESULT CreateDatums(QARISpecObject* feature, QARListValQARISpecObject_var& datums, int mode) = 0;

  // Geometry made out of what exists, each a new shape-design feature outside the tree (the caller
  // places it), named and numbered like the datums ("Extract.1"), one reference for the caller;
  // null for a null input or when a test made the factory refuse. Each keeps what it was made
  // from (attribute "Input") and the values it was given, for tests.
  // The faces of a solid reached from element by the propagation kind (the host's: 2 the tangent
  // faces, 3 the element alone).
  virtual QARISpecObject_var CreateSolidExtract(QARISpecObject* element, int propagation) = 0;
  // The surface of a face feature, in mode (the host's).
  virtual QARISpecObject_var CreateSurfaceOfFace(QARISpecObject* face, int mode) = 0;
  // The offset of support by the length parameter offset (held as attribute "Offset"), on the side
  // orientation gives (0 or 1); flag is the host's.
  virtual QARISpecObject_var CreateOffset(QARISpecObject* support, QARIQvoParm* offset, int orientation, int flag) = 0;
};
using QARIZVNFactory_var = QARHandle<QARIZVNFactory>;

// The late types of what the factory makes out of existing geometry.
inline constexpr const char* QARExtractType = "Extract";
inline constexpr const char* QARSurfaceType = "Surface";
inline constexpr const char* QAROffsetType = "Offset";

// An extract of a solid's faces: its solid option (1: the extract takes the faces as the solid
// bounds them).
#define QARIZVNExtractSolide_MEMBERS(X) X(Int, GetSolidOption, SetSolidOption, "SolidOption")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNExtractSolide, QARIZVNExtractSolide_MEMBERS)

// An offset surface: its smoothing (the host's types: 2 automatic, 3 with a maximum deviation),
// the length parameter of that deviation (attribute "MaxDeviation") and its regularisation (0, 1
// or 2).
class QARIZVNOffset : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNOffset)
 public:
  virtual QARIQvoParm_var GetOffset() = 0;
  virtual int GetSmoothingType() = 0;
  virtual HRESULT SetSmoothingType(int type) = 0;
  virtual QARIQvoParm_var GetMaximumDeviation() = 0;
  virtual HRESULT SetMaximumDeviation(QARIQvoParm* deviation) = 0;
  virtual int GetRegularization() = 0;
  virtual HRESULT SetRegularization(int regularization) = 0;
};
using QARIZVNOffset_var = QARHandle<QARIZVNOffset>;

// The test's side of the shape-design factory: the next datums it is asked for are not made
// (count -1: none until the session reset).
class QARZVNFactoryControl {
 public:
  static void RefuseNextDatums(int count = 1);
};

// The input a modification feature modifies: the first of its inputs (QARIInputDescription) when
// its input kind is a modification; E_FAIL, input emptied, otherwise.
HRESULT QARGetModifiedInput(QARBaseUnknown* feature, QARISpecObject_var& input);

class QARGuiBasicUtilitiesServices {
 public:
  // Groups the inputs of a new feature under it where the user's setting asks for it. This host
  // groups nothing; it records the name of each feature given.
  static HRESULT ManageAsGroupInput(QARBaseUnknown* feature);
  static const std::vector<std::string>& GetGroupInputRecords();
  // The container the user works in: the part of the current editor; null without one.
  static QARBaseUnknown_var GetCurrentContainer();
};

// Identifiers of the interfaces a replacement names for the inverse links and the aggregation of
// what it replaces; this host's replacement handles both itself.
class QARIPartReplaceInverse : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPartReplaceInverse)
};
class QARIPartReplaceAggregate : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPartReplaceAggregate)
};

// Replaces one object of a part by another wherever the part's objects point at it (their object
// attributes and object lists), but for the new object's own.
class QARMcoReplaceObject : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARMcoReplaceObject)
 public:
  QARMcoReplaceObject(QARBaseUnknown* oldObject, const IID& inverse, const IID& aggregate,
                      QARPathElement* oldPath = nullptr);
  // Names the children of the old object, so that pointers to them can follow too.
  HRESULT NameChildren();
  // The new object: the leaf of path. flag is the host's.
  HRESULT SetForReplacePath(QARPathElement* path, int flag);
  // How many objects of the part point at the old object. flag is the host's.
  int NumberOfReplacePointingElements(int flag);
  // How many children of the old object the new one has no child of the same name for: pointers
  // to those cannot follow a direct replacement. flag is the host's.
  int NumberNotReplacedChildren(int flag);
  // Makes every pointer at the old object point at the new one; E_FAIL without a new object.
  HRESULT DoReplace(int flag);

  QARBaseUnknown* GetOldObject() const { return old_.get(); }

 private:
  QARBaseUnknown_var old_;
  QARBaseUnknown_var new_;
};

// Runs a replacement that a direct replace cannot do (children without counterparts): pointers
// at the old object follow as DoReplace's do; those at its unmatched children stay.
class QARMcoReplaceValuator {
 public:
  QARMcoReplaceValuator(QARMcoReplaceObject* replace, int option);
  HRESULT Run();

 private:
  QARMcoReplaceObject* replace_;
  int option_;
};

// The replacements run in the session, in order.
struct QARReplaceRecord {
  std::string oldObject;
  std::string newObject;
  std::string how;  // "DoReplace" or "Valuator"
};
const std::vector<QARReplaceRecord>& QARGetReplaceRecords();

// A shape-design plane: a geometric plane feature ("GSMPlane", qar/features/geometricelements.h),
// a plane of its own rather than a face of a result.
#define QARIZVNPlane_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNPlane, QARIZVNPlane_MEMBERS)

// A shape-design point ("GSMPoint", a wire "GSMFeature"): where it lies ("X", "Y", "Z"). A point on
// a curve ("GSMPointOnCurve", a kind of point) also holds the curve it was placed on ("Curve").
#define QARIZVNPoint_MEMBERS(X) X(Real, GetX, SetX, "X") X(Real, GetY, SetY, "Y") X(Real, GetZ, SetZ, "Z")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNPoint, QARIZVNPoint_MEMBERS)
#define QARIZVNPointOnCurve_MEMBERS(X) X(Spec, GetCurve, SetCurve, "Curve")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNPointOnCurve, QARIZVNPointOnCurve_MEMBERS)
// A shape-design feature whose result is a single point without being a point feature, as an
// intersection of two curves gives ("GSMZeroDimResult"; where it lies: "X", "Y", "Z").
#define QARIMfZeroDimResult_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMfZeroDimResult, QARIMfZeroDimResult_MEMBERS)

// Picked, a shape-design point or a zero-dimension result is the point of space where it lies
// (QARPoint). Each is made up to date, with one reference for the caller: a shape-design point
// named name at (x, y, z), on curve (a point on a curve) when curve is given; a zero-dimension
// result named name at (x, y, z).
QARSpecObject* QARCreateShapeDesignPoint(const char* name, double x, double y, double z,
                                         const QARISpecObject_var& curve = nullptr);
QARSpecObject* QARCreateZeroDimResult(const char* name, double x, double y, double z);

// The shape-design factory of a part's points on curves (the part answers it). Each object it
// makes is new, outside the tree, up to date, with one reference for the caller; null for a curve
// that designates no edge (an edge feature, QARIMfBRep) or a missing argument.
class QARIZVNUseFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNUseFactory)
 public:
  // A direction ("GSMDirection") of the values of x, y and z ("X", "Y", "Z").
  virtual QARISpecObject_var CreateDirection(const QARIQvoParm_var& x, const QARIQvoParm_var& y,
                                             const QARIQvoParm_var& z) = 0;
  // The extremum of curve along direction ("GSMExtremum", a shape-design point): where the edge
  // goes furthest that way. Its result ("Body") is that point as a vertex, or, when every point
  // of the edge goes as far (a flat closed edge across the direction), the whole edge as one wire;
  // it then lies at the edge's first point; "Direction" keeps the direction. type is the host's (0).
  virtual QARISpecObject_var CreateExtremum(const QARISpecObject_var& curve, const QARISpecObject_var& direction,
                                            int type) = 0;
  // A point on curve ("GSMPointOnCurve") at ratio's value of the edge's length from reference (a
  // point of the edge), along the edge with orientation 1, against it otherwise, round a closed
  // edge; "Reference", "Ratio" and "Orientation" keep how it was placed, "Type" is 0.
  virtual QARISpecObject_var CreatePointOnCurve(const QARISpecObject_var& curve, const QARISpecObject_var& reference,
                                                const QARIQvoParm_var& ratio, int orientation) = 0;
};
using QARIZVNUseFactory_var = QARHandle<QARIZVNUseFactory>;
