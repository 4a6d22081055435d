// B-rep: bodies made of faces, edges and vertices with their geometry (planar and cylindrical
// faces, straight and circular edges) and adjacency; the access to a cell of a feature's result
// that a pick gives (QARIBRepAccess, answering QARIRSur for a face, QARIREdge and QARIREdgeAccess
// for an edge and
// QARIFVertex and QARPoint for a vertex);
// featurization, which turns such an access into a spec object that keeps designating the cell
// (QARIMfBRep); and sketches.
#pragma once

#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/mathematics.h"
#include "qar/objectmodeler.h"

class QARBody;
class QARDomain;
class QAREdge;
class QARFace;

// ---------------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------------
class QARSurface : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSurface)
 public:
  // The outward normal at a point of the surface (the surface's own orientation).
  virtual QARMathDirection GetNormal(const QARMathPoint& at) const = 0;
};

// A plane that stands for an element of the model (a plane of an axis system, say) also answers
// that element's B-rep access (QARIBRepAccess).
class QARPlane : public QARSurface {
  QAR_DECLARE_CLASS(QARPlane)
 public:
  explicit QARPlane(const QARMathPlane& plane) : plane_(plane) {}
  const QARMathPlane& GetMathPlane() const { return plane_; }
  QARMathDirection GetNormal(const QARMathPoint&) const override { return plane_.GetNormal(); }

  void SetBRepAccess(QARBaseUnknown* brepAccess) { access_ = QARHandle<QARBaseUnknown>(brepAccess); }
  using QARBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override;

 private:
  QARMathPlane plane_;
  QARHandle<QARBaseUnknown> access_;
};

// A cylinder about an axis line; outward says whether its normal points away from the axis (a
// boss) or towards it (a hole).
class QARCylinder : public QARSurface {
  QAR_DECLARE_CLASS(QARCylinder)
 public:
  QARCylinder(const QARMathLine& axis, double radius, bool outward = true)
      : axis_(axis), radius_(radius), outward_(outward) {}
  const QARMathLine& GetAxis() const { return axis_; }
  double GetRadius() const { return radius_; }
  QARMathDirection GetNormal(const QARMathPoint& at) const override;

 private:
  QARMathLine axis_;
  double radius_;
  bool outward_;
};

// A cone about an axis line: radius at the axis's origin, widening by tan(angle) per unit along the
// axis (angle in radians, negative for a cone that narrows); outward as for a cylinder.
class QARCone : public QARSurface {
  QAR_DECLARE_CLASS(QARCone)
 public:
  QARCone(const QARMathLine& axis, double radius, double angle, bool outward = true)
      : axis_(axis), radius_(radius), angle_(angle), outward_(outward) {}
  const QARMathLine& GetAxis() const { return axis_; }
  double GetRadius() const { return radius_; }
  double GetAngle() const { return angle_; }
  // The radius where the plane square to the axis through at cuts the cone.
  double GetRadiusAt(const QARMathPoint& at) const;
  QARMathDirection GetNormal(const QARMathPoint& at) const override;

 private:
  QARMathLine axis_;
  double radius_;
  double angle_;
  bool outward_;
};

class QARCurve : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARCurve)
 public:
  virtual QARMathPoint EvalPoint(double t) const = 0;
  // Parameter limits of the curve as the edge uses it.
  virtual void GetLimits(double& low, double& high) const = 0;
  // The length between those limits.
  virtual double GetLength() const = 0;
  // The first derivative of the curve at t.
  virtual QARMathVector EvalFirstDerivative(double t) const = 0;
};

// The segment origin + t * direction for t in [0, length].
class QARLine : public QARCurve {
  QAR_DECLARE_CLASS(QARLine)
 public:
  QARLine(const QARMathPoint& from, const QARMathPoint& to);
  const QARMathLine& GetMathLine() const { return line_; }
  QARMathPoint EvalPoint(double t) const override { return line_.EvalPoint(t); }
  void GetLimits(double& low, double& high) const override;
  double GetLength() const override { return length_; }
  QARMathVector EvalFirstDerivative(double) const override { return line_.GetDirection(); }

