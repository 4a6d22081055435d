// The trim commands' hot spots: a trim of the main body with another body, and a remove lump of
// that body, each created from its command (the pick of the body, OK) on a part of 10 and of
// 10,000 features, whose cost must not depend on the part's size.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

QARCommand* StartByName(const char* name) {
  auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(name, nullptr));
  return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
}

// Argument: the features of the part. Each iteration creates the trim (or remove lump) from its
// command, with OK in its definition panel, and then takes it all back.
void Created(benchmark::State& state, const char* command) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARSpecObject* part = scene.Part();
    QARSpecObject* body = QARAddTestFeature(part, "Body", "Body.T");
    QARSceneBuilder::AddBox("Box.T", body, 10.0, 10.0, 10.0);
    for (auto _ : state) {
      const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
      if (!StartByName(command)) state.SkipWithError("the creation command did not start");
      if (!FeaturePartScene::PickInTree(body)) state.SkipWithError("the body was not taken");
      if (auto* panel = dynamic_cast<QARMMUIPanelStateCmd*>(QARCommandSelector::Get().GetInnermostCommand()))
        panel->PushOKButton();
      if (QARCommandSelector::Get().GetInnermostCommand()) state.SkipWithError("the trim was not made");
      QARUndoLog::Get().RollbackTo(mark);
      QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    }
  }
  QARResetSession();
}

void BM_TrimCreated(benchmark::State& state) { Created(state, "QARPrtCreateTrimCom"); }
BENCHMARK(BM_TrimCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool trimGoal = RatioReporter::AddGoal("BM_TrimCreated", 1.2);

void BM_RemoveLumpCreated(benchmark::State& state) { Created(state, "QARPrtCreateRemLumpCom"); }
BENCHMARK(BM_RemoveLumpCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool removeLumpGoal = RatioReporter::AddGoal("BM_RemoveLumpCreated", 1.2);

}  // namespace
