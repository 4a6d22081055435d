// The drafted-filleted group in the feature modeler: the draft and edge fillet facades with their
// session defaults, the inactive switch of shape features, the result of a prism (its body, or the
// extrusion of its sketch) with its cells by key and the faces and edges a group dresses, the
// part's removal of features and the host's update command.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DraftBuild.h"
#include "FilletBlends.h"
#include "FilletRibbonList.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/path.h"
#include "qar/updateui.h"

// Gives features their draft, fillet, point-on-edge, prism and removal interfaces as thin facades
// over named attributes of the spec object, so two facades on one feature see each other's changes
// at once. Object lists pass through shared helpers that compare implementation objects, and
// removal also compares designated cells. A prism's body is its own or is extruded from its sketch
// and cached in the session, and its cells are then picked by label prefix. Fillet edits write the
// attributes first and settle the ribbons afterwards, because the ribbons are derived from what
// the spec holds. Points on edges are stored as a distance and placed by walking the edge's cells
// as a chain, rebuilt at each call.
QAR_IMPLEMENT_INTERFACE(QARIDraft, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIEdgeFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfPointOnEdge, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtEdgeFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMechanicalProperties, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtPrismDF, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARICutAndPastable, QARBaseUnknown)

namespace {

// Answers for a fillet without a radius parameter until SetDefaultRadius changes the session's
// value; a session reset brings it back.
constexpr double kDefaultRadius = 2.0;
constexpr double kFilletLengthTolerance = 1e-3;

// What the session keeps outside the model: the defaults, the extrusions made for prisms without
// a body of their own, the update commands started.
struct Extrusion {
  QARSpecObject_var prism;  // keeps the key valid
  // The wire, length and direction are the inputs the body was made from. resultOf compares them
  // with the prism's present ones to decide whether the body can be reused. Holding the wire by
  // handle keeps its address from being taken by another body, so comparing addresses is
  // meaningful.
  QARBody_var wire;
  double length = 0.0;
  QARMathVector direction;
  QARBody_var body;
};
struct Session {
  double defaultRadius = kDefaultRadius;
  // Separate from the default: RecordRadius does not change the radius that a fillet without its
  // own falls back on.
  double recordedRadius = 0.0;
  // One entry per prism, overwritten in place when its inputs change. Entries otherwise stay until
  // the session is reset, and hold their prism alive until then.
  std::map<const QARSpecObject*, Extrusion> extrusions;
  // One entry per accepted start, in order, so a feature started twice is listed twice.
  std::vector<QARISpecObject_var> updateStarts;
  // A one-shot switch: the next start consumes it, whatever else that start is given.
  bool failNextUpdateCom = false;
};
// The state is made on the first call, so it can be used during static initialisation whatever the
// order in which the source files are initialised.
Session& session() {
  static Session state;
  return state;
}
// Registers the reset during static initialisation; the comma expression just gives the constant a
// value. The reset assigns a fresh Session, so the defaults, the cached extrusions and the
// recorded starts go together. The Session object itself stays, so a reference to it remains
// valid, but a body borrowed from the cache must not be kept across a reset.
const bool sessionResetHooked = (QARAddSessionResetHook([] { session() = Session(); }), true);

QARSpecObject* draftFilletSpecOf(QARBaseUnknown* object) { return QARSpecObject::From(object); }

// The list attribute key as spec objects.
QARListValQARISpecObject_var objectsOf(const QARSpecObject& spec, const char* key) {
  // The list is built anew, so appending to it or clearing it leaves the feature's attribute as it
  // is.
  QARListValQARISpecObject_var list;
  for (const auto& object : spec.GetObjectList(key)) list.Append(QARISpecObject_var(object.get()));
  return list;
}

// Works for any object, not just faces. The argument is reduced to its implementation before the
// comparison, so a handle to any interface of the object will do, but the list itself must hold
// implementation objects. The argument must not be null.
bool holdsFace(const QARSpecObjectList& list, QARBaseUnknown* object) {
  for (const auto& item : list)
    if (item.get() == object->GetImpl()) return true;
  return false;
}

// What a featurization designates: its support and its cells. The same object, or two
// featurizations of the same cells on the same support, designate the same: a replay featurizes a
// reference anew at each call, and the removal of what it added must still find it.
using Designation = std::pair<const QARBaseUnknown*, std::vector<const QARBaseUnknown*>>;

// The cells are compared in order: the same support with cells {a, b} and with {b, a} makes two
// different designations. The pointers carry no reference, so a designation must not outlive the
// objects it was read from.
Designation designationOf(QARSpecObject& spec) {
  Designation designation{spec.GetObject("Support"), {}};
  for (const auto& cell : spec.GetObjectList("Cells")) designation.second.push_back(cell.get());
  return designation;
}

// The items of the list key of spec that designate what one of gone designates leave it, in one
// pass over the list whatever the number of items gone.
HRESULT removeFrom(QARSpecObject& spec, const char* key, const QARListValQARISpecObject_var& gone) {
  // Two ways to match: the very object given, or another object that designates the same cells.
  // Both are sets, so the single pass over the held list needs no inner loop over what is gone.
  std::set<const QARBaseUnknown*> goneObjects;
  std::set<Designation> goneDesignations;
  for (int i = 1; i <= gone.Size(); ++i) {
    // Null entries are passed over, not treated as an error.
    if (!gone[i]) continue;
    goneObjects.insert(gone[i]->GetImpl());
    if (QARSpecObject* other = QARSpecObject::From(gone[i]->GetImpl())) goneDesignations.insert(designationOf(*other));
  }
  QARSpecObjectList kept;
  for (const auto& item : spec.GetObjectList(key)) {
    QARSpecObject* held = QARSpecObject::From(item.get());
    // The test for "Cells" matters: objects with neither support nor cells share the designation
    // (null, empty), and without the test the removal of one of them would take the others along.
    // Where several held items designate the same cells, they leave together.
    const bool removed = goneObjects.contains(item.get()) ||
                         (held && held->HasAttribute("Cells") && goneDesignations.contains(designationOf(*held)));
    if (!removed) kept.push_back(item);
  }
  // A list emptied again reads as one never filled, as a replay that skips the round trip makes it.
  if (kept.empty())
    spec.EraseAttribute(key);
  else
    spec.SetAttribute(key, kept);
  // Success even when nothing matched; a caller that needs to know must look the object up first,
  // as RemoveBlends and toggleIn do.
  return S_OK;
}

// Appends in the order given, skipping nulls and objects already there. The list grows during the
// loop, so repeats within the input are caught too: adding {a, null, a} to {b} gives {b, a}. The
// test here is identity alone, so a second featurization of the same cells does join, and
// removeFrom later takes both.
HRESULT addTo(QARSpecObject& spec, const char* key, const QARListValQARISpecObject_var& added) {
  QARSpecObjectList list = spec.GetObjectList(key);
  for (int i = 1; i <= added.Size(); ++i)
    if (added[i] && !holdsFace(list, added[i].get())) list.push_back(QARBaseUnknown_var(added[i]->GetImpl()));
  spec.SetAttribute(key, list);
  return S_OK;
}

// The parameter held by key, valuated; made on the first call.
HRESULT valuateWithMagnitude(QARSpecObject& spec, const char* key, QARParmMagnitude magnitude, double value) {
  // An existing parameter is revalued in place, not replaced, so handles given out earlier, by
  // GetRadiusParameter for instance, still designate the feature's value. A key that is empty or
  // holds something other than a parameter falls through to the creation.
  if (QARIQvoParm_var parameter{spec.GetObject(key)}) return parameter->Valuate(value);
  spec.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, magnitude, value)));
  return S_OK;
}

// Lets a setter of a session value return its result in one expression. The value is stored
// unchecked.
HRESULT store(double& slot, double value) {
  slot = value;
  return S_OK;
}

// The draft's angle of a side: "Angle", or the second side's parameter; null for another index.
const char* AngleKey(int index) {
  if (index == 1) return "Angle";
  return index == 2 ? strDraftAngle2 : nullptr;
}

// A missing parameter reads as 0.0, the same as one valued zero. Where the difference matters the
// caller tests the object first, as GetFilletRadius does.
double draftFilletValueOf(const QARSpecObject& spec, const char* key) {
  QARIQvoParm_var parameter(spec.GetObject(key));
  return parameter ? parameter->GetRealValue() : 0.0;
}

