// The analyses over what a part holds: the hole analysis opened, its first Analyze (the host's
// services, the filters and the list filled) and its end, on a part of 10 and of 10,000 holes; the
// thread analysis opened, applied and ended on a part of 10 and of 10,000 threaded holes; the
// pattern analysis the same on a pattern of 10 and of 10,000 instances. The cost per hole and per
// instance must stay flat.
#include <benchmark/benchmark.h>

#include <string>

#include "RatioReporter.h"
#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"
#include "patternanalysis/QARPrtCreatePatternAnalysisCom.h"
#include "patternanalysis/QARPrtModifyPatternAnalysisCom.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"
#include "threadanalysis/QARPrtCreateThreadAnalysisCom.h"
#include "threadanalysis/QARPrtModifyThreadAnalysisCom.h"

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

// The box part with threaded holes (taps) on its top, every other one of thread diameter 8, the
// whole part up to date.
QARSpecObject* PartWithThreadedHoles(int holes) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  const QARISpecObject_var support =
      QARIFeaturize_var(QARBRepDecode(box.pad, box.box->FindCell("Top"), box.box).get())->Featurize();
  const QARIPrtHoleFactory_var factory(box.part);
  for (int i = 0; i < holes; ++i) {
    const QARISpecObject_var hole =
        factory->CreateHole(QARMathPoint(1.0 + (i % 90), 1.0 + (i / 90) % 45, 20), support, QARISpecObject_var(), 1);
    QARSpecObject::From(hole.get())->SetName(("Hole." + std::to_string(i + 1)).c_str());
    const QARINewHole_var threaded(hole);
    threaded->SetThreaded(1);
    threaded->SetThreadDiameter(i % 2 ? 8.0 : 12.0);
  }
  SetAllUpToDate(box.part);
  return box.part;
}

// Argument: the threaded holes of the part; the time is per hole: the analysis opened (the holes
// found and counted), its Apply (filters, counts, a label and the thread geometry of each) and its
// end.
void BM_ThreadAnalysisApplied(benchmark::State& state) {
  QARResetSession();
  prt_thread_analysis_geom = 1;
  {
    PartWithThreadedHoles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      auto* launcher = dynamic_cast<QARPrtCreateThreadAnalysisCom*>(
          QARCommandSelector::Get().StartCommand("QARPrtCreateThreadAnalysisCom"));
      QARPrtModifyThreadAnalysisCom* analysis = launcher ? launcher->GetAnalysisCommand() : nullptr;
      if (!analysis || !analysis->GiveMyPanel() || !analysis->GiveMyPanel()->PushPreview()) {
        state.SkipWithError("the thread analysis did not analyze");
        break;
      }
      int taps = 0, threads = 0, uselessTaps = 0, uselessThreads = 0;
      analysis->GetNbThreadTap(taps, threads, uselessTaps, uselessThreads);
      if (taps != state.range(0)) state.SkipWithError("a tap per threaded hole");
      QARCommandSelector::Get().CancelInnermostCommand();
      QARProcessDelayedDestructions();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_ThreadAnalysisApplied)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool threadAnalysisGoal = RatioReporter::AddGoal("BM_ThreadAnalysisApplied", 1.2, true);

// The box part with a rectangular pattern of its pad of that many instances, in rows of 2 up to
// 10 instances, of 100 beyond; the whole part up to date.
QARSpecObject* PartWithPattern(int instances) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.X", box.body, {0, 0, 0}, {10, 0, 0});
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", box.body, QARMathPlane());
  const int rows = instances > 10 ? 100 : 2;
  QARIPrtPatternFactory_var(box.part)->CreateRectPattern(QARISpecObject_var(box.pad), QARISpecObject_var(line),
                                                         QARISpecObject_var(plane), instances / rows, rows, 120.0,
                                                         60.0);
  SetAllUpToDate(box.part);
  return box.part;
}

// Argument: the instances of the part's pattern; the time is per instance.
void BM_PatternAnalysisAnalyzed(benchmark::State& state) {
  QARResetSession();
  {
    PartWithPattern(static_cast<int>(state.range(0)));
    for (auto _ : state) {
      auto* launcher = dynamic_cast<QARPrtCreatePatternAnalysisCom*>(
          QARCommandSelector::Get().StartCommand("QARPrtCreatePatternAnalysisCom"));
      QARPrtModifyPatternAnalysisCom* analysis = launcher ? launcher->GetAnalysisCommand() : nullptr;
      if (!analysis || !analysis->GiveMyPanel() || !analysis->GiveMyPanel()->PushPreview()) {
        state.SkipWithError("the pattern analysis did not analyze");
        break;
      }
      if (analysis->GetRecordCount() != 1) state.SkipWithError("a record for the pattern");
      QARCommandSelector::Get().CancelInnermostCommand();
      QARProcessDelayedDestructions();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_PatternAnalysisAnalyzed)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool patternAnalysisGoal = RatioReporter::AddGoal("BM_PatternAnalysisAnalyzed", 1.2, true);

}  // namespace
