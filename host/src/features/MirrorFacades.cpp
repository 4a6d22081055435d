// Mirrors: the mirror's own and part-design views, its common pattern view (the item and its one
// reflected copy), the container of the copies it keeps, the part's factory of mirrors, the
// move-validity check, the keep-specification event and the automation object.
#include <cmath>
#include <map>

#include "FactoryInsertion.h"
#include "qar/bodycombine.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/patternpreview.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/mathsets.h"
#include "qar/settings.h"

QAR_IMPLEMENT_INTERFACE(QARIMirror, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMirror, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtMirrorFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekMirror, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARPrtMirrorPushKeepSpecNotification, QARModelEntityNotification, TypeOfClass_Implementation,
                    "QARNull", "QARHost")

QARPrtMirrorPushKeepSpecNotification::QARPrtMirrorPushKeepSpecNotification(QARBaseUnknown* mirror)
    : QARModelEntityNotification(mirror) {}

namespace qar_mirror_facades {

const bool mirrorFamiliesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(QARMirrorCopiesType, "SpecObject", "copies");
  return true;
}();

QARSpecObjectList Objects(const QARSpecObject& mirror) { return mirror.GetObjectList("Objects"); }

QARListValQARISpecObject_var AsList(const QARSpecObjectList& objects) {
  QARListValQARISpecObject_var list;
  for (const auto& object : objects) list.Append(QARISpecObject_var(object.get()));
  return list;
}

QARSpecObject* Container(const QARSpecObject& mirror) { return QARSpecObject::From(mirror.GetObject("Copies")); }

// The container of copies follows the objects and the option: one copy per object of a list,
// unless the mirror is a result of its own (the pattern lists are results and it does not keep
// its objects' definitions).
void RefreshCopies(QARSpecObject& mirror) {
  if (QARSpecObject* old = Container(mirror)) {
    mirror.EraseAttribute("Copies");
    mirror.RemoveChild(old);
  }
  const QARSpecObjectList objects = Objects(mirror);
  if (objects.empty() || (mirror.GetInteger("KeepSpec") != 1 && prt_patternlist_asresult != 0)) return;
  QARSpecObject_var copies = QARSpecObject_var::Adopt(QARSpecObject::Create(QARMirrorCopiesType, "Copies"));
  for (const auto& object : objects) {
    QARSpecObject_var copy = QARSpecObject_var::Adopt(QARSpecObject::Create("MirroredCopy", "Copy"));
    copy->SetAttribute("Source", object);
    copies->InsertChild(copy.get());
  }
  mirror.InsertChild(copies.get());
  mirror.SetAttribute("Copies", QARBaseUnknown_var(copies.get()));
}

// Objects given to a mirror end its work on the current solid; objects taken away leave it on the
// current solid ("CurrentSolid").
void SetObjects(QARSpecObject& mirror, const QARSpecObjectList& objects) {
  if (objects.empty()) {
    mirror.EraseAttribute("Objects");
    mirror.SetAttribute("CurrentSolid", 1);
  } else {
    mirror.SetAttribute("Objects", objects);
    mirror.EraseAttribute("CurrentSolid");
  }
  RefreshCopies(mirror);
}

// The plane of a mirroring element: a plane, or a featurized planar face.
bool PlaneOf(QARBaseUnknown* element, QARMathPlane& plane) {
  if (QARHandle<QARPlane> geometric{element}) {
    plane = geometric->GetMathPlane();
    return true;
  }
  QARIMfBRep_var brep(element);
  if (!brep) return false;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIBRepAccess_var access{cells[i].get()})
      if (auto* face = dynamic_cast<QARFace*>(access->GetCell()))
        if (auto* surface = dynamic_cast<QARPlane*>(face->GetSurface())) {
          plane = surface->GetMathPlane();
          return true;
        }
  return false;
}

// The reflection about the mirror's element; false without an element that is a plane.
bool Reflection(const QARSpecObject& mirror, QARMathTransformation& reflection) {
  QARMathPlane plane;
  if (!PlaneOf(mirror.GetObject("MirroringElement"), plane)) return false;
  reflection = QARMathTransformation::Reflection(plane);
  return true;
}