 private:
  QARMathLine line_;
  double length_;
};

// A full circle in the plane normal to axis through center, for t in [0, 2 pi].
class QARCircle : public QARCurve {
  QAR_DECLARE_CLASS(QARCircle)
 public:
  QARCircle(const QARMathPoint& center, const QARMathDirection& axis, double radius);
  QARMathPoint EvalPoint(double t) const override;
  void GetLimits(double& low, double& high) const override;
  double GetLength() const override;
  QARMathVector EvalFirstDerivative(double t) const override;
  // The parameter of the point of the circle nearest to p (0 for a point on its axis).
  double GetParam(const QARMathPoint& p) const;

 private:
  QARMathAxis frame_;
  double radius_;
};

// ---------------------------------------------------------------------------------------------
// Topology: cells belong to one body, which holds them; their links to other cells and to the
// body are not references and are cut when the body goes.
// ---------------------------------------------------------------------------------------------
class QARCell : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARCell)
 public:
  // 0 vertex, 1 edge, 2 face.
  virtual int GetDimension() const = 0;
  // A point of the cell.
  virtual QARMathPoint GetPoint() const = 0;
  QARBody* GetBody() const { return body_; }
  // The name the builder gave the cell, so that tests can find it.
  const std::string& GetLabel() const { return label_; }

 protected:
  QARCell(QARBody* body, std::string label) : body_(body), label_(std::move(label)) {}

 private:
  friend class QARBody;
  QARBody* body_;
  std::string label_;
};

class QARVertex : public QARCell {
  QAR_DECLARE_CLASS(QARVertex)
 public:
  int GetDimension() const override { return 0; }
  QARMathPoint GetPoint() const override { return point_; }
  const std::vector<QAREdge*>& GetEdges() const { return edges_; }

 private:
  friend class QARBody;
  QARVertex(QARBody* body, std::string label, const QARMathPoint& point)
      : QARCell(body, std::move(label)), point_(point) {}
  QARMathPoint point_;
  std::vector<QAREdge*> edges_;
};

class QAREdge : public QARCell {
  QAR_DECLARE_CLASS(QAREdge)
 public:
  int GetDimension() const override { return 1; }
  // The middle of the edge.
  QARMathPoint GetPoint() const override;
  QARCurve* GetCurve() const { return curve_.get(); }
  // The way the edge runs along its curve: 1 the curve's way, -1 the other. The builders make
  // every edge along its curve.
  int GetOrientation() const { return 1; }
  double GetLength() const { return curve_ ? curve_->GetLength() : 0.0; }
  // Start and end; both null for a closed edge (a circle).
  QARVertex* GetStartVertex() const { return start_; }
  QARVertex* GetEndVertex() const { return end_; }
  // The faces it bounds: two in a closed solid.
  const std::vector<QARFace*>& GetFaces() const { return faces_; }
  // Its two faces meet tangentially along it.
  bool IsSmooth() const;

 private:
  friend class QARBody;
  QAREdge(QARBody* body, std::string label, QARCurve* curve, QARVertex* start, QARVertex* end);
  QARHandle<QARCurve> curve_;
  QARVertex* start_;
  QARVertex* end_;
  std::vector<QARFace*> faces_;
};

class QARFace : public QARCell {
  QAR_DECLARE_CLASS(QARFace)
 public:
  int GetDimension() const override { return 2; }
  // A point inside the face (the mean of its boundary's points; an unbounded plane's origin).
  QARMathPoint GetPoint() const override;
  QARSurface* GetSurface() const { return surface_.get(); }
  // The outward normal of the face at a point of it.
  QARMathDirection GetNormal(const QARMathPoint& at) const { return surface_->GetNormal(at); }
  const std::vector<QAREdge*>& GetEdges() const { return edges_; }
  // The faces that share an edge with this one, each once.
  std::vector<QARFace*> GetAdjacentFaces() const;

