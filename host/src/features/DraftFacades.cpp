// The draft's part-draft view with its two sides, the session's stored defaults of the next draft,
// the pulling direction's placement, the topology services of the draft's highlights and checks,
// and the record services.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "DraftBuild.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"

QAR_IMPLEMENT_INTERFACE(QARIPrtDraft, QARBaseUnknown)
QAR_IMPLEMENT_FACADE(QARIPrtFunctionalDraft, QARIPrtFunctionalDraft_MEMBERS, "FunctionalDraft")

namespace {

struct DraftSession {
  double defaultAngle = 5.0;
  QARISpecObject_var defaultElement;
  int defaultOrientation = 0;
  QARMathVector defaultDirection{0.0, 0.0, 1.0};
  bool recordMode = false;
  std::map<std::string, int> recordLevels;
  std::map<std::string, int> grantedLevels;
};
DraftSession& draftSession() {
  static DraftSession state;
  return state;
}
const bool draftSessionResetHooked = (QARAddSessionResetHook([] { draftSession() = DraftSession(); }), true);

// A draft's update that needs its geometry extracted asks for the user's consent, unless it was
// given. The state is what the build found, not a change of the draft's definition: the draft
// stays up to date.
void askForExtractionWhenNeeded(QARSpecObject& draft) {
  if (!draft.Host().needsExtraction || draft.GetInteger("ExtractState") == 2) return;
  draft.SetAttribute("ExtractState", 1);
  draft.SetUpdateState(true, nullptr);
}
const bool extractionStepDeclared = (QARMfDeclareBuildStep("Draft", askForExtractionWhenNeeded), true);

bool isSide(int side) { return side == 1 || side == 2; }
std::string sideKey(const char* name, int side) { return std::string(name) + std::to_string(side); }

QARListValQARISpecObject_var listOf(const QARSpecObject& spec, const std::string& key) {
  QARListValQARISpecObject_var list;
  for (const auto& object : spec.GetObjectList(key)) list.Append(QARISpecObject_var(object.get()));
  return list;
}

void setList(QARSpecObject& spec, const std::string& key, const QARListValQARISpecObject_var& list) {
  QARSpecObjectList objects;
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i]) objects.push_back(QARBaseUnknown_var(list[i]->GetImpl()));
  spec.SetAttribute(key, objects);
}

bool sameObject(QARBaseUnknown* a, QARBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

QARISpecObject_var featureOf(QARBaseUnknown* element) {
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIBRepAccess_var access{cells[i].get()}) return access->GetSpecObject();
  return QARISpecObject_var();
}

}  // namespace

namespace qar_draft_facades {

class PrtDraftFacade : public QARSpecFacade<QARIPrtDraft> {
  QAR_DECLARE_CLASS(PrtDraftFacade)
 public:
  double GetDefaultAngle() override { return draftSession().defaultAngle; }
  HRESULT SetDefaultAngle(double angle) override {
    draftSession().defaultAngle = angle;
    return S_OK;
  }
  QARISpecObject_var GetDefaultPullDirElement(int& orientation) override {
    orientation = draftSession().defaultOrientation;
    return draftSession().defaultElement;
  }
  HRESULT SetDefaultPullDirElement(const QARISpecObject_var& element, int orientation) override {
    draftSession().defaultElement = element;
    draftSession().defaultOrientation = element ? orientation : 0;
    return S_OK;
  }
  QARMathVector GetDefaultDirection() override { return draftSession().defaultDirection; }
  HRESULT SetDefaultDirection(const QARMathVector& direction) override {
    draftSession().defaultDirection = direction;
    return S_OK;
  }

