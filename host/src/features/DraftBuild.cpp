// The draft's step-by-step build: the drafted body, the line of line building and of the
// variable-angle draft, and what the draft keeps of them, outside the model's attributes (not
// recorded, not in the fingerprint).
#include "DraftBuild.h"

#include <map>
#include <string>
#include <utility>

#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/featbuild.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"

QAR_IMPLEMENT_CLASS(QARDraftLineOperator, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

int liveLineOperators = 0;

struct DraftLines {
  QARSpecObject_var draft;
  int lineBuilding = 0;
  QARBody_var stored;
  QARBody_var variableLine;
  QARSpecObject_var variableCurve;
};
void resetLines();
std::map<const QARSpecObject*, DraftLines>& allLines() {
  static std::map<const QARSpecObject*, DraftLines> lines;
  static const bool hooked = (QARAddSessionResetHook(resetLines), true);
  (void)hooked;
  return lines;
}
void resetLines() {
  std::map<const QARSpecObject*, DraftLines> ended;
  std::swap(ended, allLines());
  liveLineOperators = 0;
}
DraftLines& linesOf(const QARSpecObject& draft) {
  DraftLines& lines = allLines()[&draft];
  if (!lines.draft) lines.draft = QARSpecObject_var(const_cast<QARSpecObject*>(&draft));
  return lines;
}

[[noreturn]] void raise(const char* key) { (new QARError(key, "QARHostDraftBuild"))->Throw(__FILE__, __LINE__); }

// The straight edges of the neutral faces of side 1, copied into body as a wire.
bool addNeutralWire(QARSpecObject& draft, QARBody& body) {
  QARIPrtDraft_var sides(&draft);
  const QARListValQARISpecObject_var neutrals = sides ? sides->GetNeutralElements(1) : QARListValQARISpecObject_var();
  std::map<const QARVertex*, QARVertex*> copied;
  auto counterpart = [&](const QARVertex* vertex) {
    QARVertex*& copy = copied[vertex];
    if (!copy) copy = body.AddVertex(vertex->GetPoint(), vertex->GetLabel().c_str());
    return copy;
  };
  bool any = false;
  for (int i = 1; i <= neutrals.Size(); ++i)
    for (QARFace* face : qar_draft_build::FacesOf(neutrals[i].get()))
      for (QAREdge* edge : face->GetEdges()) {
        if (!dynamic_cast<QARLine*>(edge->GetCurve()) || !edge->GetStartVertex() || !edge->GetEndVertex()) continue;
        body.AddLine(counterpart(edge->GetStartVertex()), counterpart(edge->GetEndVertex()),
                     ("Line/" + face->GetLabel() + "/" + edge->GetLabel()).c_str());
        any = true;
      }
  return any;
}

QARGeoFactory_var factoryOf(QARSpecObject& draft) {
  QARIPrtContainer_var container(draft.GetFeatContainer());
  return container ? container->GetGeoFactory() : QARGeoFactory_var();
}

}  // namespace

QARDraftLineOperator::QARDraftLineOperator() { ++liveLineOperators; }
QARDraftLineOperator::~QARDraftLineOperator() { --liveLineOperators; }
int QARDraftLineOperator::GetLiveCount() { return liveLineOperators; }

namespace qar_draft_build {

std::vector<QARFace*> FacesOf(QARBaseUnknown* element) {
  std::vector<QARFace*> faces;
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element})
    brep->GetBRepElements(cells);
  else if (element)
    cells.Append(QARBaseUnknown_var(element));
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIBRepAccess_var access{cells[i].get()})
      if (auto* face = dynamic_cast<QARFace*>(access->GetCell())) faces.push_back(face);
  return faces;
}

QARBody* BodyOf(QARBaseUnknown* element) {
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element}) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i)
    if (QARIBRepAccess_var access{cells[i].get()}) return access->GetBody();
  return nullptr;
}

void Build(QARSpecObject& draft) {
  QARIPrtManageFeatBuild_var build(&draft);
  if (!build || !build->IsBuildOpen()) raise("DraftBuildNotOpen");
  QARGeoFactory_var factory = factoryOf(draft);
  if (!factory) raise("DraftWithoutPart");
  auto result = QARBody_var::Adopt(factory->CreateBody(1, "Unknown", 0, 0));
  auto dropResult = [&result] {
    if (QARILifeCycleObject_var life{result.get()}) life->remove();
  };
  if (linesOf(draft).lineBuilding) {
    if (!addNeutralWire(draft, *result)) {
      dropResult();
      raise("DraftNoLine");
    }
  } else {
    QARIDraft_var definition(&draft);
    const QARListValQARISpecObject_var faces = definition ? definition->GetFaces() : QARListValQARISpecObject_var();
    QARBody* input = faces.Size() > 0 ? BodyOf(faces[1].get()) : nullptr;
    if (!input) {
      dropResult();
      raise("DraftNoFaces");
    }
    for (const auto& domain : input->GetDomains()) factory->AddDomain(result.get(), *input, *domain, 3);
  }
  build->SetCurrentResultBody(result.get());
}

void VariableLine(QARSpecObject& draft, QARBody_var& line, QARISpecObject_var& curve) {
  DraftLines& lines = linesOf(draft);
  if (!lines.variableLine) {
    auto body = QARBody_var::Adopt(new QARBody);
    if (!addNeutralWire(draft, *body)) raise("DraftNoLine");
    lines.variableLine = body;
    lines.variableCurve = QARSpecObject_var::Adopt(QARSpecObject::Create(QARGeometricLineType, "DraftLine"));
    lines.variableCurve->SetAttribute("Body", QARBaseUnknown_var(body.get()));
  }
  line = lines.variableLine;
  curve = QARISpecObject_var(lines.variableCurve.get());
}

int IsLineBuilding(const QARSpecObject& draft) { return linesOf(draft).lineBuilding; }
void SetLineBuilding(QARSpecObject& draft, int on) { linesOf(draft).lineBuilding = on ? 1 : 0; }
QARBody_var StoredLineBody(const QARSpecObject& draft) { return linesOf(draft).stored; }
void StoreLineBody(QARSpecObject& draft, QARBody* body) { linesOf(draft).stored = QARBody_var(body); }

}  // namespace qar_draft_build