 private:
  friend class QARBody;
  QARFace(QARBody* body, std::string label, QARSurface* surface, std::vector<QAREdge*> edges);
  QARHandle<QARSurface> surface_;
  std::vector<QAREdge*> edges_;
};

using QARBody_var = QARHandle<QARBody>;
using QARCell_var = QARHandle<QARCell>;
using QARFace_var = QARHandle<QARFace>;
using QAREdge_var = QARHandle<QAREdge>;
using QARListPtrQARCell = QARListPtr<QARCell>;
using QARListPtrQARFace = QARListPtr<QARFace>;
using QARListPtrQAREdge = QARListPtr<QAREdge>;

// A body and the cells it holds. Builders add vertices, then edges between them, then faces
// bounded by edges; each call answers the new cell, which the body holds.
class QARBody : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARBody)
 public:
  QARBody() = default;

  QARVertex* AddVertex(const QARMathPoint& point, const char* label);
  QAREdge* AddLine(QARVertex* start, QARVertex* end, const char* label);
  QAREdge* AddCircle(const QARMathPoint& center, const QARMathDirection& axis, double radius, const char* label);
  // The face's surface is taken over (the body keeps the reference the caller made).
  QARFace* AddFace(QARSurface* surface, std::vector<QAREdge*> edges, const char* label);

  // The cells of a dimension (0, 1, 2), in the order they were added.
  void GetCells(int dimension, QARListPtrQARCell& cells) const;
  const std::vector<QARHandle<QARVertex>>& GetVertices() const { return vertices_; }
  const std::vector<QARHandle<QAREdge>>& GetEdges() const { return edges_; }
  const std::vector<QARHandle<QARFace>>& GetFaces() const { return faces_; }
  QARCell* FindCell(const char* label) const;
  bool Contains(const QARCell* cell) const { return cell && cell->GetBody() == this; }
  // The corners of the box that holds the vertices and the edges' points.
  void GetBoundingBox(QARMathPoint& low, QARMathPoint& high) const;
  QARMathPoint GetBoundingBoxCentre() const;
  // The faces reached from the seeds across smooth edges, seeds first, each once.
  void GetPropagation(const QARListPtrQARFace& seeds, QARListPtrQARFace& faces) const;
  // A wire (edges, no faces) in which every vertex bounds exactly two edges.
  bool IsAClosedWire() const;
  // Its domains: the pieces that hold together through shared edges and vertices, those with
  // faces first, then wires, then lone vertices, each group in the order of its first cell.
  std::vector<QARHandle<QARDomain>> GetDomains() const;
  // A new body with the same cells, labels and geometry (shared: geometry never changes), or
  // with only the cells of one of its domains; one reference for the caller.
  QARBody* Copy(const QARDomain* only = nullptr) const;
  // Adds to this body copies of the cells of from (or of one of its domains), as Copy makes them.
  void AddCopyOf(const QARBody& from, const QARDomain* only = nullptr);

 private:
  ~QARBody() override;
  std::vector<QARHandle<QARVertex>> vertices_;
  std::vector<QARHandle<QAREdge>> edges_;
  std::vector<QARHandle<QARFace>> faces_;
};

// A piece of a body: cells that hold together. Its dimension is 0 for a lone vertex, 1 for a
// wire, 2 for faces that leave an edge free (or have none) and 3 for faces that close a volume
// (every edge bounds two of them).
class QARDomain : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARDomain)
 public:
  int GetDimension() const { return dimension_; }
  bool Contains(const QARCell* cell) const;

  // The domains of body, as QARBody::GetDomains answers them.
  static std::vector<QARHandle<QARDomain>> FindDomains(const QARBody& body);

 private:
  QARDomain(std::vector<QARCell*> cells, int dimension) : cells_(std::move(cells)), dimension_(dimension) {}
  std::vector<QARCell*> cells_;  // the body holds them
  int dimension_;
};

