// The instance preview of a pattern: one bag of the item's edges, shared by one placed bag per
// instance, leaving out the instances the site switched off.
#include "pattern/preview/QARPrtPatternPreview.h"

#include <cmath>
#include <memory>

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/brep.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/trace.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternPreview, QARPrtObjectAgent, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kSharpOnlyPast = 20;

QARBody* ItemBody(const QARIPrtPattern_var& pattern) {
  const QARListValQARISpecObject_var items = pattern->GetItems();
  QARSpecObject* spec = items.Size() == 1 ? QARSpecObject::From(items[1].get()) : nullptr;
  if (!spec) spec = QARSpecObject::From(QARSpecObject::From(pattern.get())->GetObject("ResultIN"));
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

}  // namespace

QARPrtPatternPreview::QARPrtPatternPreview()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent") {}

QARPrtPatternPreview::~QARPrtPatternPreview() {
  SetVisibility(0);
  pattern_ = nullptr;
}

QAR3DBagRep* QARPrtPatternPreview::BuildItemRep() {
  QARBody* body = ItemBody(pattern_);
  if (!body) return nullptr;
  std::vector<QAREdge*> edges;
  for (const QARHandle<QAREdge>& edge : body->GetEdges()) edges.push_back(edge.get());
  if (static_cast<int>(edges.size()) > kSharpOnlyPast) {
    std::vector<QAREdge*> sharp;
    for (QAREdge* edge : edges)
      if (QARIsBrepSharp(edge)) sharp.push_back(edge);
    if (!sharp.empty()) edges = sharp;
  }
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  for (QAREdge* edge : edges) {
    QARCurve* curve = edge->GetCurve();
    if (!curve) continue;
    double low = 0.0, high = 0.0;
    curve->GetLimits(low, high);
    auto* rep = new QAR3DLineRep(QARMathPointf(curve->EvalPoint(low)), QARMathPointf(curve->EvalPoint(high)));
    bag->AddChild(rep);
    rep->Release();
  }
  itemEdges_ = static_cast<int>(edges.size());
  return bag;
}

QAR3DRep* QARPrtPatternPreview::BuildSpec3DRep() {
  edition_ = false;
  instances_ = dashed_ = itemEdges_ = 0;
  QAR3DBagRep* result = QAR3DBagRep::CreateRep();
  if (!pattern_) {
    QARSysLogAbend("error in QARPrtPatternPreview::BuildSpec3DRep: !_hPattern");
    return result;
  }
  QARHandle<QAR3DBagRep> item = QARHandle<QAR3DBagRep>::Adopt(BuildItemRep());
  const std::unique_ptr<QARMathGridOfVectors> grid(pattern_->GetGridOfVectors());
  if (!grid) {
    QARSysLogAbend("error in QARPrtPatternPreview::BuildSpec3DRep: !GridOfVectors");
    return result;
  }
  const QARIPrtSite_var site(pattern_->GetSite());
  if (site) {
    site->Open();
    site->OpenAccess();
  }
  constexpr double kTolerance = 0.001;
  for (int j = 0; j < grid->GetSecondSize(); ++j) {
    for (int i = 0; i < grid->GetFirstSize(); ++i) {
      const QARMathVector& v = grid->GetVector(i, j);
      QARMathTransformation own;
      const bool hasOwn = pattern_->GetInstanceTransformation(i, j, own);
      if (std::fabs(v.GetX()) <= kTolerance && std::fabs(v.GetY()) <= kTolerance && std::fabs(v.GetZ()) <= kTolerance &&
          !hasOwn)
        continue;
      int state = site ? site->GetInstanceState(i, j) : 25;
      if (state == 3) state = 1;
      if (mode_ == 0 && state == 1) state = -1;
      if (state == 0 || state == 5) continue;
      QAR3DBagRep* instance = QAR3DBagRep::CreateRep();
      if (item) instance->AddChild(item.get());
      if (state == 1) {
        instance->SetLineType(2);
        ++dashed_;
      }
      instance->SetThickness(1);
      instance->SetInheritanceMode(80);
      instance->SetMatrix(QAR4x4Matrix(QARMathTransformation(v)));
      result->AddChild(instance);
      instance->Release();
      ++instances_;
    }
  }
  if (site) site->Close(1);
  if (mode_ == 0) {
    result->SetThickness(1);
    result->SetInheritanceMode(16);
  }
  return result;
}
