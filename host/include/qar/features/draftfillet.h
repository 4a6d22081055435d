// The drafted-filleted group as the feature modeler presents it: the draft and the edge fillets with
// their defaults, the inactive switch, the cells a prism's result names by key and the faces and
// edges a group dresses, the part's removal of features and the host's update command.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/draft.h"
#include "qar/features/facades.h"
#include "qar/features/geometryaccess.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

class QARPathElement;

// ---------------------------------------------------------------------------------------------
// The draft ("Draft")
// ---------------------------------------------------------------------------------------------
// Its angle is the parameter "Angle" (degrees), made by the first SetAngle; its faces the list
// "Faces"; its pulling direction the three reals "PullingDirection" and the element
// "PullingDirectionElement"; its neutral element "NeutralElement".
// How it drafts: the mode of side 1 ("Mode1", 0 from the neutral element; negative while the side
// is not defined, as in a new draft), the propagation of the neutral element to its tangent faces
// ("NeutralPropagation", 0 off; on in a new draft), whether the parting element serves as neutral
// ("PartingAsNeutral", on in a new draft) and the parting element ("PartingElement").
// A draft on both sides has a second angle, index 2: the parameter attached to the draft under
// strDraftAngle2 (made by the first SetAngle of index 2, or attached by a panel).
inline constexpr char strDraftAngle2[] = "DraftAngle2";
class QARIDraft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDraft)
 public:
  virtual QARIQvoParm_var GetAngleParameter(int index) = 0;
  // 0 without the parameter.
  virtual double GetAngle(int index) = 0;
  virtual HRESULT SetAngle(double angle, int index) = 0;
  virtual QARListValQARISpecObject_var GetFaces() = 0;
  // Removing drops each face given that the draft holds; adding appends those it does not hold.
  virtual HRESULT RemoveFaces(const QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT AddFaces(const QARListValQARISpecObject_var& faces) = 0;
  // The two flags are the modeler's (always 1 here).
  virtual HRESULT SetPullingDirection(double x, double y, double z, int flag1, int flag2) = 0;
  virtual HRESULT GetPullingDirection(double& x, double& y, double& z) = 0;
  virtual HRESULT SetPullingDirectionElement(const QARISpecObject_var& element, int flag1, int flag2) = 0;
  virtual QARISpecObject_var GetPullingDirectionElement() = 0;
  virtual HRESULT SetNeutralElement(const QARISpecObject_var& element, int flag) = 0;
  virtual QARISpecObject_var GetNeutralElement() = 0;
  // This host's drafts have side 1 only; another side answers -1 and cannot be set.
  virtual int GetMode(int side) = 0;
  virtual HRESULT SetMode(int mode, int side) = 0;
  virtual int GetNeutralPropagation() = 0;
  virtual HRESULT SetNeutralPropagation(int propagation) = 0;
  virtual int IsPartingAsNeutral() = 0;
  virtual HRESULT SetPartingAsNeutral(int on) = 0;
  virtual QARISpecObject_var GetPartingElement() = 0;
  virtual HRESULT SetPartingElement(const QARISpecObject_var& element) = 0;
  // The setback of its blends ("SetbackParameter", a length parameter), null without one.
  virtual QARIQvoParm_var GetSetbackParameter() = 0;
  // The edges it keeps ("KeepEdges").
  virtual QARListValQARISpecObject_var GetKeepEdges() = 0;

  // Builds the draft in its open step-by-step build (QARIPrtManageFeatBuild), which then holds
  // the result: a new body of the model (QARBodyModel) with the domains of the body of the faces
  // to draft or, while the draft builds its line (QARIPrtDraft), the wire of the straight edges
  // of the neutral faces of side 1. Raises a QARError when the build is not open or the draft has
  // no faces (no neutral face) to build from.
  virtual HRESULT Build() = 0;
  // The line of a variable-angle draft: the wire of the straight edges of its neutral faces of
  // side 1, made once and kept by the draft (outside the model), and the curve feature that shows
  // it. auxiliary receives the operator that computed them (one reference, the caller's to
  // release). Raises a QARError without a neutral face.
  virtual HRESULT GetVariableDraftLine(QARBaseUnknown** auxiliary, QARBody_var& line, QARISpecObject_var& curve) = 0;
  // The draft's two tests of an element picked for it (a neutral or a parting element): a cell of
  // a result passes when the feature that made it lies in the body that holds the draft; anything
  // else (a plane, a line) passes. The first answers 1 or 0; the second, which a draft inside a
  // shape-design body is asked, S_OK or E_FAIL.
  virtual int AcceptsElement(QARPathElement* path) = 0;
  virtual HRESULT CheckElement(QARPathElement* path) = 0;
};
using QARIDraft_var = QARHandle<QARIDraft>;

