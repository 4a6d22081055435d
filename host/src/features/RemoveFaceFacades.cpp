// The remove-face feature as its commands see it: its lists of elements to remove and faces to
// keep, its context and support, the test of a picked face, the cells it takes out, its keep-edges
// flag, the propagations from its elements, and its limited faces, each a child of the feature.
#include <algorithm>
#include <string>
#include <vector>

#include "FactoryInsertion.h"
#include "RemoveFaceInsertion.h"
#include "SameElement.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/removeface.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"

// Keeps the whole state of a remove face as attributes of its spec object; the facades hold no
// data of their own. QARInsertRemoveFace makes the feature and fills its lists, and commands then
// edit them through QARRemoveFaceFacade, with the same helpers and so the same refusals. At build
// time checkRemovableCells compares the cells of the elements to remove with a process-wide list
// filled by QARRemoveFaceUpdateControl, and GetCellsInError makes that comparison again to name
// the cells. Limited faces are spec objects too, each held both as a child of the feature and as a
// row of one of its lists.
QAR_IMPLEMENT_INTERFACE(QARIRemoveFace, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtLimitedFace, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekRemoveFace, QARBaseUnknown)

namespace {

constexpr const char* kToRemove = "FacesToRemove";
constexpr const char* kToKeep = "FacesToKeep";
constexpr const char* kLimited = "LimitedFaces";
constexpr const char* kKeepEdges = "KeepEdges";

// Runs during static initialization. The feature families are ensured before LimitedFace is
// declared, and NewLimitedFace creates its rows under that family name.
const bool limitedFaceDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily("LimitedFace", "SpecObject", "limitedFace");
  return true;
}();

QARListValQARISpecObject_var removedSpecsOf(const QARSpecObjectList& list) {
  QARListValQARISpecObject_var specs;
  for (const auto& object : list) specs.Append(QARISpecObject_var(object.get()));
  return specs;
}

// Works on a copy of the list and stores it back only on success. A null element, or one that
// SameElement matches with an entry already held, gives E_FAIL and leaves the attribute as it was.
HRESULT addFaceTo(QARSpecObject& spec, const char* key, const QARISpecObject_var& element) {
  QARSpecObjectList list = spec.GetObjectList(key);
  if (!element) return E_FAIL;
  for (const auto& held : list)
    if (SameElement(held.get(), element.get())) return E_FAIL;
  list.push_back(QARBaseUnknown_var(element->GetImpl()));
  spec.SetAttribute(key, list);
  return S_OK;
}

// Tells from the size whether anything was erased: a list of 3 that stays at 3 means the element
// was null or not held, which gives E_FAIL without storing the list again.
HRESULT removeFaceFrom(QARSpecObject& spec, const char* key, const QARISpecObject_var& element) {
  QARSpecObjectList list = spec.GetObjectList(key);
  const size_t before = list.size();
  if (element) std::erase_if(list, [&element](const auto& held) { return SameElement(held.get(), element.get()); });
  if (list.size() == before) return E_FAIL;
  spec.SetAttribute(key, list);
  return S_OK;
}

// The body of the support (or of the input, or of the feature itself).
QARBody* removalBodyOf(QARSpecObject& feature) {
  // A holder whose Body is missing or is not a QARBody does not end the search; the next key is
  // tried. The result can still be null, which GetPropagatedFaces turns into E_FAIL.
  for (const char* key : {"Support", "ResultIN"})
    if (QARSpecObject* holder = QARSpecObject::From(feature.GetObject(key)))
      if (auto* body = dynamic_cast<QARBody*>(holder->GetObject("Body"))) return body;
  return dynamic_cast<QARBody*>(feature.GetObject("Body"));
}

// Gathers the cells of one kind in element order, the cast skipping the other kinds. Locate keeps
// out repeats, so two elements that share a face yield it once.
template <class Cell>
QARListPtr<Cell> cellsOf(const QARListValQARISpecObject_var& elements) {
  QARListPtr<Cell> cells;
  for (int i = 1; i <= elements.Size(); ++i)
    for (QARCell* cell : CellsOf(elements[i]))
      if (auto* kind = dynamic_cast<Cell*>(cell); kind && !cells.Locate(kind)) cells.Append(kind);
  return cells;
}

// Positions count from 1: with 3 rows, position 3 reads rows[2], while 0 and 4 give null. The
// range test must come before the conversion to size_t, where a negative index would turn into a
// huge one.
QARSpecObject* limitedAt(const QARSpecObject& feature, int index) {
  const QARSpecObjectList rows = feature.GetObjectList(kLimited);
  if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
  return QARSpecObject::From(rows[static_cast<size_t>(index) - 1].get());
}

