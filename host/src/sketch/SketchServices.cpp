// The sketcher and profile services: the part's sketch factory, profiles, sketch constraints with
// their diagnostic, the sketcher's command list, the edit agent and the grid of a sketch.
#include <map>
#include <utility>

#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"

QAR_IMPLEMENT_INTERFACE(QARISketchFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtProfile, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARISketchUI3DVisu, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARStackableCommandSet, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAREditAgent, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The wire of a profile element: a sketch's result body, or null.
QARBody* wireOf(QARBaseUnknown* element) {
  QARSpecObject* spec = QARSpecObject::From(element);
  return spec && QARISketch_var(element) ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("Profile", "SpecObject", "profile");
  QARDeclareFeatureFamily("DimCst", "SpecObject", "constraint", {{"Status", int{QARCstWellConstrained}}});
  return true;
}();

}  // namespace

QAR_IMPLEMENT_FACADE(QARIDimCst, QARIDimCst_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARICst, QARICst_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARI2DConstraint, QARI2DConstraint_MEMBERS, "DimCst")
QAR_IMPLEMENT_FACADE(QARI2DCstDiagnostic, QARI2DCstDiagnostic_MEMBERS, "DimCst")

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

class QARSketchFactoryFacade : public QARSpecFacade<QARISketchFactory> {
  QAR_DECLARE_CLASS(QARSketchFactoryFacade)
 public:
  QARISketch_var CreateSketch(const double o[3], const double u[3], const double v[3], int) override {
    QARIPrtPart_var part(&Spec());
    QARISpecObject_var body = part ? part->GetCurrentTool() : QARISpecObject_var();
    if (!body && part) body = part->GetMainTool();
    QARSpecObject* father = QARSpecObject::From(body.get());
    if (!father) return QARISketch_var();
    QARSpecObject_var sketch = QARSpecObject_var::Adopt(QARSpecObject::Create("Sketch", "Sketch"));
    father->InsertChild(sketch.get());
    QARISketch_var result(sketch.get());
    result->SetPlane(QARMathPlane({o[0], o[1], o[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]}));
    return result;
  }
};
QAR_IMPLEMENT_CLASS(QARSketchFactoryFacade, QARISketchFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARSketchFactoryFacade, QARISketchFactory> sketchFactoryRegistration;

class QARPrtProfileFacade : public QARSpecFacade<QARIPrtProfile> {
  QAR_DECLARE_CLASS(QARPrtProfileFacade)
 public:
  int GetElementCount() override { return static_cast<int>(Spec().GetObjectList("Elements").size()); }
  QARISpecObject_var GetElement(int index) override {
    const QARSpecObjectList elements = Spec().GetObjectList("Elements");
    if (index < 1 || index > static_cast<int>(elements.size())) return QARISpecObject_var();
    return QARISpecObject_var(elements[index - 1].get());
  }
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
    elements.erase(elements.begin() + (index - 1));
    Spec().SetAttribute("Elements", elements);
    return S_OK;
  }
  HRESULT GetPlane(QARMathPlane& plane) override {
    const QARISpecObject_var element = GetElement(1);
    if (QARISketch_var sketch{element}) return sketch->GetPlane(plane);
    if (QARIPrtMonoDimPlanarResult_var planar{element}) return planar->GetPlane(plane);
    return E_FAIL;
  }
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
      if (index <= edges) return Across(*wire, *wire->GetEdges()[index - 1], plane, point, vector, side);
      index -= edges;
    }
    return E_FAIL;
  }

 private:
  static HRESULT Across(const QARBody& wire, const QAREdge& edge, const QARMathPlane& plane, QARMathPoint& point,
                        QARMathVector& vector, int& side) {
    if (!edge.GetStartVertex() || !edge.GetEndVertex()) return E_FAIL;
    QARMathVector across = plane.GetNormal() ^ (edge.GetEndVertex()->GetPoint() - edge.GetStartVertex()->GetPoint());
    if (across.SquareNorm() == 0.0) return E_FAIL;
    across.Normalize();
    point = edge.GetPoint();
    vector = across;
    side = wire.IsAClosedWire() && (point - wire.GetBoundingBoxCentre()) * across < 0.0 ? -1 : 1;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtProfileFacade, QARIPrtProfile, TypeOfClass_CodeExtension, "Profile", "QARHost")