  int GetMode(int side) override { return isSide(side) ? Spec().GetInteger(sideKey("Mode", side), -1) : -1; }
  HRESULT SetMode(int mode, int side) override {
    return isSide(side) ? qar_facade::Int::Set(Spec(), sideKey("Mode", side).c_str(), mode) : E_INVALIDARG;
  }
  int GetAngleMode() override { return Spec().GetInteger("AngleMode"); }
  HRESULT SetAngleMode(int mode) override { return qar_facade::Int::Set(Spec(), "AngleMode", mode); }
  int GetSelectionByNeutral() override { return Spec().GetInteger("SelectionByNeutral"); }
  HRESULT SetSelectionByNeutral(int on) override { return qar_facade::Int::Set(Spec(), "SelectionByNeutral", on); }
  int GetBothSidesMode() override { return Spec().GetInteger("BothSidesMode"); }
  HRESULT SetBothSidesMode(int mode) override {
    return mode >= 0 && mode <= 3 ? qar_facade::Int::Set(Spec(), "BothSidesMode", mode) : E_INVALIDARG;
  }
  int GetDrivingSide() override { return Spec().GetInteger("DrivingSide", 1); }
  HRESULT SetDrivingSide(int side) override {
    return isSide(side) ? qar_facade::Int::Set(Spec(), "DrivingSide", side) : E_INVALIDARG;
  }
  int GetBothSidesOption() override { return Spec().GetInteger("BothSidesOption"); }
  HRESULT SetBothSidesOption(int option) override {
    return option >= 0 && option <= 2 ? qar_facade::Int::Set(Spec(), "BothSidesOption", option) : E_INVALIDARG;
  }
  int GetPartingOption() override { return Spec().GetInteger("PartingAsNeutral"); }
  HRESULT SetPartingOption(int option) override { return qar_facade::Int::Set(Spec(), "PartingAsNeutral", option); }

  QARListValQARISpecObject_var GetNeutralElements(int side) override {
    if (!isSide(side)) return {};
    QARListValQARISpecObject_var list = listOf(Spec(), sideKey("Neutrals", side));
    // A neutral element set through the draft view alone is side 1's list of one.
    if (side == 1 && list.Size() == 0)
      if (QARBaseUnknown* single = Spec().GetObject("NeutralElement")) list.Append(QARISpecObject_var(single));
    return list;
  }
  HRESULT SetNeutralElement(const QARISpecObject_var& element, int side) override {
    QARListValQARISpecObject_var list;
    if (element) list.Append(element);
    return WriteNeutrals(list, side);
  }
  HRESULT AddNeutralElements(const QARListValQARISpecObject_var& elements, int side) override {
    QARListValQARISpecObject_var list = GetNeutralElements(side);
    for (int i = 1; i <= elements.Size(); ++i) {
      bool held = false;
      for (int j = 1; j <= list.Size(); ++j) held = held || sameObject(list[j].get(), elements[i].get());
      if (!held && elements[i]) list.Append(elements[i]);
    }
    return WriteNeutrals(list, side);
  }
  HRESULT RemoveNeutralElements(const QARListValQARISpecObject_var& elements, int side) override {
    QARListValQARISpecObject_var kept;
    const QARListValQARISpecObject_var list = GetNeutralElements(side);
    for (int j = 1; j <= list.Size(); ++j) {
      bool gone = false;
      for (int i = 1; i <= elements.Size(); ++i) gone = gone || sameObject(list[j].get(), elements[i].get());
      if (!gone) kept.Append(list[j]);
    }
    return WriteNeutrals(kept, side);
  }
  int GetNeutralPropagation(int side) override {
    if (side == 1) return Spec().GetInteger("NeutralPropagation");
    return side == 2 ? Spec().GetInteger("NeutralPropagation2") : 0;
  }
  HRESULT SetNeutralPropagation(int propagation, int side) override {
    if (!isSide(side)) return E_INVALIDARG;
    return qar_facade::Int::Set(Spec(), side == 1 ? "NeutralPropagation" : "NeutralPropagation2", propagation);
  }
  HRESULT GetFacesFromNeutral(QARListValQARISpecObject_var& faces) override {
    faces.RemoveAll();
    const QARListValQARISpecObject_var neutrals = GetNeutralElements(1);
    for (int i = 1; i <= neutrals.Size(); ++i) {
      QARBody* body = qar_draft_build::BodyOf(neutrals[i].get());
      QARISpecObject_var maker = featureOf(neutrals[i].get());
      if (!body) continue;
      QARListPtrQARFace seeds, reached;
      for (QARFace* face : qar_draft_build::FacesOf(neutrals[i].get())) seeds.Append(face);
      QARListPtrQARFace around;
      for (int s = 1; s <= seeds.Size(); ++s)
        for (QARFace* next : seeds[s]->GetAdjacentFaces())
          if (!seeds.Locate(next) && !around.Locate(next)) around.Append(next);
      for (int a = 1; a <= around.Size(); ++a) {
        QARBaseUnknown_var access = QARBaseUnknown_var::Adopt(new QARBRepAccess(around[a], body, maker.get()));
        if (QARIFeaturize_var featurize{access.get()}) faces.Append(featurize->Featurize());
      }
    }
    return S_OK;
  }

