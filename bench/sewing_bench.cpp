// The sew surface's hot spot: one face more picked to remove on a sew surface that lists 10 and
// 1,000 faces to remove already. The pick reads the list, looks the face up in it, featurizes and
// adds it, journals it, colours the faces to remove again and refreshes the panel's list: adding
// one face should cost the same however many are listed.
#include <benchmark/benchmark.h>

#include <string>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/features/sewing.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/zvnselector.h"
#include "sewing/QARPrtModifySewingCom.h"
#include "sewing/QARPrtSewingPanel.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// Argument: the faces to remove listed before the pick.
void BM_SewingFaceToRemovePicked(benchmark::State& state) {
  const int listed = static_cast<int>(state.range(0));
  QARResetSession();
  {
    QARTestBoxPart box = QARBuildBoxPart();
    QARBody* prism = PrismBody(listed + 2);
    box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(prism));
    QARSpecObject* surface =
        QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    QARFrmEditor::OpenEditor(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    const QARISpecObject_var sewing = QARIPrtFactory_var(box.part)->CreateSewSurface(QARISpecObject_var(surface), 0);
    const QARIPrtSewing_var prt(sewing);
    for (int i = 1; i < listed; ++i) {
      QARCell* side = prism->FindCell(("Side." + std::to_string(i)).c_str());
      prt->AddFaceToRemove(QARIFeaturize_var(QARBRepDecode(box.pad, side, prism).get())->Featurize());
    }
    QARMacroJournal::StartRecording();
    auto* command = dynamic_cast<QARPrtModifySewingCom*>(
        QARCommandSelector::Get().StartCommand(new QARPrtModifySewingCom(QARISewing_var(sewing).get())));
    if (!command || !command->GetPanel() || !command->GetPanel()->GetFacesField()) {
      state.SkipWithError("the sew command did not start with its panel");
      return;
    }
    command->GetPanel()->GetFacesField()->Click();
    for (auto _ : state) {
      // The listed + 1-th face joins, then leaves again outside the measure.
      QARPickInView(box.pad, "Side.0");
      state.PauseTiming();
      if (prt->GetFacesToRemove().Size() != listed) state.SkipWithError("the picked face was not listed");
      QARPickInView(box.pad, "Side.0");
      state.ResumeTiming();
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
  QARResetSession();
}
BENCHMARK(BM_SewingFaceToRemovePicked)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool pickGoal = RatioReporter::AddGoal("BM_SewingFaceToRemovePicked", 1.2);

}  // namespace