// The operator that computed a variable draft's line.
class QARDraftLineOperator : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDraftLineOperator)
 public:
  QARDraftLineOperator();
  ~QARDraftLineOperator() override;
  QARDraftLineOperator(const QARDraftLineOperator&) = delete;
  QARDraftLineOperator& operator=(const QARDraftLineOperator&) = delete;
  // The operators not released yet.
  static int GetLiveCount();
};

// ---------------------------------------------------------------------------------------------
// The constant-radius edge fillet ("ConstRadEdgeFillet")
// ---------------------------------------------------------------------------------------------
// Its radius is the length parameter "Radius", made by the first SetRadius; its edges the list
// "Edges".
class QARIEdgeFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIEdgeFillet)
 public:
  virtual QARIQvoParm_var GetRadiusParameter() = 0;
  // 0 without the parameter.
  virtual double GetRadius() = 0;
  virtual HRESULT SetRadius(double radius) = 0;
  virtual QARListValQARISpecObject_var GetEdges() = 0;
  virtual HRESULT RemoveEdges(const QARListValQARISpecObject_var& edges) = 0;
  virtual HRESULT AddEdges(const QARListValQARISpecObject_var& edges) = 0;
  // The whole list of edges at once.
  virtual HRESULT SetEdges(const QARListValQARISpecObject_var& edges) = 0;
  // Radius kind ("RadiusType"): 0 constant, 1 variable, 2 several values; a constant-radius fillet starts
  // at 0, a variable-radius one at 1.
  virtual int GetRadiusType() = 0;
  virtual HRESULT SetRadiusType(int type) = 0;
  // Propagation along the edges ("Propagation"): 0 tangency, 1 minimal, 8 intersection edges...
  virtual int GetPropagation() = 0;
  virtual HRESULT SetPropagation(int propagation) = 0;
  // Whether the ribbons of a tangency propagation are trimmed ("TrimRibbon", 0 or 1).
  virtual int GetTrimRibbon() = 0;
  virtual HRESULT SetTrimRibbon(int on) = 0;
  // Whether the fillet keeps the edges of its list of edges to keep ("KeepEdgeMode", 0 or 1).
  virtual int GetKeepEdgeMode() = 0;
  virtual HRESULT SetKeepEdgeMode(int on) = 0;
  // A circle fillet ("Circle", 0 or 1) sweeps its section along the spine ("Spine").
  virtual int GetCircle() = 0;
  virtual HRESULT SetCircle(int on) = 0;
  virtual QARISpecObject_var GetSpine() = 0;
  virtual HRESULT SetSpine(const QARISpecObject_var& spine) = 0;
  // Its blends: the corner treatments ("Blend" objects, qar/features/fillet.h) of list "Blends".
  virtual QARListValQARISpecObject_var GetBlends() = 0;
  virtual int GetBlendCount() = 0;
  // Takes the blends given out of "Blends" and out of the fillet's children, with their setbacks;
  // E_FAIL, nothing removed, when one of them is not a blend of the fillet.
  virtual HRESULT RemoveBlends(const QARListValQARISpecObject_var& blends) = 0;
  // Its variation points: the points of list "VariationPoints", where a variable radius is
  // imposed, each with the value parameter of the same rank in list "VariationValues".
  virtual QARListValQARISpecObject_var GetVariationPoints() = 0;
  // The value parameter of point index (1-based); null past the points or for a point without one.
  virtual QARIQvoParm_var GetPointValueParameter(int index) = 0;
  // The value parameter of point, one of its variation points; null for any other point.
  virtual QARIQvoParm_var GetValueParameterOfPoint(const QARISpecObject_var& point) = 0;
  // Appends point with a new length parameter of value. A point on an edge whose cells none of
  // the fillet's objects designates (an edge the propagation reaches) brings that edge among them.
  virtual HRESULT AddVariationPoint(const QARISpecObject_var& point, double value) = 0;
  // How the points are given ("VariationPointKind"): 2 when they are points on edges standing for
  // other points.
  virtual int GetVariationPointKind() = 0;
  // Whether the fillet may run over the edges of the faces it joins ("ImplicitMode", 0 or 1), as a
  // conic section asks.
  virtual int GetImplicitMode() = 0;
  virtual HRESULT SetImplicitMode(int on) = 0;
  // The law the radius follows between the variation points ("VariationLaw"): 0 cubic, 1 linear.
  virtual int GetVariationLaw() = 0;
  virtual HRESULT SetVariationLaw(int law) = 0;
  // Takes point out of the variation points with the value parameter of its rank; E_FAIL when the
  // fillet does not hold it.
  virtual HRESULT WithdrawVariationPoint(const QARISpecObject_var& point) = 0;
  // The setback value of its blends, held by its setback parameter ("SetbackParameter", made with
  // the first value). The fillet then computes a blend at each vertex where three of its edges or
  // more meet and no blend lies yet ("Blend.<n>", a child of the fillet, last in "Blends"): one
  // setback per such edge ("SetBack": "Edge" the fillet's edge, "Distance" a length parameter of
  // the value, "Point" and "PointOnEdge" the point on that edge at the distance from the vertex).
  // E_INVALIDARG, nothing changed, for a negative or non-finite value.
  virtual HRESULT SetSetBackValue(double& value) = 0;
  // The length below which two of the fillet's points are the same.
  virtual double GetLengthTolerance() = 0;
  // The diagnosis of the error its last update left (QARMfErrUpdate::GetDiagnosis); 0 without one.
  virtual int GetUpdateErrorDiagnosis() = 0;
};
using QARIEdgeFillet_var = QARHandle<QARIEdgeFillet>;

