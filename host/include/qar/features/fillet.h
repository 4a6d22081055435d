// Fillets as the dress-up commands see them: the fillet's trim-support mode, its limiting elements
// (objects that each designate the element a fillet stops at) and those the last update resolved,
// the key of the limiting-element list, and the fillet's automation object for the macro journal.
#pragma once

#include "qar/features/algoconfig.h"
#include "qar/features/chamfer.h"
#include "qar/features/facades.h"
#include "qar/knowledge.h"

class QARPathElement;

// The modification of the fillets' algorithms, and the level a fillet made now is built with: from
// 13 on a fillet can have its sharp edges removed, so a new fillet never counts as an older one.
inline constexpr char QARModifFillet[] = "ModifFillet1";
inline constexpr int QARModifFilletCurrentLevel = 13;

// A fillet ("Fillet" late type). Its limiting elements are "LimitingElement" objects held in the
// list attribute "LimitingElements"; the update keeps in "ResolvedLimitingElements" those it could
// resolve.
#define QARIFillet_MEMBERS(X)                                                                   \
  X(Int, GetTrimSupport, SetTrimSupport, "TrimSupport")                                         \
  X(List, GetResolvedLimitingElements, SetResolvedLimitingElements, "ResolvedLimitingElements") \
  X(List, GetLimitingElements, SetLimitingElements, "LimitingElements")
QAR_DECLARE_FACADE_INTERFACE(QARIFillet, QARIFillet_MEMBERS)

// A limiting element: the element (a face, a plane...) it designates, null once that element no
// longer resolves, and the kind the feature library gives it ("Kind", absent until given one).
#define QARIPrtLimitingElement_MEMBERS(X) X(Spec, GetElement, SetElement, "Element") X(Int, GetKind, SetKind, "Kind")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtLimitingElement, QARIPrtLimitingElement_MEMBERS)

// The feature library's making of a limiting element: a new "LimitingElement" child of fillet
// ("Limiting element.<n>") designating element on side 0, put last in the fillet's list. Null when fillet
// is no fillet or element is null.
QARISpecObject_var QARAddFilletLimitingElement(const QARISpecObject_var& fillet, const QARISpecObject_var& element);

// The feature library's test of an element proposed to limit fillet: S_FALSE when it cannot, that is
// when it is the fillet itself or designates a face the fillet fillets; S_OK otherwise.
HRESULT IsLimitingElementValid(const QARISpecObject_var& fillet, const QARISpecObject_var& element);

// Keys of the attributes the base feature library gives fillets.
class QARKeySetFillet {
 public:
  static QARSpecAttrKey GetKeyFilletLimitingElements() { return QARSpecAttrKey("LimitingElements"); }
};

// The automation object of a fillet.
class OrvekFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekFillet)
 public:
  // Sets the fillet's trim-support mode.
  virtual HRESULT put_FilletTrimSupport(int mode) = 0;
};
using OrvekFillet_var = QARHandle<OrvekFillet>;

// ---------------------------------------------------------------------------------------------
// Kinds of fillet and their creation
// ---------------------------------------------------------------------------------------------
// "EdgeFillet" ("ConstRadEdgeFillet", "VarRadEdgeFillet": see QARIEdgeFillet), "FaceFillet" and
// "TritangentFillet", all kinds of "Fillet"; their functional twins are kinds of
// "FunctionalFillet". A fillet made in the shape-design context behaves as a surface.

// How a fillet's boundaries are relimited ("BoundaryRelimitation"): 1 UV, 2 connect, 3 maximum,
// 4 minimum, 5 fitted; 0 while none was chosen.
#define QARIFilletBoundary_MEMBERS(X) X(Int, GetBoundaryRelimitation, SetBoundaryRelimitation, "BoundaryRelimitation")
QAR_DECLARE_FACADE_INTERFACE(QARIFilletBoundary, QARIFilletBoundary_MEMBERS)