// ---------------------------------------------------------------------------------------------
// The result of a prism
// ---------------------------------------------------------------------------------------------
// The extrusion of a closed wire of lines by vector: its caps, one lateral face per line and one
// lateral edge per vertex, labelled as the header says.
QARBody* extrude(const QARBody& wire, const QARMathPlane& plane, const QARMathVector& vector) {
  // The new body comes back with its creation reference, which the caller has to take over;
  // resultOf does so with Adopt.
  auto* body = new QARBody;
  // What one sketch vertex becomes: its two copies and the edge between them.
  struct Column {
    QARVertex* bottom;
    QARVertex* top;
    QAREdge* lateral;
  };
  // Keyed by the sketch vertex so that two lines meeting there share the same corner vertices and
  // the same lateral edge. Made per line instead, the neighbouring faces would have no common
  // edge. The vertices must all be done before the edges are, since these look their ends up here.
  std::map<const QARVertex*, Column> columns;
  for (const auto& vertex : wire.GetVertices()) {
    const std::string& label = vertex->GetLabel();
    // The prefixes are shared by several dimensions: "Lateral/" with a vertex label names an edge,
    // "Lateral/" with a line label names a face. A search by prefix therefore has to fix the
    // dimension as well, as cellsAfter does.
    QARVertex* bottom = body->AddVertex(vertex->GetPoint(), ("Bottom/" + label).c_str());
    QARVertex* top = body->AddVertex(vertex->GetPoint() + vector, ("Top/" + label).c_str());
    columns[vertex.get()] = {bottom, top, body->AddLine(bottom, top, ("Lateral/" + label).c_str())};
  }
  std::vector<QAREdge*> bottomEdges, topEdges;
  for (const auto& edge : wire.GetEdges()) {
    // An edge without both vertices has no columns to stand on: the lookup would add an empty
    // column under a null key, and its null vertices would be used below.
    if (!edge->GetStartVertex() || !edge->GetEndVertex()) continue;
    const Column& from = columns[edge->GetStartVertex()];
    const Column& to = columns[edge->GetEndVertex()];
    const std::string& label = edge->GetLabel();
    QAREdge* bottom = body->AddLine(from.bottom, to.bottom, ("Bottom/" + label).c_str());
    QAREdge* top = body->AddLine(from.top, to.top, ("Top/" + label).c_str());
    bottomEdges.push_back(bottom);
    topEdges.push_back(top);
    // The lateral plane starts at the line's bottom start and is spanned by the line and the
    // extrusion vector. For a line from (0,0,0) to (4,0,0) extruded by (0,0,10), its directions
    // are (4,0,0) and (0,0,10). The edges are listed going round the face: bottom, up at the far
    // end, top, down at the near end.
    const QARMathPoint start = from.bottom->GetPoint();
    body->AddFace(new QARPlane(QARMathPlane(start, to.bottom->GetPoint() - start, vector)),
                  {bottom, to.lateral, top, from.lateral}, ("Lateral/" + label).c_str());
  }
  // The sketch plane moved by the whole vector. The cap's label has no slash, so it does not
  // answer to the prefix "Top/".
  body->AddFace(
      new QARPlane(QARMathPlane(plane.GetOrigin() + vector, plane.GetFirstDirection(), plane.GetSecondDirection())),
      topEdges, "Top");
  // The two directions are swapped against the top cap, which reverses their cross product, so the
  // caps' planes face opposite ways.
  body->AddFace(new QARPlane(QARMathPlane(plane.GetOrigin(), plane.GetSecondDirection(), plane.GetFirstDirection())),
                bottomEdges, "Bottom");
  return body;
}

// The prism's result body (no reference for the caller), or null.
QARBody* resultOf(QARSpecObject* prism) {
  (void)sessionResetHooked;
  // A body of the feature's own wins and is returned without touching the cache.
  if (auto* own = dynamic_cast<QARBody*>(prism->GetObject("Body"))) return own;
  QARIPrism_var facade(prism);
  // A feature that is no prism gives no facade, hence no sketch and no wire, and ends as null
  // below. Past that test the facade is known to be there, and it is used unchecked.
  QARSpecObject* sketch = facade ? draftFilletSpecOf(facade->GetSketch().get()) : nullptr;
  auto* wire = sketch ? dynamic_cast<QARBody*>(sketch->GetObject("Body")) : nullptr;
  QARMathPlane plane;
  if (!wire || !wire->IsAClosedWire() || FAILED(QARISketch_var(sketch)->GetPlane(plane))) return nullptr;
  QARMathVector direction;
  try {
    // The direction is asked for inside a try because it may be undefined; the error is thrown by
    // pointer and has to be disposed of with Flush. To the caller such a prism simply has no
    // result.
    direction = facade->GetDirectionVector();
  } catch (QARError* error) {
    error->Flush();
    return nullptr;
  }
  // With a unit direction the length alone sets the height: direction (0,0,5) and length 20 give
  // the vector (0,0,20), not (0,0,100).
  direction.Normalize();
  const double length = facade->GetLength(1);
  // Asking for the entry creates it when the prism is new. Its null body then fails the test
  // below, so the first call goes on to extrude.
  Extrusion& extrusion = session().extrusions[prism];
  // Reuse matters beyond speed: callers hold plain pointers to cells of this body, and these stay
  // good as long as the same body is given back. Length and direction are compared exactly, so the
  // least change makes a new body.
  const bool same = extrusion.body && extrusion.wire.get() == wire && extrusion.length == length &&
                    (extrusion.direction - direction).SquareNorm() == 0.0;
  // The values follow the order of the fields in Extrusion. The assignment drops the former body's
  // reference, so cells taken from that body must not be used after it.
  if (!same)
    extrusion = {QARSpecObject_var(prism), QARBody_var(wire), length, direction,
                 QARBody_var::Adopt(extrude(*wire, plane, length * direction))};
  return extrusion.body.get();
}

// The cell featurized relative to support.
QARISpecObject_var featurize(QARCell* cell, QARBody* body, QARSpecObject* prism, const QARISpecObject_var& support) {
  // The access ties the cell to its body and to the feature that made it. A cell that cannot be
  // featurized gives a null handle, which the callers test before appending.
  QARIBRepAccess_var access = QARIBRepAccess_var::Adopt(new QARBRepAccess(cell, body, prism));
  QARIFeaturize_var featurizer(access);
  return featurizer ? featurizer->FeaturizeR(support) : QARISpecObject_var();
}

// The labels of a sketch's lines or points ("Line.1"...), empty without a sketch.
std::set<std::string> sketchLabels(const QARISpecObject_var& sketch, int dimension) {
  // Dimension 1 asks for the lines, 0 for the points. A sketch without a body also gives an empty
  // set, and cellsAfter then matches nothing, unlike a null sketch, which lets everything through.
  std::set<std::string> labels;
  QARSpecObject* spec = draftFilletSpecOf(sketch.get());
  auto* wire = spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
  if (!wire) return labels;
  QARListPtrQARCell cells;
  wire->GetCells(dimension, cells);
  for (int i = 1; i <= cells.Size(); ++i) labels.insert(cells[i]->GetLabel());
  return labels;
}

// The cells of a dimension of the result whose label is prefix followed by the label of one of a
// sketch's cells of sketchDimension (every one without a sketch), featurized relative to support.
HRESULT cellsAfter(QARSpecObject* prism, const char* prefix, int dimension, int sketchDimension,
                   const QARISpecObject_var& sketch, const QARISpecObject_var& support,
                   QARListValQARISpecObject_var& out) {
  // Failure means that the prism has no body. Finding no cell is a success that adds nothing, and
  // what the list held before the call is kept.
  QARBody* body = resultOf(prism);
  if (!body) return E_FAIL;
  const std::set<std::string> labels = sketchLabels(sketch, sketchDimension);
  QARListPtrQARCell cells;
  body->GetCells(dimension, cells);
  const std::string start(prefix);
  for (int i = 1; i <= cells.Size(); ++i) {
    const std::string& label = cells[i]->GetLabel();
    if (!label.starts_with(start)) continue;
    // The whole rest of the label has to match: "Lateral/Line.10" leaves "Line.10", which is not
    // taken for "Line.1" as a comparison of beginnings would.
    if (sketch && !labels.count(label.substr(start.size()))) continue;
    if (QARISpecObject_var cell = featurize(cells[i], body, prism, support)) out.Append(cell);
  }
  return S_OK;
}

}  // namespace

// The pointer is borrowed: no reference is added for the caller. For an extruded prism it belongs
// to the session's cache, and the next call may replace it if the prism has changed.
QARBody* QARResultBodyOf(QARSpecObject* feature) { return feature ? resultOf(feature) : nullptr; }

