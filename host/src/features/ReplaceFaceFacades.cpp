// Replace faces: their making by the part's factory, the check that fails the update of a replace
// face without its surface or its faces, and the facades their commands and the journal reach
// them through.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "FactoryInsertion.h"
#include "SameElement.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/replaceface.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtAlign, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekReplaceFace, QARBaseUnknown)

namespace {

constexpr const char* kSurface = "ReplacingSurface";
constexpr const char* kObject = "ObjectToAlign";

// The faces to remove, in order, kept in chunks of at most kChunk faces ("FacesToRemove.<k>", k
// from 1 to "FacesToRemoveChunks"), each beside the first cell of each of its faces
// ("FacesToRemoveCells.<k>"): a change rewrites one chunk, and a face is looked up by its cell,
// so that neither costs more with the faces listed.
constexpr int kChunk = 128;
constexpr const char* kChunkCount = "FacesToRemoveChunks";

std::string FacesKey(int chunk) { return "FacesToRemove." + std::to_string(chunk); }
std::string CellsKey(int chunk) { return "FacesToRemoveCells." + std::to_string(chunk); }

const QARSpecObjectList& ListOf(const QARSpecObject& feature, const std::string& key) {
  static const QARSpecObjectList none;
  const QARSpecAttrValue* value = feature.FindAttribute(key);
  const auto* list = value ? std::get_if<QARSpecObjectList>(value) : nullptr;
  return list ? *list : none;
}

QARBaseUnknown_var FirstCellOf(QARBaseUnknown* face) {
  const std::vector<QARCell*> cells = CellsOf(QARISpecObject_var(face));
  return cells.empty() ? QARBaseUnknown_var() : QARBaseUnknown_var(cells.front());
}

class FacesToRemove {
 public:
  explicit FacesToRemove(QARSpecObject& feature) : feature_(feature) {}

  int Chunks() const { return feature_.GetInteger(kChunkCount); }
  const QARSpecObjectList& Faces(int chunk) const { return ListOf(feature_, FacesKey(chunk)); }
  const QARSpecObjectList& Cells(int chunk) const { return ListOf(feature_, CellsKey(chunk)); }
  int Count() const {
    int count = 0;
    for (int k = 1; k <= Chunks(); ++k) count += static_cast<int>(Faces(k).size());
    return count;
  }

  // The chunk and the position in it (from 0) of the listed face that is face or designates its
  // cells; false when none does.
  bool Find(QARBaseUnknown* face, QARCell* firstCell, int& chunk, size_t& position) const {
    for (int k = 1; k <= Chunks(); ++k) {
      const QARSpecObjectList& faces = Faces(k);
      const QARSpecObjectList& cells = Cells(k);
      for (size_t i = 0; i < faces.size(); ++i) {
        const bool candidate = faces[i].get() == face || (firstCell && i < cells.size() && cells[i].get() == firstCell);
        if (candidate && (faces[i].get() == face || SameElement(faces[i].get(), face))) {
          chunk = k;
          position = i;
          return true;
        }
      }
    }
    return false;
  }

  void Append(const QARBaseUnknown_var& face, const QARBaseUnknown_var& cell) {
    int last = Chunks();
    if (last == 0 || static_cast<int>(Faces(last).size()) >= kChunk) feature_.SetAttribute(kChunkCount, ++last);
    QARSpecObjectList faces = Faces(last);
    QARSpecObjectList cells = Cells(last);
    faces.push_back(face);
    cells.push_back(cell);
    Write(last, std::move(faces), std::move(cells));
  }

  void Erase(int chunk, size_t position) {
    QARSpecObjectList faces = Faces(chunk);
    QARSpecObjectList cells = Cells(chunk);
    faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(position));
    if (position < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position));
    Write(chunk, std::move(faces), std::move(cells));
    // Empty chunks at the end go.
    int last = Chunks();
    while (last > 0 && Faces(last).empty()) {
      feature_.EraseAttribute(FacesKey(last));
      feature_.EraseAttribute(CellsKey(last));
      --last;
    }
    if (last != Chunks()) {
      if (last == 0)
        feature_.EraseAttribute(kChunkCount);
      else
        feature_.SetAttribute(kChunkCount, last);
    }
  }

 private:
  void Write(int chunk, QARSpecObjectList faces, QARSpecObjectList cells) {
    feature_.SetAttribute(FacesKey(chunk), std::move(faces));
    feature_.SetAttribute(CellsKey(chunk), std::move(cells));
  }

  QARSpecObject& feature_;
};

QARMfErrUpdate* CheckInputs(QARSpecObject& feature) {
  const char* missing = nullptr;
  if (!feature.GetObject(kSurface))
    missing = "The replace face has no replacing surface.";
  else if (FacesToRemove(feature).Count() == 0)
    missing = "The replace face has no face to remove.";
  if (!missing) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic(missing);
  return error;
}