// A point on an edge ("PointOnEdge"): the point it stands for ("Point").
// A point on an edge may also lie at a distance along a featurized edge ("Edge"): the length
// parameter "Distance" from the edge's start, or from its end when "FromEnd" is 1.
class QARIMfPointOnEdge : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfPointOnEdge)
 public:
  virtual QARISpecObject_var GetPoint() = 0;
  // The featurized edge it lies along ("Edge"), null without one.
  virtual QARISpecObject_var GetSupport() = 0;
  // Where it lies along its edge (a distance beyond the edge stops at its far end). Raises a
  // QARMfErrInternalError ("PointOnEdgeLost") when the edge no longer designates an edge cell;
  // E_FAIL for a point on edge without edge.
  virtual HRESULT Evaluate(QARMathPoint& at) = 0;
};
using QARIMfPointOnEdge_var = QARHandle<QARIMfPointOnEdge>;

// The point operations of the part's B-rep factory on edges.
class QARMfPointOnEdgeServices {
 public:
  // The point of edge nearest to point goes to nearest and its length from the edge's start along
  // the edge to along; the answer is its distance from point. Without a curve: length 0, nearest
  // the point itself, an infinite distance.
  static double Project(const QAREdge& edge, const QARMathPoint& point, double& along, QARMathPoint& nearest);
  // A new point on edge ("PointOnEdge") whose "Edge" is edge (a featurized edge) and whose
  // "Distance" is along from the edge's start. It is made a child of owner, the feature that
  // uses it, so that it lives in owner's part and goes with it. Null without owner or edge, and
  // for an edge of several cells whose chain has a single end or that an older modeler made.
  static QARISpecObject_var CreatePointOnEdge(const QARISpecObject_var& owner, const QARISpecObject_var& edge,
                                              double along);
  // Why edge (a featurized edge) carries no point: NoRefusal when it does, SingleEnd for several
  // cells whose chain has a single end, OlderModeler for several cells an older modeler made.
  enum PointRefusal : int { NoRefusal = 0, SingleEnd = 1, OlderModeler = 2 };
  static PointRefusal GetPointRefusal(const QARISpecObject_var& edge);
  // The edge cells of edge (a featurized edge) taken as one chain, from the start of its first
  // cell on, each cell after the one it continues: the chain's length; the length along it to the
  // place nearest to point; the place at a length along it (a chain that closes on itself is gone
  // round again past its length, another stops at its ends). Without cells: 0 and the origin.
  static double GetChainLength(const QARISpecObject_var& edge);
  static double ProjectOnChain(const QARISpecObject_var& edge, const QARMathPoint& point);
  static QARMathPoint PointOnChain(const QARISpecObject_var& edge, double along);
  // A new point on edge at ratio (0 its start, 1 its end) of the length of its chain of cells: the
  // point CreatePointOnEdge makes at that length. Null as CreatePointOnEdge answers it.
  static QARISpecObject_var CreatePointOnEdgeAtRatio(const QARISpecObject_var& owner, const QARISpecObject_var& edge,
                                                     double ratio);
};