// An edge made where two features' results meet ("MfIntersectionEdge"), with the kind of meeting
// the feature library gives it ("IntersectionKind"), whether it stands for the meeting itself
// rather than for one edge of it ("IntersectionFlag", 0 or 1) and the element it was featurized
// on ("ReferenceElement", null once the edge no longer hangs on one element). As an edge fillet's
// intersection setting it holds the features intersected: its first operands ("FirstOperands")
// against its second operands ("SecondOperands").
#define QARIMfIntersectionEdge_MEMBERS(X)                               \
  X(Int, GetIntersectionKind, SetIntersectionKind, "IntersectionKind")  \
  X(Int, GetIntersectionFlag, SetIntersectionFlag, "IntersectionFlag")  \
  X(Spec, GetReferenceElement, SetReferenceElement, "ReferenceElement") \
  X(List, GetFirstOperands, SetFirstOperands, "FirstOperands")          \
  X(List, GetSecondOperands, SetSecondOperands, "SecondOperands")
QAR_DECLARE_FACADE_INTERFACE(QARIMfIntersectionEdge, QARIMfIntersectionEdge_MEMBERS)

// What an edge fillet's panels show besides its definition: whether the setbacks of its blends
// are relative to the lengths of its edges ("RelativeSetback", 0 or 1), the intersection edges it
// fillets when it works against features ("IntersectionObjects") and whether it makes the tracks
// of its ribbons ("TrackActivation", 0 or 1).
#define QARIPrtEdgeFilletOptions_MEMBERS(X)                                      \
  X(Int, GetRelativeSetbackMode, SetRelativeSetbackMode, "RelativeSetback")      \
  X(List, GetIntersectionObjects, SetIntersectionObjects, "IntersectionObjects") \
  X(Int, GetTrackActivation, SetTrackActivation, "TrackActivation")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtEdgeFilletOptions, QARIPrtEdgeFilletOptions_MEMBERS)

// A face-face fillet: its two faces (featurized faces) and its radius, the value of its length
// parameter "Radius".
#define QARIFaceFillet_MEMBERS(X)                     \
  X(Spec, GetFirstFace, SetFirstFace, "FirstFace")    \
  X(Spec, GetSecondFace, SetSecondFace, "SecondFace") \
  X(Length, GetRadius, SetRadius, "Radius")
QAR_DECLARE_FACADE_INTERFACE(QARIFaceFillet, QARIFaceFillet_MEMBERS)

// What the part design adds to a face-face fillet: its conic section ("Conic", 0 or 1) and the
// conic parameter ("ConicParameter"), the edges it keeps ("KeepEdges"), the hold curve and spine
// that drive its radius ("HoldCurve", "Spine") and the point that chooses among its solutions
// ("NearPoint"). The radius parameter is the parameter "Radius" holds, null until a radius is set.
class QARIPrtFaceFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFaceFillet)
 public:
  virtual int GetConic() = 0;
  virtual HRESULT SetConic(int on) = 0;
  virtual QARIQvoParm_var GetConicParameter() = 0;
  virtual QARIQvoParm_var GetRadiusParameter() = 0;
  virtual QARListValQARISpecObject_var GetKeepEdges() = 0;
  virtual QARISpecObject_var GetHoldCurve() = 0;
  virtual QARISpecObject_var GetSpine() = 0;
  virtual QARISpecObject_var GetNearPoint() = 0;
  // Null clears the element.
  virtual HRESULT SetHoldCurve(const QARISpecObject_var& curve) = 0;
  virtual HRESULT SetSpine(const QARISpecObject_var& spine) = 0;
  virtual HRESULT SetNearPoint(const QARISpecObject_var& point) = 0;
  // Edges already kept are not added twice; edges not kept are ignored by the withdrawal.
  virtual HRESULT AddKeepEdges(const QARListValQARISpecObject_var& edges) = 0;
  virtual HRESULT WithdrawKeepEdges(const QARListValQARISpecObject_var& edges) = 0;
};
using QARIPrtFaceFillet_var = QARHandle<QARIPrtFaceFillet>;