namespace qar_draftfillet_facades {

// An index or side that the draft does not have is answered softly: a null parameter, an angle of
// 0.0, a mode of -1, or E_INVALIDARG from a setter.
class DraftFacade : public QARSpecFacade<QARIDraft> {
  QAR_DECLARE_CLASS(DraftFacade)
 public:
  QARIQvoParm_var GetAngleParameter(int index) override {
    const char* key = AngleKey(index);
    return key ? QARIQvoParm_var(Spec().GetObject(key)) : QARIQvoParm_var();
  }
  double GetAngle(int index) override {
    const char* key = AngleKey(index);
    return key ? draftFilletValueOf(Spec(), key) : 0.0;
  }
  HRESULT SetAngle(double angle, int index) override {
    const char* key = AngleKey(index);
    return key ? valuateWithMagnitude(Spec(), key, QARParmAngle, angle) : E_INVALIDARG;
  }
  QARListValQARISpecObject_var GetFaces() override { return objectsOf(Spec(), "Faces"); }
  // A point on an edge that no face to draft is bounded by any more goes with the faces.
  HRESULT RemoveFaces(const QARListValQARISpecObject_var& faces) override {
    // The faces go first, so that the edges gathered below are those of the faces that remain.
    const HRESULT removed = removeFrom(Spec(), "Faces", faces);
    // Without this interface the draft has no points to settle. The points list is then empty and
    // the method returns before the handle is used again.
    QARIPrtDraft_var sides(&Spec());
    const QARListValQARISpecObject_var points = sides ? sides->GetVariablePoints() : QARListValQARISpecObject_var();
    if (FAILED(removed) || points.Size() == 0) return removed;
    // If faces F1 and F2 share edge e, removing F1 leaves a point on e in place, since F2 still
    // brings e into this set. Removing F2 as well leaves the point without a face, and it is
    // withdrawn.
    std::set<const QARCell*> edges;
    for (const auto& face : Spec().GetObjectList("Faces"))
      for (QARFace* cell : qar_draft_build::FacesOf(face.get()))
        edges.insert(cell->GetEdges().begin(), cell->GetEdges().end());
    QARListValQARISpecObject_var orphans;
    for (int i = 1; i <= points.Size(); ++i) {
      QARSpecObject* point = QARSpecObject::From(points[i].get());
      // Just points made on an edge can be judged. For another kind of point the edge stays null,
      // no cell is found, and the point is kept.
      const QARIMfBRep_var edge(point && point->IsSubTypeOf("PointOnEdge") ? point->GetObject("Edge") : nullptr);
      QARListValQARBaseUnknown_var cells;
      if (edge) edge->GetBRepElements(cells);
      // The first cell stands for the whole edge feature. An edge that resolves to no cell at all
      // gives no access, and its point is kept too.
      const QARIBRepAccess_var access(cells.Size() > 0 ? cells[1] : nullptr);
      if (access && !edges.contains(access->GetCell())) orphans.Append(points[i]);
    }
    return orphans.Size() > 0 ? sides->RemoveVariablePoints(orphans) : removed;
  }
  // A variable angle is drafted along planar faces only: a draft of variable angle refuses the
  // others with "PrtDraftInp7".
  HRESULT AddFaces(const QARListValQARISpecObject_var& faces) override {
    // The faces are checked before any is added, so a refusal leaves the list as it was: a plane
    // followed by a cylinder adds neither. The faces already in the draft are not checked again
    // here.
    if (Spec().GetInteger("AngleMode") == 1)
      for (int i = 1; i <= faces.Size(); ++i)
        for (QARFace* face : qar_draft_build::FacesOf(faces[i].get()))
          if (!dynamic_cast<QARPlane*>(face->GetSurface()))
            throw new QARPrtDraftInputError(0x20007, "PrtDraftInp7", "QARPrtErrorMsg");
    return addTo(Spec(), "Faces", faces);
  }
  int AcceptsElement(QARPathElement* path) override { return InDraftBody(path) ? 1 : 0; }
  HRESULT CheckElement(QARPathElement* path) override { return InDraftBody(path) ? S_OK : E_FAIL; }
  // The components are stored as given, without being normalised, and the two trailing arguments
  // are ignored.
  HRESULT SetPullingDirection(double x, double y, double z, int, int) override {
    Spec().SetAttribute("PullingDirection", std::vector<double>{x, y, z});
    return S_OK;
  }
  HRESULT GetPullingDirection(double& x, double& y, double& z) override {
    const std::vector<double> values = Spec().GetDoubleList("PullingDirection");
    // A direction never set, or a list of another size, fails here and leaves the caller's three
    // values untouched.
    if (values.size() != 3) return E_FAIL;
    x = values[0], y = values[1], z = values[2];
    return S_OK;
  }
  HRESULT SetPullingDirectionElement(const QARISpecObject_var& element, int, int) override {
    return qar_facade::Spec::Set(Spec(), "PullingDirectionElement", element);
  }
  QARISpecObject_var GetPullingDirectionElement() override {
    return qar_facade::Spec::Get(Spec(), "PullingDirectionElement");
  }
  HRESULT SetNeutralElement(const QARISpecObject_var& element, int) override {
    return qar_facade::Spec::Set(Spec(), "NeutralElement", element);
  }
  QARISpecObject_var GetNeutralElement() override { return qar_facade::Spec::Get(Spec(), "NeutralElement"); }
  int GetMode(int side) override { return side == 1 ? Spec().GetInteger("Mode1") : -1; }
  HRESULT SetMode(int mode, int side) override {
    return side == 1 ? qar_facade::Int::Set(Spec(), "Mode1", mode) : E_INVALIDARG;
  }
  int GetNeutralPropagation() override { return Spec().GetInteger("NeutralPropagation"); }
  HRESULT SetNeutralPropagation(int propagation) override {
    return qar_facade::Int::Set(Spec(), "NeutralPropagation", propagation);
  }
  int IsPartingAsNeutral() override { return Spec().GetInteger("PartingAsNeutral"); }
  HRESULT SetPartingAsNeutral(int on) override { return qar_facade::Int::Set(Spec(), "PartingAsNeutral", on); }
  QARISpecObject_var GetPartingElement() override { return qar_facade::Spec::Get(Spec(), "PartingElement"); }
  HRESULT SetPartingElement(const QARISpecObject_var& element) override {
    return qar_facade::Spec::Set(Spec(), "PartingElement", element);
  }
  QARIQvoParm_var GetSetbackParameter() override { return QARIQvoParm_var(Spec().GetObject("SetbackParameter")); }
  QARListValQARISpecObject_var GetKeepEdges() override { return objectsOf(Spec(), "KeepEdges"); }
  HRESULT Build() override {
    // The builder gives back no code to examine, so reaching the return counts as success; a
    // failure can reach the caller only as an exception.
    qar_draft_build::Build(Spec());
    return S_OK;
  }
  HRESULT GetVariableDraftLine(QARBaseUnknown** auxiliary, QARBody_var& line, QARISpecObject_var& curve) override {
    // Cleared before the line is computed, so an exception from that step leaves the caller a null
    // pointer. The operator is made afterwards for the same reason: nothing has been allocated yet
    // if the computation throws. A caller that does not want the operator passes null.
    if (auxiliary) *auxiliary = nullptr;
    qar_draft_build::VariableLine(Spec(), line, curve);
    if (auxiliary) *auxiliary = new QARDraftLineOperator;
    return S_OK;
  }

