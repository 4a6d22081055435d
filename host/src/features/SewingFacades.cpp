// Sew surfaces: their making by the part's factory, the check that fails the update of a sew
// surface with nothing to sew or a surface away from what it is sewn onto, and the facades their
// command and the journal reach them through.
#include <algorithm>

#include "CellIndexedFaces.h"
#include "FactoryInsertion.h"
#include "qar/brep.h"
#include "qar/faultygeometry.h"
#include "qar/features/algoconfig.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"

// Creates sew surfaces, checks their surface at update and exposes their settings. The feature's
// attributes are the shared state: insertion fills them, and the facades and the check read them
// back. The kind of sewing decides at insertion whether the feature takes the part's current
// feature or a given support as its input. Faces to remove are kept in two lists, the faces and
// their first cells, which are reached through CellIndexedFaces.
QAR_IMPLEMENT_INTERFACE(QARISewing, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSewing, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSewing, QARBaseUnknown)

namespace {

constexpr const char* kSewnSurface = "Surface";
constexpr const char* kSurfaceSupport = "SurfaceSupport";
constexpr const char* kSewnFaces = "FacesToRemove";
constexpr const char* kSewnFaceCells = "FacesToRemoveCells";  // beside them, their first cells
constexpr const char* kDeviation = "Deviation";

// A surface without a face (a wire, say) cannot be sewn: its edges are the faulty geometry.
QARMfErrUpdate* CheckSewing(QARSpecObject& sewing) {
  // Returns null when the check passes, otherwise a new error with its diagnostic. The first test
  // is for a missing surface; the second needs a body that has edges but no face. A surface whose
  // body is not found is not failed here.
  const QARISpecObject_var surface(sewing.GetObject(kSewnSurface));
  const char* diagnostic = nullptr;
  std::vector<const QARBody*> faulty;
  const QARBody_var surfaceBody = QARSurfaceBodyOf(surface);
  if (!surface) {
    diagnostic = "The sew surface has no surface to sew.";
  } else if (surfaceBody && surfaceBody->GetFaces().empty() && !surfaceBody->GetEdges().empty()) {
    diagnostic = "The surface to sew has no face to sew: its edges cannot be sewn.";
    faulty.push_back(surfaceBody.get());
  }
  // Called on success too, then with an empty list; a missing surface also fails without any
  // faulty geometry.
  QARSetErrorGeometry(sewing, faulty);
  if (!diagnostic) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic(diagnostic);
  return error;
}

const bool sewingCheckDeclared = [] {
  // The families come first because the check is declared against SewSurface by name.
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("SewSurface", CheckSewing);
  return true;
}();

// The cell a pick designates and the body it lies in; null without one.
const QARBody* PickedBody(QARPathElement* path) {
  const QARIBRepAccess_var access(path ? path->GetLeafElement() : nullptr);
  return access ? access->GetBody() : nullptr;
}

// Accepts a pick when its leaf is a face, that is a cell of dimension 2, lying in the very body
// the sewing takes as input. Bodies are compared by pointer, so an identical face of another body
// is refused. A null path or a missing input body gives false.
bool IsFaceOfInput(QARSpecObject& sewing, QARPathElement* path) {
  const QARIBRepAccess_var access(path ? path->GetLeafElement() : nullptr);
  if (!access || !access->GetCell() || access->GetCell()->GetDimension() != 2) return false;
  const QARIShapeInOutAccess_var inOut(&sewing);
  const QARBody_var input = inOut ? inOut->GetInputBody() : QARBody_var();
  return input && PickedBody(path) == input.get();
}

}  // namespace

