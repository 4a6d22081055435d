// The edge fillets' hot spots. Picking the edges of a feature to fillet: a shape-context edge fillet made from a
// selection of every vertical edge of a prism of 10, 100 and 1,000 sides, whose cost per picked edge (reading the pick,
// the sharpness test and the featurization) must stay flat; the lists an edge fillet panel refreshes, and the
// intersected-features list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "RatioReporter.h"
#include "fillet/FilletCreationLauncher.h"
#include "framework/fillet/QARPrtCreateVarFilletPanel.h"
#include "framework/fillet/QARPrtIntersectPanel.h"
#include "framework/fillet/QARPrtModifyBaseFilletCommand.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// A prism of sides lateral faces: its vertical edges "Edge.<i>" are sharp.
QARBody* PrismBody(int sides) {
  auto* body = new QARBody;
  std::vector<QARVertex*> bottom, top;
  for (int i = 0; i < sides; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / sides;
    const QARMathPoint at(100.0 * std::cos(angle), 100.0 * std::sin(angle), 0.0);
    bottom.push_back(body->AddVertex(at, ("Bottom." + std::to_string(i)).c_str()));
    top.push_back(body->AddVertex(at + QARMathVector(0, 0, 10.0), ("Top." + std::to_string(i)).c_str()));
  }
  std::vector<QAREdge*> vertical, low, high;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    vertical.push_back(body->AddLine(bottom[i], top[i], ("Edge." + std::to_string(i)).c_str()));
    low.push_back(body->AddLine(bottom[i], bottom[next], ("Low." + std::to_string(i)).c_str()));
    high.push_back(body->AddLine(top[i], top[next], ("High." + std::to_string(i)).c_str()));
  }
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    const QARMathVector along = bottom[next]->GetPoint() - bottom[i]->GetPoint();
    body->AddFace(new QARPlane(QARMathPlane(bottom[i]->GetPoint(), along, QARMathVector(0, 0, 1))),
                  {vertical[i], vertical[next], low[i], high[i]}, ("Side." + std::to_string(i)).c_str());
  }
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 10.0), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))),
                high, "Top");
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), QARMathVector(1, 0, 0))), low,
                "Bottom");
  return body;
}

void BM_FilletEdgesPicked(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* prism = QARSceneBuilder::AddBox("Surface.1", set, 1, 1, 1);
  prism->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(sides)));
  QARFrmEditor::OpenEditor(box.part);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < sides; ++i) QARPreselectInView(prism, ("Edge." + std::to_string(i)).c_str());
    state.ResumeTiming();
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("SHAPE")));
    QARCommand* started = QARCommandSelector::Get().StartCommand(made);
    state.PauseTiming();
    auto* launcher = dynamic_cast<FilletCreationLauncher*>(started);
    QARPrtModifyBaseFilletCommand* definition = launcher ? launcher->GetDefinition() : nullptr;
    const QARIEdgeFillet_var fillet(definition ? definition->GiveMyFeature() : nullptr);
    if (!fillet || fillet->GetEdges().Size() != sides) state.SkipWithError("the fillet did not get every edge");
    QARCommandSelector::Get().CancelInnermostCommand();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * sides);
  QARResetSession();
}
BENCHMARK(BM_FilletEdgesPicked)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool pickGoal = RatioReporter::AddGoal("BM_FilletEdgesPicked", 1.5, true);

// The intersected-features list of the edge fillets: features listed once each, then all of them
// selected again, as the commands refill and select it after each pick; its cost per feature must
// stay flat.
void BM_FilletIntersectedFeaturesListed(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARListValQARISpecObject_var features;
  for (int i = 0; i < count; ++i)
    features.Append(QARISpecObject_var(QARAddTestFeature(box.body, "Pad", ("Pad." + std::to_string(i + 2)).c_str())));
  auto* panel = new QARPrtIntersectPanel("IntersectPanel");
  for (auto _ : state) {
    panel->ClearFeatures();
    for (int i = 1; i <= features.Size(); ++i) panel->AddFeature(features[i], "", "");
    panel->AddFeature(features[1], "", "");  // listed already
    panel->SetFeatures(&features);
  }
  if (panel->GetFeatureList()->GetElementCount() != count) state.SkipWithError("a feature was not listed once");
  state.SetItemsProcessed(state.iterations() * count);
  panel->RequestDelayedDestruction();
  features.RemoveAll();
  QARResetSession();
}
BENCHMARK(BM_FilletIntersectedFeaturesListed)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool listGoal = RatioReporter::AddGoal("BM_FilletIntersectedFeaturesListed", 1.5, true);

// The edge fillet panel's refresh of its lists on a fillet of 10, 100 and 1,000 edges, as the
// commands refresh it after each change: its cost per edge must stay flat.
void BM_EdgeFilletPanelRefresh(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* prism = QARSceneBuilder::AddBox("Prism.1", box.body, 1, 1, 1);
  prism->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(sides)));
  QARFrmEditor::OpenEditor(box.part);
  QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  QARListValQARISpecObject_var edges;
  for (int i = 0; i < sides; ++i) {
    QARPathElement* cell = QARPickPathOfCell(prism, ("Edge." + std::to_string(i)).c_str());
    edges.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
    cell->Release();
  }
  QARIEdgeFillet_var(fillet)->SetEdges(edges);
  auto* panel = new QARPrtCreateVarFilletPanel("BenchFilletPanel", "PART", 0);
  panel->SetFillet(fillet);
  panel->Build();
  for (auto _ : state) panel->UpdatePanel();
  auto* listed = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("ObjectFrameMulti"));
  if (!listed || listed->GetFeatureCount() != sides) state.SkipWithError("the panel did not list every edge");
  state.SetItemsProcessed(state.iterations() * sides);
  panel->RequestDelayedDestruction();
  edges.RemoveAll();
  fillet = nullptr;
  QARResetSession();
}
BENCHMARK(BM_EdgeFilletPanelRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool refreshGoal = RatioReporter::AddGoal("BM_EdgeFilletPanelRefresh", 1.5, true);

}  // namespace