// Ratios along the body of a featurized edge of several cells, taken as one chain
// (QARMfPointOnEdgeServices).
class QARPGMStaticGlobalRatio {
 public:
  // The ratio of the chain's length from its start where the place at local (0 the cell's start,
  // 1 its end, a fraction of its length between) of cell lies, one of edge's cells, into global.
  // E_INVALIDARG, global left alone, for a cell that is not one of edge's or a chain without length.
  static HRESULT QARGRFromLocale(const QARISpecObject_var& edge, const QAREdge* cell, double local, double& global);
};

// The defaults a new group starts from: the last validated group's angle (the draft's, in
// qar/features/draft.h) and lateral radius. They belong to the session (2 mm after a reset),
// whichever fillet is asked.
class QARIPrtEdgeFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtEdgeFillet)
 public:
  virtual double GetDefaultRadius() = 0;
  virtual HRESULT SetDefaultRadius(double radius) = 0;
  // The fillet's radius: its parameter's value, the session default while it has none.
  virtual double GetFilletRadius() = 0;
  // The fillet's radius parameters: its own radius parameter ("Radius", when it has one), then
  // those of its variation points ("VariationValues"), in their order.
  virtual QARListValQARIQvoParm_var GetRadiusParameters() = 0;
  // Whether the radius is a chord length ("Chordal", 0 or 1).
  virtual int GetChordal() = 0;
  virtual HRESULT SetChordal(const int& chordal) = 0;
  // The setback objects of blend index (1-based) appended to setbacks; kind receives the blend's
  // kind ("Kind"). E_INVALIDARG for an index past the blends.
  virtual HRESULT GetSetBacks(int index, QARListValQARISpecObject_var& setbacks, int& kind) = 0;
  // Where the blend lies ("X", "Y", "Z" of the blend); E_FAIL for an object that is no blend.
  virtual HRESULT GetBlendPosition(const QARISpecObject_var& blend, QARMathPoint& position) = 0;
  // The features whose intersection edges an intersection-edge fillet fillets (list
  // "SelectedFeatures"). A feature joins them once (S_FALSE when held already) and leaves them
  // (S_FALSE when not held).
  virtual QARListValQARISpecObject_var GetSelectedFeatures() = 0;
  virtual HRESULT AddSelectedFeature(const QARISpecObject_var& feature) = 0;
  virtual HRESULT WithdrawSelectedFeature(const QARISpecObject_var& feature) = 0;
  // The features the selected features are intersected against (list "IntersectedFeatures"),
  // kept as the selected features are.
  virtual QARListValQARISpecObject_var GetIntersectedFeatures() = 0;
  virtual HRESULT AddIntersectedFeature(const QARISpecObject_var& feature) = 0;
  virtual HRESULT WithdrawIntersectedFeature(const QARISpecObject_var& feature) = 0;
  // The intersection of its features the fillet computed ("BrepIntersection"), null until one is.
  virtual QARISpecObject_var GetBrepIntersection() = 0;
  // The intersect panel's choices cancelled: the computed intersection and the intersection
  // setting are forgotten, so that the next feature selection proposes candidates again.
  virtual HRESULT CancelIntersectChoices() = 0;
  // The fillet's intersection setting: the intersection edge whose operands it intersects
  // ("IntersectionEdgeElement"), null without one.
  virtual QARISpecObject_var GetIntersectionSetting() = 0;
  // The faces of the result of feature that the fillet's intersection meets, appended to faces;
  // E_FAIL for a feature that is neither a selected nor an intersected feature of the fillet.
  virtual HRESULT GetFacesOfFeature(const QARISpecObject_var& feature, QARListValQARBaseUnknown_var& faces) = 0;
  // What the fillet fillets: its edges for the propagations 0, 1, 8 and 9, its selected features
  // for the others.
  virtual QARListValQARISpecObject_var GetObjects() = 0;
  // A conic section in place of the circle ("ConicMode", 0 or 1).
  virtual int GetConicMode() = 0;
  virtual HRESULT SetConicMode(int on) = 0;
  // Whether the sharp edges met on the way are removed ("SharpEdgeRemoval", 0 or 1).
  virtual int GetSharpEdgeRemovalMode() = 0;
  virtual HRESULT SetSharpEdgeRemovalMode(int on) = 0;
  // What OK reads and writes: the status of the sharp edges the last update met ("SharpEdgeStatus";
  // 5 when their removal asks the user's confirmation), the constant radius a fillet records for
  // the session (outside the model; 0 until one is recorded) and the setting the OK update writes
  // back ("OKUpdateSetting").
  virtual int GetSharpEdgeStatus() = 0;
  virtual HRESULT RecordRadius(double radius) = 0;
  virtual double GetRecordedRadius() = 0;
  virtual int GetOKUpdateSetting() = 0;
  virtual HRESULT SetOKUpdateSetting(int setting) = 0;
  // The parameter of the conic section ("ConicParameter"), null without one.
  virtual QARIQvoParm_var GetConicParameter() = 0;
  // The literals the panels hung on the fillet for their editors ("PanelLiterals", children of the
  // fillet) leave it, and the list with them.
  virtual HRESULT DeletePanelLiterals() = 0;
  // The element that parts the fillet ("PartingElement"), null without one.
  virtual QARISpecObject_var GetPartingElement() = 0;
  virtual HRESULT SetPartingElement(const QARISpecObject_var& element) = 0;
  // The point on an edge that marks a setback of one of its blends (the setback's "PointOnEdge");
  // null for an object that is no setback of its blends, or a setback without one.
  virtual QARIMfPointOnEdge_var GetSetBackPointOnEdge(const QARISpecObject_var& setback) = 0;
  // The setback of its blends ("SetbackParameter", a length parameter), null without one.
  virtual QARIQvoParm_var GetSetbackParameter() = 0;
  // The edges it keeps ("KeepEdges").
  virtual QARListValQARISpecObject_var GetKeepEdges() = 0;
  // The fillet's own featurization of the intersection edges through cell: edge receives the
  // featurized intersection edge and propagation the propagation (8) that follows the generated
  // edges; firstFeature and secondFeature receive the features that meet there, when known. E_FAIL
  // and edge null for a cell that is no edge.
  virtual HRESULT FeaturizeIntersectionEdges(int& propagation, QARISpecObject_var& firstFeature,
                                             QARISpecObject_var& secondFeature, const QARIBRepAccess_var& cell,
                                             QARISpecObject_var& edge) = 0;
  // How its radius varies ("VariationType"): 0 constant, 1 variable, 2 several constant values.
  virtual int GetVariationType() = 0;
  virtual HRESULT SetVariationType(int type) = 0;
  // The edges given join the edges to keep, or leave them (an edge designating the same cells as a
  // kept one is that edge).
  virtual HRESULT AddKeepEdges(const QARListValQARISpecObject_var& edges) = 0;
  virtual HRESULT WithdrawKeepEdges(const QARListValQARISpecObject_var& edges) = 0;
};
using QARIPrtEdgeFillet_var = QARHandle<QARIPrtEdgeFillet>;