// The feature library's checks of an element picked for a fillet (a face, an edge or a vertex):
// the accept test of a fillet in a body and the status test of a fillet in a geometrical set.
// Both take the element when the feature whose result holds it gives the inputs the fillet takes:
// a surface or a feature of a geometrical set for a surface fillet, any other for a solid fillet;
// the accept test of a fillet in a body also refuses an element of a solid of another body,
// unless boolean operations bring that body into the fillet's.
class QARIFilletInputTest : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFilletInputTest)
 public:
  virtual bool AcceptsInput(QARPathElement* picked) = 0;
  // S_OK taken, E_FAIL refused.
  virtual HRESULT TestInputStatus(QARPathElement* picked) = 0;
};
using QARIFilletInputTest_var = QARHandle<QARIFilletInputTest>;

// A tritangent fillet: the two faces it is tangent to and the face it replaces.
#define QARITritangentFillet_MEMBERS(X)                        \
  X(Spec, GetFirstSupport, SetFirstSupport, "FirstSupport")    \
  X(Spec, GetSecondSupport, SetSecondSupport, "SecondSupport") \
  X(Spec, GetFaceToRemove, SetFaceToRemove, "FaceToRemove")
QAR_DECLARE_FACADE_INTERFACE(QARITritangentFillet, QARITritangentFillet_MEMBERS)

// The tritangent fillet's tests of a face picked as one of its inputs (the face of path): it takes
// faces of its own body only, the body it lies in or, without one yet, the picked feature's.
// Outside geometrical sets the acceptance test answers whether it takes the face; inside them the
// check answers S_OK, or E_FAIL for a face it refuses.
class QARPathElement;
bool QARTritangentFilletAcceptsFace(const QARISpecObject_var& fillet, QARPathElement* path);
HRESULT QARTritangentFilletCheckFace(const QARISpecObject_var& fillet, QARPathElement* path);

// The part's creation of fillets: each makes the fillet after the current feature of the part's
// current tool, makes it current and answers it (null when the part refuses a creation). A
// context code (0 part, 1 shape, 4 volume, 5 functional) of 1 or 4 makes a surface fillet. While
// the check header "QARFormvaneDatumMode" is checked, a fillet is made in datum mode: it carries
// the integer attribute "DatumMode" 1.
//
// A fillet in datum mode is only the means of building its datum: taking it out of its procedural
// view (QARIPrtProceduralView, shapedesign.h) keeps its result as datums of their own, made by the
// part's shape-design factory and placed right after the fillet in its father, so that the fillet
// can then be deleted. As for a shape-design feature, TakeOut raises the fillet's last update
// error and answers E_FAIL, making nothing, for a fillet without result.
class QARIPrtFilletFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFilletFactory)
 public:
  virtual QARISpecObject_var CreateConstRadEdgeFillet(int contextCode) = 0;
  // A surface constant-radius fillet of radius on edges of feature (the edges are given later).
  virtual QARISpecObject_var CreateShapeConstRadEdgeFillet(const QARISpecObject_var& first,
                                                           const QARISpecObject_var& second, double radius,
                                                           const QARISpecObject_var& feature) = 0;
  virtual QARISpecObject_var CreateVarRadEdgeFillet(int contextCode) = 0;
  virtual QARISpecObject_var CreateShapeVarRadEdgeFillet(const QARISpecObject_var& first,
                                                         const QARISpecObject_var& second, int kind,
                                                         const QARISpecObject_var& feature) = 0;
  // Face-face fillets of radius on the two faces given (either may be null).
  virtual QARISpecObject_var CreateSolidFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                   double radius, const QARISpecObject_var& feature) = 0;
  virtual QARISpecObject_var CreateSurfaceFaceFillet(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                     double radius, const QARISpecObject_var& feature) = 0;
  virtual QARISpecObject_var CreateSolidTritangentFillet(const QARISpecObject_var& first,
                                                         const QARISpecObject_var& second,
                                                         const QARISpecObject_var& toRemove,
                                                         const QARISpecObject_var& feature) = 0;
  virtual QARISpecObject_var CreateSurfaceTritangentFillet(const QARISpecObject_var& first,
                                                           const QARISpecObject_var& second,
                                                           const QARISpecObject_var& toRemove,
                                                           const QARISpecObject_var& feature) = 0;
};
using QARIPrtFilletFactory_var = QARHandle<QARIPrtFilletFactory>;

