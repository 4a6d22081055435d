// The sketcher and profile services: the part's sketch factory, profiles, sketch constraints with
// their diagnostic, the sketcher's command list, the edit agent and the grid of a sketch.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"

// Stores sketches and profiles as attributes of feature objects and derives geometry from them on
// request. The factory puts a sketch under a body of the part; a profile lists its elements and
// reads planes, edges or faces from them each time it is asked, keeping no copy. The edit agent
// pauses the running command while a sketch is edited and resumes it afterwards, so its start and
// end belong together. The grid display is session state in a map outside the feature objects,
// emptied by a reset hook.
QAR_IMPLEMENT_INTERFACE(QARISketchFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtProfile, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISketchUI3DVisu, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARStackableCommandSet, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAREditAgent, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The wire of a profile element: a sketch's result body, or null.
QARBody* wireOf(QARBaseUnknown* element) {
  QARSpecObject* spec = QARSpecObject::From(element);
  // An element that is not a sketch gives null even if it has a body, so it adds nothing to a
  // profile's components.
  return spec && QARISketch_var(element) ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

// The faces of a profile element taken as a surface: those a featurized element designates, else
// those of the element's result, which result holds them.
std::vector<QARFace*> facesOfElement(const QARISpecObject_var& element, QARBody_var& result) {
  // The pointers returned do not own their faces. When the faces come from the element's result,
  // the caller must keep that body alive while it uses them.
  std::vector<QARFace*> faces;
  if (const QARIMfBRep_var brep{element}) {
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    for (int i = 1; i <= accesses.Size(); ++i)
      if (const QARIBRepAccess_var access{accesses[i].get()})
        if (auto* face = dynamic_cast<QARFace*>(access->GetCell())) faces.push_back(face);
    // A featurized element ends here even when it designates no face, and result is left as passed
    // in.
    return faces;
  }
  if (const QARIGeometricalElement_var geometry{element}) result = geometry->GetBodyResult();
  if (result)
    for (const auto& face : result->GetFaces()) faces.push_back(face.get());
  return faces;
}

// The parameters t at which the line point + t direction meets the surface: a plane, a cylinder
// or a cone (on its own nappe); none for another surface.
std::vector<double> lineMeets(const QARSurface* surface, const QARMathPoint& point, const QARMathVector& direction) {
  // For a plane, t is the distance left along the normal divided by the gain per unit of t. With
  // the plane z = 10, point (0, 0, 4) and direction (0, 0, 2), that is 6 / 2 = 3. A line parallel
  // to the plane gives nothing, even when it lies in it.
  constexpr double kTiny = 1e-12;
  if (const auto* plane = dynamic_cast<const QARPlane*>(surface)) {
    const QARMathVector normal = plane->GetMathPlane().GetNormal();
    const double across = normal * direction;
    if (std::fabs(across) < kTiny) return {};
    return {(normal * (plane->GetMathPlane().GetOrigin() - point)) / across};
  }
  // A cylinder is handled as a cone of slope 0, so one equation serves both.
  QARMathLine axis;
  double radius = 0.0;
  double slope = 0.0;  // the radius gained per unit along the axis
  if (const auto* cylinder = dynamic_cast<const QARCylinder*>(surface)) {
    axis = cylinder->GetAxis();
    radius = cylinder->GetRadius();
  } else if (const auto* cone = dynamic_cast<const QARCone*>(surface)) {
    axis = cone->GetAxis();
    radius = cone->GetRadius();
    slope = std::tan(cone->GetAngle());
  } else {
    return {};
  }
  // |w(t) - h(t) u|^2 = (radius + slope h(t))^2 with w(t) = point + t direction - origin.
  const QARMathVector u = axis.GetDirection();
  const QARMathVector w = point - axis.GetOrigin();
  // h is the height of the point along the axis and hd the height gained per unit of t. Taking
  // these parts away leaves the vectors across the axis, whose length is the distance to it; r is
  // the surface's radius at height h.
  const double h = w * u;
  const double hd = direction * u;
  const QARMathVector wAcross = w - h * u;
  const QARMathVector dAcross = direction - hd * u;
  const double r = radius + slope * h;
  // Coefficients of a t^2 + b t + c = 0. For a cylinder of radius 5, a point 13 from the axis and
  // a unit direction straight at it: a = 1, b = -26, c = 169 - 25 = 144. The discriminant is 100
  // and the roots are 8 and 18.
  const double a = dAcross * dAcross - slope * slope * hd * hd;
  const double b = 2.0 * (wAcross * dAcross - slope * hd * r);
  const double c = wAcross * wAcross - r * r;
  std::vector<double> roots;
  // The squared term vanishes for a line parallel to the axis of a cylinder or to a generator of a
  // cone. Dividing by a would then fail, so the linear equation is solved, and gives nothing if b
  // vanishes too.
  if (std::fabs(a) < kTiny) {
    if (std::fabs(b) >= kTiny) roots.push_back(-c / b);
  } else if (const double discriminant = b * b - 4.0 * a * c; discriminant >= 0.0) {
    roots.push_back((-b - std::sqrt(discriminant)) / (2.0 * a));
    roots.push_back((-b + std::sqrt(discriminant)) / (2.0 * a));
  }
  // Squaring the radius also lets in the opposite nappe of a cone, where the radius is negative.
  // With radius 2 and slope 1, a root at height -5 has radius -3 and is dropped.
  std::erase_if(roots, [&](double t) { return r + slope * t * hd < 0.0; });
  return roots;
}

// Runs during static initialization, with the common families ensured before the two added here.
// DimCst is declared with a Status of QARCstWellConstrained, which QARAddSketchConstraint replaces
// by its own.
const bool sketchFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(QARProfileType, "SpecObject", "profile");
  QARDeclareFeatureFamily("DimCst", "SpecObject", "constraint", {{"Status", int{QARCstWellConstrained}}});
  return true;
}();

}  // namespace