  QARISpecObject_var GetPullingDirectionElement(int side) override {
    return isSide(side) ? QARISpecObject_var(Spec().GetObject(PullElementKey(side))) : QARISpecObject_var();
  }
  HRESULT SetPullingDirectionElement(const QARISpecObject_var& element, int side) override {
    if (!isSide(side)) return E_INVALIDARG;
    if (element && !IsValidPullingDirectionElement(element, side)) return E_FAIL;
    qar_facade::Spec::Set(Spec(), PullElementKey(side).c_str(), element);
    QARMathVector direction;
    if (!element || FAILED(QARGetElementDirection(element.get(), direction))) return S_OK;
    return SetPullingDirection(direction, side);
  }
  int IsValidPullingDirectionElement(const QARISpecObject_var& element, int side) override {
    QARMathVector direction;
    return isSide(side) && element && SUCCEEDED(QARGetElementDirection(element.get(), direction)) ? 1 : 0;
  }
  HRESULT GetPullingDirection(int side, QARMathVector& direction) override {
    if (!isSide(side)) return E_INVALIDARG;
    const std::vector<double> values = Spec().GetDoubleList(side == 1 ? "PullingDirection" : "PullingDirection2");
    direction = values.size() == 3 ? QARMathVector(values[0], values[1], values[2]) : QARMathVector(0.0, 0.0, 1.0);
    return S_OK;
  }
  HRESULT SetPullingDirection(const QARMathVector& direction, int side) override {
    if (!isSide(side)) return E_INVALIDARG;
    Spec().SetAttribute(side == 1 ? "PullingDirection" : "PullingDirection2",
                        std::vector<double>{direction.GetX(), direction.GetY(), direction.GetZ()});
    return S_OK;
  }
  // The orientation is how the side's direction stands to its element's: kept in the direction.
  int GetPullingDirectionOrientation(int side) override {
    QARMathVector along, direction;
    const QARISpecObject_var element = GetPullingDirectionElement(side);
    if (!element || FAILED(QARGetElementDirection(element.get(), along))) return 0;
    GetPullingDirection(side, direction);
    return direction * along < 0.0 ? -1 : 1;
  }
  HRESULT SetPullingDirectionOrientation(int orientation, int side) override {
    QARMathVector along;
    const QARISpecObject_var element = GetPullingDirectionElement(side);
    if (!element || FAILED(QARGetElementDirection(element.get(), along))) return E_FAIL;
    return SetPullingDirection(orientation < 0 ? -along : along, side);
  }
  HRESULT ReversePullingDirection(int side) override {
    QARMathVector direction;
    if (FAILED(GetPullingDirection(side, direction))) return E_INVALIDARG;
    return SetPullingDirection(-direction, side);
  }

  HRESULT GetLimitingElements(QARListValQARISpecObject_var& elements, std::vector<int>& orientations) override {
    elements = listOf(Spec(), "LimitingElements");
    orientations.clear();
    const std::vector<double> stored = Spec().GetDoubleList("LimitingOrientations");
    for (int i = 1; i <= elements.Size(); ++i)
      orientations.push_back(i <= static_cast<int>(stored.size()) && stored[i - 1] < 0 ? -1 : 1);
    return S_OK;
  }
  HRESULT AddLimitingElement(const QARISpecObject_var& element, int orientation) override {
    if (!element) return E_INVALIDARG;
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    GetLimitingElements(elements, orientations);
    elements.Append(element);
    orientations.push_back(orientation < 0 ? -1 : 1);
    return WriteLimiting(elements, orientations);
  }
  HRESULT RemoveLimitingElement(int index) override {
    QARListValQARISpecObject_var elements, kept;
    std::vector<int> orientations, keptOrientations;
    GetLimitingElements(elements, orientations);
    if (index < 1 || index > elements.Size()) return E_INVALIDARG;
    for (int i = 1; i <= elements.Size(); ++i)
      if (i != index) kept.Append(elements[i]), keptOrientations.push_back(orientations[i - 1]);
    return WriteLimiting(kept, keptOrientations);
  }
  HRESULT SetLimitingOrientation(int index, int orientation) override {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    GetLimitingElements(elements, orientations);
    if (index < 1 || index > elements.Size()) return E_INVALIDARG;
    orientations[index - 1] = orientation < 0 ? -1 : 1;
    return WriteLimiting(elements, orientations);
  }

