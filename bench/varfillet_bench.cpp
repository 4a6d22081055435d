// The variable fillet command's variation points: on a fillet that holds 10, 100 and 1,000 points
// already, a vertex of its edge picked in the points field makes one more point (the panel's
// points list refreshed), then picked again takes it away. Each pick looks for a point at the
// place among the fillet's points and refills the list, so its cost may grow with the points, at
// most linearly. A limiting point picked on the fillet's edge again and again (the fillet's
// limiting elements emptied between two picks) adds to the model its point and its limiting
// element only: the fillet's object under the edge is found, not made again.
// On the same fillets, the values command copies the current point's value to every
// point, each row of its table rewritten: at most linearly too.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReporter.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/statecommand.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// The variable fillet command started on the box's top front edge with that many points already on
// it, inside the edge away from its ends; null (the benchmark skipped) when it did not start there.
QARIEdgeFillet_var StartWithPoints(benchmark::State& state, int points, QARTestBoxPart& box, QARScriptedUser& user) {
  user.Start("QARPrtCreateVarFilletCommand");
  QARPickInView(box.pad, "Top/Front");
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const QARISpecObject_var fillet = command ? command->GiveMyFeature() : nullptr;
  QARIEdgeFillet_var edge(fillet.get());
  if (!edge || edge->GetEdges().Size() != 1) {
    state.SkipWithError("the variable fillet did not start on its edge");
    return nullptr;
  }
  const QARISpecObject_var support = edge->GetEdges()[1];
  for (int i = 1; i <= points; ++i)
    edge->AddVariationPoint(
        QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, support, 1.0 + 8.0 * i / (points + 1.0)), 2.0);
  return edge;
}

void BM_VariationPointPickedAndTakenBack(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARScriptedUser user(box.part);
  const QARIEdgeFillet_var edge = StartWithPoints(state, points, box, user);
  if (!edge) return;
  user.Click("PointFrame");
  // The edge brought a point at each of its ends beside the ones added.
  const int held = edge->GetVariationPoints().Size();
  for (auto _ : state) {
    user.PickCell("vertex", "Top/Front/Left");
    user.PickCell("vertex", "Top/Front/Left");
  }
  if (edge->GetVariationPoints().Size() != held) state.SkipWithError("a picked point stayed or another left");
  state.SetItemsProcessed(state.iterations() * points);
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARResetSession();
}
BENCHMARK(BM_VariationPointPickedAndTakenBack)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool pointGoal = RatioReporter::AddGoal("BM_VariationPointPickedAndTakenBack", 1.5, true);

void BM_ValuesTableRefreshedByApplyToAll(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARScriptedUser user(box.part);
  const QARIEdgeFillet_var edge = StartWithPoints(state, points, box, user);
  if (!edge) return;
  // Started as the variable fillet command starts it on its fillet.
  auto* values = new QARPrtModifyVarFilletEditValuesCom(1, QARISpecObject_var(edge.get()), nullptr);
  QARCommandSelector::Get().StartCommand(values);
  QARPrtCreateVarFilletEditValuesPanel* panel = values->GetValuesPanel();
  if (!panel || !panel->GetRowList()->SelectLine(0)) {
    state.SkipWithError("the values command shows no table");
    return;
  }
  double value = 2.0;
  for (auto _ : state) {
    value = value == 2.0 ? 3.0 : 2.0;
    edge->GetPointValueParameter(1)->Valuate(value);
    user.Click("SetAllPB");
  }
  if (edge->GetPointValueParameter(points)->GetRealValue() != value) state.SkipWithError("the value was not applied");
  state.SetItemsProcessed(state.iterations() * points);
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARResetSession();
}
BENCHMARK(BM_ValuesTableRefreshedByApplyToAll)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool valuesGoal = RatioReporter::AddGoal("BM_ValuesTableRefreshedByApplyToAll", 1.5, true);

// The objects below object, counted depth first.
long ObjectsBelow(const QARSpecObject* object) {
  long count = 0;
  for (const auto& child : object->GetChildren()) count += 1 + ObjectsBelow(child.get());
  return count;
}

void BM_LimitingPointPickedAgain(benchmark::State& state) {
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARScriptedUser user(box.part);
  // Started in the part context, which offers the limiting elements.
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>("PART")));
  QARCommandSelector::Get().StartCommand(made);
  QARPickInView(box.pad, "Top/Front");
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const QARIEdgeFillet_var edge(command ? command->GiveMyFeature().get() : nullptr);
  if (!edge || edge->GetEdges().Size() != 1) {
    state.SkipWithError("the variable fillet did not start on its edge");
    return;
  }
  user.Click("PartingObjectFrame");
  const QARIFillet_var limited(edge.get());
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top/Front"));
  auto met =
      QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(QARMathPoint(30, 0, 20)));
  path->AddChildElement(met.get());
  long before = ObjectsBelow(box.part);
  long growth = -1;
  bool pointMade = true;
  bool grew = false;
  for (auto _ : state) {
    QARCommandSelector::Get().OfferPick(path.get());
    state.PauseTiming();
    pointMade = pointMade && limited->GetLimitingElements().Size() == 1;
    limited->SetLimitingElements(QARListValQARBaseUnknown_var());
    // Each pick adds its point and its limiting element, and nothing else.
    const long after = ObjectsBelow(box.part);
    grew = grew || (growth >= 0 && after - before != growth) || after - before > 2;
    growth = after - before;
    before = after;
    state.ResumeTiming();
  }
  state.counters["objects a pick adds"] = static_cast<double>(growth);
  if (!pointMade) state.SkipWithError("a pick made no limiting point");
  if (grew) state.SkipWithError("a pick added more than its point and its limiting element");
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARResetSession();
}
BENCHMARK(BM_LimitingPointPickedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