 private:
  bool InDraftBody(QARPathElement* path) const {
    if (!path) return false;
    // A path without a cell gives nothing to judge and is accepted. A null path is refused.
    const QARIBRepAccess_var access(path->FindElement(QARIBRepAccess::ClassId()));
    if (!access || !access->GetCell()) return true;
    const QARSpecObject* maker = QARSpecObject::From(access->GetSpecObject().get());
    // A draft held by a functional draft lies in the functional draft's body.
    QARSpecObject* tool = Spec().GetFatherObject();
    // Where a body holds a functional draft that holds this draft, the father is the functional
    // draft and the tool wanted is the body. Without this step, cells made by other features of
    // that body would be refused.
    if (tool && tool->IsSubTypeOf("FunctionalDraft")) tool = tool->GetFatherObject();
    // The cell is accepted when the feature that made it lies under that tool; a missing maker or
    // tool refuses it.
    return maker && tool && maker->IsDescendantOf(tool);
  }
};
QAR_IMPLEMENT_CLASS(DraftFacade, QARIDraft, TypeOfClass_CodeExtension, "Draft", "QARHost")
const QARFacadeRegistration<DraftFacade, QARIDraft> draftRegistration;

// Variation points and their values are two lists read by a common index: the value at place i is
// that of the point at place i. A change to one list has to be matched in the other.
class EdgeFilletFacade : public QARSpecFacade<QARIEdgeFillet> {
  QAR_DECLARE_CLASS(EdgeFilletFacade)
 public:
  QARIQvoParm_var GetRadiusParameter() override { return QARIQvoParm_var(Spec().GetObject("Radius")); }
  // Reads 0.0 when the fillet has no radius parameter. The session's default is not consulted
  // here, whereas PrtEdgeFilletFacade::GetFilletRadius does fall back on it.
  double GetRadius() override { return draftFilletValueOf(Spec(), "Radius"); }
  HRESULT SetRadius(double radius) override { return valuateWithMagnitude(Spec(), "Radius", QARParmLength, radius); }
  QARListValQARISpecObject_var GetEdges() override { return objectsOf(Spec(), "Edges"); }
  HRESULT RemoveEdges(const QARListValQARISpecObject_var& edges) override {
    // The removal is evaluated as the argument, so the spec already holds the new list when the
    // ribbons are settled.
    return KeepingRibbons(removeFrom(Spec(), "Edges", edges));
  }
  HRESULT AddEdges(const QARListValQARISpecObject_var& edges) override {
    return KeepingRibbons(addTo(Spec(), "Edges", edges));
  }
  HRESULT SetEdges(const QARListValQARISpecObject_var& edges) override {
    QARListValQARBaseUnknown_var all;
    for (int i = 1; i <= edges.Size(); ++i) all.Append(QARBaseUnknown_var(edges[i].get()));
    // The whole list is swapped in one write, so the ribbons are settled once, not after a removal
    // and again after an addition.
    return KeepingRibbons(qar_facade::List::Set(Spec(), "Edges", all));
  }
  int GetRadiusType() override { return Spec().GetInteger("RadiusType"); }
  HRESULT SetRadiusType(int type) override { return KeepingRibbons(qar_facade::Int::Set(Spec(), "RadiusType", type)); }
  int GetPropagation() override { return Spec().GetInteger("Propagation"); }
  HRESULT SetPropagation(int propagation) override { return qar_facade::Int::Set(Spec(), "Propagation", propagation); }
  int GetKeepEdgeMode() override { return Spec().GetInteger("KeepEdgeMode"); }
  HRESULT SetKeepEdgeMode(int on) override { return qar_facade::Int::Set(Spec(), "KeepEdgeMode", on); }
  int GetTrimRibbon() override { return Spec().GetInteger("TrimRibbon"); }
  HRESULT SetTrimRibbon(int on) override { return qar_facade::Int::Set(Spec(), "TrimRibbon", on); }
  int GetCircle() override { return Spec().GetInteger("Circle"); }
  HRESULT SetCircle(int on) override { return qar_facade::Int::Set(Spec(), "Circle", on); }
  QARISpecObject_var GetSpine() override { return QARISpecObject_var(Spec().GetObject("Spine")); }
  HRESULT SetSpine(const QARISpecObject_var& spine) override { return qar_facade::Spec::Set(Spec(), "Spine", spine); }
  QARListValQARISpecObject_var GetBlends() override { return objectsOf(Spec(), "Blends"); }
  int GetBlendCount() override { return objectsOf(Spec(), "Blends").Size(); }
  HRESULT RemoveBlends(const QARListValQARISpecObject_var& blends) override {
    // Checked against the list before anything is changed: one blend that is null or not held
    // refuses the whole call, and the others stay. An empty request succeeds.
    const QARSpecObjectList held = Spec().GetObjectList("Blends");
    for (int i = 1; i <= blends.Size(); ++i) {
      const bool known = blends[i] && std::any_of(held.begin(), held.end(), [&](const auto& blend) {
                           return blend.get() == blends[i]->GetImpl();
                         });
      if (!known) return E_FAIL;
    }
    const HRESULT removed = removeFrom(Spec(), "Blends", blends);
    // Blends that are children of this fillet are also taken out of the model; one with another
    // father just leaves the list. The list is cleared of them first, so it does not go on naming
    // a child already removed.
    for (int i = 1; i <= blends.Size(); ++i)
      if (QARSpecObject* blend = draftFilletSpecOf(blends[i].get()); blend && blend->GetFatherObject() == &Spec())
        Spec().RemoveChild(blend);
    return removed;
  }
  QARListValQARISpecObject_var GetVariationPoints() override { return objectsOf(Spec(), "VariationPoints"); }
  // Read in place: a table of a thousand points asks for each of its rows.
  QARIQvoParm_var GetPointValueParameter(int index) override {
    const QARSpecObjectList* values = heldList("VariationValues");
    const QARSpecObjectList* points = heldList("VariationPoints");
    // The index starts at 1 and has to lie within both lists: with three points and two values,
    // index 3 gives null.
    const bool held = values && points && index >= 1 && static_cast<size_t>(index) <= values->size() &&
                      static_cast<size_t>(index) <= points->size();
    return held ? QARIQvoParm_var((*values)[static_cast<size_t>(index) - 1].get()) : nullptr;
  }
  QARIQvoParm_var GetValueParameterOfPoint(const QARISpecObject_var& point) override {
    // Finds the place of the point and lets the indexed getter apply its own bounds, so a point
    // without a value gives null as well.
    const QARSpecObjectList* points = heldList("VariationPoints");
    for (size_t i = 0; point && points && i < points->size(); ++i)
      if ((*points)[i].get() == point->GetImpl()) return GetPointValueParameter(static_cast<int>(i) + 1);
    return nullptr;
  }
  HRESULT AddVariationPoint(const QARISpecObject_var& point, double value) override {
    if (!point) return E_INVALIDARG;
    QARListValQARISpecObject_var points;
    points.Append(point);
    if (FAILED(addTo(Spec(), "VariationPoints", points))) return E_FAIL;
    // Has to come before the ribbons are settled, since an edge brought in changes the fillet's
    // objects and not just its points.
    const bool brought = TakeInEdgeOf(*draftFilletSpecOf(point.get()));
    QARListValQARBaseUnknown_var values = qar_facade::List::Get(Spec(), "VariationValues");
    values.Append(QARNonNegativeLength("Radius", value));
    const HRESULT set = qar_facade::List::Set(Spec(), "VariationValues", values);
    // A new edge can affect any ribbon, so they are all settled again. Otherwise the work is
    // limited to the ribbon concerned by the point. Both lists are written by then.
    if (brought)
      QARKeepFilletRibbons(Spec());
    else
      QARKeepRibbonOfAddedPoint(Spec(), point->GetImpl());
    return set;
  }
  int GetVariationPointKind() override { return Spec().GetInteger("VariationPointKind"); }
  int GetImplicitMode() override { return Spec().GetInteger("ImplicitMode"); }
  HRESULT SetImplicitMode(int on) override { return qar_facade::Int::Set(Spec(), "ImplicitMode", on); }
  int GetVariationLaw() override { return Spec().GetInteger("VariationLaw"); }
  HRESULT SetVariationLaw(int law) override { return qar_facade::Int::Set(Spec(), "VariationLaw", law); }
  HRESULT WithdrawVariationPoint(const QARISpecObject_var& point) override {
    if (!point) return E_FAIL;
    const QARSpecObjectList points = Spec().GetObjectList("VariationPoints");
    const QARSpecObjectList values = Spec().GetObjectList("VariationValues");
    // The two lists are rebuilt side by side to stay aligned. Withdrawing P2 from points {P1, P2,
    // P3} with values {2, 3, 5} leaves {P1, P3} and {2, 5}.
    QARSpecObjectList keptPoints, keptValues;
    // Holds the parameter after the list has let go of it, so that it can still become the
    // fillet's radius below.
    QARBaseUnknown_var withdrawnValue;
    bool found = false;
    for (size_t i = 0; i < points.size(); ++i) {
      // Just the first occurrence goes; a second entry of the same point stays, with its value.
      const bool gone = !found && points[i].get() == point->GetImpl();
      found = found || gone;
      if (!gone) keptPoints.push_back(points[i]);
      if (!gone && i < values.size()) keptValues.push_back(values[i]);
      if (gone && i < values.size()) withdrawnValue = values[i];
    }
    // Nothing has been written so far, so an unknown point leaves the feature untouched.
    if (!found) return E_FAIL;
    // Values beyond the last point belong to none of them and are carried over unchanged.
    for (size_t i = points.size(); i < values.size(); ++i) keptValues.push_back(values[i]);
    Spec().SetAttribute("VariationPoints", keptPoints);
    Spec().SetAttribute("VariationValues", keptValues);
    QARKeepRibbonOfWithdrawnPoint(Spec(), point->GetImpl());
    // A fillet whose last point leaves without a radius of its own keeps that point's value as its
    // radius: it is never left without one, and an editor of the value edits the fillet's radius.
    if (keptPoints.empty() && withdrawnValue && !Spec().GetObject("Radius"))
      Spec().SetAttribute("Radius", withdrawnValue);
    return S_OK;
  }
  HRESULT SetSetBackValue(double& value) override { return QARComputeFilletBlends(Spec(), value); }
  double GetLengthTolerance() override { return kFilletLengthTolerance; }
  int GetUpdateErrorDiagnosis() override {
    const QARMfErrUpdate* error = Spec().GetUpdateError();
    // Zero stands for a fillet without an update error.
    return error ? error->GetDiagnosis() : 0;
  }