  QARIQvoParm_var GetFittedParameter() override { return QARIQvoParm_var(Spec().GetObject("FittedParameter")); }

  QARListValQARISpecObject_var GetVariablePoints() override { return listOf(Spec(), "VariablePoints"); }
  QARIQvoParm_var AddVariablePoint(const QARISpecObject_var& point, double angle) override {
    if (!point) return QARIQvoParm_var();
    if (QARIQvoParm_var held = GetPointAngleParameter(point)) return held;
    QARListValQARISpecObject_var points = GetVariablePoints();
    points.Append(point);
    setList(Spec(), "VariablePoints", points);
    const std::string key = "Angle" + std::to_string(points.Size());
    Spec().SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key.c_str(), QARParmAngle, angle)));
    QARIQvoParm_var parameter(Spec().GetObject(key));
    // A point the draft owns keeps its angle too, also once it is no point of the draft any more.
    if (QARSpecObject* owned = QARSpecObject::From(point.get()); owned && owned->GetFatherObject() == &Spec())
      owned->SetAttribute("Angle", QARBaseUnknown_var(parameter.get()));
    // A point's angle is constrained by a dimension of the draft, made with the point.
    if (QARIDimProvider_var provider = DimProvider()) {
      QARPathElement* dimension = nullptr;
      provider->GetDimension(QARISpecObject_var(&Spec()), parameter, &dimension);
      if (dimension) dimension->Release();
    }
    return parameter;
  }
  QARIQvoParm_var GetPointAngleParameter(const QARISpecObject_var& point) override {
    const QARListValQARISpecObject_var points = GetVariablePoints();
    for (int i = 1; i <= points.Size(); ++i)
      if (sameObject(points[i].get(), point.get()))
        return QARIQvoParm_var(Spec().GetObject("Angle" + std::to_string(i)));
    return QARIQvoParm_var();
  }
  HRESULT RemoveVariablePoints(const QARListValQARISpecObject_var& gone) override {
    const QARListValQARISpecObject_var points = GetVariablePoints();
    QARListValQARISpecObject_var kept;
    std::vector<QARBaseUnknown_var> parameters;
    for (int i = 1; i <= points.Size(); ++i) {
      bool removed = false;
      for (int g = 1; g <= gone.Size(); ++g) removed = removed || sameObject(points[i].get(), gone[g].get());
      if (removed) {
        // The dimension of its angle goes with the point.
        if (QARIDimProvider_var provider = DimProvider())
          provider->RemoveDimension(QARISpecObject_var(&Spec()),
                                    QARIQvoParm_var(Spec().GetObject("Angle" + std::to_string(i))));
        continue;
      }
      kept.Append(points[i]);
      parameters.emplace_back(Spec().GetObject("Angle" + std::to_string(i)));
    }
    for (int i = 1; i <= points.Size(); ++i) Spec().EraseAttribute("Angle" + std::to_string(i));
    for (size_t i = 0; i < parameters.size(); ++i) Spec().SetAttribute("Angle" + std::to_string(i + 1), parameters[i]);
    setList(Spec(), "VariablePoints", kept);
    return S_OK;
  }

  HRESULT GetNeutralCurveEdges(QARListValQARBaseUnknown_var& edges) override {
    edges.RemoveAll();
    std::vector<QARFace*> drafted;
    const QARListValQARISpecObject_var faces = listOf(Spec(), "Faces");
    for (int i = 1; i <= faces.Size(); ++i)
      for (QARFace* face : qar_draft_build::FacesOf(faces[i].get())) drafted.push_back(face);
    std::vector<QAREdge*> found;
    const QARListValQARISpecObject_var neutrals = GetNeutralElements(1);
    for (int i = 1; i <= neutrals.Size(); ++i) {
      QARBody* body = qar_draft_build::BodyOf(neutrals[i].get());
      const QARISpecObject_var maker = featureOf(neutrals[i].get());
      for (QARFace* neutral : qar_draft_build::FacesOf(neutrals[i].get()))
        for (QAREdge* edge : neutral->GetEdges()) {
          const auto& around = edge->GetFaces();
          const bool bounds = std::any_of(around.begin(), around.end(), [&](QARFace* f) {
            return std::find(drafted.begin(), drafted.end(), f) != drafted.end();
          });
          if (!bounds || std::find(found.begin(), found.end(), edge) != found.end()) continue;
          found.push_back(edge);
          edges.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(edge, body, maker.get())));
        }
    }
    return S_OK;
  }

  // The dimension provider of the draft's part.
  QARIDimProvider_var DimProvider() {
    const QARIPrtContainer_var container(Spec().GetFeatContainer());
    return container ? QARIDimProvider_var(container->GetPart()) : QARIDimProvider_var();
  }

  bool GetInputStatus() override {
    QARMathVector pulling;
    GetPullingDirection(1, pulling);
    for (const auto& face : Spec().GetObjectList("Faces"))
      for (QARFace* cell : qar_draft_build::FacesOf(face.get()))
        if (dynamic_cast<QARPlane*>(cell->GetSurface()) && cell->GetNormal(cell->GetPoint()).IsParallel(pulling))
          return false;
    return true;
  }
  int IsLineBuilding() override { return qar_draft_build::IsLineBuilding(Spec()); }
  HRESULT SetLineBuilding(int on) override {
    qar_draft_build::SetLineBuilding(Spec(), on);
    return S_OK;
  }
  QARBody_var GetLineBody() override { return qar_draft_build::StoredLineBody(Spec()); }
  HRESULT SetLineBody(QARBody* body) override {
    qar_draft_build::StoreLineBody(Spec(), body);
    return S_OK;
  }
  int GetExtractState() override { return Spec().GetInteger("ExtractState"); }
  HRESULT SetExtractState(int state) override { return qar_facade::Int::Set(Spec(), "ExtractState", state); }
  QARIQvoParm_var GetToleranceParameter() override { return QARIQvoParm_var(Spec().GetObject("Tolerance")); }
  QARIQvoParm_var GetAdjustmentParameter() override { return QARIQvoParm_var(Spec().GetObject("Adjustment")); }
  HRESULT SetTolerance(double tolerance) override {
    if (QARIQvoParm_var parameter = GetToleranceParameter()) return parameter->Valuate(tolerance);
    Spec().SetAttribute("Tolerance",
                        QARBaseUnknown_var::Adopt(QARCreateParameter("Tolerance", QARParmLength, tolerance)));
    return S_OK;
  }
  int FilterFace(QARPathElement* path) override {
    return path && QARIFeaturize_var(path->FindElement(QARIRSur::ClassId())) ? 1 : 0;
  }

 private:
  static std::string PullElementKey(int side) {
    return side == 1 ? "PullingDirectionElement" : "PullingDirectionElement2";
  }
  HRESULT WriteNeutrals(const QARListValQARISpecObject_var& list, int side) {
    if (!isSide(side)) return E_INVALIDARG;
    setList(Spec(), sideKey("Neutrals", side), list);
    if (side == 1) qar_facade::Spec::Set(Spec(), "NeutralElement", list.Size() ? list[1] : QARISpecObject_var());
    // Without a neutral element of side 1 there is no neutral curve for the points to lie on.
    if (side == 1 && list.Size() == 0) {
      const QARListValQARISpecObject_var points = GetVariablePoints();
      if (points.Size() > 0) return RemoveVariablePoints(points);
    }
    return S_OK;
  }
  HRESULT WriteLimiting(const QARListValQARISpecObject_var& elements, const std::vector<int>& orientations) {
    setList(Spec(), "LimitingElements", elements);
    Spec().SetAttribute("LimitingOrientations", std::vector<double>(orientations.begin(), orientations.end()));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(PrtDraftFacade, QARIPrtDraft, TypeOfClass_CodeExtension, "Draft", "QARHost")
const QARFacadeRegistration<PrtDraftFacade, QARIPrtDraft> prtDraftRegistration;

// A draft that a functional draft holds is shown in the functional body by that functional draft.
class DraftFunctionalShape : public QARSpecFacade<QARIPrtFunctionalShape> {
  QAR_DECLARE_CLASS(DraftFunctionalShape)
 public:
  static bool Accepts(QARBaseUnknown* extended) { return HolderOf(extended) != nullptr; }
  QARISpecObject_var GetShapeFeature() override { return QARISpecObject_var(HolderOf(GetImpl())); }

 private:
  static QARSpecObject* HolderOf(QARBaseUnknown* draft) {
    QARSpecObject* spec = QARSpecObject::From(draft);
    QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
    return father && father->IsSubTypeOf("FunctionalDraft") ? father : nullptr;
  }
};
QAR_IMPLEMENT_CLASS(DraftFunctionalShape, QARIPrtFunctionalShape, TypeOfClass_CodeExtension, "Draft", "QARHost")
const QARFacadeRegistration<DraftFunctionalShape, QARIPrtFunctionalShape> draftFunctionalShapeRegistration;

}  // namespace qar_draft_facades

