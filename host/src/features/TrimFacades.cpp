// Trims and remove lumps: their making by the part's factory, their face lists with the check that drops the faces
// no longer on an operand, the union preview, the topology their commands ask, and the facades
// their commands and the journal reach them through.
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "FactoryInsertion.h"
#include "SameElement.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"
#include "qar/features/update.h"

QAR_IMPLEMENT_INTERFACE(QARITrim, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTrim, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTrimPreviewManagement, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtTrimFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekTrim, QARBaseUnknown)

namespace {

QARSpecObject* trimSpecOf(QARBaseUnknown* object) { return object ? QARSpecObject::From(object) : nullptr; }

bool isTrimVolume(QARSpecObject* object) {
  return object && object->GetInteger("Behavior") == static_cast<int>(QARMfBehaviorVolume);
}

// The result an operand gives: its own body, or a body's last feature's.
QARBody* resultBodyOf(QARBaseUnknown* operand) {
  QARSpecObject* spec = trimSpecOf(operand);
  if (!spec) return nullptr;
  if (QARBody* body = QARResultBodyOf(spec)) return body;
  if (const QARIMechanicalTool_var tool{spec}) return QARResultBodyOf(trimSpecOf(tool->GetResultFeature().get()));
  return nullptr;
}

// The feature whose result holds an operand's cells, which featurized faces name.
QARSpecObject* resultFeatureOf(QARBaseUnknown* operand) {
  QARSpecObject* spec = trimSpecOf(operand);
  if (const QARIMechanicalTool_var tool{spec})
    if (QARSpecObject* last = trimSpecOf(tool->GetResultFeature().get())) return last;
  return spec;
}

// The cells a face designates: a featurized face's, a face reference's or an access's own.
std::vector<QARCell*> trimCellsOf(QARBaseUnknown* face) {
  if (const QARIBRepAccess_var access{face}; access && access->GetCell())
    if (!QARIMfBRep_var(face)) return {access->GetCell()};
  return CellsOf(QARISpecObject_var(face));
}

QARFace* trimFirstFaceOf(QARBaseUnknown* face) {
  const std::vector<QARCell*> cells = trimCellsOf(face);
  return cells.empty() ? nullptr : dynamic_cast<QARFace*>(cells.front());
}

QARISpecObject_var featurized(QARBaseUnknown* container, QARCell* cell, QARBody* body) {
  const QARIBRepAccess_var access = QARBRepDecode(container, cell, body);
  const QARIFeaturize_var featurize(access.get());
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

bool isPairList(const std::string& list) { return list == PrtRemoveByAdjacentFaces || list == PrtKeepByAdjacentFaces; }

const char* parallelOf(const std::string& list) {
  return list == PrtRemoveByAdjacentFaces ? PrtAdjacentForRemoveFaces : PrtAdjacentForKeepFaces;
}

// One side's lists of a trim: the plain list and the by-adjacency list with its adjacent faces.
class FaceLists {
 public:
  FaceLists(QARSpecObject& trim, bool remove)
      : trim_(trim),
        plain_(remove ? PrtRemoveFaces : PrtKeepFaces),
        pairs_(remove ? PrtRemoveByAdjacentFaces : PrtKeepByAdjacentFaces),
        adjacent_(remove ? PrtAdjacentForRemoveFaces : PrtAdjacentForKeepFaces) {}

  // 1-based position of the entry, 0 when it is not held.
  int Find(QARBaseUnknown* face, QARBaseUnknown* adjacent) const {
    const QARSpecObjectList faces = trim_.GetObjectList(adjacent ? pairs_ : plain_);
    const QARSpecObjectList others = trim_.GetObjectList(adjacent_);
    for (size_t i = 0; i < faces.size(); ++i) {
      if (!SameElement(faces[i].get(), face)) continue;
      if (!adjacent || (i < others.size() && SameElement(others[i].get(), adjacent))) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  HRESULT Add(QARBaseUnknown* face, QARBaseUnknown* adjacent) {
    if (!face || Find(face, adjacent) > 0) return E_FAIL;
    Append(adjacent ? pairs_ : plain_, face);
    if (adjacent) Append(adjacent_, adjacent);
    return S_OK;
  }
  HRESULT Withdraw(QARBaseUnknown* face, QARBaseUnknown* adjacent) {
    const int position = face ? Find(face, adjacent) : 0;
    if (position == 0) return E_FAIL;
    Erase(adjacent ? pairs_ : plain_, position);
    if (adjacent) Erase(adjacent_, position);
    return S_OK;
  }

 private:
  void Append(const char* key, QARBaseUnknown* object) {
    QARSpecObjectList list = trim_.GetObjectList(key);
    list.emplace_back(object);
    trim_.SetAttribute(key, std::move(list));
  }
  void Erase(const char* key, int position) {
    QARSpecObjectList list = trim_.GetObjectList(key);
    if (position >= 1 && position <= static_cast<int>(list.size())) list.erase(list.begin() + (position - 1));
    trim_.SetAttribute(key, std::move(list));
  }

  QARSpecObject& trim_;
  const char* plain_;
  const char* pairs_;
  const char* adjacent_;
};

// The preview bodies of the trims, a display of the session: a preview changes nothing of the
// model.
std::map<const QARSpecObject*, QARBaseUnknown_var>& previews() {
  static std::map<const QARSpecObject*, QARBaseUnknown_var> bodies;
  return bodies;
}

// The trims being defined: their update keeps the faces it cannot place. A mark of the session,
// not of the model: a macro replays a trim without it.
std::set<const QARSpecObject*>& underDefinition() {
  static std::set<const QARSpecObject*> trims;
  return trims;
}

const bool trimControlsResetHooked = (QARAddSessionResetHook([] {
                                        underDefinition().clear();
                                        previews().clear();
                                      }),
                                      true);

// The label of the face a union trim's result has of its own, where its operands meet.
constexpr const char* kSeamLabel = "Seam";
constexpr const char* kCuttingSource = "ResultFromCutting";
constexpr const char* kObjectSource = "ResultFromObject";

// The seam between two bodies: a plane halfway between their centres, across the line joining them.
QARFace* addSeam(QARBody& result, const QARBody& cutting, const QARBody& object) {
  const QARMathPoint a = cutting.GetBoundingBoxCentre();
  const QARMathPoint b = object.GetBoundingBoxCentre();
  const QARMathVector across = b - a;
  const QARMathPoint middle = a + 0.5 * across;
  if (across.SquareNorm() == 0.0) return result.AddFace(new QARPlane(QARMathPlane()), {}, kSeamLabel);
  QARMathVector first = across ^ QARMathVector(0, 0, 1);
  if (first.SquareNorm() == 0.0) first = across ^ QARMathVector(1, 0, 0);
  return result.AddFace(new QARPlane(QARMathPlane(middle, first, across ^ first)), {}, kSeamLabel);
}

// The result of a union trim is a body of its own: copies of its operands' faces (their labels
// tell which operand a face comes from) and the seam where the operands meet. It is made again only
// when an operand's body is another, so that what designates its cells keeps designating them from
// one update to the next. A remove lump's result is its operand's body.
void computeResult(QARSpecObject& trim) {
  QARBody* cutting = resultBodyOf(trim.GetObject("FirstOperand"));
  QARBody* object = resultBodyOf(trim.GetObject("OperatedBody"));
  if (!cutting || !object) {
    if (cutting) trim.SetAttribute("Body", QARBaseUnknown_var(cutting));
    return;
  }
  QARBody* held = dynamic_cast<QARBody*>(trim.GetObject("Body"));
  if (held && held != cutting && trim.GetObject(kCuttingSource) == cutting && trim.GetObject(kObjectSource) == object)
    return;
  auto result = QARBody_var::Adopt(new QARBody);
  result->AddCopyOf(*cutting);
  result->AddCopyOf(*object);
  addSeam(*result, *cutting, *object);
  trim.SetAttribute(kCuttingSource, QARBaseUnknown_var(cutting));
  trim.SetAttribute(kObjectSource, QARBaseUnknown_var(object));
  trim.SetAttribute("Body", QARBaseUnknown_var(result.get()));
  trim.SetUpdateState(true, nullptr);  // the result is what the build computed
}

const bool resultStepDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildStep("UnionTrim", computeResult);
  return true;
}();

bool liesOn(QARBaseUnknown* face, QARBaseUnknown* operand) {
  QARBody* body = resultBodyOf(operand);
  const std::vector<QARCell*> cells = trimCellsOf(face);
  if (!body || cells.empty()) return false;
  for (QARCell* cell : cells)
    if (!body->Contains(cell)) return false;
  return true;
}

}  // namespace

bool QARTrimTopology::LiesOn(QARBaseUnknown* face, const QARISpecObject_var& operand) {
  return liesOn(face, operand.get());
}

void QARTrimTopology::MatchesOn(QARBaseUnknown* face, const QARISpecObject_var& operand,
                                QARListValQARISpecObject_var& found) {
  found.RemoveAll();
  const std::vector<QARCell*> cells = trimCellsOf(face);
  QARBody* body = resultBodyOf(operand.get());
  if (cells.empty() || !body) return;
  for (const auto& candidate : body->GetFaces())
    if (candidate->GetLabel() == cells.front()->GetLabel())
      found.Append(featurized(resultFeatureOf(operand.get()), candidate.get(), body));
}

void QARTrimTopology::FacesOf(QARBaseUnknown* face, QARListPtrQARCell& faces) {
  faces.RemoveAll();
  QARFace* first = trimFirstFaceOf(face);
  QARBody* body = first ? first->GetBody() : nullptr;
  if (!body) return;
  QARListPtrQARFace seeds;
  seeds.Append(first);
  QARListPtrQARFace reached;
  body->GetPropagation(seeds, reached);
  for (int i = 1; i <= reached.Size(); ++i) faces.Append(reached[i]);
}

void QARTrimTopology::NamesakesOf(QARBaseUnknown* face, QARListPtrQARCell& faces) {
  faces.RemoveAll();
  QARFace* first = trimFirstFaceOf(face);
  QARBody* body = first ? first->GetBody() : nullptr;
  if (!body) return;
  for (const auto& candidate : body->GetFaces())
    if (candidate->GetLabel() == first->GetLabel()) faces.Append(candidate.get());
}

QARISpecObject_var QARTrimTopology::NearestFace(const QARListPtrQARCell& faces, const QARISpecObject_var& operand) {
  QARBody* body = resultBodyOf(operand.get());
  if (!body) return QARISpecObject_var();
  QARCell* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const auto& candidate : body->GetFaces())
    for (int i = 1; i <= faces.Size(); ++i) {
      const QARMathPoint a = candidate->GetPoint();
      const QARMathPoint b = faces[i]->GetPoint();
      const double distance = std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
      if (distance < best) {
        best = distance;
        nearest = candidate.get();
      }
    }
  return nearest ? featurized(resultFeatureOf(operand.get()), nearest, body) : QARISpecObject_var();
}

void QARTrimTopology::ResultFaces(const QARISpecObject_var& element, QARListPtrQARCell& faces) {
  faces.RemoveAll();
  if (QARBody* body = resultBodyOf(element.get()))
    for (const auto& face : body->GetFaces()) faces.Append(face.get());
}

int QARTrimTopology::AccessesThrough(const QARCell* face, const QARISpecObject_var& operand) {
  QARBody* body = resultBodyOf(operand.get());
  if (!face || !body) return 0;
  int count = 0;
  for (const auto& candidate : body->GetFaces())
    if (candidate->GetLabel() == face->GetLabel()) ++count;
  return count;
}

namespace qar_trim_facades {

class TrimFactory : public QARSpecFacade<QARIPrtTrimFactory> {
  QAR_DECLARE_CLASS(TrimFactory)
 public:
  QARISpecObject_var CreateTrim(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                const QARListValQARISpecObject_var& removed, const QARListValQARISpecObject_var& kept,
                                int, int, int, int) override {
    (void)trimControlsResetHooked;
    if (qar_prism_facades::refuseThisCreation()) return QARISpecObject_var();
    QARSpecObject* operand = trimSpecOf(first.get());
    QARSpecObject* object = trimSpecOf(second.get());
    if (!operand) return QARISpecObject_var();
    const bool volume = isTrimVolume(operand) && isTrimVolume(object);
    // A volume trim trims the first volume (its trim object) with the second (its cutting volume).
    if (volume) std::swap(operand, object);
    QARSpecObject_var trim = QARNewCountedFeature(Spec(), object ? "UnionTrim" : "RemoveLump");
    const QARIPrtPart_var part(&Spec());
    QARSpecObject* into = nullptr;
    int position = 0;
    if (volume) {
      QARSpecObject* current = part ? trimSpecOf(part->GetCurrentFeature().get()) : nullptr;
      into = current && !QARIBasicTool_var(current) ? current->GetFatherObject() : current;
      position = into && current != into ? into->GetChildPosition(current) + 1 : 0;
    } else if (const QARIMechanicalTool_var tool{operand}) {
      // The trim works on the body's last feature, after which it goes.
      into = operand;
      if (QARSpecObject* last = trimSpecOf(tool->GetResultFeature().get())) operand = last;
    } else {
      into = operand->GetFatherObject();
      position = into ? into->GetChildPosition(operand) + 1 : 0;
    }
    if (!into) return QARISpecObject_var();
    into->InsertChild(trim.get(), position);
    if (volume) {
      trim->SetAttribute("ContextType", 4);
      trim->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    }
    trim->SetAttribute("FirstOperand", QARBaseUnknown_var(operand));
    trim->SetAttribute("ResultIN", QARBaseUnknown_var(operand));
    if (object) trim->SetAttribute("OperatedBody", QARBaseUnknown_var(object));
    (void)resultStepDeclared;
    computeResult(*trim);
    FaceLists removeSide(*trim, true);
    FaceLists keepSide(*trim, false);
    for (int i = 1; i <= removed.Size(); ++i) removeSide.Add(removed[i].get(), nullptr);
    for (int i = 1; i <= kept.Size(); ++i) keepSide.Add(kept[i].get(), nullptr);
    if (part) part->SetCurrentFeature(QARISpecObject_var(trim.get()));
    return QARISpecObject_var(trim.get());
  }
};
QAR_IMPLEMENT_CLASS(TrimFactory, QARIPrtTrimFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<TrimFactory, QARIPrtTrimFactory> trimFactoryRegistration;

class TrimFacade : public QARSpecFacade<QARITrim> {
  QAR_DECLARE_CLASS(TrimFacade)
 public:
  HRESULT AddFaceToRemove(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) override {
    return FaceLists(Spec(), true).Add(face.get(), adjacent.get());
  }
  HRESULT AddFaceToKeep(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) override {
    return FaceLists(Spec(), false).Add(face.get(), adjacent.get());
  }
  HRESULT WithdrawFaceToRemove(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) override {
    return FaceLists(Spec(), true).Withdraw(face.get(), adjacent.get());
  }
  HRESULT WithdrawFaceToKeep(const QARISpecObject_var& face, const QARISpecObject_var& adjacent) override {
    return FaceLists(Spec(), false).Withdraw(face.get(), adjacent.get());
  }
  HRESULT GetFaces(const char* list, QARListValQARISpecObject_var& faces) override {
    faces.RemoveAll();
    const std::string key = list ? list : "";
    if (key != PrtRemoveFaces && key != PrtKeepFaces && !isPairList(key) && key != PrtAdjacentForRemoveFaces &&
        key != PrtAdjacentForKeepFaces)
      return E_INVALIDARG;
    for (const auto& face : Spec().GetObjectList(key)) faces.Append(QARISpecObject_var(face.get()));
    return S_OK;
  }
  HRESULT SetDefinitionDone(int done) override {
    if (done)
      underDefinition().erase(&Spec());
    else
      underDefinition().insert(&Spec());
    return S_OK;
  }
  int GetDefinitionDone() override { return underDefinition().count(&Spec()) == 0 ? 1 : 0; }
  // The lists name their faces by cells, which stand as the operands do: nothing to match again.
  HRESULT Prepare() override { return S_OK; }
};
QAR_IMPLEMENT_CLASS(TrimFacade, QARITrim, TypeOfClass_CodeExtension, "Trim", "QARHost")
const QARFacadeRegistration<TrimFacade, QARITrim> trimRegistration;

class PrtTrimFacade : public QARSpecFacade<QARIPrtTrim> {
  QAR_DECLARE_CLASS(PrtTrimFacade)
 public:
  HRESULT CheckFaceLists(QARListValQARISpecObject_var& removed, QARListValQARISpecObject_var& kept) override {
    removed.RemoveAll();
    kept.RemoveAll();
    QARBaseUnknown* first = Spec().GetObject("FirstOperand");
    QARBaseUnknown* second = Spec().GetObject("OperatedBody");
    for (const char* list : {PrtRemoveFaces, PrtRemoveByAdjacentFaces, PrtKeepFaces, PrtKeepByAdjacentFaces}) {
      const bool remove = list == PrtRemoveFaces || list == PrtRemoveByAdjacentFaces;
      const bool pairs = isPairList(list);
      const QARSpecObjectList faces = Spec().GetObjectList(list);
      const QARSpecObjectList adjacent = pairs ? Spec().GetObjectList(parallelOf(list)) : QARSpecObjectList();
      for (size_t i = faces.size(); i-- > 0;) {
        if (liesOn(faces[i].get(), first) || liesOn(faces[i].get(), second)) continue;
        QARBaseUnknown* pair = pairs && i < adjacent.size() ? adjacent[i].get() : nullptr;
        FaceLists(Spec(), remove).Withdraw(faces[i].get(), pair);
        (remove ? removed : kept).Append(QARISpecObject_var(faces[i].get()));
      }
    }
    return removed.Size() + kept.Size() == 0 ? S_OK : S_FALSE;
  }
};
QAR_IMPLEMENT_CLASS(PrtTrimFacade, QARIPrtTrim, TypeOfClass_CodeExtension, "Trim", "QARHost")
const QARFacadeRegistration<PrtTrimFacade, QARIPrtTrim> prtTrimRegistration;

// The preview is the trim built: a failed build raises its update error, else the result is the
// preview.
class TrimPreviewFacade : public QARSpecFacade<QARIPrtTrimPreviewManagement> {
  QAR_DECLARE_CLASS(TrimPreviewFacade)
 public:
  HRESULT ComputePreview() override {
    Spec().Update();
    previews()[&Spec()] = QARBaseUnknown_var(Spec().GetObject("Body"));
    return S_OK;
  }
  QARBody* GetPreviewBody() override {
    const auto found = previews().find(&Spec());
    return found == previews().end() ? nullptr : dynamic_cast<QARBody*>(found->second.get());
  }
};
QAR_IMPLEMENT_CLASS(TrimPreviewFacade, QARIPrtTrimPreviewManagement, TypeOfClass_CodeExtension, "Trim", "QARHost")
const QARFacadeRegistration<TrimPreviewFacade, QARIPrtTrimPreviewManagement> trimPreviewRegistration;

class AutomationTrim : public QARSpecFacade<OrvekTrim> {
  QAR_DECLARE_CLASS(AutomationTrim)
};
QAR_IMPLEMENT_CLASS(AutomationTrim, OrvekTrim, TypeOfClass_CodeExtension, "Trim", "QARHost")
const QARFacadeRegistration<AutomationTrim, OrvekTrim> trimAutomationRegistration;

}  // namespace qar_trim_facades