 private:
  // Points into the attribute itself, not to a copy, so it must not be kept across a write to that
  // key. Null when the key is absent or holds another kind of value.
  const QARSpecObjectList* heldList(const char* key) const {
    const QARSpecAttrValue* value = Spec().FindAttribute(key);
    return value ? std::get_if<QARSpecObjectList>(value) : nullptr;
  }
  // The ribbons follow every change of the objects or of the radius kind.
  HRESULT KeepingRibbons(HRESULT changed) {
    // A failed change leaves the ribbons alone, and its code goes back to the caller unchanged.
    if (SUCCEEDED(changed)) QARKeepFilletRibbons(Spec());
    return changed;
  }
  // A point on an edge that none of the fillet's objects designates (an edge its propagation
  // reaches) brings that edge in: the fillet fillets every edge that carries one of its points.
  bool TakeInEdgeOf(QARSpecObject& point) {
    QARSpecObject* edge = point.IsSubTypeOf("PointOnEdge") ? QARSpecObject::From(point.GetObject("Edge")) : nullptr;
    if (!edge || !edge->HasAttribute("Cells")) return false;
    // Compared by cell, not by edge feature: the fillet's objects may designate the point's edge
    // through another featurization.
    std::set<const QARBaseUnknown*> held;
    for (const auto& object : Spec().GetObjectList("Edges"))
      if (QARSpecObject* designation = QARSpecObject::From(object.get()))
        for (const auto& cell : designation->GetObjectList("Cells")) held.insert(cell.get());
    const QARSpecObjectList cells = edge->GetObjectList("Cells");
    // One cell not held is enough: an edge of cells {c1, c2} of which the fillet holds c1 is still
    // brought in. An edge with an empty cell list brings nothing.
    if (std::all_of(cells.begin(), cells.end(), [&](const auto& cell) { return held.contains(cell.get()); }))
      return false;
    QARListValQARISpecObject_var brought;
    brought.Append(QARISpecObject_var(edge));
    addTo(Spec(), "Edges", brought);
    // Tells AddVariationPoint that the objects have changed, which calls for settling the ribbons
    // as a whole.
    return true;
  }
};
QAR_IMPLEMENT_CLASS(EdgeFilletFacade, QARIEdgeFillet, TypeOfClass_CodeExtension, "EdgeFillet", "QARHost")
const QARFacadeRegistration<EdgeFilletFacade, QARIEdgeFillet> edgeFilletRegistration;

// The place is stored as a distance along the edge, not as coordinates, so it is worked out again
// at each evaluation and follows the edge when that changes.
class PointOnEdgeFacade : public QARSpecFacade<QARIMfPointOnEdge> {
  QAR_DECLARE_CLASS(PointOnEdgeFacade)
 public:
  QARISpecObject_var GetPoint() override { return qar_facade::Spec::Get(Spec(), "Point"); }
  QARISpecObject_var GetSupport() override { return qar_facade::Spec::Get(Spec(), "Edge"); }
  HRESULT Evaluate(QARMathPoint& at) override {
    QARIMfBRep_var edge(Spec().GetObject("Edge"));
    // Two failures are kept apart: a point without an edge returns E_FAIL, while an edge that no
    // longer leads to a cell with a curve throws. Neither writes the result.
    if (!edge) return E_FAIL;
    QARListValQARBaseUnknown_var cells;
    edge->GetBRepElements(cells);
    const QARIBRepAccess_var access(cells.Size() > 0 ? cells[1] : nullptr);
    const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    if (!cell || !cell->GetCurve())
      (new QARMfErrInternalError(0, "PointOnEdgeLost", "QARMfErrors"))->Throw(__FILE__, __LINE__);
    // On an edge of several cells the distance runs along their chain.
    if (cells.Size() > 1) {
      const QARISpecObject_var chain(edge.get());
      const double length = QARMfPointOnEdgeServices::GetChainLength(chain);
      // A distance past the end lands on the end: 70 on a chain of 50 is taken as 50, which
      // measured from the far end is the chain's start.
      const double along = std::clamp(draftFilletValueOf(Spec(), "Distance"), 0.0, length);
      at = QARMfPointOnEdgeServices::PointOnChain(chain, Spec().GetInteger("FromEnd") == 1 ? length - along : along);
      return S_OK;
    }
    double low = 0.0, high = 0.0;
    cell->GetCurve()->GetLimits(low, high);
    // The curve runs at unit speed over its limits (a circle's are scaled to its length).
    const double span = high - low;
    const double length = cell->GetLength();
    const double along = std::clamp(draftFilletValueOf(Spec(), "Distance"), 0.0, length);
    // Turns a length into a step of the curve's parameter. With limits 2 and 12 and a length of
    // 10, a distance of 4 gives a step of 4: parameter 6 from the start, 8 from the end. An edge
    // of no length stays at its limit, without a division by zero.
    const double t = length > 0.0 ? along / length * span : 0.0;
    at = cell->GetCurve()->EvalPoint(Spec().GetInteger("FromEnd") == 1 ? high - t : low + t);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PointOnEdgeFacade, QARIMfPointOnEdge, TypeOfClass_CodeExtension, "PointOnEdge", "QARHost")
const QARFacadeRegistration<PointOnEdgeFacade, QARIMfPointOnEdge> pointOnEdgeRegistration;

// A second facade on the same feature type as EdgeFilletFacade, sharing its attributes. Its
// setters do not settle the ribbons.
class PrtEdgeFilletFacade : public QARSpecFacade<QARIPrtEdgeFillet> {
  QAR_DECLARE_CLASS(PrtEdgeFilletFacade)
 public:
  // Shared by the fillets of the session and not saved in the feature.
  double GetDefaultRadius() override { return session().defaultRadius; }
  HRESULT SetDefaultRadius(double radius) override { return store(session().defaultRadius, radius); }
  double GetFilletRadius() override {
    // The parameter's presence decides, not its value: a radius of 0 is returned as 0, and just a
    // fillet with no parameter takes the session's default.
    return Spec().GetObject("Radius") ? draftFilletValueOf(Spec(), "Radius") : session().defaultRadius;
  }
  QARListValQARIQvoParm_var GetRadiusParameters() override {
    // The fillet's own radius comes first, then the values in the order of their points. Entries
    // that are not parameters are skipped, so a place in this list is not a point index.
    QARListValQARIQvoParm_var parameters;
    if (QARIQvoParm_var radius{Spec().GetObject("Radius")}) parameters.Append(radius);
    if (const QARSpecAttrValue* held = Spec().FindAttribute("VariationValues"))
      if (const auto* values = std::get_if<QARSpecObjectList>(held))
        for (const auto& value : *values)
          if (QARIQvoParm_var parameter{value.get()}) parameters.Append(parameter);
    return parameters;
  }
  int GetChordal() override { return Spec().GetInteger("Chordal"); }
  HRESULT SetChordal(const int& chordal) override { return qar_facade::Int::Set(Spec(), "Chordal", chordal); }
  HRESULT GetSetBacks(int index, QARListValQARISpecObject_var& setbacks, int& kind) override {
    return QARBlendSetBacks(Spec(), index, setbacks, kind);
  }
  HRESULT GetBlendPosition(const QARISpecObject_var& blend, QARMathPoint& position) override {
    QARSpecObject* spec = QARSpecObject::From(blend.get());
    // Another kind of object is refused before its coordinates are read, and the caller's position
    // is left as it was.
    if (!spec || !spec->IsSubTypeOf("Blend")) return E_FAIL;
    position = QARMathPoint(spec->GetDouble("X"), spec->GetDouble("Y"), spec->GetDouble("Z"));
    return S_OK;
  }
  QARListValQARISpecObject_var GetSelectedFeatures() override { return objectsOf(Spec(), "SelectedFeatures"); }
  HRESULT AddSelectedFeature(const QARISpecObject_var& feature) override {
    return toggleIn("SelectedFeatures", feature, true);
  }
  HRESULT WithdrawSelectedFeature(const QARISpecObject_var& feature) override {
    return toggleIn("SelectedFeatures", feature, false);
  }
  QARListValQARISpecObject_var GetIntersectedFeatures() override { return objectsOf(Spec(), "IntersectedFeatures"); }
  HRESULT AddIntersectedFeature(const QARISpecObject_var& feature) override {
    return toggleIn("IntersectedFeatures", feature, true);
  }
  HRESULT WithdrawIntersectedFeature(const QARISpecObject_var& feature) override {
    return toggleIn("IntersectedFeatures", feature, false);
  }
  QARISpecObject_var GetBrepIntersection() override { return QARISpecObject_var(Spec().GetObject("BrepIntersection")); }
  HRESULT CancelIntersectChoices() override {
    Spec().EraseAttribute("BrepIntersection");
    Spec().EraseAttribute("IntersectionEdgeElement");
    return S_OK;
  }
  QARISpecObject_var GetIntersectionSetting() override {
    return QARISpecObject_var(Spec().GetObject("IntersectionEdgeElement"));
  }
  HRESULT GetFacesOfFeature(const QARISpecObject_var& feature, QARListValQARBaseUnknown_var& faces) override {
    // Answers for features that the fillet already holds in one of its two lists; an unrelated
    // feature fails even if it has a body.
    const bool held = GetSelectedFeatures().Locate(feature) != 0 || GetIntersectedFeatures().Locate(feature) != 0;
    QARBody* body = held ? QARResultBodyOf(QARSpecObject::From(feature.get())) : nullptr;
    if (!body) return E_FAIL;
    for (const auto& face : body->GetFaces()) faces.Append(QARBaseUnknown_var(face.get()));
    return S_OK;
  }
  QARListValQARISpecObject_var GetObjects() override {
    const int propagation = Spec().GetInteger("Propagation");
    // The propagation decides which list holds what the fillet works on: 0, 1, 8 and 9 read
    // "Edges", while 2, for example, reads "SelectedFeatures". The 8 is what
    // FeaturizeIntersectionEdges hands out.
    const bool edges = propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
    return objectsOf(Spec(), edges ? "Edges" : "SelectedFeatures");
  }
  int GetConicMode() override { return Spec().GetInteger("ConicMode"); }
  HRESULT SetConicMode(int on) override { return qar_facade::Int::Set(Spec(), "ConicMode", on); }
  int GetSharpEdgeRemovalMode() override { return Spec().GetInteger("SharpEdgeRemoval"); }
  HRESULT SetSharpEdgeRemovalMode(int on) override { return qar_facade::Int::Set(Spec(), "SharpEdgeRemoval", on); }
  int GetSharpEdgeStatus() override { return Spec().GetInteger("SharpEdgeStatus"); }
  HRESULT DeletePanelLiterals() override {
    // Without the attribute there is nothing to do, and the model is not written.
    if (!Spec().FindAttribute("PanelLiterals")) return S_OK;
    // Literals that are children of the fillet are removed from the model; one owned elsewhere
    // just loses its mention when the attribute is erased.
    for (const QARBaseUnknown_var& literal : Spec().GetObjectList("PanelLiterals"))
      if (QARSpecObject* child = QARSpecObject::From(literal.get()); child && child->GetFatherObject() == &Spec())
        Spec().RemoveChild(child);
    Spec().EraseAttribute("PanelLiterals");
    return S_OK;
  }
  HRESULT RecordRadius(double radius) override { return store(session().recordedRadius, radius); }
  double GetRecordedRadius() override { return session().recordedRadius; }
  int GetOKUpdateSetting() override { return Spec().GetInteger("OKUpdateSetting"); }
  // The same value written back leaves the model as it is.
  HRESULT SetOKUpdateSetting(int setting) override {
    return setting == GetOKUpdateSetting() ? S_OK : qar_facade::Int::Set(Spec(), "OKUpdateSetting", setting);
  }
  QARIQvoParm_var GetConicParameter() override { return QARIQvoParm_var(Spec().GetObject("ConicParameter")); }
  QARISpecObject_var GetPartingElement() override { return QARISpecObject_var(Spec().GetObject("PartingElement")); }
  HRESULT SetPartingElement(const QARISpecObject_var& element) override {
    return qar_facade::Spec::Set(Spec(), "PartingElement", element);
  }
  QARIMfPointOnEdge_var GetSetBackPointOnEdge(const QARISpecObject_var& setback) override {
    QARSpecObject* spec = setback ? draftFilletSpecOf(setback.get()) : nullptr;
    if (!spec || !spec->IsSubTypeOf("SetBack")) return nullptr;
    // The way back from a setback to its fillet is through its father blend. Checking that this
    // fillet lists the blend makes a setback of another fillet give null.
    QARSpecObject* blend = spec->GetFatherObject();
    if (!blend || !holdsFace(Spec().GetObjectList("Blends"), blend)) return nullptr;
    return QARIMfPointOnEdge_var(spec->GetObject("PointOnEdge"));
  }
  QARIQvoParm_var GetSetbackParameter() override { return QARIQvoParm_var(Spec().GetObject("SetbackParameter")); }
  QARListValQARISpecObject_var GetKeepEdges() override { return objectsOf(Spec(), "KeepEdges"); }
  HRESULT AddKeepEdges(const QARListValQARISpecObject_var& edges) override { return addTo(Spec(), "KeepEdges", edges); }
  HRESULT WithdrawKeepEdges(const QARListValQARISpecObject_var& edges) override {
    return removeFrom(Spec(), "KeepEdges", edges);
  }
  HRESULT FeaturizeIntersectionEdges(int& propagation, QARISpecObject_var& firstFeature,
                                     QARISpecObject_var& secondFeature, const QARIBRepAccess_var& cell,
                                     QARISpecObject_var& edge) override {
    // Cleared before any test, so a failing call leaves no handle from an earlier one in the
    // caller's variables. The second feature stays null on success too.
    edge = nullptr;
    firstFeature = nullptr;
    secondFeature = nullptr;
    QARIFeaturize_var featurize(cell);
    // The cell has to be an edge, that is, of dimension 1; a face or a vertex is refused.
    if (!cell || !cell->GetCell() || cell->GetCell()->GetDimension() != 1 || !featurize) return E_FAIL;
    edge = featurize->Featurize(MfFeaturizeIntersection | MfTemporaryBody);
    firstFeature = cell->GetSpecObject();
    // Goes to the caller alone: the fillet's own "Propagation" is not written here.
    propagation = 8;
    return edge ? S_OK : E_FAIL;
  }
  int GetVariationType() override { return Spec().GetInteger("VariationType"); }
  HRESULT SetVariationType(int type) override { return qar_facade::Int::Set(Spec(), "VariationType", type); }

