// The edge fillets' hot spots. Picking the edges of a feature to fillet: a shape-context edge fillet made from a
// selection of every vertical edge of a prism of 10, 100 and 1,000 sides, whose cost per picked edge (reading the pick,
// the sharpness test and the featurization) must stay flat; the lists an edge fillet panel refreshes, in either panel,
// the intersected-features list, the intersection edges that replace the edges they lie on, and a limiting point picked
// and taken back again and again.
#include <benchmark/benchmark.h>

#include <string>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/launchers/FilletCreationLauncher.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// The prism of sides lateral faces as the result of a surface in a geometrical set of the box part,
// whose editor is open.
QARSpecObject* PrismSurface(QARTestBoxPart& box, int sides) {
  box = QARBuildBoxPart();
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  QARSpecObject* prism = QARSceneBuilder::AddBox("Surface.1", set, 1, 1, 1);
  prism->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(sides)));
  QARFrmEditor::OpenEditor(box.part);
  return prism;
}

// The shape-context edge fillet command started on the vertical edges of prism preselected.
QARPrtModifyBaseFilletCommand* StartedOnEveryEdge(QARSpecObject* prism, int sides) {
  for (int i = 0; i < sides; ++i) QARPreselectInView(prism, ("Edge." + std::to_string(i)).c_str());
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("SHAPE")));
  auto* launcher = dynamic_cast<FilletCreationLauncher*>(QARCommandSelector::Get().StartCommand(made));
  return launcher ? launcher->GetDefinition() : nullptr;
}

void BM_FilletEdgesPicked(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box;
  QARSpecObject* prism = PrismSurface(box, sides);
  for (auto _ : state) {
    QARPrtModifyBaseFilletCommand* definition = StartedOnEveryEdge(prism, sides);
    state.PauseTiming();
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

// A constant-radius edge fillet of the box part on the vertical edges of a prism of sides faces in
// its main body, the part's editor open.
QARISpecObject_var FilletOnEveryEdgeOfAPrism(const QARTestBoxPart& box, int sides) {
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
  return fillet;
}

// The edge fillet panel's refresh of its lists on a fillet of 10, 100 and 1,000 edges, as the
// commands refresh it after each change: its cost per edge must stay flat.
void BM_EdgeFilletPanelRefresh(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARISpecObject_var fillet = FilletOnEveryEdgeOfAPrism(box, sides);
  auto* panel = new QARPrtCreateVarFilletPanel("BenchFilletPanel", "PART", 0);
  panel->SetFillet(fillet);
  panel->Build();
  for (auto _ : state) panel->UpdatePanel();
  auto* listed = dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("ObjectFrameMulti"));
  if (!listed || listed->GetFeatureCount() != sides) state.SkipWithError("the panel did not list every edge");
  state.SetItemsProcessed(state.iterations() * sides);
  panel->RequestDelayedDestruction();
  fillet = nullptr;
  QARResetSession();
}
BENCHMARK(BM_EdgeFilletPanelRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool refreshGoal = RatioReporter::AddGoal("BM_EdgeFilletPanelRefresh", 1.5, true);

}  // namespace

namespace {

// Intersection edges brought by a vertex take the place of the objects to fillet they continue:
// on an edge fillet of 10, 100 and 1,000 edges, as many intersection edges, one on each edge, each
// withdrawing the edge it lies on. Each object is propagated once for all of them: the cost per
// edge must stay flat.
void BM_IntersectionEdgesReplaceTheirEdges(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box;
  QARSpecObject* prism = PrismSurface(box, sides);
  auto* command = dynamic_cast<QARPrtModifyEdgeFilletCommand*>(StartedOnEveryEdge(prism, sides));
  const QARIEdgeFillet_var fillet(command ? command->GiveMyFeature() : nullptr);
  if (!fillet || fillet->GetEdges().Size() != sides) {
    state.SkipWithError("the fillet did not get every edge");
    return;
  }
  const QARListValQARISpecObject_var edges = fillet->GetEdges();
  QARListValQARISpecObject_var intersections;
  for (int i = 1; i <= sides; ++i) {
    const std::string name = "Intersect:Edge." + std::to_string(i - 1);
    QARSpecObject* intersection = QARAddTestFeature(box.body, "MfIntersectionEdge", name.c_str());
    intersection->SetAttribute("Cells", QARSpecObject::From(edges[i].get())->GetObjectList("Cells"));
    QARIMfIntersectionEdge_var(intersection)->SetIntersectionKind(1);
    intersections.Append(QARISpecObject_var(intersection));
  }
  for (auto _ : state) {
    command->ReplaceInitEdgeWithIntersectionEdge(intersections);
    state.PauseTiming();
    if (fillet->GetEdges().Size() != 0) state.SkipWithError("an edge was not replaced");
    fillet->SetEdges(edges);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * sides);
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARResetSession();
}
BENCHMARK(BM_IntersectionEdgesReplaceTheirEdges)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool replaceGoal = RatioReporter::AddGoal("BM_IntersectionEdgesReplaceTheirEdges", 1.5, true);

class BenchFatherCommand : public QARCommand {
 public:
  BenchFatherCommand() : QARCommand(nullptr, "BenchFatherCommand") {}
};

// The widget edge fillet panel's refresh of its lists on a fillet of 10, 100 and 1,000 edges, as
// the commands refresh it after each change: the objects to fillet, then the features to fillet
// against with the objects again. Its cost per edge must stay flat.
void BM_EdgeFilletWidgetPanelRefresh(benchmark::State& state) {
  const int sides = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARISpecObject_var fillet = FilletOnEveryEdgeOfAPrism(box, sides);
  auto* father = new BenchFatherCommand();
  auto panel = QARHandle<QARPrtEdgeFilletPanelVid>::Adopt(new QARPrtEdgeFilletPanelVid(father, nullptr));
  panel->SetFatherCommand(father);
  panel->SetFeature(fillet);
  panel->InitializeWithOkCancelPreview();
  panel->SetVisibleFlag(1);
  auto* widget = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget());
  if (!widget) {
    state.SkipWithError("the widget panel was not made");
    return;
  }
  for (auto _ : state) {
    widget->SetObjectToFilletMultiSelector();
    unsigned char refreshed = 0;
    widget->UpdateVidPanel(refreshed);
  }
  auto* listed = dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("EdgeFilletSelector"));
  if (!listed || listed->GetObjectList().Size() != sides) state.SkipWithError("the panel did not list every edge");
  state.SetItemsProcessed(state.iterations() * sides);
  panel = nullptr;
  father->Release();
  fillet = nullptr;
  QARResetSession();
}
BENCHMARK(BM_EdgeFilletWidgetPanelRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool widgetRefreshGoal = RatioReporter::AddGoal("BM_EdgeFilletWidgetPanelRefresh", 1.5, true);

}  // namespace