// The bodies that the factories made and that were not removed (QARILifeCycleObject) since: the
// model holds a reference to each one until it is removed or the session ends.
class QARBodyModel {
 public:
  static bool Contains(const QARBody* body);
  static int GetBodyCount();
};

// How an object leaves the model; the bodies answer it.
class QARILifeCycleObject : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARILifeCycleObject)
 public:
  // Takes the object out of the model; E_FAIL when it is not in it.
  virtual HRESULT remove() = 0;
};
using QARILifeCycleObject_var = QARHandle<QARILifeCycleObject>;

// The topological services of the modeler.
class QARMfTopoServices {
 public:
  // A copy of body (QARBody::Copy), or null without one; one reference for the caller.
  static QARBody_var CopyBody(QARBody* body);
};

// The contours of a profile body as the modeler walks them: each wire of the body, its edges in
// the order they follow one another, each with its orientation (1 when the walk goes from its start
// vertex to its end vertex, -1 when it goes the other way). An open wire is walked from one of its
// ends; a closed one from its first edge in the body's order, along that edge.
class QARProfileContours {
 public:
  static int GetContourCount(const QARBody& profile);
  // Appends the edges of contour (1-based) and their orientations; E_FAIL out of range.
  static HRESULT GetContourEdges(const QARBody& profile, int contour, std::vector<QAREdge*>& edges,
                                 std::vector<int>& orientations);
};

// The body utilities of the modeler's user interface.
class QARGmoUtilitiesBody {
 public:
  // The first body of element: the result ("Body") of the feature it is; null without one.
  static QARBody_var GetFirstBody(QARBaseUnknown* element);
  // 0 when element's topology is polyhedral (a tessellated result: its integer attribute
  // "Polyhedral" not 0), 1 otherwise (no element included).
  static int HasACGMPolyhedralTopology(QARBaseUnknown* element);
  // The centre of shell, a domain of body made of faces, and its normal there: the mean of its
  // faces' points and the outward normal of its first face. E_FAIL, leaving both as they are,
  // when the domain holds no face of body.
  static HRESULT GetShellCenterNormaleUI(const QARBody& body, const QARDomain& shell, QARMathPoint& centre,
                                         QARMathDirection& normal);
};

// The tolerances of a geometry factory, which follow its model scale.
class QARGeoTolerance {
 public:
  explicit QARGeoTolerance(double scale) : scale_(scale) {}
  // Under it the norm of a vector is too small to give a direction.
  double GetToleranceForMathDirectionsNorms() const { return 1e-6 * scale_; }
  // Two lengths closer than this are the same.
  double GetResolution() const { return 1e-3 * scale_; }
  // Whether a and b are the same direction (mode 1: the same or opposite ones too).
  bool AreSameDirections(const QARMathVector& a, const QARMathVector& b, int mode) const;
  // Whether distance passes the resolution of level (1 the resolution, each level ten times it).
  bool CheckDistanceValidity(double distance, int level) const;

 private:
  double scale_;
};

// The geometry factory of a part; its tolerances follow the part's model scale.
class QARGeoFactory : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARGeoFactory)
 public:
  explicit QARGeoFactory(double toleranceScale) : toleranceScale_(toleranceScale) {}
  double GetToleranceScale() const { return toleranceScale_; }
  QARGeoTolerance GetTolerance() const { return QARGeoTolerance(toleranceScale_); }
  // A new empty body, entered in the model of bodies (QARBodyModel); one reference for the
  // caller. The arguments are the modeler's (1, "Unknown", 0, 0).
  QARBody* CreateBody(int kind, const char* name, int, int);
  // Copies the cells of domain, a domain of source, into target; the location is the modeler's (3).
  HRESULT AddDomain(QARBody* target, const QARBody& source, const QARDomain& domain, int location);

 private:
  double toleranceScale_;
};
using QARGeoFactory_var = QARHandle<QARGeoFactory>;

// ---------------------------------------------------------------------------------------------
// Access to the cells of a feature's result, and featurization
// ---------------------------------------------------------------------------------------------