const bool alignCheckDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("Align", CheckInputs);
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
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, "Align");
  if (!feature) return QARISpecObject_var();
  feature->SetAttribute("ContextType", volume ? 4 : 0);
  if (volume) feature->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  if (input && input->GetObject("Body")) feature->SetAttribute("ResultIN", input);
  if (surfaceOrObject)
    feature->SetAttribute(volume ? kObject : kSurface, QARBaseUnknown_var(surfaceOrObject->GetImpl()));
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
  int IsPartFaceToRemove(QARPathElement* path) override {
    QARSpecObject* producer = ProducerOf(path);
    if (!producer || producer == &Spec() || producer->GetInteger("Behavior") != QARMfBehaviorSolid) return 0;
    const QARSpecObject* input = QARSpecObject::From(Spec().GetObject("ResultIN"));
    return !input || producer == input ? 1 : 0;
  }
  int IsVolumeFaceToRemove(QARPathElement* path) override {
    QARSpecObject* producer = ProducerOf(path);
    return producer && producer != &Spec() ? 1 : 0;
  }
  HRESULT SetReplacingSurface(const QARISpecObject_var& surface) override {
    if (surface)
      Spec().SetAttribute(kSurface, QARBaseUnknown_var(surface->GetImpl()));
    else
      Spec().RemoveAttribute(kSurface);
    return S_OK;
  }
  QARISpecObject_var GetReplacingSurface() override { return QARISpecObject_var(Spec().GetObject(kSurface)); }
  HRESULT SetSplittingSide(int side) override {
    Spec().SetAttribute("SplittingSide", side);
    return S_OK;
  }
  int GetSplittingSide() override { return Spec().GetInteger("SplittingSide"); }
  HRESULT AddFaceToRemove(const QARISpecObject_var& face) override {
    if (!face) return E_FAIL;
    const QARBaseUnknown_var cell = FirstCellOf(face.get());
    int chunk = 0;
    size_t position = 0;
    FacesToRemove faces(Spec());
    if (faces.Find(face->GetImpl(), dynamic_cast<QARCell*>(cell.get()), chunk, position)) return E_FAIL;
    faces.Append(QARBaseUnknown_var(face->GetImpl()), cell);
    return S_OK;
  }
  HRESULT RemoveFaceToRemove(const QARISpecObject_var& face) override {
    if (!face) return E_FAIL;
    const QARBaseUnknown_var cell = FirstCellOf(face.get());
    int chunk = 0;
    size_t position = 0;
    FacesToRemove faces(Spec());
    if (!faces.Find(face->GetImpl(), dynamic_cast<QARCell*>(cell.get()), chunk, position)) return E_FAIL;
    faces.Erase(chunk, position);
    return S_OK;
  }
  HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) override {
    faces = QARListValQARISpecObject_var();
    const FacesToRemove held(Spec());
    for (int k = 1; k <= held.Chunks(); ++k)
      for (const auto& face : held.Faces(k)) faces.Append(QARISpecObject_var(face.get()));
    return S_OK;
  }
  int GetFacesToRemoveCount() override { return FacesToRemove(Spec()).Count(); }
  QARISpecObject_var GetFaceToRemove(int position) override {
    const FacesToRemove held(Spec());
    for (int k = 1; k <= held.Chunks() && position >= 1; ++k) {
      const QARSpecObjectList& faces = held.Faces(k);
      if (position <= static_cast<int>(faces.size()))
        return QARISpecObject_var(faces[static_cast<size_t>(position - 1)].get());
      position -= static_cast<int>(faces.size());
    }
    return QARISpecObject_var();
  }
  QARISpecObject_var FindFaceToRemove(QARPathElement* path) override {
    auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
    const QARIBRepAccess_var brep(access.get());
    QARCell* cell = brep ? brep->GetCell() : nullptr;
    if (!cell) return QARISpecObject_var();
    const FacesToRemove held(Spec());
    for (int k = 1; k <= held.Chunks(); ++k) {
      const QARSpecObjectList& faces = held.Faces(k);
      const QARSpecObjectList& cells = held.Cells(k);
      for (size_t i = 0; i < faces.size() && i < cells.size(); ++i) {
        if (cells[i].get() != cell) continue;
        const std::vector<QARCell*> designated = CellsOf(QARISpecObject_var(faces[i].get()));
        if (designated.size() == 1) return QARISpecObject_var(faces[i].get());
      }
    }
    return QARISpecObject_var();
  }
  HRESULT SetObjectToAlign(const QARISpecObject_var& object) override {
    if (object)
      Spec().SetAttribute(kObject, QARBaseUnknown_var(object->GetImpl()));
    else
      Spec().RemoveAttribute(kObject);
    return S_OK;
  }
  QARISpecObject_var GetObjectToAlign() override { return QARISpecObject_var(Spec().GetObject(kObject)); }
};
QAR_IMPLEMENT_CLASS(QARPrtAlignFacade, QARIPrtAlign, TypeOfClass_CodeExtension, "Align", "QARHost")
const QARFacadeRegistration<QARPrtAlignFacade, QARIPrtAlign> alignRegistration;

class QARAutomationReplaceFace : public QARSpecFacade<OrvekReplaceFace> {
  QAR_DECLARE_CLASS(QARAutomationReplaceFace)
};
QAR_IMPLEMENT_CLASS(QARAutomationReplaceFace, OrvekReplaceFace, TypeOfClass_CodeExtension, "Align", "QARHost")
const QARFacadeRegistration<QARAutomationReplaceFace, OrvekReplaceFace> replaceFaceAutomationRegistration;

}  // namespace qar_facades