QARBody* BodyOf(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

// Each copy's body becomes its object's body reflected about the mirroring element (none without
// an element or an object's body).
void LayCopies(QARSpecObject& mirror) {
  QARSpecObject* copies = Container(mirror);
  if (!copies) return;
  QARMathTransformation reflection;
  const bool reflected = Reflection(mirror, reflection);
  for (const QARHandle<QARSpecObject>& copy : copies->GetChildren()) {
    const QARBody* source = BodyOf(copy->GetObject("Source"));
    if (reflected && source)
      copy->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARMovedBody(*source, reflection)));
    else
      copy->EraseAttribute("Body");
    // Laid by the mirror's build, the copy is as up to date as the mirror.
    copy->SetUpdateState(mirror.IsSelfUpToDate(), nullptr);
  }
}

// A mirror's build lays its copies.
const bool copiesStepDeclared = (QARMfDeclareBuildStep(QARMirrorType, LayCopies), true);

std::map<const QARSpecObject*, int>& RecomputeCounts() {
  static std::map<const QARSpecObject*, int> counts;
  return counts;
}
const bool recomputeCountsResetHooked = (QARAddSessionResetHook([] { RecomputeCounts().clear(); }), true);

// ---------------------------------------------------------------------------------------------
// The mirror's views
// ---------------------------------------------------------------------------------------------
class QARMirrorFacade : public QARSpecFacade<QARIMirror> {
  QAR_DECLARE_CLASS(QARMirrorFacade)
 public:
  // An element built on the mirror would make the mirror depend on itself: it is refused.
  HRESULT SetMirroringElement(const QARISpecObject_var& element) override {
    if (element && QARUpdateFindCycle(&Spec(), element.get()))
      (new QARMfErrSelfDescendingImport(0x20007, "PrtInp7", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    return qar_facade::Spec::Set(Spec(), "MirroringElement", QARISpecObject_var(QARSpecObject::From(element.get())));
  }
  HRESULT GetMirroringElement(QARISpecObject_var& element) override {
    element = QARISpecObject_var(Spec().GetObject("MirroringElement"));
    return S_OK;
  }
  QARListValQARISpecObject_var GetObjectsToMirror() override { return AsList(Objects(Spec())); }
  HRESULT AddObjectToMirror(const QARISpecObject_var& object) override {
    if (!object) {
      SetObjects(Spec(), {});
      return S_OK;
    }
    QARBaseUnknown* added = QARSpecObject::From(object.get());
    if (!added) return E_INVALIDARG;
    QARSpecObjectList objects = Objects(Spec());
    for (const auto& held : objects)
      if (held.get() == added) return S_OK;
    objects.push_back(QARBaseUnknown_var(added));
    SetObjects(Spec(), objects);
    return S_OK;
  }
  int GetMode() override { return Spec().GetInteger("Mode"); }
  HRESULT SetMode(int mode) override {
    Spec().SetAttribute("Mode", mode);
    return S_OK;
  }
  QARISpecObject_var GetResult() override {
    return Spec().GetInteger("KeepSpec") == 1 ? QARISpecObject_var(Container(Spec())) : QARISpecObject_var();
  }
};
QAR_IMPLEMENT_CLASS(QARMirrorFacade, QARIMirror, TypeOfClass_CodeExtension, QARMirrorType, "QARHost")
const QARFacadeRegistration<QARMirrorFacade, QARIMirror> mirrorRegistration;

class QARPrtMirrorFacade : public QARSpecFacade<QARIPrtMirror> {
  QAR_DECLARE_CLASS(QARPrtMirrorFacade)
 public:
  int GetKeepSpec() override { return Spec().GetInteger("KeepSpec"); }
  HRESULT SetKeepSpec(int keep) override {
    if (GetKeepSpec() == keep) return S_OK;
    Spec().SetAttribute("KeepSpec", keep);
    RefreshCopies(Spec());
    return S_OK;
  }
  bool IsMirrorOfList() override { return !Objects(Spec()).empty(); }
  QARListValQARISpecObject_var GetListedObjects() override { return AsList(Objects(Spec())); }
  HRESULT SetObjectToMirror(const QARISpecObject_var& object) override {
    QARBaseUnknown* only = QARSpecObject::From(object.get());
    SetObjects(Spec(), only ? QARSpecObjectList{QARBaseUnknown_var(only)} : QARSpecObjectList{});
    return S_OK;
  }
  HRESULT GetResultContainer(QARISpecObject_var& container) override {
    container = QARISpecObject_var(Container(Spec()));
    return S_OK;
  }
  bool IsOlderKind() override { return Spec().GetInteger("OlderKind") != 0; }
  HRESULT SetOlderKind(bool older) override {
    Spec().SetAttribute("OlderKind", older ? 1 : 0);
    return S_OK;
  }
  QARMathGridOfVectors* GetGridOfVectors() override { return new QARMathGridOfVectors(1, 1); }
  bool GetInstanceTransformation(int i, int j, QARMathTransformation& transformation) override {
    return i == 0 && j == 0 && Reflection(Spec(), transformation);
  }
  HRESULT Recompute() override {
    ++RecomputeCounts()[&Spec()];
    QARMfRunUpdate(&Spec());
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtMirrorFacade, QARIPrtMirror, TypeOfClass_CodeExtension, QARMirrorType, "QARHost")
const QARFacadeRegistration<QARPrtMirrorFacade, QARIPrtMirror> prtMirrorRegistration;

// A mirror as a pattern of two instances: the item where it stands (0, 0) and its reflection
// (1, 0), whose vector carries the item's centre to its image and whose own transformation is the
// reflection about the mirroring element. Without an element the copy stands on the item. Its
// global transformation is the reflection.
class QARMirrorPatternFacade : public QARSpecFacade<QARIPrtPattern> {
  QAR_DECLARE_CLASS(QARMirrorPatternFacade)
 public:
  QARISpecObject_var GetItemToCopy() override {
    const QARSpecObjectList objects = Objects(Spec());
    return objects.size() == 1 ? QARISpecObject_var(objects.front().get()) : QARISpecObject_var();
  }
  QARListValQARISpecObject_var GetItems() override { return AsList(Objects(Spec())); }
  int IsListMode() override { return Objects(Spec()).size() > 1 ? 1 : 0; }
  HRESULT SetListMode(int) override { return S_OK; }
  bool GetListFlag() override { return Objects(Spec()).size() > 1; }
  // A new mirror of a list works on no solid until it is given objects or made to work on the
  // current solid.
  HRESULT GetCurrentSolidFlag(bool& flag) override {
    flag = Objects(Spec()).empty() && Spec().GetInteger("CurrentSolid") == 1;
    return S_OK;
  }
  int GetKeepSpecMode() override { return Spec().GetInteger("KeepSpec"); }
  HRESULT SetKeepSpecMode(int mode) override { return QARIPrtMirror_var(&Spec())->SetKeepSpec(mode); }
  int GetContextCode() override { return 0; }
  HRESULT GetReferencePoint(QARMathPoint& point) override {
    point = ItemCentre();
    return S_OK;
  }
  QARMathGridOfVectors* GetGridOfVectors() override {
    auto* grid = new QARMathGridOfVectors(2, 1);
    QARMathTransformation reflection;
    const QARMathPoint centre = ItemCentre();
    if (Reflection(reflection)) grid->SetVector(1, 0, reflection * centre - centre);
    return grid;
  }
  // The reflection about the mirroring element (the identity without one).
  QARMathTransformation GetGlobalTransformation() override {
    QARMathTransformation reflection;
    Reflection(reflection);
    return reflection;
  }
  bool GetInstanceTransformation(int i, int j, QARMathTransformation& transformation) override {
    return i == 1 && j == 0 && Reflection(transformation);
  }
  HRESULT GetPositionIndices(int k, int& i, int& j) override {
    if (k < 1 || k > 2) return E_FAIL;
    i = k - 1;
    j = 0;
    return S_OK;
  }
  bool GetPreviewMode() override { return Spec().GetInteger("PreviewMode") != 0; }
  HRESULT SetPreviewMode(bool mode) override {
    Spec().SetAttribute("PreviewMode", mode ? 1 : 0);
    return S_OK;
  }
  int GetResultFlag() override { return Spec().GetInteger("ResultFlag"); }
  HRESULT SetResultFlag(int flag) override {
    Spec().SetAttribute("ResultFlag", flag);
    return S_OK;
  }
  HRESULT GetSimplificationList(QARListValQARISpecObject_var& features, int& first, int& second) override {
    features = QARListValQARISpecObject_var();
    first = 2;
    second = 1;
    return S_OK;
  }
  bool ForbidsExplode() override { return false; }
  HRESULT ToggleItem(const QARISpecObject_var& item) override {
    QARBaseUnknown* object = QARSpecObject::From(item.get());
    if (!object) return E_INVALIDARG;
    QARSpecObjectList objects = Objects(Spec());
    const auto before = objects.size();
    std::erase_if(objects, [object](const QARBaseUnknown_var& held) { return held.get() == object; });
    if (objects.size() == before) objects.push_back(QARBaseUnknown_var(object));
    SetObjects(Spec(), objects);
    return S_OK;
  }
  QARISpecObject_var GetSite() override { return QARISpecObject_var(); }

 private:
  bool Reflection(QARMathTransformation& reflection) const {
    return qar_mirror_facades::Reflection(Spec(), reflection);
  }
  QARMathPoint ItemCentre() const {
    const QARSpecObjectList objects = Objects(Spec());
    QARBody* body = BodyOf(objects.size() == 1 ? objects.front().get() : Spec().GetObject("ResultIN"));
    return body ? body->GetBoundingBoxCentre() : QARMathPoint();
  }
};
QAR_IMPLEMENT_CLASS(QARMirrorPatternFacade, QARIPrtPattern, TypeOfClass_CodeExtension, QARMirrorType, "QARHost")
const QARFacadeRegistration<QARMirrorPatternFacade, QARIPrtPattern> patternRegistration;

// ---------------------------------------------------------------------------------------------
// The factory and the automation object
// ---------------------------------------------------------------------------------------------
class QARMirrorFactoryFacade : public QARSpecFacade<QARIPrtMirrorFactory> {
  QAR_DECLARE_CLASS(QARMirrorFactoryFacade)
 public:
  QARISpecObject_var CreateMirror(const QARISpecObject_var& element,
                                  const QARListValQARISpecObject_var& objects) override {
    const QARIPrtPart_var part(&Spec());
    QARSpecObject* input = part ? QARSpecObject::From(part->GetCurrentFeature().get()) : nullptr;
    QARSpecObject* mirror = QARInsertFactoryFeature(Spec(), QARMirrorType);
    if (!mirror) return QARISpecObject_var();
    if (input && input->GetObject("Body")) {
      mirror->SetAttribute("ResultIN", QARBaseUnknown_var(input));
      mirror->SetAttribute("Body", QARBaseUnknown_var(input->GetObject("Body")));
    }
    QARSpecObject* plane = QARSpecObject::From(element.get());
    if (plane) mirror->SetAttribute("MirroringElement", QARBaseUnknown_var(plane));
    QARSpecObjectList listed;
    for (int i = 1; i <= objects.Size(); ++i)
      if (QARSpecObject* object = QARSpecObject::From(objects[i].get())) listed.push_back(QARBaseUnknown_var(object));
    if (!listed.empty()) SetObjects(*mirror, listed);
    // What the mirror produces is checked while it is defined; a mirror of the current solid
    // about an element is of the older kind.
    mirror->SetAttribute("Mode", 1);
    if (plane && listed.empty()) {
      mirror->SetAttribute("OlderKind", 1);
      mirror->SetAttribute("CurrentSolid", 1);
    }
    return QARISpecObject_var(mirror);
  }
};
QAR_IMPLEMENT_CLASS(QARMirrorFactoryFacade, QARIPrtMirrorFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARMirrorFactoryFacade, QARIPrtMirrorFactory> factoryRegistration;

class QARAutomationMirror : public QARSpecFacade<OrvekMirror> {
  QAR_DECLARE_CLASS(QARAutomationMirror)
};
QAR_IMPLEMENT_CLASS(QARAutomationMirror, OrvekMirror, TypeOfClass_CodeExtension, QARMirrorType, "QARHost")
const QARFacadeRegistration<QARAutomationMirror, OrvekMirror> automationRegistration;

}  // namespace qar_mirror_facades

int QARShapeClassificationOf(QARBaseUnknown* feature) {
  QARSpecObject* spec = QARSpecObject::From(feature);
  if (!spec) return 0;
  if (spec->HasAttribute("ShapeClassification")) return spec->GetInteger("ShapeClassification");
  if (const QARIMechanicalTool_var body{feature}) return body->GetResultFeature() ? 1 : 0;
  const QARIShapeFeatureProperties_var properties(feature);
  const QARIMf3DBehavior_var behaviour(feature);
  return properties && behaviour && properties->GetPolarity() == PrtAdd && SUCCEEDED(behaviour->IsASolid()) ? 1 : 0;
}

int QARPrtPatternPreviewControl::GetMirrorRecomputeCount(QARBaseUnknown* mirror) {
  const auto& counts = qar_mirror_facades::RecomputeCounts();
  const auto found = counts.find(QARSpecObject::From(mirror));
  return found == counts.end() ? 0 : found->second;
}