int QARPrtDraftPullDirServices::GetPullDirPosition(QARBaseUnknown* draft, QARMathPoint& point, int side, int) {
  QARIPrtDraft_var sides(draft);
  QARSpecObject* spec = QARSpecObject::From(draft);
  if (!sides || !spec || (side != 1 && side != 2)) return -1;
  QARListValQARISpecObject_var candidates = sides->GetNeutralElements(side);
  for (const auto& face : spec->GetObjectList("Faces")) candidates.Append(QARISpecObject_var(face.get()));
  for (int i = 1; i <= candidates.Size(); ++i)
    for (QARFace* face : qar_draft_build::FacesOf(candidates[i].get())) {
      point = face->GetPoint();
      return 0;
    }
  return -1;
}

HRESULT QARPrtHybridTopoServices::GetCenterMfSur(QARBaseUnknown*, QARBaseUnknown* surface, QARMathPoint& centre, int) {
  if (QARHandle<QARPlane> plane{surface}) {
    centre = plane->GetMathPlane().GetOrigin();
    return S_OK;
  }
  for (QARFace* face : qar_draft_build::FacesOf(surface)) {
    centre = face->GetPoint();
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QARPrtHybridTopoServices::GetGenericOrigin(QARBaseUnknown* container, QARBaseUnknown* element,
                                                   QARMathPoint& origin) {
  if (QARHandle<QARLine> line{element}) {
    origin = line->GetMathLine().GetOrigin();
    return S_OK;
  }
  return GetCenterMfSur(container, element, origin, 1);
}

HRESULT QARPrtHybridTopoServices::GetDraftPropagation(QARBaseUnknown*, const QARListValQARBaseUnknown_var& accesses,
                                                      int propagation, QARBody* body,
                                                      QARListValQARBaseUnknown_var& cells) {
  cells.RemoveAll();
  QARListPtrQARFace seeds, reached;
  QARISpecObject_var maker;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}) {
      if (!body) body = access->GetBody();
      if (!maker) maker = access->GetSpecObject();
      if (auto* face = dynamic_cast<QARFace*>(access->GetCell())) seeds.Append(face);
    }
  if (!body) return E_FAIL;
  if (propagation == 1)
    body->GetPropagation(seeds, reached);
  else
    reached = seeds;
  for (int i = 1; i <= reached.Size(); ++i)
    cells.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(reached[i], body, maker.get())));
  return S_OK;
}