// ---------------------------------------------------------------------------------------------
// The sharpness test
// ---------------------------------------------------------------------------------------------
class QARCell;
// Whether a fillet can be put on cell: an edge is sharp when two faces meet along it at an angle
// (their normals at its middle differ), not when they continue each other smoothly or when it
// bounds one face only; a face is sharp when one of its edges is; a vertex never is.
bool QARIsBrepSharp(const QARCell* cell);
// The check of a cell picked as an edge to fillet: 1 for a sharp edge between two faces, 0 for an
// edge whose two faces continue each other smoothly, 2 for an edge that does not lie between two
// faces (a free edge of a surface, an edge of a wire), where there is nothing to fillet.
int QARFilletEdgeCheck(const QARCell* cell);

// ---------------------------------------------------------------------------------------------
// The edge propagation of fillets and chamfers
// ---------------------------------------------------------------------------------------------
// Propagation types: 0 tangency, 1 minimal, 8 intersection.
enum QARPrtEdgePropagationType : int {
  QARPrtEdgePropagationTangency = 0,
  QARPrtEdgePropagationMinimal = 1,
  QARPrtEdgePropagationIntersection = 8
};
// The edges a fillet or a chamfer on objects goes along: the edges the objects designate (a face
// gives its edges) are the answer, each once, and filled receives, each once, the edges that the
// propagation adds: with tangency and intersection, every edge that continues one of them
// tangentially at a vertex, and so on from it; minimal adds none. The edges to keep are in
// neither list. container and feature are the part's container and the fillet or chamfer, as the
// feature library takes them; this propagation needs only the objects' cells.
QARListPtrQARCell PropagateSpecs(const QARListValQARISpecObject_var& objects, int type, QARBaseUnknown* container,
                                 QARListPtrQARCell& filled, const QARISpecObject_var& feature,
                                 const QARListValQARISpecObject_var& keepEdges = QARListValQARISpecObject_var());
