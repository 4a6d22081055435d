// The replace face's hot spot: one face added to the faces to remove of a replace face that lists
// 10 and 1,000 faces already, on a solid of as many faces. The pick tests the face, looks it up
// among the listed faces, featurizes and journals it, colours it and shows it in the panel: what
// it costs must not grow with the faces listed.
#include <benchmark/benchmark.h>

#include <string>

#include "PrismBody.h"
#include "RatioReporter.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/features/replaceface.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "replaceface/QARPrtModifyAlignCom.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

int FacesToRemove(const QARIPrtAlign_var& feature) {
  QARListValQARISpecObject_var faces;
  if (feature) feature->GetFacesToRemove(faces);
  return faces.Size();
}

// Argument: the faces already listed; the solid has two more lateral faces than that.
void BM_ReplaceFaceOneFaceAdded(benchmark::State& state) {
  const int listed = static_cast<int>(state.range(0));
  QARResetSession();
  {
    QARTestBoxPart box = QARBuildBoxPart();
    auto* body = PrismBody(listed + 2);
    box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
    QARSpecObject* surface =
        QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    const QARIPrtAlign_var feature(QARIPrtFactory_var(box.part)->CreateReplaceFace(QARISpecObject_var(surface), 0));
    for (int i = 1; i <= listed; ++i) {
      const std::string label = "Side." + std::to_string(i);
      feature->AddFaceToRemove(
          QARIFeaturize_var(QARBRepDecode(box.pad, body->FindCell(label.c_str()), body).get())->Featurize());
    }
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    auto* command =
        dynamic_cast<QARPrtModifyAlignCom*>(QARCommandSelector::Get().StartCommand(new QARPrtModifyAlignCom(feature)));
    if (!command || FacesToRemove(feature) != listed) {
      state.SkipWithError("the replace face did not start on its faces");
      return;
    }
    // The faces field first: picks go to the faces to remove from then on.
    command->SendNotification(command, new QARPrtReference1Notification);
    // The face picked is the solid's first, so that finding it by its label (the test kit's
    // stand-in for the cursor over it) costs the same on any solid.
    const std::string added = "Side.0";
    for (auto _ : state) {
      QARPickInView(box.pad, added.c_str());
      state.PauseTiming();
      if (FacesToRemove(feature) != listed + 1) state.SkipWithError("the picked face was not added");
      QARPickInView(box.pad, added.c_str());
      state.ResumeTiming();
    }
    QARCommandSelector::Get().CancelInnermostCommand();
    QARMacroJournal::StopRecording();
  }
  QARResetSession();
}
BENCHMARK(BM_ReplaceFaceOneFaceAdded)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool addGoal = RatioReporter::AddGoal("BM_ReplaceFaceOneFaceAdded", 1.2);

}  // namespace
