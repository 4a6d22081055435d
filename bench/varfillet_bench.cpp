// The variable fillet command's variation points: on a fillet that holds 10, 100 and 1,000 points
// already, a vertex of its edge picked in the points field makes one more point (the panel's
// points list refreshed), then picked again takes it away. Each pick looks for a point at the
// place among the fillet's points and refills the list, so its cost may grow with the points, at
// most linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReporter.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"
#include "qar/statecommand.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

void BM_VariationPointPickedAndTakenBack(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  QARResetSession();
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARScriptedUser user(box.part);
  user.Start("QARPrtCreateVarFilletCommand");
  QARPickInView(box.pad, "Top/Front");
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  const QARISpecObject_var fillet = command ? command->GiveMyFeature() : nullptr;
  QARIEdgeFillet_var edge(fillet.get());
  if (!edge || edge->GetEdges().Size() != 1) {
    state.SkipWithError("the variable fillet did not start on its edge");
    return;
  }
  // The points already there lie inside the edge, away from its ends.
  const QARISpecObject_var support = edge->GetEdges()[1];
  for (int i = 1; i <= points; ++i)
    edge->AddVariationPoint(
        QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, support, 1.0 + 8.0 * i / (points + 1.0)), 2.0);
  user.Click("PointFrame");
  for (auto _ : state) {
    user.PickCell("vertex", "Top/Front/Left");
    user.PickCell("vertex", "Top/Front/Left");
  }
  if (edge->GetVariationPoints().Size() != points) state.SkipWithError("a picked point stayed or another left");
  state.SetItemsProcessed(state.iterations() * points);
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARResetSession();
}
BENCHMARK(BM_VariationPointPickedAndTakenBack)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool pointGoal = RatioReporter::AddGoal("BM_VariationPointPickedAndTakenBack", 1.5, true);

}  // namespace