// What a test makes the edge propagation do.
class QARPropagationControl {
 public:
  // From now on every PropagateSpecs whose objects hold object raises a host error
  // ("PropagationFailed"), as the modeler does on a topology it cannot walk. The ribbons
  // GetRibbonForBrep finds are not touched.
  static void FailPropagationsFrom(const QARISpecObject_var& object);
};
// The feature library's ribbon of fillet (an edge fillet) along element, an access to an edge: the
// object to fillet whose ribbon (the edges its propagation by the fillet's propagation goes along,
// its edges to keep left out) holds the edge's cell; null when none does, or for another element.
// An object whose cells its support no longer makes has no ribbon.
QARISpecObject_var GetRibbonForBrep(const QARISpecObject_var& fillet, const QARIBRepAccess_var& element);
// Whether object, one of an edge fillet's objects to fillet, carries edge, an edge of the fillet's
// result: the edge belongs to the ribbon the fillet's result holds along the object (the modeler
// answers it from the result's names). The stand-in's ribbon runs along the cells the object
// designates, unless a test said where the result holds it (QARFilletRibbonControl).
bool QARFilletObjectCarriesEdge(const QARISpecObject_var& object, const QARCell* edge);
// What a test makes the result of an edge fillet hold.
class QARFilletRibbonControl {
 public:
  // From now on the ribbon the result holds along object runs along edges, in place of the
  // object's own cells; none: the result holds no ribbon there (the fillet was not computed with
  // it yet). The session's reset forgets it.
  static void SetRibbonEdges(const QARISpecObject_var& object, const QARListPtrQARCell& edges);
};
// The ribbons of an edge fillet, in the list attribute under QARKeySetVelmor::GetKeyFilletRibbonList
// (qar/profileservices.h): one per object to fillet, in the objects' order. A ribbon ("EdgeRibbon")
// holds its object as its edge ("Edges"). The ribbons of a fillet of variable radius (radius kind 1)
// are variable ribbons ("VarEdgeRibbon"), which the edge fillet's view of a variable ribbon
// (QARIPrtVariableEdgeFilletRibbon) answers too: each holds the fillet's variation points along its
// edges ("Points": a point on an edge or a point on a curve whose edge's cells the ribbon's edge
// holds, another point when the edge GetBRepUnderPoint finds under it is one of them), in the
// fillet's order (their values stay the fillet's). The fillet keeps its ribbons in step with its objects,
// its points and its radius kind; each change makes the ribbons it touches anew, so that undoing the
// change gives the ribbons back as they were.
#define QARIPrtEdgeRibbon_MEMBERS(X) X(List, GetEdges, SetEdges, "Edges")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtEdgeRibbon, QARIPrtEdgeRibbon_MEMBERS)
#define QARIPrtVarEdgeRibbon_MEMBERS(X) X(List, GetPoints, SetPoints, "Points")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtVarEdgeRibbon, QARIPrtVarEdgeRibbon_MEMBERS)
#define QARIPrtVariableEdgeFilletRibbon_MEMBERS(X) X(List, GetPoints, SetPoints, "Points")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtVariableEdgeFilletRibbon, QARIPrtVariableEdgeFilletRibbon_MEMBERS)
// The access to the first cell object (a featurized element) designates; null without one.
QARIBRepAccess_var QARFirstDesignatedAccess(const QARISpecObject_var& object);
// The diagnosis of the update error an edge fillet's update leaves when one of its objects that
// designates an edge has no ribbon any more (GetRibbonForBrep on the object's own edge) because
// its support was rebuilt: the part changed under the fillet. The objects stay in the fillet
// until its edition replaces them.
constexpr int QARFilletLostRibbonDiagnosis = 4;
// The feature library's duplicate of element, an object of a fillet: a new featurized element
// (outside the tree, as QARIFeaturize makes it, featurize mode | MfDuplicateFeature) that designates,
// in its support's current result, the cells of the labels element's cells bear (the modeler's names
// outlive a rebuild of the support). The duplicate of an intersection edge is an intersection edge
// (featurized with MfFeaturizeIntersection too) of the same intersection kind; whether it stands
// for the meeting itself (its intersection flag) is for the caller to say. Null when a label is no
// longer there, or element designates no cell.
QARISpecObject_var QARDuplicateFilletElement(const QARISpecObject_var& element, unsigned mode);
// Whether edge, an edge feature, closes on itself: one edge cell without ends (a circle), or a
// chain of edge cells with no end. body and container are the fillet's shape and the part's
// container, as the feature library takes them; this test needs only the edge's cells.
int IsClosedEdge(const QARISpecObject_var& edge, QARBody* body, QARBaseUnknown* container);
// The edge under point (a shape-design point or a zero-dimension result) in the body fillet works
// on (the previous shape's result, or its input): the access to the first edge cell of that body
// passing within the fillet's length tolerance of the point, decoded in the fillet's part. Null
// when no edge lies there, or for another element.
QARIBRepAccess_var GetBRepUnderPoint(const QARISpecObject_var& fillet, const QARISpecObject_var& point);