QARISpecObject_var QARInsertSewSurface(QARSpecObject& part, const QARISpecObject_var& surface, int supportKind,
                                       const QARISpecObject_var& support) {
  (void)sewingCheckDeclared;
  const QARIPrtPart_var prtPart(&part);
  // Taken before the insertion, so that it is the feature the new sewing builds on and not the
  // sewing itself.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* sewing = QARInsertFactoryFeature(part, "SewSurface");
  if (!sewing) return QARISpecObject_var();
  // A support kind other than surface or volume falls back to sewing on the body, and the support
  // passed with it is then ignored.
  const int kind =
      supportKind == QARSewingOnSurface || supportKind == QARSewingOnVolume ? supportKind : QARSewingOnBody;
  sewing->SetAttribute("SewingType", kind);
  if (kind == QARSewingOnVolume) {
    sewing->SetAttribute("ContextType", 4);
    sewing->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    // On a volume the support itself becomes the input, in place of the part's current feature.
    // Without a support this function sets no ResultIN.
    if (support) sewing->SetAttribute("ResultIN", QARSpecObject::From(support.get()));
  } else {
    // For the other two kinds the current feature is the input, provided it has a body. A surface
    // support is stored beside it and does not replace it.
    if (input && input->GetObject("Body")) sewing->SetAttribute("ResultIN", input);
    if (kind == QARSewingOnSurface && support)
      sewing->SetAttribute(kSurfaceSupport, QARBaseUnknown_var(support->GetImpl()));
  }
  if (surface) sewing->SetAttribute(kSewnSurface, QARBaseUnknown_var(surface->GetImpl()));
  sewing->SetAttribute("SewingSide", 0);
  sewing->SetAttribute("DeviationMode", static_cast<int>(QARSewingDeviationAuto));
  sewing->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifSewing1), QARModifSewing1CurrentLevel);
  // The maximum deviation starts at a tenth of the part's tolerance, as a macro finds it.
  const QARIPrtContainer_var container(&part);
  const QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  // Without a container or geometry factory the scale counts as 1.0, which gives 0.1; a scale of
  // 0.01 would give 0.001.
  const double deviation = 0.1 * (geometry ? geometry->GetToleranceScale() : 1.0);
  sewing->SetAttribute(kDeviation, QARBaseUnknown_var::Adopt(QARCreateParameter(kDeviation, QARParmLength, deviation)));
  return QARISpecObject_var(sewing);
}

namespace qar_facades {

// Reads and writes the sewing's settings directly in its attributes. Integer settings are left
// alone when the value does not change, while a null surface or support erases its attribute.
class QARSewingFacade : public QARSpecFacade<QARISewing> {
  QAR_DECLARE_CLASS(QARSewingFacade)
 public:
  HRESULT SetSurface(const QARISpecObject_var& surface) override { return SetObject(kSewnSurface, surface); }
  QARISpecObject_var GetSurface() override { return QARISpecObject_var(Spec().GetObject(kSewnSurface)); }
  HRESULT SetSewingSide(int side) override { return SetInteger("SewingSide", side); }
  int GetSewingSide() override { return Spec().GetInteger("SewingSide"); }
  // Any nonzero mode is stored as 1, as SetSimplifyMode also does.
  HRESULT SetIntersectionMode(int mode) override { return SetInteger("IntersectionMode", mode != 0 ? 1 : 0); }
  int GetIntersectionMode() override { return Spec().GetInteger("IntersectionMode"); }
  HRESULT SetSimplifyMode(int mode) override { return SetInteger("SimplifyMode", mode != 0 ? 1 : 0); }
  int GetSimplifyMode() override { return Spec().GetInteger("SimplifyMode"); }
  HRESULT SetSurfaceSupport(const QARISpecObject_var& support) override { return SetObject(kSurfaceSupport, support); }
  QARISpecObject_var GetSurfaceSupport() override { return QARISpecObject_var(Spec().GetObject(kSurfaceSupport)); }
  // Replaces the parameter object itself, not its value; null removes it, after which
  // GetDeviationParm returns a null handle.
  HRESULT SetDeviationParm(const QARIQvoParm_var& parameter) override {
    if (!parameter) {
      Spec().EraseAttribute(kDeviation);
      return S_OK;
    }
    // Setting the parameter already held writes nothing to the feature.
    if (Spec().GetObject(kDeviation) == parameter->GetImpl()) return S_OK;
    Spec().SetAttribute(kDeviation, QARBaseUnknown_var(parameter->GetImpl()));
    return S_OK;
  }
  QARIQvoParm_var GetDeviationParm() override { return QARIQvoParm_var(Spec().GetObject(kDeviation)); }
  HRESULT SetDeviationMode(int& mode) override {
    // Accepts the modes from None to Manual inclusive. The argument is a reference but is not
    // modified, and a refused mode leaves the stored one as it was.
    if (mode < QARSewingDeviationNone || mode > QARSewingDeviationManual) return E_INVALIDARG;
    return SetInteger("DeviationMode", mode);
  }
  HRESULT GetDeviationMode(int& mode) override {
    mode = Spec().GetInteger("DeviationMode", QARSewingDeviationAuto);
    return S_OK;
  }
  // The two tests share one condition but answer differently: AcceptsFace gives 1 or 0,
  // AcceptsFaceInSet gives 0 or -1. A 0 therefore means refused from the first and accepted from
  // the second.
  int AcceptsFace(QARPathElement* path) override { return IsFaceOfInput(Spec(), path) ? 1 : 0; }
  int AcceptsFaceInSet(QARPathElement* path) override { return IsFaceOfInput(Spec(), path) ? 0 : -1; }

