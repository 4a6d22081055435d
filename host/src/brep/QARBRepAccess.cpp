// Access to the cells of a feature's result: decoding a cell into an access, the access's reduced
// surface or edge and its featurization into a spec object that keeps designating the cell.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"

// Turns a cell of a body into an access, lets that access answer as a face, edge, vertex or point,
// and turns it into a spec object. Decoding checks that the body contains the cell, then searches
// the part's tree for the feature whose "Body" is that very body. The extensions hold no data of
// their own: they reach the cell, body and feature through Access(), and Accepts limits most of
// them by cell dimension, 0 for a vertex, 1 for an edge and 2 for a face. Featurizing writes the
// "Support" and "Cells" attributes on which QARMfBRepFacade works.
QAR_IMPLEMENT_INTERFACE(QARIBRepAccess, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIFeaturize, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIRSur, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIREdge, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIREdgeAccess, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARElementarySurface, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARICharacteristicAxis, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIFVertex, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARPoint, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARBRepAccess, QARIBRepAccess, TypeOfClass_Implementation, "QARNull", "QARHost")

QARBRepAccess::QARBRepAccess(QARCell* cell, QARBody* body, QARISpecObject* feature)
    : cell_(cell), body_(body), feature_(feature) {}

// Used for several edges seen as one. QARBRepDecodeChain passes the first edge as cell, so
// questions about a single cell are answered for that edge.
QARBRepAccess::QARBRepAccess(QARCell* cell, QARBody* body, QARISpecObject* feature, std::vector<QARCell_var> chain)
    : cell_(cell), body_(body), feature_(feature), chain_(std::move(chain)) {}

namespace {

// The feature of the tree below object whose result body is body.
QARSpecObject* producerOf(QARSpecObject* object, const QARBody* body) {
  if (!object) return nullptr;
  // Bodies are compared by address, and an object is tested before its children. If several
  // features hold the same body, the first one met in tree order wins.
  if (object->GetObject("Body") == body) return object;
  for (const auto& child : object->GetChildren())
    if (QARSpecObject* found = producerOf(child.get(), body)) return found;
  return nullptr;
}

QARBRepAccess* accessOf(QARBaseUnknown* extended) { return dynamic_cast<QARBRepAccess*>(extended); }

bool designates(QARBaseUnknown* extended, int dimension) {
  // Null for an object that is not a B-rep access, which makes the test below answer false rather
  // than fail.
  QARBRepAccess* access = accessOf(extended);
  return access && access->GetCell() && access->GetCell()->GetDimension() == dimension;
}

}  // namespace

QARIBRepAccess_var QARBRepDecode(QARBaseUnknown* container, QARCell* cell, QARBody* body, int, int) {
  if (!cell) return nullptr;
  // Without a body the cell's own is used; a body that is given must really contain the cell, or
  // nothing is returned.
  if (!body) body = cell->GetBody();
  if (!body || !body->Contains(cell)) return nullptr;
  QARSpecObject* part = QARSpecObject::From(container);
  // The search starts from the whole part, not from the container, so any feature below the part
  // can be found. When there is no part or no producer, decoding still succeeds and the access
  // simply has no feature.
  if (part) part = part->GetPartObject();
  return QARIBRepAccess_var::Adopt(new QARBRepAccess(cell, body, producerOf(part, body)));
}

QARIBRepAccess_var QARBRepDecodeChain(QARBaseUnknown* container, const QARListPtrQARCell& edges, QARBody* body) {
  // Unlike the decoding of a single cell, a chain needs its body given.
  if (!body || edges.Size() == 0) return nullptr;
  std::vector<QARCell_var> chain;
  for (int i = 1; i <= edges.Size(); ++i) {
    // One null entry, one cell that is not an edge or one edge of another body rejects the whole
    // chain. QARFeaturizeEdgeChain skips such null or non-edge entries instead.
    if (!edges[i] || edges[i]->GetDimension() != 1 || !body->Contains(edges[i])) return nullptr;
    chain.emplace_back(edges[i]);
  }
  QARSpecObject* part = QARSpecObject::From(container);
  if (part) part = part->GetPartObject();
  return QARIBRepAccess_var::Adopt(new QARBRepAccess(edges[1], body, producerOf(part, body), std::move(chain)));
}