const QARFacadeRegistration<QARPrtProfileFacade, QARIPrtProfile> profileRegistration;

}  // namespace qar_facades

QARSpecObject* QARAddSketchConstraint(QARSpecObject* sketch, const char* name, int status) {
  QARSpecObject_var constraint = QARSpecObject_var::Adopt(QARSpecObject::Create("DimCst", name));
  constraint->SetAttribute("Status", status);
  if (FAILED(sketch->InsertChild(constraint.get()))) return nullptr;
  return constraint.get();
}

void QARSketcherCommands::GetListOfCommands(QARListValQARString& names) {
  for (const char* name : {"SketcherProfile", "SketcherLine", "SketcherCircle", "SketcherRectangle", "SketcherPoint",
                           "SketcherConstraint", "SketcherTrim", "SketcherExit"})
    names.Append(name);
}

bool QAREditAgent::StartEditionFromProvider() {
  if (!provider_ || !method_) return false;
  auto path = QARHandle<QARPathElement>::Adopt((provider_->*method_)(GetName()));
  if (!path || !path->GetLeafElement()) return false;
  value_ = path;
  StartEdition(path->GetLeafElement());
  // The sketcher runs over the running commands, as a shared command does.
  if (auto* running = dynamic_cast<QARStateCommand*>(QARCommandSelector::Get().GetActiveCommand())) {
    deactivated_ = running;
    running->DeactivateRun(this);
  }
  return true;
}

bool QAREditAgent::EndEdition() {
  if (!IsEditing()) return false;
  edited_ = nullptr;
  // Only a command still running is activated again (the identity test needs no live object).
  QARStateCommand* resumed = std::exchange(deactivated_, nullptr);
  if (resumed && QARCommandSelector::Get().IsRunning(resumed)) resumed->ResumeRun(this);
  Accept();
  return true;
}

void QAREditAgent::InitializeAcquisition() {
  value_ = nullptr;
  QARDialogAgent::InitializeAcquisition();
}

// ---------------------------------------------------------------------------------------------
// The grid of a sketch, kept by the visualization for the session
// ---------------------------------------------------------------------------------------------
namespace {

struct GridDisplay {
  QARBaseUnknown_var sketch;  // held until the session ends
  int shown = 0;
  int placed = 0;
  QARMathTransformation position;
};
void resetGrids();
std::map<const QARBaseUnknown*, GridDisplay>& grids() {
  static std::map<const QARBaseUnknown*, GridDisplay> shown;
  static const bool hooked = (QARAddSessionResetHook(resetGrids), true);
  (void)hooked;
  return shown;
}
void resetGrids() {
  std::map<const QARBaseUnknown*, GridDisplay> ended;
  std::swap(ended, grids());
}

}  // namespace

namespace qar_facades {

class QARSketchUI3DVisuFacade : public QARSpecFacade<QARISketchUI3DVisu> {
  QAR_DECLARE_CLASS(QARSketchUI3DVisuFacade)
 public:
  HRESULT SetGridDisplay(int show, int, const QARMathTransformation* position) override {
    GridDisplay& grid = grids()[&Spec()];
    grid.sketch = QARBaseUnknown_var(&Spec());
    grid.shown = show != 0 ? 1 : 0;
    grid.placed = position ? 1 : 0;
    grid.position = position ? *position : QARMathTransformation();
    return S_OK;
  }
  int IsGridDisplayed() override {
    const auto found = grids().find(&Spec());
    return found != grids().end() ? found->second.shown : 0;
  }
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