// Only -1 means reversed here; 0 or 7 becomes 1.
int orientationOf(int given) { return given == -1 ? -1 : 1; }

// Shared by all remove faces of the process. As a function static the list is made at first use,
// so it does not depend on the order in which files initialize their statics. Its cells stay until
// the session reset hook clears them.
std::vector<QARCell_var>& unremovableCells() {
  static std::vector<QARCell_var> cells;
  return cells;
}
const bool unremovableResetHooked = (QARAddSessionResetHook([] { unremovableCells().clear(); }), true);

// The cells of the feature's elements to remove that cannot be taken out.
QARListPtrQARCell cellsInError(const QARSpecObject& feature) {
  // Cells match by address, so an equal cell in a copied body does not count. A cell marked twice,
  // or reached through two elements, is still listed once.
  QARListPtrQARCell failing;
  for (const auto& held : feature.GetObjectList(kToRemove))
    for (QARCell* cell : CellsOf(QARISpecObject_var(held.get())))
      for (const QARCell_var& unremovable : unremovableCells())
        if (unremovable.get() == cell && !failing.Locate(cell)) failing.Append(cell);
  return failing;
}

// An inactive feature takes nothing out, so it builds.
QARMfErrUpdate* checkRemovableCells(QARSpecObject& feature) {
  // A null return lets the build go on. The error made below does not say which cells failed;
  // GetCellsInError works that out afterwards.
  if (feature.GetInteger("Inactive") != 0 || cellsInError(feature).Size() == 0) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic(QARUnicodeString("Faces cannot be removed"));
  return error;
}

const bool removableCheckDeclared = [] {
  QARMfDeclareBuildCheck("RemoveFace", checkRemovableCells);
  return true;
}();

}  // namespace

QARISpecObject_var QARInsertRemoveFace(QARSpecObject& part, const QARListValQARISpecObject_var& facesToRemove,
                                       const QARListValQARISpecObject_var& facesToKeep,
                                       const QARISpecObject_var& support, int context) {
  const QARIPrtPart_var prtPart(&part);
  // Read before the insertion, because the input has to be the feature that was current ahead of
  // the new one.
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* feature = QARInsertFactoryFeature(part, "RemoveFace");
  if (!feature) return QARISpecObject_var();
  // A context other than 1 or 4 is stored as 0 here, so 3 becomes 0, whereas SetContext refuses 3
  // and keeps the old value.
  feature->SetAttribute("Context", context == 1 || context == 4 ? context : 0);
  if (support) feature->SetAttribute("Support", QARBaseUnknown_var(support->GetImpl()));
  // An input without a body is not recorded; AcceptsFace then has no input to compare a producer
  // with.
  if (input && input->GetObject("Body")) feature->SetAttribute("ResultIN", input);
  // A null or repeated element is refused by addFaceTo and the loop goes on, so the stored list
  // can be shorter than the given one: A, B, A is kept as A, B.
  for (int i = 1; i <= facesToRemove.Size(); ++i) addFaceTo(*feature, kToRemove, facesToRemove[i]);
  for (int i = 1; i <= facesToKeep.Size(); ++i) addFaceTo(*feature, kToKeep, facesToKeep[i]);
  return QARISpecObject_var(feature);
}

namespace qar_facades {

// A view of one row made by AddLimitedFace. The getters for the face and the limiting element
// return S_OK even when nothing is stored, so a caller has to test the handle, not the result.
class QARPrtLimitedFaceFacade : public QARSpecFacade<QARIPrtLimitedFace> {
  QAR_DECLARE_CLASS(QARPrtLimitedFaceFacade)
 public:
  HRESULT GetFace(QARISpecObject_var& face) override {
    face = QARISpecObject_var(Spec().GetObject("Face"));
    return S_OK;
  }
  HRESULT GetLimitingElement(QARISpecObject_var& element) override {
    element = QARISpecObject_var(Spec().GetObject("LimitingElement"));
    return S_OK;
  }
  HRESULT GetOrientation(int& orientation) override {
    // An orientation not yet stored reads as 1, and a stored one is normalized as well, so the
    // caller gets 1 or -1.
    orientation = orientationOf(Spec().GetInteger("Orientation", 1));
    return S_OK;
  }
  HRESULT SetFace(const QARISpecObject_var& face) override { return Set("Face", face); }
  HRESULT SetLimitingElement(const QARISpecObject_var& element) override { return Set("LimitingElement", element); }
  // Stricter than orientationOf: other values are refused and the stored one is kept.
  // AddLimitedFace normalizes first, so it does not meet this refusal.
  HRESULT SetOrientation(int orientation) override {
    if (orientation != 1 && orientation != -1) return E_INVALIDARG;
    Spec().SetAttribute("Orientation", orientation);
    return S_OK;
  }