// A cell of the body a feature produced, as a pick designates it.
class QARIBRepAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIBRepAccess)
 public:
  // The feature that produced the body (null when none of the part did).
  virtual QARISpecObject_var GetSpecObject() = 0;
  // The designated cell and its body (no reference added).
  virtual QARCell* GetCell() = 0;
  virtual QARBody* GetBody() = 0;
};
using QARIBRepAccess_var = QARHandle<QARIBRepAccess>;

// A feature as a geometrical element: the B-rep body that is its result (attribute "Body").
class QARIGeometricalElement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIGeometricalElement)
 public:
  virtual QARBody_var GetBodyResult() = 0;
  // Lets go of its result: it has none until it is given one.
  virtual HRESULT ResetResult() = 0;
  // Takes the one body of the list as its result, as a build would give it: it is up to date
  // with it. E_INVALIDARG for a list that holds anything else than one body (results here are
  // one body).
  virtual HRESULT SetResult(const QARListValQARBaseUnknown_var& bodies) = 0;
};
using QARIGeometricalElement_var = QARHandle<QARIGeometricalElement>;

// An axis system of the part ("AxisSystem" late type): attribute "Axes" holds its origin and its
// three directions, twelve numbers.
class QARIMf3DAxisSystem : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMf3DAxisSystem)
 public:
  virtual HRESULT GetOrigin(QARMathPoint& origin) = 0;
  virtual HRESULT GetAxes(QARMathDirection& x, QARMathDirection& y, QARMathDirection& z) = 0;
};
using QARIMf3DAxisSystem_var = QARHandle<QARIMf3DAxisSystem>;

class QARBRepAccess : public QARIBRepAccess {
  QAR_DECLARE_CLASS(QARBRepAccess)
 public:
  QARBRepAccess(QARCell* cell, QARBody* body, QARISpecObject* feature);
  // The access one pick gives to a chain of edges at once: cell is the edge the pointer met, chain
  // every edge of the chain, cell among them; featurized, the access designates the whole chain.
  QARBRepAccess(QARCell* cell, QARBody* body, QARISpecObject* feature, std::vector<QARCell_var> chain);
  QARISpecObject_var GetSpecObject() override { return feature_; }
  QARCell* GetCell() override { return cell_.get(); }
  QARBody* GetBody() override { return body_.get(); }
  // The cells the access designates: its chain, or its one cell.
  std::vector<QARCell_var> GetDesignatedCells() const { return chain_.empty() ? std::vector{cell_} : chain_; }

 private:
  QARCell_var cell_;
  QARBody_var body_;
  QARISpecObject_var feature_;
  std::vector<QARCell_var> chain_;
};

// The access to a cell of body in the part of container: the feature that produced the body is
// found there. Without a body the cell's own is used.
QARIBRepAccess_var QARBRepDecode(QARBaseUnknown* container, QARCell* cell, QARBody* body = nullptr, int = 0, int = 0);
// The access a pick of a chain of edges of body gives, as QARBRepDecode gives one cell's: its cell
// is the first edge of the list (the one the pointer met); null unless every cell of the list is
// an edge of body.
QARIBRepAccess_var QARBRepDecodeChain(QARBaseUnknown* container, const QARListPtrQARCell& edges, QARBody* body);

// Featurization modes (flags).
enum QARMfFeaturizeMode : unsigned {
  MfNoDuplicateFeature = 0x0,
  MfMonoFond = 0x1,
  MfPermanentBody = 0x2,
  MfTemporaryBody = 0x4,
  MfInitialFeatureSupport = 0x8,
  MfSelectingFeatureSupport = 0x10,
  MfDuplicateFeature = 0x20,
  MfFeaturizeIntersection = 0x40,
  MfFeaturizeC1Intersection = 0x80,
  MfFeaturizeSubElement = 0x100,
  MfFunctionalFeaturization = 0x200,
  MfLastFeatureSupport = 0x400,
  MfRelimitedFeaturization = 0x800,
};