HRESULT GetOnlyPropagation(QARBaseUnknown* container, const QARListValQARBaseUnknown_var& accesses, int propagation,
                           QARBody* body, QARListValQARBaseUnknown_var& cells) {
  QARListValQARBaseUnknown_var reached;
  const HRESULT rc = QARPrtHybridTopoServices::GetDraftPropagation(container, accesses, propagation, body, reached);
  cells.RemoveAll();
  if (FAILED(rc)) return rc;
  std::set<const QARCell*> given;
  for (int i = 1; i <= accesses.Size(); ++i)
    if (QARIBRepAccess_var access{accesses[i].get()}) given.insert(access->GetCell());
  for (int i = 1; i <= reached.Size(); ++i)
    if (QARIBRepAccess_var access{reached[i].get()}; access && !given.contains(access->GetCell()))
      cells.Append(reached[i]);
  return S_OK;
}

HRESULT QARPrtHybridTopoServices::GetRSurNeighbours(QARBaseUnknown*, const QARListValQARBaseUnknown_var& faces,
                                                    QARBaseUnknown* referenceFeature,
                                                    QARListValQARBaseUnknown_var& neighbours) {
  neighbours.RemoveAll();
  QARListPtrQARFace given, around;
  QARBody* body = nullptr;
  for (int i = 1; i <= faces.Size(); ++i)
    for (QARFace* face : qar_draft_build::FacesOf(faces[i].get())) {
      given.Append(face);
      if (!body) body = face->GetBody();
    }
  for (int i = 1; i <= given.Size(); ++i)
    for (QARFace* next : given[i]->GetAdjacentFaces())
      if (!given.Locate(next) && !around.Locate(next)) around.Append(next);
  QARISpecObject_var maker(referenceFeature);
  for (int i = 1; i <= around.Size(); ++i)
    neighbours.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(around[i], body, maker.get())));
  return S_OK;
}