 private:
  // A feature joins (add) or leaves the list key; S_FALSE when it is there already or not there.
  HRESULT toggleIn(const char* key, const QARISpecObject_var& feature, bool add) {
    if (!feature) return E_INVALIDARG;
    const bool held = holdsFace(Spec().GetObjectList(key), feature.get());
    // One comparison covers both idle cases: adding what is held and withdrawing what is not.
    // S_FALSE still counts as success, so a caller that wants to know whether the list changed
    // must compare with S_OK.
    if (held == add) return S_FALSE;
    const QARListValQARISpecObject_var one = [&] {
      QARListValQARISpecObject_var list;
      list.Append(feature);
      return list;
    }();
    return add ? addTo(Spec(), key, one) : removeFrom(Spec(), key, one);
  }
};
QAR_IMPLEMENT_CLASS(PrtEdgeFilletFacade, QARIPrtEdgeFillet, TypeOfClass_CodeExtension, "EdgeFillet", "QARHost")
const QARFacadeRegistration<PrtEdgeFilletFacade, QARIPrtEdgeFillet> prtEdgeFilletRegistration;

// The switch is one integer on the feature. Setting it records the state and starts no update.
class MechanicalPropertiesFacade : public QARSpecFacade<QARIMechanicalProperties> {
  QAR_DECLARE_CLASS(MechanicalPropertiesFacade)
 public:
  int IsInactive() override { return Spec().GetInteger("Inactive") != 0 ? 1 : 0; }
  HRESULT Activate() override { return qar_facade::Int::Set(Spec(), "Inactive", 0); }
  HRESULT InActivate() override { return qar_facade::Int::Set(Spec(), "Inactive", 1); }
};
QAR_IMPLEMENT_CLASS(MechanicalPropertiesFacade, QARIMechanicalProperties, TypeOfClass_CodeExtension, "ShapeFeature",
                    "QARHost")
// Sketches are made inactive and active again as shape features are (qar/sketch.h), and so are
// the shape-design features and axis systems a user pattern takes as positions.
const QARFacadeRegistration<MechanicalPropertiesFacade, QARIMechanicalProperties> mechanicalPropertiesRegistration{
    "Sketch", "GSMFeature", "AxisSystem"};

// The getters differ in three choices: the label prefix, the dimension of the cells wanted, and
// whether sketch lines or sketch points label them.
class PrismDFFacade : public QARSpecFacade<QARIPrtPrismDF> {
  QAR_DECLARE_CLASS(PrismDFFacade)
 public:
  HRESULT GetDraftFaces(const QARISpecObject_var& sketch, QARListValQARISpecObject_var& faces) override {
    // Faces (2) named after sketch lines (1), featurized relative to the prism itself.
    return cellsAfter(&Spec(), "Lateral/", 2, 1, sketch, Self(), faces);
  }
  HRESULT GetLateralEdges(const QARISpecObject_var& last, const QARISpecObject_var& sketch,
                          QARListValQARISpecObject_var& edges) override {
    // Edges (1) named after sketch points (0), since a vertex of the sketch sweeps out a lateral
    // edge. They are featurized relative to the given last feature, not the prism.
    return cellsAfter(&Spec(), "Lateral/", 1, 0, sketch, last, edges);
  }
  HRESULT GetTopEdges(const QARISpecObject_var& last, const QARISpecObject_var& sketch,
                      QARListValQARISpecObject_var& edges) override {
    // Edges (1) named after sketch lines (1): the copies of the sketch at the far end.
    return cellsAfter(&Spec(), "Top/", 1, 1, sketch, last, edges);
  }
  HRESULT GetBottomEdges(const QARISpecObject_var& last, const QARListValQARISpecObject_var& draftFaces,
                         QARListValQARISpecObject_var& edges) override {
    // The bottom edges are reached from the draft faces, not from the sketch, so just those
    // bounding a given face are returned. The cells are featurized against this body, which
    // therefore has to exist first.
    QARBody* body = resultOf(&Spec());
    if (!body) return E_FAIL;
    for (int i = 1; i <= draftFaces.Size(); ++i) {
      QARIMfBRep_var face(draftFaces[i]);
      QARListValQARBaseUnknown_var accesses;
      if (face) face->GetBRepElements(accesses);
      for (int a = 1; a <= accesses.Size(); ++a) {
        auto* cell = dynamic_cast<QARFace*>(QARIBRepAccess_var(accesses[a])->GetCell());
        if (!cell) continue;
        // A lateral face is also bounded by a "Top/" edge and two "Lateral/" ones; the prefix
        // singles out the one at the bottom.
        for (QAREdge* edge : cell->GetEdges())
          if (edge->GetLabel().starts_with("Bottom/"))
            if (QARISpecObject_var featurized = featurize(edge, body, &Spec(), last)) edges.Append(featurized);
      }
    }
    return S_OK;
  }