// Turns a B-rep access into a new spec object ("MfRSur" for a face, "MfREdge" for an edge,
// "MfFVertex" for a vertex) outside the tree, whose attributes "Support", "Cells" and
// "FeaturizeMode" keep the designation. Relative featurization takes another feature as support.
class QARIFeaturize : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFeaturize)
 public:
  virtual QARISpecObject_var Featurize(unsigned mode = MfNoDuplicateFeature) = 0;
  virtual QARISpecObject_var FeaturizeR(const QARISpecObject_var& relativeTo, unsigned mode = MfNoDuplicateFeature) = 0;
};
using QARIFeaturize_var = QARHandle<QARIFeaturize>;

// An edge feature ("MfREdge") of support that designates several edge cells at once, as the
// modeler featurizes a chain of edges that continue each other; null without an edge.
QARISpecObject_var QARFeaturizeEdgeChain(const QARISpecObject_var& support, const QARListPtrQARCell& edges);

// The version of the modeler that made a featurized element (attribute "BRepVersion"): the
// current modeler's (QARGetModelerBRepVersion) unless an older one made it. Older elements lack
// what the current modeler relies on for points at the ends of multi-cell edges.
double QARGetModelerBRepVersion();
double QARGetBRepVersion(QARBaseUnknown* element);
// What an element made by an older modeler keeps.
void QARSetBRepVersion(QARBaseUnknown* element, double version);

// The access to a face (a reduced surface).
class QARIRSur : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRSur)
 public:
  virtual QARISpecObject_var GetFeature() = 0;
  // Appends its faces, each with a reference for the caller.
  virtual HRESULT GetFaces(QARListPtrQARFace& faces) = 0;
  // 1 when both designate the same faces (mode 5: the host's geometric comparison).
  virtual int IsSameAs(QARIRSur* other, int mode = 5) = 0;
};
using QARIRSur_var = QARHandle<QARIRSur>;
using QARListPtrQARIRSur = QARListPtr<QARIRSur>;

// The access to an edge (a reduced edge).
class QARIREdge : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIREdge)
 public:
  virtual QARISpecObject_var GetFeature() = 0;
  // Appends its edges, each with a reference for the caller.
  virtual HRESULT GetEdges(QARListPtrQAREdge& edges) = 0;
  // A straight edge's direction (its line's), as a command that takes "a line or a straight edge"
  // asks for it; E_FAIL, leaving direction as it is, for a curved edge.
  virtual HRESULT GetStraightDirection(QARMathVector& direction) = 0;
};
using QARIREdge_var = QARHandle<QARIREdge>;

// The access to an edge as a selection agent asks for it by type: what a picked edge answers.
class QARIREdgeAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIREdgeAccess)
 public:
  // The reduced edge it gives.
  virtual QARIREdge_var GetEdge() = 0;
};
using QARIREdgeAccess_var = QARHandle<QARIREdgeAccess>;

// The access to a vertex, which a pick of a point also answers (QARPoint).
class QARIFVertex : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFVertex)
 public:
  virtual HRESULT GetPoint(QARMathPoint& point) = 0;
  // Appends the accesses (QARIBRepAccess) to the edges the vertex bounds, in the body's order.
  virtual void GetBoundedEdges(QARListValQARBaseUnknown_var& edges) = 0;
};
using QARIFVertex_var = QARHandle<QARIFVertex>;

// A point of space as a pick gives it: a vertex of a result.
class QARPoint : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARPoint)
 public:
  virtual HRESULT GetCoordinates(QARMathPoint& point) = 0;
};
using QARPoint_var = QARHandle<QARPoint>;

// A point of space that the modeler hands out as it is, with no cell or feature behind it.
class QARCartesianPoint : public QARPoint {
  QAR_DECLARE_CLASS(QARCartesianPoint)
 public:
  explicit QARCartesianPoint(const QARMathPoint& point) : point_(point) {}
  HRESULT GetCoordinates(QARMathPoint& point) override {
    point = point_;
    return S_OK;
  }

 private:
  QARMathPoint point_;
};

