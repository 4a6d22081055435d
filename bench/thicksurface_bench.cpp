// The thick surface's hot spot: a face of the object picked into the faces with offsets of their
// own, on a skin of 10 and of 1,000 faces. Adding one face reads the pick, finds it among the faces
// with their own offsets, featurizes it on the object, journals it, lists it in the sub-element
// panel and colours the faces: what it costs must not grow with the faces the object has.
#include <benchmark/benchmark.h>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/shape.h"
#include "qar/features/thicksurface.h"
#include "qar/objectmodeler.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtOffsetPanel.h"

namespace {

void BM_ThickSurfaceOwnOffsetFacePicked(benchmark::State& state) {
  const int faces = static_cast<int>(state.range(0));
  QARResetSession();
  {
    QARTestBoxPart box = QARBuildBoxPart();
    QARSpecObject* skin = QARAddTestFeature(box.part, "GSMFeature", "Skin.1");
    skin->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
    skin->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(faces - 2)));
    QARSceneBuilder::SetUpToDate(skin);
    QARFrmEditor::OpenEditor(box.part);
    auto* command = dynamic_cast<QARPrtModifyOffsetCom*>(QARCommandSelector::Get().StartCommand(
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtModifyOffsetCom", nullptr))));
    if (!command || !command->GetPanel()) {
      state.SkipWithError("the command did not start with its classic panel");
      return;
    }
    QARPickInTree(skin);
    auto* open = dynamic_cast<QARDlgPushButton*>(command->GetPanel()->FindDialog("..."));
    if (!open || !open->Push()) {
      state.SkipWithError("the sub-element panel did not open");
      return;
    }
    const QARIPrtOffset_var prt(command->GiveMyFeature());
    QARPickInView(skin, "Side.0");
    if (!prt || prt->GetSubElementCount() != 1) state.SkipWithError("the picked face got no offsets of its own");
    QARPickInView(skin, "Side.0");
    for (auto _ : state) {
      QARPickInView(skin, "Side.0");
      state.PauseTiming();
      QARPickInView(skin, "Side.0");
      state.ResumeTiming();
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_ThickSurfaceOwnOffsetFacePicked)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool ownOffsetGoal = RatioReporter::AddGoal("BM_ThickSurfaceOwnOffsetFacePicked", 1.2);

}  // namespace
