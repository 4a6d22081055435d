// The remove face's hot spot: one face picked to remove on a solid of 10 and of 1,000 faces, then
// the tangency propagation from it. The pick reads the lists, featurizes the face, journals it and
// colours the lists; the propagation walks the smooth edges from the faces to remove: what both
// cost grows with the faces propagated (here the picked face alone: every edge is sharp), not with
// the faces the solid has.
#include <benchmark/benchmark.h>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/removeface.h"
#include "qar/objectmodeler.h"
#include "qar/zvnselector.h"
#include "removeface/command/QARPrtModifyRemoveFaceCom.h"
#include "removeface/launchers/QARPrtCreateRemoveFaceCom.h"
#include "removeface/panels/QARPrtCreateRemoveFacePanel.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

int FacesToRemove(const QARISpecObject_var& feature) {
  QARListValQARISpecObject_var faces;
  if (const QARIRemoveFace_var removeFace{feature}) removeFace->GetFacesToRemove(faces);
  return faces.Size();
}

// Argument: the faces of the solid.
void BM_RemoveFacePickedAndPropagated(benchmark::State& state) {
  const int faces = static_cast<int>(state.range(0));
  QARResetSession();
  {
    QARTestBoxPart box = QARBuildBoxPart();
    box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(PrismBody(faces - 2)));
    QARFrmEditor::OpenEditor(box.part);
    auto* creation = dynamic_cast<QARPrtCreateRemoveFaceCom*>(QARCommandSelector::Get().StartCommand(
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtCreateRemoveFaceCom", nullptr))));
    QARPrtModifyRemoveFaceCom* command = creation ? creation->GetDefinitionCommand() : nullptr;
    if (!command || !command->GetPanel()) {
      state.SkipWithError("the remove face did not start with its panel");
      return;
    }
    QARCommand* field = command->GetPanel()->GetRemoveSelector();
    for (auto _ : state) {
      QARPickInView(box.pad, "Side.0");
      QARChooseMenuItem(field, "QARPrtRemoveFaceTanPropCtxMenu");
      state.PauseTiming();
      if (FacesToRemove(command->GiveMyFeature()) != 1) state.SkipWithError("the picked face was not listed");
      QARPickInView(box.pad, "Side.0");
      state.ResumeTiming();
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_RemoveFacePickedAndPropagated)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool pickGoal = RatioReporter::AddGoal("BM_RemoveFacePickedAndPropagated", 1.2);

}  // namespace