// ---------------------------------------------------------------------------------------------
// Elementary surfaces and characteristic axes
// ---------------------------------------------------------------------------------------------
// A face whose surface is elementary (a plane, a cylinder, a cone) answers it through its access:
// the surface's axis, a point of it and its direction (a plane's: its origin and its normal).
class QARElementarySurface : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARElementarySurface)
 public:
  virtual HRESULT GetAxis(QARMathPoint& origin, QARMathDirection& direction) = 0;
};
using QARElementarySurface_var = QARHandle<QARElementarySurface>;

// The axis that characterises a surface of revolution, as a pick of that axis gives it.
class QARICharacteristicAxis : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICharacteristicAxis)
 public:
  // The face whose axis it is (null when it has none).
  virtual QARIRSur_var GetSurface() = 0;
};
using QARICharacteristicAxis_var = QARHandle<QARICharacteristicAxis>;

// A featurized cell: it stays available while its support (or what its support builds on)
// still produces the cells.
class QARIMfBRep : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfBRep)
 public:
  // S_OK when the designated cells still exist in the support's result, E_FAIL otherwise.
  virtual HRESULT IsAvailable() = 0;
  virtual QARISpecObject_var GetSupport() = 0;
  // The accesses to the designated cells (QARIBRepAccess).
  virtual void GetBRepElements(QARListValQARBaseUnknown_var& elements) = 0;
  // The faces among them as reduced surfaces, each with a reference for the caller.
  virtual HRESULT GetBRepSurfaces(QARListPtrQARIRSur& surfaces) = 0;
  // The object the host associates with the designated cells (the one that stands for them in the
  // modeler's own bookkeeping), or null when it associates none.
  virtual QARISpecObject_var GetAssociatedObject() = 0;
};
using QARIMfBRep_var = QARHandle<QARIMfBRep>;

// The test's side: the object the host associates with a B-rep feature (none by default).
class QARMfBRepAssociation {
 public:
  static void Associate(const QARISpecObject_var& brepFeature, const QARISpecObject_var& object);
};

// A featurized face (a B-rep feature that designates faces only).
class QARIMfFsur : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMfFsur)
 public:
  // S_OK when face lies on the designated faces (the host's geometric comparison), S_FALSE when it
  // does not, E_FAIL for no face.
  virtual HRESULT IsFaceOn(QARIRSur* face) = 0;
};
using QARIMfFsur_var = QARHandle<QARIMfFsur>;

// ---------------------------------------------------------------------------------------------
// Sketches
// ---------------------------------------------------------------------------------------------

// A sketch lies on a plane (attribute "Plane": origin, first and second direction; attribute
// "AxisSystemFlag": 0 when the plane came from an axis system); its geometry is the wire body of
// its attribute "Body".
class QARISketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISketch)
 public:
  virtual HRESULT GetPlane(QARMathPlane& plane) = 0;
  virtual HRESULT SetPlane(const QARMathPlane& plane, int reserved = 0, int axisFlag = 0) = 0;
};
using QARISketch_var = QARHandle<QARISketch>;

// A point of a sketch (late type "2DPoint", a child of its sketch): its coordinates in the
// sketch's plane. Moving it raises its change event (QARModify) on its own model events, which is
// how a follower of the point learns that it moved, and on its fathers'.
class QARI2DPoint : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI2DPoint)
 public:
  virtual HRESULT GetCoordinates(double& u, double& v) = 0;
  virtual HRESULT SetCoordinates(double u, double v) = 0;
};
using QARI2DPoint_var = QARHandle<QARI2DPoint>;

// The sketcher's snap of a point of space into a sketch: the sketch coordinates (u, v) of the
// point's projection on the sketch's plane. Fails without a sketch or a plane.
HRESULT QARSnapPointInSketch(QARISketch* sketch, const QARMathPoint& point, double& u, double& v);

// A B-rep feature (a featurized cell of a result) as the fillet commands hand it around.
using QARIMfBRepFeature_var = QARIMfBRep_var;