// ---------------------------------------------------------------------------------------------
// Active and inactive features
// ---------------------------------------------------------------------------------------------
// An inactive feature (integer attribute "Inactive" not 0) stays in the tree but its update
// leaves the shape as it was. Every shape feature answers.
class QARIMechanicalProperties : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMechanicalProperties)
 public:
  virtual int IsInactive() = 0;
  virtual HRESULT Activate() = 0;
  virtual HRESULT InActivate() = 0;
};
using QARIMechanicalProperties_var = QARHandle<QARIMechanicalProperties>;

// ---------------------------------------------------------------------------------------------
// The result of a prism
// ---------------------------------------------------------------------------------------------
// A prism's result is the body its update built (attribute "Body"); this host's update builds
// none, so for a prism without one the result is the extrusion of its sketch's closed wire of
// lines by its first length along its direction, made when asked and kept outside the model.
// Its cells are labelled: "Top" and "Bottom" (the caps), "Lateral/<line>" (one face per line of
// the sketch), "Top/<line>" and "Bottom/<line>" (the caps' edges), "Lateral/<point>" (one edge per
// vertex of the sketch).

class QARBody;
// A feature's result as above: its "Body", else for a prism the extrusion; null when it has none.
// No reference is added.
QARBody* QARResultBodyOf(QARSpecObject* feature);

// The key of the first limit's cap among a prism's cells.
inline constexpr const char* MfKeyTop = "Top";