namespace qar_facades {

// Base of the extensions of a B-rep access.
template <class Interface>
class QARBRepAccessExtension : public Interface {
 protected:
  // The cast result is used without a test, so these extensions may only be attached to a
  // QARBRepAccess, as their QAR_IMPLEMENT_CLASS lines declare.
  QARBRepAccess& Access() const { return *accessOf(this->GetImpl()); }
};

class QARBRepFeaturize : public QARBRepAccessExtension<QARIFeaturize> {
  QAR_DECLARE_CLASS(QARBRepFeaturize)
 public:
  QARISpecObject_var Featurize(unsigned mode) override { return Make(Access().GetSpecObject(), mode); }
  QARISpecObject_var FeaturizeR(const QARISpecObject_var& relativeTo, unsigned mode) override {
    // A null relativeTo falls back to the access's own feature, which makes the call equal to
    // Featurize.
    return Make(relativeTo ? relativeTo : Access().GetSpecObject(), mode);
  }

 private:
  QARISpecObject_var Make(const QARISpecObject_var& support, unsigned mode) const {
    QARCell* cell = Access().GetCell();
    // Indexed by cell dimension: 0, 1, 2. The order must not change, and a cell of higher
    // dimension has no entry.
    static const char* const lateTypes[] = {"MfFVertex", "MfREdge", "MfRSur"};
    // An edge featurized as an intersection stands for the meeting of the features there, and
    // remembers the element it was featurized on.
    const bool intersection =
        cell->GetDimension() == 1 && (mode & (MfFeaturizeIntersection | MfFeaturizeC1Intersection)) != 0;
    // A support named Pad.1 and cells labelled E1 and E2 give the name Pad.1:E1:E2; without a
    // support it starts with a question mark.
    std::string name = support ? support->GetName().str() : std::string("?");
    QARSpecObjectList cells;
    for (const QARCell_var& designated : Access().GetDesignatedCells()) {
      name += ":" + designated->GetLabel();
      cells.push_back(QARBaseUnknown_var(designated.get()));
    }
    QARSpecObject_var feature = QARSpecObject_var::Adopt(
        QARSpecObject::Create(intersection ? "MfIntersectionEdge" : lateTypes[cell->GetDimension()], name.c_str()));
    // IsAvailable starts its walk from this attribute, so a feature made without a support is not
    // reported as available.
    if (support) feature->SetAttribute("Support", QARBaseUnknown_var(support.get()));
    // For an intersection the same object is recorded twice, as support and as the element it was
    // featurized on.
    if (intersection && support) feature->SetAttribute("ReferenceElement", QARBaseUnknown_var(support.get()));
    feature->SetAttribute("Cells", cells);
    feature->SetAttribute("FeaturizeMode", static_cast<int>(mode));
    // A C1 intersection is of kind 1, a C1 intersection of sub-elements of kind 3.
    if (intersection && (mode & MfFeaturizeC1Intersection) != 0)
      feature->SetAttribute("IntersectionKind", (mode & MfFeaturizeSubElement) != 0 ? 3 : 1);
    return QARISpecObject_var(feature.get());
  }
};
QAR_IMPLEMENT_CLASS(QARBRepFeaturize, QARIFeaturize, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepFeaturize, QARIFeaturize> featurizeRegistration;

class QARBRepRSur : public QARBRepAccessExtension<QARIRSur> {
  QAR_DECLARE_CLASS(QARBRepRSur)
 public:
  // Limiting this extension to faces is what makes the static_cast in GetFaces valid.
  static bool Accepts(QARBaseUnknown* extended) { return designates(extended, 2); }
  QARISpecObject_var GetFeature() override { return Access().GetSpecObject(); }
  HRESULT GetFaces(QARListPtrQARFace& faces) override {
    auto* face = static_cast<QARFace*>(Access().GetCell());
    // The list holds plain pointers, so a reference is added for the caller to release.
    face->AddRef();
    faces.Append(face);
    return S_OK;
  }
  int IsSameAs(QARIRSur* other, int) override {
    // Faces are the same when both accesses designate the same cell object; the features they came
    // from are not compared. Another surface that gives no access counts as different.
    QARIBRepAccess_var access(other);
    return access && access->GetCell() == Access().GetCell() ? 1 : 0;
  }
};
QAR_IMPLEMENT_CLASS(QARBRepRSur, QARIRSur, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepRSur, QARIRSur> rsurRegistration;

class QARBRepREdge : public QARBRepAccessExtension<QARIREdge> {
  QAR_DECLARE_CLASS(QARBRepREdge)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return designates(extended, 1); }
  QARISpecObject_var GetFeature() override { return Access().GetSpecObject(); }
  HRESULT GetEdges(QARListPtrQAREdge& edges) override {
    auto* edge = static_cast<QAREdge*>(Access().GetCell());
    // As with faces, the caller receives a counted reference. For a chain this is the first edge
    // alone.
    edge->AddRef();
    edges.Append(edge);
    return S_OK;
  }
  HRESULT GetStraightDirection(QARMathVector& direction) override {
    const auto* edge = static_cast<QAREdge*>(Access().GetCell());
    const auto* line = dynamic_cast<const QARLine*>(edge->GetCurve());
    // Only an edge on a QARLine has a straight direction; a circle gives E_FAIL and leaves
    // direction unchanged.
    if (!line) return E_FAIL;
    direction = line->GetMathLine().GetDirection();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBRepREdge, QARIREdge, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepREdge, QARIREdge> redgeRegistration;

class QARBRepREdgeAccess : public QARBRepAccessExtension<QARIREdgeAccess> {
  QAR_DECLARE_CLASS(QARBRepREdgeAccess)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return designates(extended, 1); }
  // The same access is asked for its edge interface, so the result designates the same cell, body
  // and feature.
  QARIREdge_var GetEdge() override { return QARIREdge_var(static_cast<QARBaseUnknown*>(&Access())); }
};
QAR_IMPLEMENT_CLASS(QARBRepREdgeAccess, QARIREdgeAccess, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepREdgeAccess, QARIREdgeAccess> redgeAccessRegistration;

// A face on a plane, a cylinder or a cone gives its surface's axis.
class QARBRepElementarySurface : public QARBRepAccessExtension<QARElementarySurface> {
  QAR_DECLARE_CLASS(QARBRepElementarySurface)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    // The dimension comes first because the cast to QARFace below is valid only for a cell of
    // dimension 2.
    if (!designates(extended, 2)) return false;
    QARSurface* surface = static_cast<QARFace*>(accessOf(extended)->GetCell())->GetSurface();
    return dynamic_cast<QARPlane*>(surface) || dynamic_cast<QARCylinder*>(surface) || dynamic_cast<QARCone*>(surface);
  }
  HRESULT GetAxis(QARMathPoint& origin, QARMathDirection& direction) override {
    QARSurface* surface = static_cast<QARFace*>(Access().GetCell())->GetSurface();
    if (auto* plane = dynamic_cast<QARPlane*>(surface)) {
      origin = plane->GetMathPlane().GetOrigin();
      // A plane has no axis of its own, so its origin and normal stand in for one.
      direction = plane->GetMathPlane().GetNormal();
      return S_OK;
    }
    const QARMathLine* axis = nullptr;
    if (auto* cylinder = dynamic_cast<QARCylinder*>(surface)) axis = &cylinder->GetAxis();
    if (auto* cone = dynamic_cast<QARCone*>(surface)) axis = &cone->GetAxis();
    // Accepts already refuses other surfaces; this keeps the outputs untouched if neither cast
    // succeeds.
    if (!axis) return E_FAIL;
    origin = axis->GetOrigin();
    direction = axis->GetDirection();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBRepElementarySurface, QARElementarySurface, TypeOfClass_CodeExtension, "QARBRepAccess",
                    "QARHost")
const QARFacadeRegistration<QARBRepElementarySurface, QARElementarySurface> elementaryRegistration;

class QARBRepFVertex : public QARBRepAccessExtension<QARIFVertex> {
  QAR_DECLARE_CLASS(QARBRepFVertex)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return designates(extended, 0); }
  HRESULT GetPoint(QARMathPoint& point) override {
    point = Access().GetCell()->GetPoint();
    return S_OK;
  }
  void GetBoundedEdges(QARListValQARBaseUnknown_var& edges) override {
    const auto* vertex = static_cast<const QARVertex*>(Access().GetCell());
    // The new accesses inherit the vertex's body and feature directly, without a fresh search of
    // the tree. The edges are those the vertex itself lists, and they are appended to what the
    // caller's list already holds.
    for (QAREdge* edge : vertex->GetEdges())
      edges.Append(
          QARBaseUnknown_var::Adopt(new QARBRepAccess(edge, Access().GetBody(), Access().GetSpecObject().get())));
  }
};
QAR_IMPLEMENT_CLASS(QARBRepFVertex, QARIFVertex, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepFVertex, QARIFVertex> fvertexRegistration;

// Serves the same vertices as QARBRepFVertex and gives the same coordinates, for callers that know
// only QARPoint.
class QARBRepPoint : public QARBRepAccessExtension<QARPoint> {
  QAR_DECLARE_CLASS(QARBRepPoint)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return designates(extended, 0); }
  HRESULT GetCoordinates(QARMathPoint& point) override {
    point = Access().GetCell()->GetPoint();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBRepPoint, QARPoint, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepPoint, QARPoint> brepPointRegistration;

}  // namespace qar_facades

// Makes one edge feature from many edges without going through an access, using the same naming
// scheme as Make. No body is consulted here.
QARISpecObject_var QARFeaturizeEdgeChain(const QARISpecObject_var& support, const QARListPtrQARCell& edges) {
  QARSpecObjectList cells;
  std::string name = support ? support->GetName().str() : std::string("?");
  for (int i = 1; i <= edges.Size(); ++i)
    if (edges[i] && edges[i]->GetDimension() == 1) {
      cells.push_back(QARBaseUnknown_var(edges[i]));
      name += ":" + edges[i]->GetLabel();
    }
  // Reached with nothing kept when the list was empty or held no edge; an empty handle is returned
  // before any spec object is created.
  if (cells.empty()) return QARISpecObject_var();
  QARSpecObject_var feature = QARSpecObject_var::Adopt(QARSpecObject::Create("MfREdge", name.c_str()));
  if (support) feature->SetAttribute("Support", QARBaseUnknown_var(support.get()));
  feature->SetAttribute("Cells", cells);
  feature->SetAttribute("FeaturizeMode", static_cast<int>(MfNoDuplicateFeature));
  return QARISpecObject_var(feature.get());
}

double QARGetModelerBRepVersion() { return 3.0; }

double QARGetBRepVersion(QARBaseUnknown* element) {
  const QARSpecObject* spec = element ? QARSpecObject::From(element) : nullptr;
  // A null element, one that is not a spec object and one without the attribute all get the
  // modeler's version, 3.0.
  return spec ? spec->GetDouble("BRepVersion", QARGetModelerBRepVersion()) : QARGetModelerBRepVersion();
}

void QARSetBRepVersion(QARBaseUnknown* element, double version) {
  // An element that is not a spec object is ignored, and QARGetBRepVersion goes on answering the
  // modeler's version for it.
  if (QARSpecObject* spec = element ? QARSpecObject::From(element) : nullptr)
    spec->SetAttribute("BRepVersion", version);
}
