// The analyses over the holes of a part: the hole analysis opened, its first Analyze (the host's
// services, the filters and the list filled) and its end, on a part of 10 and of 10,000 holes,
// whose cost per hole must stay flat.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReporter.h"
#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

void SetAllUpToDate(QARSpecObject* object) {
  for (const QARHandle<QARSpecObject>& child : object->GetChildren()) SetAllUpToDate(child.get());
  QARSceneBuilder::SetUpToDate(object);
}

// The box part with holes of the five types in turn on its top, the whole part up to date.
QARSpecObject* PartWithHoles(int holes) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  const QARISpecObject_var support =
      QARIFeaturize_var(QARBRepDecode(box.pad, box.box->FindCell("Top"), box.box).get())->Featurize();
  const QARIPrtHoleFactory_var factory(box.part);
  for (int i = 0; i < holes; ++i) {
    const QARISpecObject_var hole =
        factory->CreateHole(QARMathPoint(1.0 + (i % 90), 1.0 + (i / 90) % 45, 20), support, QARISpecObject_var(), 1);
    QARSpecObject::From(hole.get())->SetName(("Hole." + std::to_string(i + 1)).c_str());
    QARINewHole_var(hole)->SetType(i % 5);
  }
  SetAllUpToDate(box.part);
  return box.part;
}

// Argument: the holes of the part; the time is per hole.
void BM_HoleAnalysisAnalyzed(benchmark::State& state) {
  QARResetSession();
  {
    PartWithHoles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      auto* launcher = dynamic_cast<QARPrtCreateHoleAnalysisCom*>(
          QARCommandSelector::Get().StartCommand("QARPrtCreateHoleAnalysisCom"));
      QARPrtModifyHoleAnalysisCom* analysis = launcher ? launcher->GetAnalysisCommand() : nullptr;
      if (!analysis || !analysis->GiveMyPanel() || !analysis->GiveMyPanel()->PushPreview()) {
        state.SkipWithError("the hole analysis did not analyze");
        break;
      }
      if (analysis->GetRecordCount() != state.range(0)) state.SkipWithError("a record per hole");
      QARCommandSelector::Get().CancelInnermostCommand();
      QARProcessDelayedDestructions();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_HoleAnalysisAnalyzed)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool holeAnalysisGoal = RatioReporter::AddGoal("BM_HoleAnalysisAnalyzed", 1.2, true);

}  // namespace