// ---------------------------------------------------------------------------------------------
// The topology services of fillets over intersection edges and faces
// ---------------------------------------------------------------------------------------------
// The oriented cells of an intersection edge ("MfIntersectionEdge"): the edge cells it designates,
// in its order, appended to cells (no references are added). Raises a QARError
// ("IntersectionEdgeLost") when the object is no intersection edge or designates no edge cell.
HRESULT GetIntersectionEdgesOriented(const QARISpecObject_var& intersectionEdge, QARListPtrQARCell& cells);
// The next count orientations of intersection edges fail as the feature library's do when it
// cannot orient an edge where the features meet: GetIntersectionEdgesOriented raises its QARError
// ("IntersectionEdgeLost") for them, whatever edge it is given. The session's reset forgets it.
void QARFailNextIntersectionEdgeOrientations(int count);
// The initial edge of an intersection edge: a new edge feature ("MfREdge") designating the cells
// the intersection edge was featurized on, on the same support. Raises a QARError
// ("IntersectionEdgeLost") when the object is no intersection edge or designates no cell.
QARISpecObject_var GetIntersectionEdgeInit(const QARISpecObject_var& intersectionEdge);
// Whether two intersection edges give the same result: S_OK when they designate the same edge
// cells (in any order), S_FALSE otherwise. Raises a QARError ("IntersectionEdgeLost") when either
// is no intersection edge or designates no edge cell.
HRESULT IsIntersectionSameResult(const QARISpecObject_var& first, const QARISpecObject_var& second);
// The objects of an edge fillet ("Edges") that a fillet along features cannot take: those whose
// support does not lie in the body the fillet lies in, appended to offBody, and of the others
// those that designate anything but straight edges (a face, a curved edge), appended to
// notLinear. An object without a support or without cells is not refused. E_FAIL, both lists
// left alone, for an object that is no edge fillet.
HRESULT CheckSameBodyAndLinearity(const QARISpecObject_var& fillet, QARListValQARISpecObject_var& offBody,
                                  QARListValQARISpecObject_var& notLinear);
// The cells of face where a fillet of spec can stop: the sharp edges (QARIsBrepSharp) bounding
// the faces face designates, appended to cells (no references are added), each once, and reported
// in the journal of data. The faces of others are bounded the same way; container, the two options
// and body are taken as the feature library takes them and this topology needs none of them.
// Raises a QARError ("LimitCellsLost") without a face or without topological data to run with.
HRESULT GetLimitCells(QARTopData* data, QARBaseUnknown* container, const QARIRSur_var& face,
                      const QARListPtrQARIRSur& others, const QARISpecObject_var& spec, int option, int sharpOnly,
                      QARBaseUnknown* body, QARListPtrQARCell& cells);

// A fillet's limiting points: the points along its edges where it stops (list "LimitingPoints").
class QARIPrtFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFillet)
 public:
  virtual QARListValQARISpecObject_var GetLimitingPoints() = 0;
  virtual HRESULT AddLimitingPoint(const QARISpecObject_var& point) = 0;
  // E_FAIL when the fillet does not hold the point; the limiting elements that designate it go too.
  virtual HRESULT RemoveLimitingPoint(const QARISpecObject_var& point) = 0;
};
using QARIPrtFillet_var = QARHandle<QARIPrtFillet>;

// ---------------------------------------------------------------------------------------------
// Blends and their setbacks
// ---------------------------------------------------------------------------------------------
// The name of the knowledge parameter a fillet's setback editor holds as the fillet's child
// while the fillet is defined (QARIDescendants), the temporary setback value.
inline constexpr const char* strSetBackValue = "strSetBackValue";

// A blend ("Blend"): a corner treatment of an edge fillet (QARIEdgeFillet::GetBlends) or of a
// chamfer, at "X", "Y", "Z", of kind "Kind", with its setbacks in the list "SetBacks". A setback
// ("SetBack") holds the point of the corner it sets back from ("Point") and its distance, the
// length parameter "Distance".
class QARIPrtSetBack : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSetBack)
 public:
  virtual HRESULT GetSetBack(QARISpecObject_var& point, QARIQvoParm_var& distance) = 0;
  // Writes value into the distance. mode 1 writes through the parameter (its checks, undo and
  // change events), the only mode this host knows; option 0 is the only option. E_FAIL, nothing
  // written, when the setback has no distance or the parameter refuses the value.
  virtual HRESULT SetSetBack(double& value, int mode, int option) = 0;
};
using QARIPrtSetBack_var = QARHandle<QARIPrtSetBack>;

