// Replace faces: their making by the part's factory, the check that fails the update of a replace
// face without its surface or its faces, and the facades their commands and the journal reach
// them through.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "CellIndexedFaces.h"
#include "FactoryInsertion.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/replaceface.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"

// Gives a replace face, whose spec type is Align, its inputs, its build rules and its interfaces.
// QARInsertReplaceFace stores the inputs as attributes, and QARPrtAlignFacade edits them
// afterwards without holding data of its own. The check and the step registered for Align work on
// those same attributes: CheckInputs reports a missing input, and ComputeResult copies the input's
// body into the feature. Faces to remove go through a CellIndexedFaces built anew for each call.
QAR_IMPLEMENT_INTERFACE(QARIPrtAlign, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekReplaceFace, QARBaseUnknown)

namespace {

constexpr const char* kReplacingSurface = "ReplacingSurface";
constexpr const char* kReplacedObject = "ObjectToAlign";
constexpr const char* kResultSource = "_ResultSource";  // the input body the result was made from

// The faces to remove, in order, each beside its first cell.
constexpr const char* kFaces = "FacesToRemove";
// Goes with kFaces wherever a CellIndexedFaces is built; using one key without the other would
// part the faces from their cells.
constexpr const char* kFaceCells = "FacesToRemoveCells";

// Null means that the inputs are complete. The surface is tested first, so a feature that lacks
// both surface and faces reports only the surface.
QARMfErrUpdate* CheckInputs(QARSpecObject& feature) {
  const char* missing = nullptr;
  if (!feature.GetObject(kReplacingSurface))
    missing = "The replace face has no replacing surface.";
  else if (CellIndexedFaces(feature, kFaces, kFaceCells).Count() == 0)
    missing = "The replace face has no face to remove.";
  if (!missing) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic(missing);
  return error;
}

// The result is a body of the replace face's own, made from its input's: faces picked on it are the
// feature's own. It is made again only when the input's body is another, so that what designates
// its cells keeps designating them from one update to the next.
void ComputeResult(QARSpecObject& feature) {
  const QARSpecObject* input = QARSpecObject::From(feature.GetObject("ResultIN"));
  auto* body = input ? dynamic_cast<QARBody*>(input->GetObject("Body")) : nullptr;
  // Once body A is copied, later runs leave the copy alone until the input holds another body B. A
  // source recorded without a result does not count as done and is copied again.
  if (!body || (feature.GetObject(kResultSource) == body && feature.GetObject("Body"))) return;
  feature.SetAttribute(kResultSource, QARBaseUnknown_var(body));
  // The copy comes with a reference of its own, which Adopt takes over.
  feature.SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
  feature.SetUpdateState(true, nullptr);  // the result is what the build computed
}

// Runs during static initialization. The name Align must stay equal to the one
// QARInsertReplaceFace gives the factory, or the check and the step would not apply to its
// features.
const bool alignCheckDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("Align", CheckInputs);
  QARMfDeclareBuildStep("Align", ComputeResult);
  return true;
}();

// The feature that produced the picked face; null without a face on the path.
QARSpecObject* ProducerOf(QARPathElement* path) {
  auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
  const QARIBRepAccess_var brep(access.get());
  if (!brep || !dynamic_cast<QARFace*>(brep->GetCell())) return nullptr;
  return QARSpecObject::From(brep->GetSpecObject().get());
}

}  // namespace

QARISpecObject_var QARInsertReplaceFace(QARSpecObject& part, const QARISpecObject_var& surfaceOrObject, int side,
                                        bool volume) {
  (void)alignCheckDeclared;
  const QARIPrtPart_var prtPart(&part);
  // Taken before the new feature is inserted, so that it is the feature the replace face builds on
  // and not the replace face itself.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, "Align");
  if (!feature) return QARISpecObject_var();
  feature->SetAttribute("ContextType", volume ? 4 : 0);
  if (volume) feature->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  if (input && input->GetObject("Body")) feature->SetAttribute("ResultIN", input);
  // The same argument fills a different key in each case. A volume feature gets its object to
  // align here, so its surface still has to come through SetReplacingSurface before CheckInputs
  // lets it build.
  if (surfaceOrObject)
    feature->SetAttribute(volume ? kReplacedObject : kReplacingSurface, QARBaseUnknown_var(surfaceOrObject->GetImpl()));
  feature->SetAttribute("SplittingSide", side);
  return QARISpecObject_var(feature);
}

