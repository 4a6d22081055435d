// A mirror created on a part of 10 and of 10,000 features: the plane and the pad selected before
// the command starts, the mirror of objects made, its element and object taken from the selection,
// then OK; its cost must not depend on the part's size.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

void Select(QARSpecObject* object) {
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(object));
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
}

// Argument: the features of the part. Each iteration makes the mirror and takes it back.
void BM_MirrorCreated(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARSpecObject* part = scene.Part();
    QARSpecObject* plane = QARSceneBuilder::AddPlane(
        "Plane.Mirror", part, QARMathPlane(QARMathPoint(100, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
    QARSpecObject* pad = part->FindByName("Pad.1");
    for (auto _ : state) {
      const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
      Select(plane);
      Select(pad);
      if (!QARCommandSelector::Get().StartCommand("QARPrtModifyNewMirrorCommand"))
        state.SkipWithError("the mirror command did not start");
      if (auto* panel = dynamic_cast<QARMMUIPanelStateCmd*>(QARCommandSelector::Get().GetInnermostCommand()))
        panel->PushOKButton();
      if (QARCommandSelector::Get().GetInnermostCommand()) state.SkipWithError("the mirror was not made");
      QARUndoLog::Get().RollbackTo(mark);
      QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_MirrorCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool creationGoal = RatioReporter::AddGoal("BM_MirrorCreated", 1.2);

}  // namespace