// A chamfer's blends are its corners (QARIPrtChamfer, chamfer.h).

// The setbacks of blend index (1-based) of a feature's "Blends", appended; kind receives the
// blend's kind. E_INVALIDARG past the blends.
HRESULT QARBlendSetBacks(QARSpecObject& feature, int index, QARListValQARISpecObject_var& setbacks, int& kind);

// A blend as a corner of the edges it joins: where it lies ("X", "Y", "Z") and the distance
// parameters of its setbacks, in their order (a setback without one is left out).
class QARIPrtBlendVertex : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtBlendVertex)
 public:
  virtual HRESULT GetPoint(double& x, double& y, double& z) = 0;
  virtual QARListValQARIQvoParm_var GetSetBackParameters() = 0;
  // Computes the blend again where the edges of its setbacks now meet; raises a QARError when
  // they meet at no vertex any more.
  virtual HRESULT Recompute() = 0;
};
using QARIPrtBlendVertex_var = QARHandle<QARIPrtBlendVertex>;

// The edge fillet imposes value on the whole of edge, one of its objects to fillet, at both its
// vertices: each vertex where none of its variation points lies gets one, a point on the edge at
// that end; a vertex whose point has the value already keeps it. Raises QARPrtFilletInputError
// "PrtFilletInp5" (0x20005), nothing imposed, for an edge that can take no radius of its own: it
// designates no edge cell, the modeler places no point on it (QARMfPointOnEdgeServices), or one of
// its vertices holds a point of another value. E_FAIL for an object that is no edge fillet.
HRESULT QARImposeFilletRadiusAtEdgeVertices(const QARISpecObject_var& fillet, const QARISpecObject_var& edge,
                                            double value);
// The edge fillet imposes value at point, which becomes one of its variation points: a point on an
// edge that designates the cells of one of its objects, or another point over one of the cells of
// its objects (the edge GetBRepUnderPoint finds under it). Raises QARPrtFilletInputError "PrtFilletInp9"
// (0x20009), nothing imposed, for a point its edges do not carry, or whose edge the modeler places
// no point on. E_FAIL for an object that is no edge fillet, or no point.
HRESULT QARImposeFilletRadiusAtPoint(const QARISpecObject_var& fillet, const QARISpecObject_var& point, double value);

// The name of the fillet's radius parameters, which the parameters made to hold a radius take.
inline constexpr const char* strRadius = "Radius";

// The edge fillet's radius parameter and those of its variation points, in their order, named
// after the radius (chordal 0) or the chordal length (chordal 1) by QARRenameRadiusOrChordalParm.
void QARRenameFilletRadiusParms(const QARISpecObject_var& fillet, int chordal);

// ---------------------------------------------------------------------------------------------
// What the fillet definition commands keep on a fillet
// ---------------------------------------------------------------------------------------------
// The 3D behaviour of the support the fillet was last put on ("ContextCode": 1 surface, 4 volume,
// 5 functional; 0 while none was recorded).
#define QARIFilletContext_MEMBERS(X) X(Int, GetContextCode, SetContextCode, "ContextCode")
QAR_DECLARE_FACADE_INTERFACE(QARIFilletContext, QARIFilletContext_MEMBERS)

// The side of the fillet a limiting element keeps ("Side", 0 or 1), which its arrow flips.
#define QARIPrtLimitingSide_MEMBERS(X) X(Int, GetSide, SetSide, "Side")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtLimitingSide, QARIPrtLimitingSide_MEMBERS)

// The body a boolean operation works with ("OperatedBody"); null for any other object.
QARISpecObject_var QARBooleanOperatedBody(const QARISpecObject_var& operation);