// Four interfaces answer on the same DimCst object, so a constraint can be asked for any of them.
QAR_IMPLEMENT_FACADE(QARIDimCst, QARIDimCst_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARICst, QARICst_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARI2DConstraint, QARI2DConstraint_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARI2DCstDiagnostic, QARI2DCstDiagnostic_MEMBERS, "DimCst")

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

// Creates sketches for a part; the last argument of CreateSketch is ignored.
class QARSketchFactoryFacade : public QARSpecFacade<QARISketchFactory> {
  QAR_DECLARE_CLASS(QARSketchFactoryFacade)
 public:
  QARISketch_var CreateSketch(const double o[3], const double u[3], const double v[3], int) override {
    QARIPrtPart_var part(&Spec());
    // The current tool is preferred and the main tool is the fallback. The father is settled
    // before anything is created, so without one the result is an empty handle and no sketch is
    // left over.
    QARISpecObject_var body = part ? part->GetCurrentTool() : QARISpecObject_var();
    if (!body && part) body = part->GetMainTool();
    QARSpecObject* father = QARSpecObject::From(body.get());
    if (!father) return QARISketch_var();
    QARSpecObject_var sketch = QARSpecObject_var::Adopt(QARSpecObject::Create("Sketch", "Sketch"));
    father->InsertChild(sketch.get());
    QARISketch_var result(sketch.get());
    // The three arrays are read as the plane's origin and its two directions, three numbers each.
    result->SetPlane(QARMathPlane({o[0], o[1], o[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]}));
    return result;
  }
};
QAR_IMPLEMENT_CLASS(QARSketchFactoryFacade, QARISketchFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARSketchFactoryFacade, QARISketchFactory> sketchFactoryRegistration;

// Reads a profile through its "Elements" list. Elements and components are both numbered from 1,
// but they are different things: one sketch element can supply many components.
class QARPrtProfileFacade : public QARSpecFacade<QARIPrtProfile> {
  QAR_DECLARE_CLASS(QARPrtProfileFacade)
 public:
  int GetElementCount() override { return static_cast<int>(Elements().size()); }
  QARISpecObject_var GetElement(int index) override {
    const QARSpecObjectList& elements = Elements();
    // Index 1 reads elements[0]. The list is used by reference here, which is fine because nothing
    // writes the attribute meanwhile.
    if (index < 1 || index > static_cast<int>(elements.size())) return QARISpecObject_var();
    return QARISpecObject_var(elements[index - 1].get());
  }
  // Works on a copy and writes it back. Duplicates are not looked for: an element added twice is
  // held twice.
  HRESULT AddElement(const QARISpecObject_var& element) override {
    if (!element) return E_FAIL;
    QARSpecObjectList elements = Spec().GetObjectList("Elements");
    elements.push_back(QARBaseUnknown_var(element->GetImpl()));
    Spec().SetAttribute("Elements", elements);
    return S_OK;
  }
  HRESULT RemoveElement(int index) override {
    QARSpecObjectList elements = Spec().GetObjectList("Elements");
    if (index < 1 || index > static_cast<int>(elements.size())) return E_FAIL;
    // Later elements move down by one: removing 2 from {A, B, C} leaves C at index 2, so a caller
    // removing several should go from the highest index down.
    elements.erase(elements.begin() + (index - 1));
    Spec().SetAttribute("Elements", elements);
    return S_OK;
  }
  HRESULT GetPlane(QARMathPlane& plane) override {
    // The first element alone gives the plane; later ones are not compared with it.
    const QARISpecObject_var element = GetElement(1);
    if (QARISketch_var sketch{element}) return sketch->GetPlane(plane);
    if (QARIPrtMonoDimPlanarResult_var planar{element}) return planar->GetPlane(plane);
    return E_FAIL;
  }
  // A component is an edge of an element that is a sketch with a body. GetComponent must walk the
  // elements by the same rule, or the count and the valid indexes would part.
  int GetComponentCount() override {
    int count = 0;
    for (const auto& element : Spec().GetObjectList("Elements"))
      if (QARBody* wire = wireOf(element.get())) count += static_cast<int>(wire->GetEdges().size());
    return count;
  }
  HRESULT GetComponent(int index, QARMathPoint& point, QARMathVector& vector, int& side) override {
    QARMathPlane plane;
    if (index < 1 || FAILED(GetPlane(plane))) return E_FAIL;
    for (const auto& element : Spec().GetObjectList("Elements")) {
      QARBody* wire = wireOf(element.get());
      if (!wire) continue;
      const int edges = static_cast<int>(wire->GetEdges().size());
      // The numbering runs on from wire to wire. With wires of 4 and 3 edges, index 6 passes the
      // first, becomes 2, and reads edge [1] of the second. The profile's plane is used for each
      // wire.
      if (index <= edges) return Across(*wire, *wire->GetEdges()[index - 1], plane, point, vector, side);
      index -= edges;
    }
    return E_FAIL;
  }
  HRESULT MoveAlongDirectionOnto(const QARMathVector& direction, QARMathPoint& point) override {
    // A zero direction can reach no surface. On this and the other failures the point is left
    // unchanged.
    if (direction.SquareNorm() == 0.0) return E_FAIL;
    // Declared outside the loop so that the body holding the faces outlives their use.
    QARBody_var result;
    bool met = false;
    double nearest = 0.0;
    // Looks for the smallest |t|, so a place behind the point counts as well: -2 wins over 5. The
    // surface is met as lineMeets sees it, without a test here against the boundary of the face.
    for (const QARFace* face : facesOfElement(GetElement(1), result))
      for (const double t : lineMeets(face->GetSurface(), point, direction))
        if (!met || std::fabs(t) < std::fabs(nearest)) {
          met = true;
          nearest = t;
        }
    if (!met) return E_FAIL;
    point = point + nearest * direction;
    return S_OK;
  }

 private:
  // The elements as the profile holds them, not copied: the count and the first are read at every
  // user event.
  const QARSpecObjectList& Elements() {
    // A profile without the attribute, or with another type of value in it, gets this shared empty
    // list, so a reference can be returned in each case. The reference must not be kept across a
    // SetAttribute on "Elements", which is why the two methods that change the list copy it
    // instead.
    static const QARSpecObjectList none;
    const QARSpecAttrValue* value = Spec().FindAttribute("Elements");
    const QARSpecObjectList* elements = value ? std::get_if<QARSpecObjectList>(value) : nullptr;
    return elements ? *elements : none;
  }
  static HRESULT Across(const QARBody& wire, const QAREdge& edge, const QARMathPlane& plane, QARMathPoint& point,
                        QARMathVector& vector, int& side) {
    if (!edge.GetStartVertex() || !edge.GetEndVertex()) return E_FAIL;
    // Normal times chord gives a vector in the plane, to the left of the edge going from start to
    // end. With normal (0, 0, 1) and an edge from (0, 0) to (2, 0) it is (0, 2, 0), then (0, 1, 0)
    // once normalized.
    QARMathVector across = plane.GetNormal() ^ (edge.GetEndVertex()->GetPoint() - edge.GetStartVertex()->GetPoint());
    // Zero when start and end coincide, as on a full circle; normalizing would then divide by
    // zero.
    if (across.SquareNorm() == 0.0) return E_FAIL;
    across.Normalize();
    point = edge.GetPoint();
    vector = across;
    // On a closed wire, -1 says that the vector points toward the centre of the bounding box. For
    // a square from 0 to 2 and the point (1, 0) with vector (0, 1), the centre is (1, 1), the
    // product is -1 and so is side. An open wire gives 1.
    side = wire.IsAClosedWire() && (point - wire.GetBoundingBoxCentre()) * across < 0.0 ? -1 : 1;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtProfileFacade, QARIPrtProfile, TypeOfClass_CodeExtension, QARProfileType, "QARHost")
const QARFacadeRegistration<QARPrtProfileFacade, QARIPrtProfile> profileRegistration;

}  // namespace qar_facades

// The sketch must not be null. The pointer returned is not the caller's to release: the sketch
// holds the constraint once it is inserted. If the insertion fails, the local handle lets go of it
// and null is returned.
QARSpecObject* QARAddSketchConstraint(QARSpecObject* sketch, const char* name, int status) {
  QARSpecObject_var constraint = QARSpecObject_var::Adopt(QARSpecObject::Create("DimCst", name));
  constraint->SetAttribute("Status", status);
  if (FAILED(sketch->InsertChild(constraint.get()))) return nullptr;
  return constraint.get();
}

// Appends the names in this order after whatever the list already contains.
void QARSketcherCommands::GetListOfCommands(QARListValQARString& names) {
  for (const char* name : {"SketcherProfile", "SketcherLine", "SketcherCircle", "SketcherRectangle", "SketcherPoint",
                           "SketcherConstraint", "SketcherTrim", "SketcherExit"})
    names.Append(name);
}

bool QAREditAgent::StartEditionFromProvider() {
  if (!provider_ || !method_) return false;
  // The provider is called with this agent's own name, and the path it returns is adopted, so it
  // must hand over a reference of its own, as with a path from BuildPath. A null path or one
  // without a leaf ends the attempt with value_ unchanged.
  auto path = QARHandle<QARPathElement>::Adopt((provider_->*method_)(GetName()));
  if (!path || !path->GetLeafElement()) return false;
  value_ = path;
  StartEdition(path->GetLeafElement());
  // The sketcher runs over the running commands, as a shared command does.
  if (auto* running = dynamic_cast<QARStateCommand*>(QARCommandSelector::Get().GetActiveCommand())) {
    // Remembered so that EndEdition can resume this very command.
    deactivated_ = running;
    running->DeactivateRun(this);
  }
  return true;
}

bool QAREditAgent::EndEdition() {
  // Without an edition under way nothing is resumed or accepted.
  if (!IsEditing()) return false;
  edited_ = nullptr;
  // Only a command still running is activated again (the identity test needs no live object).
  QARStateCommand* resumed = std::exchange(deactivated_, nullptr);
  if (resumed && QARCommandSelector::Get().IsRunning(resumed)) resumed->ResumeRun(this);
  // Comes last, after the paused command has been resumed and the agent's edition state cleared.
  Accept();
  return true;
}

// Drops the path of the last edition before the base class starts over, so a new acquisition does
// not begin with an old value.
void QAREditAgent::InitializeAcquisition() {
  value_ = nullptr;
  QARDialogAgent::InitializeAcquisition();
}

// ---------------------------------------------------------------------------------------------
// The grid of a sketch, kept by the visualization for the session
// ---------------------------------------------------------------------------------------------
namespace {

struct GridDisplay {
  // The map is keyed by the sketch's bare address. Holding the sketch keeps that address from
  // being reused by another object, which would inherit this grid.
  QARBaseUnknown_var sketch;  // held until the session ends
  int shown = 0;
  // 1 when a position was given; with 0, position is just a default value.
  int placed = 0;
  QARMathTransformation position;
};
// Declared ahead because grids() registers it as a hook and it calls grids() in turn.
void resetGrids();
std::map<const QARBaseUnknown*, GridDisplay>& grids() {
  static std::map<const QARBaseUnknown*, GridDisplay> shown;
  // A static initializer runs once, so the hook is added on the first use of the map and not
  // again.
  static const bool hooked = (QARAddSessionResetHook(resetGrids), true);
  (void)hooked;
  return shown;
}
void resetGrids() {
  // The entries move to a local map that is destroyed on return. The shared map is thus already
  // empty when the sketches are released, and code run by that release finds no half-cleared
  // entries.
  std::map<const QARBaseUnknown*, GridDisplay> ended;
  std::swap(ended, grids());
}

}  // namespace

namespace qar_facades {

class QARSketchUI3DVisuFacade : public QARSpecFacade<QARISketchUI3DVisu> {
  QAR_DECLARE_CLASS(QARSketchUI3DVisuFacade)
 public:
  // Replaces the whole entry: hiding the grid with a null position also forgets an earlier
  // position. The second argument is ignored.
  HRESULT SetGridDisplay(int show, int, const QARMathTransformation* position) override {
    GridDisplay& grid = grids()[&Spec()];
    grid.sketch = QARBaseUnknown_var(&Spec());
    grid.shown = show != 0 ? 1 : 0;
    grid.placed = position ? 1 : 0;
    grid.position = position ? *position : QARMathTransformation();
    return S_OK;
  }
  int IsGridDisplayed() override {
    // Uses find and not [], so asking about a sketch neither creates an entry nor holds the sketch
    // for the session.
    const auto found = grids().find(&Spec());
    return found != grids().end() ? found->second.shown : 0;
  }
  // Returns S_OK even for a sketch with no entry; the caller tells the cases apart by placed,
  // which is then 0.
  HRESULT GetGridPosition(QARMathTransformation& position, int& placed) override {
    const auto found = grids().find(&Spec());
    placed = found != grids().end() ? found->second.placed : 0;
    position = found != grids().end() ? found->second.position : QARMathTransformation();
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSketchUI3DVisuFacade, QARISketchUI3DVisu, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<QARSketchUI3DVisuFacade, QARISketchUI3DVisu> gridRegistration;

}  // namespace qar_facades