namespace qar_facades {

class QARPrtAlignFacade : public QARSpecFacade<QARIPrtAlign> {
  QAR_DECLARE_CLASS(QARPrtAlignFacade)
 public:
  HRESULT GetContext(int& context) override {
    context = Spec().GetInteger("ContextType");
    return S_OK;
  }
  // Accepts a face made by a solid feature other than this one. When an input is recorded the
  // producer must be that input, so a face of an earlier solid feature gives 0.
  int IsPartFaceToRemove(QARPathElement* path) override {
    QARSpecObject* producer = ProducerOf(path);
    if (!producer || producer == &Spec() || producer->GetInteger("Behavior") != QARMfBehaviorSolid) return 0;
    const QARSpecObject* input = QARSpecObject::From(Spec().GetObject("ResultIN"));
    return !input || producer == input ? 1 : 0;
  }
  // Looser than the part test: neither the producer's behavior nor the recorded input matters,
  // only that the face has a producer and that it is not this feature.
  int IsVolumeFaceToRemove(QARPathElement* path) override {
    QARSpecObject* producer = ProducerOf(path);
    return producer && producer != &Spec() ? 1 : 0;
  }
  // Null clears the surface, after which CheckInputs fails the build until another one is set.
  HRESULT SetReplacingSurface(const QARISpecObject_var& surface) override {
    if (surface)
      Spec().SetAttribute(kReplacingSurface, QARBaseUnknown_var(surface->GetImpl()));
    else
      Spec().RemoveAttribute(kReplacingSurface);
    return S_OK;
  }
  QARISpecObject_var GetReplacingSurface() override { return QARISpecObject_var(Spec().GetObject(kReplacingSurface)); }
  HRESULT SetSplittingSide(int side) override {
    Spec().SetAttribute("SplittingSide", side);
    return S_OK;
  }
  int GetSplittingSide() override { return Spec().GetInteger("SplittingSide"); }
  // The null test comes first, so CellIndexedFaces is not handed a null face; a null face and a
  // refused one both give E_FAIL.
  HRESULT AddFaceToRemove(const QARISpecObject_var& face) override {
    return face && CellIndexedFaces(Spec(), kFaces, kFaceCells).Append(face.get()) ? S_OK : E_FAIL;
  }
  HRESULT RemoveFaceToRemove(const QARISpecObject_var& face) override {
    return face && CellIndexedFaces(Spec(), kFaces, kFaceCells).Remove(face.get()) ? S_OK : E_FAIL;
  }
  HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) override {
    faces = QARListValQARISpecObject_var();
    for (const auto& face : CellIndexedFaces(Spec(), kFaces, kFaceCells).Faces())
      faces.Append(QARISpecObject_var(face.get()));
    return S_OK;
  }
  int GetFacesToRemoveCount() override { return CellIndexedFaces(Spec(), kFaces, kFaceCells).Count(); }
  QARISpecObject_var GetFaceToRemove(int position) override {
    return QARISpecObject_var(CellIndexedFaces(Spec(), kFaces, kFaceCells).At(position));
  }
  // Looks up by the cell under the path, not by the picked element. Unlike ProducerOf it does not
  // ask for a face cell, and a path that leads to no cell is looked up with null.
  QARISpecObject_var FindFaceToRemove(QARPathElement* path) override {
    auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
    const QARIBRepAccess_var brep(access.get());
    return QARISpecObject_var(
        CellIndexedFaces(Spec(), kFaces, kFaceCells).FindByCell(brep ? brep->GetCell() : nullptr));
  }
  // Writes the key that the insertion fills for a volume feature. CheckInputs does not look at it,
  // so clearing it with null does not fail the check.
  HRESULT SetObjectToAlign(const QARISpecObject_var& object) override {
    if (object)
      Spec().SetAttribute(kReplacedObject, QARBaseUnknown_var(object->GetImpl()));
    else
      Spec().RemoveAttribute(kReplacedObject);
    return S_OK;
  }
  QARISpecObject_var GetObjectToAlign() override { return QARISpecObject_var(Spec().GetObject(kReplacedObject)); }
};
QAR_IMPLEMENT_CLASS(QARPrtAlignFacade, QARIPrtAlign, TypeOfClass_CodeExtension, "Align", "QARHost")
const QARFacadeRegistration<QARPrtAlignFacade, QARIPrtAlign> alignRegistration;

// Puts a second interface on the Align type, with no method added to the base facade.
class QARAutomationReplaceFace : public QARSpecFacade<OrvekReplaceFace> {
  QAR_DECLARE_CLASS(QARAutomationReplaceFace)
};
QAR_IMPLEMENT_CLASS(QARAutomationReplaceFace, OrvekReplaceFace, TypeOfClass_CodeExtension, "Align", "QARHost")
const QARFacadeRegistration<QARAutomationReplaceFace, OrvekReplaceFace> replaceFaceAutomationRegistration;

}  // namespace qar_facades