 private:
  // A null element removes the attribute, so passing null clears a former face or limiting
  // element.
  HRESULT Set(const char* key, const QARISpecObject_var& element) {
    if (element)
      Spec().SetAttribute(key, QARBaseUnknown_var(element->GetImpl()));
    else
      Spec().RemoveAttribute(key);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtLimitedFaceFacade, QARIPrtLimitedFace, TypeOfClass_CodeExtension, "LimitedFace", "QARHost")
const QARFacadeRegistration<QARPrtLimitedFaceFacade, QARIPrtLimitedFace> limitedFaceRegistration;

class QARRemoveFaceFacade : public QARSpecFacade<QARIRemoveFace> {
  QAR_DECLARE_CLASS(QARRemoveFaceFacade)
 public:
  QARISpecObject_var GetReferenceObject() override { return QARISpecObject_var(Spec().GetObject("Reference")); }
  HRESULT SetReferenceObject(const QARISpecObject_var& reference) override {
    Spec().SetAttribute("Reference", QARBaseUnknown_var(reference ? reference->GetImpl() : nullptr));
    return S_OK;
  }
  int GetMode() override { return Spec().GetInteger("Mode"); }
  HRESULT SetMode(int mode) override {
    Spec().SetAttribute("Mode", mode);
    return S_OK;
  }

  HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) override {
    faces = removedSpecsOf(Spec().GetObjectList(kToRemove));
    return S_OK;
  }
  HRESULT GetFacesToKeep(QARListValQARISpecObject_var& faces) override {
    faces = removedSpecsOf(Spec().GetObjectList(kToKeep));
    return S_OK;
  }
  HRESULT AddFaceToRemove(const QARISpecObject_var& element) override { return addFaceTo(Spec(), kToRemove, element); }
  HRESULT RemoveFaceToRemove(const QARISpecObject_var& element) override {
    return removeFaceFrom(Spec(), kToRemove, element);
  }
  HRESULT AddFaceToKeep(const QARISpecObject_var& face) override { return addFaceTo(Spec(), kToKeep, face); }
  HRESULT RemoveFaceToKeep(const QARISpecObject_var& face) override { return removeFaceFrom(Spec(), kToKeep, face); }