 private:
  HRESULT SetInteger(const char* key, int value) {
    // Skips the write when the value is unchanged. The FindAttribute test is needed because an
    // absent attribute can read as the very value being set, and would otherwise never be created.
    if (!Spec().FindAttribute(key) || Spec().GetInteger(key) != value) Spec().SetAttribute(key, value);
    return S_OK;
  }
  HRESULT SetObject(const char* key, const QARISpecObject_var& element) {
    if (element)
      Spec().SetAttribute(key, QARBaseUnknown_var(element->GetImpl()));
    else
      Spec().EraseAttribute(key);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSewingFacade, QARISewing, TypeOfClass_CodeExtension, "SewSurface", "QARHost")
const QARFacadeRegistration<QARSewingFacade, QARISewing> sewingRegistration;

// Manages the faces to remove. The methods build a short-lived CellIndexedFaces over the same two
// attributes, so the lists must be edited through it to keep faces and cells in step.
class QARPrtSewingFacade : public QARSpecFacade<QARIPrtSewing> {
  QAR_DECLARE_CLASS(QARPrtSewingFacade)
 public:
  HRESULT AddFaceToRemove(const QARISpecObject_var& face) override {
    // A null face, or one the list does not take, gives E_FAIL.
    return face && CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).Append(face.get()) ? S_OK : E_FAIL;
  }
  HRESULT RemoveFaceToRemove(const QARISpecObject_var& face) override {
    return face && CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).Remove(face.get()) ? S_OK : E_FAIL;
  }
  HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) override {
    // Starts from a fresh list, so whatever the caller passed in is replaced and not extended.
    faces = QARListValQARISpecObject_var();
    for (const auto& held : CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).Faces())
      faces.Append(QARISpecObject_var(held.get()));
    return S_OK;
  }
  int GetFacesToRemoveCount() override { return CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).Count(); }
  QARISpecObject_var GetFaceToRemove(int position) override {
    return QARISpecObject_var(CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).At(position));
  }
  QARISpecObject_var FindFaceToRemove(QARPathElement* path) override {
    // Searches the path for a cell access instead of taking its leaf as IsFaceOfInput does. Adopt
    // takes over the reference SearchObject returns.
    auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
    const QARIBRepAccess_var brep(access.get());
    // Matches by cell, so a face can be found again from a new pick of the same cell. A path
    // without a cell passes null to the search.
    return QARISpecObject_var(
        CellIndexedFaces(Spec(), kSewnFaces, kSewnFaceCells).FindByCell(brep ? brep->GetCell() : nullptr));
  }
  int GetSewingType() override { return Spec().GetInteger("SewingType"); }
};
QAR_IMPLEMENT_CLASS(QARPrtSewingFacade, QARIPrtSewing, TypeOfClass_CodeExtension, "SewSurface", "QARHost")
const QARFacadeRegistration<QARPrtSewingFacade, QARIPrtSewing> prtSewingRegistration;

// Adds no method of its own: it makes the sewing answer to the OrvekSewing interface.
class QARAutomationSewing : public QARSpecFacade<OrvekSewing> {
  QAR_DECLARE_CLASS(QARAutomationSewing)
};
QAR_IMPLEMENT_CLASS(QARAutomationSewing, OrvekSewing, TypeOfClass_CodeExtension, "SewSurface", "QARHost")
const QARFacadeRegistration<QARAutomationSewing, OrvekSewing> sewingAutomationRegistration;

}  // namespace qar_facades