 private:
  QARISpecObject_var Self() { return QARISpecObject_var(&Spec()); }
};
QAR_IMPLEMENT_CLASS(PrismDFFacade, QARIPrtPrismDF, TypeOfClass_CodeExtension, "Prism", "QARHost")
const QARFacadeRegistration<PrismDFFacade, QARIPrtPrismDF> prismDFRegistration;

// A removed current feature hands the part's current feature to the object before it.
class CutAndPastableFacade : public QARSpecFacade<QARICutAndPastable> {
  QAR_DECLARE_CLASS(CutAndPastableFacade)
 public:
  HRESULT BoundaryExtract(const QARListValQARBaseUnknown_var& objects, QARListValQARBaseUnknown_var& boundary,
                          const void*) override {
    // The boundary is the objects themselves, added after whatever the list already holds.
    boundary.Append(objects);
    return S_OK;
  }
  HRESULT Remove(const QARListValQARBaseUnknown_var& objects, const void*) override {
    QARIPrtPart_var part(&Spec());
    for (int i = 1; i <= objects.Size(); ++i) {
      QARSpecObject* object = draftFilletSpecOf(objects[i].get());
      // An object without a father, or one that is no spec object, is skipped, and the call still
      // succeeds.
      QARSpecObject* father = object ? object->GetFatherObject() : nullptr;
      if (!father) continue;
      // Done before the removal, since the object's place among its father's children can no
      // longer be read afterwards. Repeating the test for each object also handles several at
      // once: removing C and then B from {A, B, C} moves the current feature from C to B to A.
      if (part && draftFilletSpecOf(part->GetCurrentFeature().get()) == object) {
        // Positions start at 1 and the children's indices at 0, so the one before is at position -
        // 2: for the third child that is index 1, the second child. A first child has none before
        // it, and the father becomes current.
        const int position = father->GetChildPosition(object);
        QARSpecObject* before = position > 1 ? father->GetChildren()[static_cast<size_t>(position - 2)].get() : father;
        part->SetCurrentFeature(QARISpecObject_var(before));
      }
      father->RemoveChild(object);
    }
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(CutAndPastableFacade, QARICutAndPastable, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<CutAndPastableFacade, QARICutAndPastable> cutAndPastableRegistration;

}  // namespace qar_draftfillet_facades

// ---------------------------------------------------------------------------------------------
// The host's update command
// ---------------------------------------------------------------------------------------------
bool QARPrtUpdateCom::Start(const QARISpecObject_var& feature, int updateAll, int mode, int option, QARCommandMode) {
  // The exchange stands first so that the switch is cleared even when the feature is null; the
  // other way round, a call without a feature would leave it set for a later start.
  if (std::exchange(session().failNextUpdateCom, false) || !feature) return false;
  // Recorded before the update is attempted: a start is listed, and reported as successful, even
  // when no update object can be made.
  session().updateStarts.push_back(feature);
  QARHandle<QARUpdateUI> update = QARHandle<QARUpdateUI>::Adopt(QARUpdateUI::CreateUpdateUI());
  if (!update) return true;
  // What to update has to be set before Run, and whether the element is in error can be asked only
  // after it.
  update->SetUpdateAction(QARUpdateActionUpdate);
  update->SetElement(feature.get());
  update->SetUpdateAll(updateAll);
  update->Run();
  // A command that runs on its own comes after the command that started it has ended: nobody else
  // would tell the user that its update left a feature in error.
  update->SetReportMode((mode != 0 || option != 0) && update->IsElementInError() ? 1 : 3);
  // Comes last, as it uses the mode just chosen. With mode 0, option 2 and an element in error
  // that is 1; with mode and option both 0 it is 3, error or not.
  update->CreateReport();
  return true;
}

// Affects a single start; the one after it runs normally again.
void QARPrtUpdateCom::FailNextCreation() { session().failNextUpdateCom = true; }

// The reference is to the live list: later starts lengthen it and a session reset empties it, so
// copy it to compare before and after.
const std::vector<QARISpecObject_var>& QARPrtUpdateCom::GetStarts() { return session().updateStarts; }

// Fillets and remove faces show the icon of their kind.
QAR_IMPLEMENT_FACADE(QARIIcon, QARIIcon_MEMBERS, "Fillet", "RemoveFace")

// ---------------------------------------------------------------------------------------------
// Points on edges
// ---------------------------------------------------------------------------------------------
double QARMfPointOnEdgeServices::Project(const QAREdge& edge, const QARMathPoint& point, double& along,
                                         QARMathPoint& nearest) {
  // The outputs are set for an edge without a curve: place 0, the point itself as nearest, and an
  // infinite distance, which ProjectOnChain can never prefer to a real one.
  along = 0.0;
  nearest = point;
  const QARCurve* curve = edge.GetCurve();
  if (!curve) return std::numeric_limits<double>::infinity();
  double low = 0.0, high = 0.0;
  curve->GetLimits(low, high);
  const double span = high - low;
  // The curve runs at unit speed over its limits: a coarse walk brackets the nearest place, and
  // halving the bracket around it settles the place.
  constexpr int kSteps = 64;
  auto distanceAt = [&](double t) { return curve->EvalPoint(t).DistanceTo(point); };
  // The walk starts with the low limit as its candidate, and the loop goes up to the high one, so
  // both ends are tried.
  double best = low;
  for (int i = 1; i <= kSteps; ++i)
    if (const double t = low + span * i / kSteps; distanceAt(t) < distanceAt(best)) best = t;
  // The first step equals the spacing of the walk, so the search can reach the neighbouring
  // samples on both sides.
  double step = span / kSteps;
  // On a line of length 64 with the nearest place at 10.3, the walk gives 10. Steps of 1 do not
  // improve it, 0.5 moves to 10.5, 0.25 to 10.25, and so on. Sixty halvings take the step below
  // what a double can resolve against the span. Candidates outside the limits are ignored, so the
  // search does not run off the curve or across a closed curve's seam.
  for (int i = 0; i < 60 && step > 0.0; ++i) {
    for (const double t : {best - step, best + step})
      if (t >= low && t <= high && distanceAt(t) < distanceAt(best)) best = t;
    step /= 2.0;
  }
  // Converts the parameter into a length from the edge's start, the unit in which points are
  // stored. A curve with no span gives 0.
  along = span > 0.0 ? (best - low) / span * edge.GetLength() : 0.0;
  nearest = curve->EvalPoint(best);
  return distanceAt(best);
}

namespace {

// One cell of a chain: the cell, whether the chain runs along it from its start, and the length
// of the chain before it.
struct ChainPiece {
  // Borrowed from the edge's body; a chain is meant for use within one call and holds no
  // reference.
  const QAREdge* cell;
  bool forward;
  double before;
};

// The cells of edge in chain order: each cell after the one whose far end it starts from (a cell
// that continues none is taken after the others as it is); closed when the chain's far end is its
// start (a single cell without vertices closes on itself).
std::vector<ChainPiece> ChainOf(const QARISpecObject_var& edge, bool& closed) {
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{edge}) brep->GetBRepElements(accesses);
  // Cells without a curve are left out here, so the code that uses a chain can evaluate a cell's
  // curve without testing it.
  std::vector<const QAREdge*> left;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()})
      if (const auto* cell = dynamic_cast<const QAREdge*>(access->GetCell()); cell && cell->GetCurve())
        left.push_back(cell);
  std::vector<ChainPiece> chain;
  double length = 0.0;
  const QARVertex* end = nullptr;
  // With cells A to B of length 10 and C to B of length 20, the first runs forward and reaches B.
  // The second touches B with its end, so it runs backward, has 10 before it and reaches C.
  while (!left.empty()) {
    auto next = std::find_if(left.begin(), left.end(), [&](const QAREdge* cell) {
      return end && (cell->GetStartVertex() == end || cell->GetEndVertex() == end);
    });
    if (next == left.end()) next = left.begin();
    const bool forward = !end || (*next)->GetStartVertex() == end;
    chain.push_back({*next, forward, length});
    length += (*next)->GetLength();
    // The far end depends on the direction just chosen: a cell run backward is left at its start
    // vertex.
    end = forward ? (*next)->GetEndVertex() : (*next)->GetStartVertex();
    left.erase(next);
  }
  // The first cell is taken forward, so the chain begins at that cell's start vertex.
  const QARVertex* start = chain.empty() ? nullptr : chain.front().cell->GetStartVertex();
  closed = !chain.empty() && end == start;
  return chain;
}

// The place of cell at a length along it from its start (the curve runs at unit speed).
QARMathPoint PointAlongCell(const QAREdge& cell, double along) {
  // The parameter is scaled from length to the curve's limits; a cell of no length gives its low
  // limit. The cell must have a curve, which ChainOf sees to.
  double low = 0.0, high = 0.0;
  cell.GetCurve()->GetLimits(low, high);
  const double length = cell.GetLength();
  return cell.GetCurve()->EvalPoint(length > 0.0 ? low + (high - low) * along / length : low);
}

}  // namespace

double QARMfPointOnEdgeServices::GetChainLength(const QARISpecObject_var& edge) {
  bool closed = false;
  const std::vector<ChainPiece> chain = ChainOf(edge, closed);
  // The last piece already carries the length before it, so no sum is needed. An edge with no
  // usable cells measures 0.
  return chain.empty() ? 0.0 : chain.back().before + chain.back().cell->GetLength();
}

double QARMfPointOnEdgeServices::ProjectOnChain(const QARISpecObject_var& edge, const QARMathPoint& point) {
  bool closed = false;
  double best = std::numeric_limits<double>::infinity();
  double place = 0.0;
  for (const ChainPiece& piece : ChainOf(edge, closed)) {
    double along = 0.0;
    QARMathPoint nearest;
    // Strictly nearer wins, so when two cells are equally near, as at the vertex they share, the
    // earlier one in the chain gives the place.
    if (const double distance = Project(*piece.cell, point, along, nearest); distance < best) {
      best = distance;
      // On a backward cell the place is counted from its other end: with 10 before it, a length of
      // 20 and a projection at 5 from the cell's start, the chain distance is 10 + 15 = 25.
      place = piece.before + (piece.forward ? along : piece.cell->GetLength() - along);
    }
  }
  return place;
}

QARMathPoint QARMfPointOnEdgeServices::PointOnChain(const QARISpecObject_var& edge, double along) {
  bool closed = false;
  const std::vector<ChainPiece> chain = ChainOf(edge, closed);
  // A default point stands for an edge without usable cells, with no error raised.
  if (chain.empty()) return QARMathPoint();
  const double length = chain.back().before + chain.back().cell->GetLength();
  // A closed chain wraps and an open one stops at its ends. On a length of 40, -5 becomes 35 and
  // 45 becomes 5 when closed, against 0 and 40 when open. The second fmod is needed because the
  // first keeps the sign of a negative distance.
  along = closed && length > 0.0 ? std::fmod(std::fmod(along, length) + length, length)
                                 : std::fmin(std::fmax(along, 0.0), length);
  // Searched from the back to find the last piece that begins at or before the distance: with
  // pieces beginning at 0, 10 and 30, a distance of 10 falls at the beginning of the second piece,
  // not the end of the first.
  auto piece = std::find_if(chain.rbegin(), chain.rend(), [&](const ChainPiece& p) { return p.before <= along; });
  const ChainPiece& on = piece == chain.rend() ? chain.front() : *piece;
  // Keeps rounding in the summed lengths from overshooting the cell's end.
  const double inside = std::fmin(along - on.before, on.cell->GetLength());
  return PointAlongCell(*on.cell, on.forward ? inside : on.cell->GetLength() - inside);
}

QARISpecObject_var QARMfPointOnEdgeServices::CreatePointOnEdgeAtRatio(const QARISpecObject_var& owner,
                                                                      const QARISpecObject_var& edge, double ratio) {
  // The ratio is turned into a length once, at creation: 0.25 on a chain of 40 stores a distance
  // of 10, which does not scale if the edge later changes length.
  return CreatePointOnEdge(owner, edge, ratio * GetChainLength(edge));
}

HRESULT QARPGMStaticGlobalRatio::QARGRFromLocale(const QARISpecObject_var& edge, const QAREdge* cell, double local,
                                                 double& global) {
  bool closed = false;
  const std::vector<ChainPiece> chain = ChainOf(edge, closed);
  const double length = chain.empty() ? 0.0 : chain.back().before + chain.back().cell->GetLength();
  const auto piece = std::find_if(chain.begin(), chain.end(), [cell](const ChainPiece& p) { return p.cell == cell; });
  // A cell that is not part of the edge, or a chain of no length, has no ratio; the output is left
  // as it was. The cell can be used below because it was found in the chain.
  if (piece == chain.end() || length <= 0.0) return E_INVALIDARG;
  // The local ratio follows the cell's own direction and is mirrored when the chain runs against
  // it. After a cell of 10, a backward cell of 30 at local 0.25 gives 0.75 * 30 = 22.5, hence (10
  // + 22.5) / 40 = 0.8125.
  const double along = (piece->forward ? local : 1.0 - local) * cell->GetLength();
  global = (piece->before + along) / length;
  return S_OK;
}

QARMfPointOnEdgeServices::PointRefusal QARMfPointOnEdgeServices::GetPointRefusal(const QARISpecObject_var& edge) {
  // The modeler places a point on an edge feature of several cells only along a chain with two
  // ends, made by the current modeler.
  QARListValQARBaseUnknown_var accesses;
  if (QARIMfBRep_var brep{edge}) brep->GetBRepElements(accesses);
  // The restrictions concern edge features of several cells; with one cell or none, neither the
  // ends nor the version is looked at.
  if (accesses.Size() <= 1) return NoRefusal;
  QARListPtrQARCell cells;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}) cells.Append(access->GetCell());
  std::vector<QARMathPoint> ends;
  QARPrtHybridTopoServices::GetEdgesLimits(cells, 0, 0, ends);
  // The ends are tested before the version, so a chain that fails on both counts is reported as
  // SingleEnd.
  if (ends.size() == 1) return SingleEnd;
  return QARGetBRepVersion(edge.get()) < QARGetModelerBRepVersion() ? OlderModeler : NoRefusal;
}