  int GetContext() override { return Spec().GetInteger("Context"); }
  HRESULT SetContext(int context) override {
    if (context != 0 && context != 1 && context != 4) return E_INVALIDARG;
    Spec().SetAttribute("Context", context);
    return S_OK;
  }
  QARISpecObject_var GetSupport() override { return QARISpecObject_var(Spec().GetObject("Support")); }
  // A support cleared is none, as a remove face made without one has none.
  HRESULT SetSupport(const QARISpecObject_var& support) override {
    return qar_facade::Spec::Set(Spec(), "Support", QARISpecObject_var(support ? support->GetImpl() : nullptr));
  }
  int AcceptsFace(QARPathElement* path) override {
    // A null path gives a null handle here, which the next test turns into 0. Adopt takes over the
    // reference that the search returns.
    auto access = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIBRepAccess::ClassName()) : nullptr);
    const QARIBRepAccess_var brep(access.get());
    if (!brep || !dynamic_cast<QARFace*>(brep->GetCell())) return 0;
    // In context 1 or 4 a face is enough, whoever produced it; the tests below apply to context 0.
    if (GetContext() != 0) return 1;
    QARSpecObject* producer = QARSpecObject::From(brep->GetSpecObject().get());
    if (!producer || producer == &Spec() || producer->GetInteger("Behavior") != QARMfBehaviorSolid) return 0;
    const QARSpecObject* input = QARSpecObject::From(Spec().GetObject("ResultIN"));
    // With an input recorded, the producer must be that very feature. Without one, another solid
    // feature will do.
    return !input || producer == input ? 1 : 0;
  }

  // Kind 1 gives the faces and kind 2 the edges of the elements to remove. A wrong kind returns
  // before the caller's list is touched; a right one replaces its contents.
  HRESULT GetCells(int kind, QARListPtrQARCell& cells) override {
    if (kind != 1 && kind != 2) return E_INVALIDARG;
    cells = QARListPtrQARCell();
    QARListValQARISpecObject_var elements;
    GetFacesToRemove(elements);
    if (kind == 1) {
      const QARListPtrQARFace faces = cellsOf<QARFace>(elements);
      for (int i = 1; i <= faces.Size(); ++i) cells.Append(faces[i]);
    } else {
      const QARListPtrQAREdge edges = cellsOf<QAREdge>(elements);
      for (int i = 1; i <= edges.Size(); ++i) cells.Append(edges[i]);
    }
    return S_OK;
  }

  HRESULT GetCellsInError(QARListPtrQARCell& cells) override {
    (void)unremovableResetHooked;
    (void)removableCheckDeclared;
    cells = QARListPtrQARCell();
    // Without a failed update the answer is an empty list and S_OK, even when some of the cells
    // are marked as unremovable.
    if (QARIUpdateError_var update{&Spec()}; !update || !update->IsInError()) return S_OK;
    cells = cellsInError(Spec());
    // An update that failed without naming cells leaves every cell to remove in error.
    if (cells.Size() == 0) GetCells(1, cells);
    // Edges are given only when the elements to remove hold no face at all.
    if (cells.Size() == 0) GetCells(2, cells);
    return S_OK;
  }

  // E_FAIL with keep untouched tells a flag that was not set from a stored 0. SetKeepEdges stores
  // 1 for any non-zero value, so 5 reads back as 1.
  HRESULT GetKeepEdges(int& keep) override {
    if (!Spec().HasAttribute(kKeepEdges)) return E_FAIL;
    keep = Spec().GetInteger(kKeepEdges);
    return S_OK;
  }
  HRESULT SetKeepEdges(int keep) override {
    Spec().SetAttribute(kKeepEdges, keep != 0 ? 1 : 0);
    return S_OK;
  }

  HRESULT GetPropagatedFaces(int kind, const QARListValQARISpecObject_var& faces, QARListPtrQARFace& reached) override {
    if (kind != QARRemoveFaceTangency && kind != QARRemoveFaceFillet) return E_INVALIDARG;
    QARBody* body = removalBodyOf(Spec());
    // Tested before reached is emptied, so a call that finds no body leaves the caller's list as
    // it was.
    if (!body) return E_FAIL;
    reached = QARListPtrQARFace();
    body->GetPropagation(cellsOf<QARFace>(faces), reached);
    return S_OK;
  }
  HRESULT GetPropagatedEdges(int kind, const QARListValQARISpecObject_var& edges, QARListPtrQAREdge& reached) override {
    if (kind != QARRemoveFaceTangent && kind != QARRemoveFaceAutomatic) return E_INVALIDARG;
    QARListPtrQARCell continued;
    const QARListPtrQARCell seeds =
        PropagateSpecs(edges, QARPrtEdgePropagationTangency, nullptr, continued, QARISpecObject_var());
    reached = QARListPtrQAREdge();
    // Seeds are walked before continued, which puts their edges first in the result; Locate drops
    // an edge found in both lists.
    for (const QARListPtrQARCell* cells : {&seeds, static_cast<const QARListPtrQARCell*>(&continued)})
      for (int i = 1; i <= cells->Size(); ++i)
        if (auto* edge = dynamic_cast<QAREdge*>((*cells)[i]); edge && !reached.Locate(edge)) reached.Append(edge);
    return S_OK;
  }
  HRESULT GetFacesOfBody(QARBody* body, QARListValQARISpecObject_var& faces) override {
    faces = QARListValQARISpecObject_var();
    if (!body) return E_INVALIDARG;
    for (const auto& held : Spec().GetObjectList(kToRemove)) {
      const QARISpecObject_var element(held.get());
      // One cell on the body is enough. The break keeps an element with several such cells from
      // being listed more than once.
      for (QARCell* cell : CellsOf(element))
        if (body->Contains(cell)) {
          faces.Append(element);
          break;
        }
    }
    return S_OK;
  }

  // Index 0 makes a new row and hands its position back through index; another index rewrites that
  // row, or is refused when out of range. With two rows held, 0 makes a third and comes back as 3.
  // The orientation is handed back normalized, so 0 returns as 1.
  HRESULT AddLimitedFace(int& index, const QARISpecObject_var& face, const QARISpecObject_var& limiting,
                         int& orientation) override {
    (void)limitedFaceDeclared;
    QARSpecObject* row = index == 0 ? NewLimitedFace() : limitedAt(Spec(), index);
    if (!row) return E_INVALIDARG;
    if (index == 0) index = static_cast<int>(Spec().GetObjectList(kLimited).size());
    orientation = orientationOf(orientation);
    const QARIPrtLimitedFace_var limited(row);
    limited->SetFace(face);
    limited->SetLimitingElement(limiting);
    limited->SetOrientation(orientation);
    return S_OK;
  }
  HRESULT RemoveLimitedFace(int index) override {
    QARSpecObject* row = limitedAt(Spec(), index);
    if (!row) return E_INVALIDARG;
    // Keeps the row alive while its list entry and its child link are both taken away, since row
    // is still used after the list has let go of it.
    const QARSpecObject_var kept(row);
    QARSpecObjectList rows = Spec().GetObjectList(kLimited);
    // Later rows move up by one, so positions a caller noted earlier no longer hold: with 2
    // removed out of 3, the old 3 becomes 2.
    std::erase_if(rows, [row](const auto& held) { return held.get() == row; });
    Spec().SetAttribute(kLimited, rows);
    Spec().RemoveChild(row);
    return S_OK;
  }
  HRESULT GetLimitedFaces(QARListValQARIPrtLimitedFace_var& limited) override {
    limited = QARListValQARIPrtLimitedFace_var();
    for (const auto& row : Spec().GetObjectList(kLimited)) limited.Append(QARIPrtLimitedFace_var(row.get()));
    return S_OK;
  }
  HRESULT GetLimitedFaceCount(int& count) override {
    count = static_cast<int>(Spec().GetObjectList(kLimited).size());
    return S_OK;
  }
  HRESULT GetLimitedFaceFaces(QARListValQARISpecObject_var& faces) override { return RowsOf("Face", faces); }
  HRESULT GetLimitingElements(QARListValQARISpecObject_var& elements) override {
    return RowsOf("LimitingElement", elements);
  }

 private:
  // A new limited face at the end, a child of the feature named by its rank of making.
  QARSpecObject* NewLimitedFace() {
    // Counts rows made, not rows held, and a removal does not lower it, so names are not reused.
    // After three are made and one is removed, the next is LimitedFace.4 at position 3.
    const int made = Spec().GetInteger("LimitedFacesMade") + 1;
    Spec().SetAttribute("LimitedFacesMade", made);
    const std::string name = "LimitedFace." + std::to_string(made);
    QARSpecObject_var row = QARSpecObject_var::Adopt(QARSpecObject::Create("LimitedFace", name.c_str()));
    Spec().InsertChild(row.get());
    QARSpecObjectList rows = Spec().GetObjectList(kLimited);
    rows.push_back(QARBaseUnknown_var(row.get()));
    Spec().SetAttribute(kLimited, rows);
    return row.get();
  }
  // Rows whose key is unset are not filtered out, so that the faces and the limiting elements line
  // up by position with the rows.
  HRESULT RowsOf(const char* key, QARListValQARISpecObject_var& elements) {
    elements = QARListValQARISpecObject_var();
    for (const auto& row : Spec().GetObjectList(kLimited))
      elements.Append(QARISpecObject_var(QARSpecObject::From(row.get())->GetObject(key)));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARRemoveFaceFacade, QARIRemoveFace, TypeOfClass_CodeExtension, "RemoveFace", "QARHost")
const QARFacadeRegistration<QARRemoveFaceFacade, QARIRemoveFace> removeFaceRegistration;

// A second interface on the same RemoveFace type; it adds no method of its own to the base facade.
class QARAutomationRemoveFace : public QARSpecFacade<OrvekRemoveFace> {
  QAR_DECLARE_CLASS(QARAutomationRemoveFace)
};
QAR_IMPLEMENT_CLASS(QARAutomationRemoveFace, OrvekRemoveFace, TypeOfClass_CodeExtension, "RemoveFace", "QARHost")
const QARFacadeRegistration<QARAutomationRemoveFace, OrvekRemoveFace> removeFaceAutomationRegistration;

}  // namespace qar_facades

// A null cell is ignored. Marking the same cell twice does no harm, as cellsInError lists it once,
// and there is no call here to unmark a single cell.
void QARRemoveFaceUpdateControl::MakeUnremovable(QARCell* cell) {
  if (cell) unremovableCells().push_back(QARCell_var(cell));
}