// What a drafted-filleted group dresses, computed on the prism's result. Faces are featurized
// relative to the prism, edges relative to the last feature of the group before the fillet; a
// null sketch takes every lateral face or edge, a sketch only those its lines and points make.
class QARIPrtPrismDF : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrismDF)
 public:
  virtual HRESULT GetDraftFaces(const QARISpecObject_var& sketch, QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT GetLateralEdges(const QARISpecObject_var& lastFeature, const QARISpecObject_var& sketch,
                                  QARListValQARISpecObject_var& edges) = 0;
  virtual HRESULT GetTopEdges(const QARISpecObject_var& lastFeature, const QARISpecObject_var& sketch,
                              QARListValQARISpecObject_var& edges) = 0;
  // The bottom edges of the draft faces given.
  virtual HRESULT GetBottomEdges(const QARISpecObject_var& lastFeature, const QARListValQARISpecObject_var& draftFaces,
                                 QARListValQARISpecObject_var& edges) = 0;
};
using QARIPrtPrismDF_var = QARHandle<QARIPrtPrismDF>;

// ---------------------------------------------------------------------------------------------
// The part's removal of features
// ---------------------------------------------------------------------------------------------
class QARICutAndPastable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICutAndPastable)
 public:
  // The objects a removal of objects takes: the objects themselves in this host (none depends on
  // a dress-up). The format is the host's (none: null).
  virtual HRESULT BoundaryExtract(const QARListValQARBaseUnknown_var& objects, QARListValQARBaseUnknown_var& boundary,
                                  const void* format = nullptr) = 0;
  // Takes each object out of its father (recorded, so undone with the command).
  virtual HRESULT Remove(const QARListValQARBaseUnknown_var& objects, const void* format = nullptr) = 0;
};
using QARICutAndPastable_var = QARHandle<QARICutAndPastable>;

// ---------------------------------------------------------------------------------------------
// The host's update command
// ---------------------------------------------------------------------------------------------
// Updates a feature and shows the update's diagnosis: the update report is made with report mode
// 1 (shown) when the feature is in error and mode (a panel command's) or option (1: the command
// runs on its own) is not 0, else 3. updateAll 1 reports every object updated. Start answers false, doing nothing, when
// the host cannot make the command (a test asked QARPrtUpdateCom::FailNextCreation).
class QARPrtUpdateCom {
 public:
  static bool Start(const QARISpecObject_var& feature, int updateAll, int mode, int option, QARCommandMode commandMode);
  static void FailNextCreation();
  // The features the command was started on in this session, in order.
  static const std::vector<QARISpecObject_var>& GetStarts();
};

// ---------------------------------------------------------------------------------------------
// What the edge fillet definition commands read and write at OK
// ---------------------------------------------------------------------------------------------
#include "qar/features/facades.h"  // NOLINT(llvm-include-order): this section's own needs

// The status the last update of an edge fillet left ("UpdateStatus": 0 none; 1 the update failed
// and its geometry can be extracted; 2 extracted; 3 the update needed implicit cliff edges) and the
// model flag of fillets of the current model ("ModelFlag", not 0: the panels keep the options of
// older fillets apart). The next build of the fillet, failed or not, leaves the status
// set with SetNextUpdateStatus, as the modeler's update would. What the options of the panels
// also read: the element whose intersection edges the fillet follows ("IntersectionEdgeElement",
// null without one) and whether its corners are vertex blends ("VertexBlend", 0 or 1).
#define QARIPrtEdgeFilletStatus_MEMBERS(X)                                                   \
  X(Int, GetUpdateStatus, SetUpdateStatus, "UpdateStatus")                                   \
  X(Int, GetNextUpdateStatus, SetNextUpdateStatus, "NextUpdateStatus")                       \
  X(Int, GetModelFlag, SetModelFlag, "ModelFlag")                                            \
  X(Spec, GetIntersectionEdgeElement, SetIntersectionEdgeElement, "IntersectionEdgeElement") \
  X(Int, GetVertexBlendFlag, SetVertexBlendFlag, "VertexBlend")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtEdgeFilletStatus, QARIPrtEdgeFilletStatus_MEMBERS)

// ---------------------------------------------------------------------------------------------
// The icon of a fillet
// ---------------------------------------------------------------------------------------------
// The name of the icon a fillet or a remove face shows for its kind ("IconName", empty while it has
// none).
#define QARIIcon_MEMBERS(X) X(Text, GetIconName, SetIconName, "IconName")
QAR_DECLARE_FACADE_INTERFACE(QARIIcon, QARIIcon_MEMBERS)