HRESULT QARPrtHybridTopoServices::GetEdgesLimits(const QARListPtrQARCell& edges, int, int,
                                                 std::vector<QARMathPoint>& limits) {
  QARListPtrQARCell limitEdges;
  return GetEdgesLimits(edges, 1, nullptr, 0, 0, limits, limitEdges);
}

HRESULT QARPrtHybridTopoServices::GetEdgesLimits(const QARListPtrQARCell& edges, int, QARBaseUnknown*, int, int,
                                                 std::vector<QARMathPoint>& limits, QARListPtrQARCell& limitEdges) {
  limits.clear();
  limitEdges.RemoveAll();
  // Each vertex with the edges of the chain that use it, in the order of the chain's edges.
  std::vector<std::pair<QARVertex*, std::vector<QAREdge*>>> uses;
  for (int i = 1; i <= edges.Size(); ++i)
    if (auto* edge = dynamic_cast<QAREdge*>(edges[i]))
      for (QARVertex* vertex : {edge->GetStartVertex(), edge->GetEndVertex()}) {
        if (!vertex) continue;
        auto use = std::find_if(uses.begin(), uses.end(), [vertex](const auto& u) { return u.first == vertex; });
        if (use == uses.end()) use = uses.insert(uses.end(), {vertex, {}});
        use->second.push_back(edge);
      }
  for (const auto& [vertex, users] : uses)
    if (users.size() == 1) {
      limits.push_back(vertex->GetPoint());
      limitEdges.Append(users.front());
    }
  return S_OK;
}

void QARPrtDraftUpdateControl::NeedExtraction(QARBaseUnknown* draft, bool needed) {
  (void)extractionStepDeclared;
  if (QARSpecObject* spec = QARSpecObject::From(draft); spec && spec->IsSubTypeOf("Draft"))
    spec->Host().needsExtraction = needed;
}

bool QARPrtRecordServices::IsInRecordMode() { return draftSession().recordMode; }
void QARPrtRecordServices::SetRecordLevel(const char* name, int level) { draftSession().recordLevels[name] = level; }
int QARPrtRecordServices::GetRecordLevel(const char* name) {
  auto found = draftSession().recordLevels.find(name);
  return found == draftSession().recordLevels.end() ? 0 : found->second;
}
bool QARPrtRecordServices::IsLevelGranted(const char* name, int level) {
  if (!draftSession().recordMode) return true;
  auto found = draftSession().grantedLevels.find(name);
  return found != draftSession().grantedLevels.end() && found->second >= level;
}
void QARPrtRecordServices::SetRecordMode(bool on) { draftSession().recordMode = on; }
void QARPrtRecordServices::GrantLevel(const char* name, int level) { draftSession().grantedLevels[name] = level; }