QARISpecObject_var QARMfPointOnEdgeServices::CreatePointOnEdge(const QARISpecObject_var& owner,
                                                               const QARISpecObject_var& edge, double along) {
  QARSpecObject* father = owner ? QARSpecObject::From(owner.get()) : nullptr;
  // A missing owner, a missing edge and a refusal all give a null handle. A caller that has to
  // tell the reason asks GetPointRefusal itself.
  if (!father || !edge || GetPointRefusal(edge) != NoRefusal) return QARISpecObject_var();
  // Numbered from the points the owner already has: with two of them, the new one is
  // "PointOnEdge.3".
  const std::string name = "PointOnEdge." + std::to_string(father->CountChildrenOfType("PointOnEdge") + 1);
  QARSpecObject_var point = QARSpecObject_var::Adopt(QARSpecObject::Create("PointOnEdge", name.c_str()));
  point->SetAttribute("Edge", QARBaseUnknown_var(edge->GetImpl()));
  // The distance is stored as given, even beyond the edge; PointOnEdgeFacade::Evaluate brings it
  // within the length when it places the point.
  point->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, along)));
  // The point is complete before it joins the owner. If the insertion fails, the local handle
  // releases it and nothing is left in the model.
  if (FAILED(father->InsertChild(point.get()))) return QARISpecObject_var();
  return QARISpecObject_var(point.get());
}
