// The boolean operations' hot spots: one add made from the panel on a part of 10 and of 10,000
// features, whose cost must not depend on the part's size; and a chain of 10 and of 1,000 bodies
// added at once and journaled, one factory call per operation, whose cost per operation must stay
// flat.
#include <benchmark/benchmark.h>

#include <string>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

QARSpecObject* AddBodyWithBox(QARSpecObject* part, int index) {
  const std::string name = "Body.B" + std::to_string(index);
  QARSpecObject* body = QARAddTestFeature(part, "Body", name.c_str());
  QARSceneBuilder::AddBox(("Box.B" + std::to_string(index)).c_str(), body, 10.0, 10.0, 10.0);
  return body;
}

QARCommand* StartAdd() {
  QARString operation("ADD");
  auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtBoolCom", &operation));
  return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
}

void Select(QARSpecObject* object) {
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(object));
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
}

// Argument: the features of the part. Each iteration adds a body to the main body from the panel
// (the pick of the body, OK), where the user works, after the part's current feature, and then
// takes it all back.
void BM_BooleanCreated(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(static_cast<int>(state.range(0)));
    QARSpecObject* part = scene.Part();
    QARSpecObject* body = AddBodyWithBox(part, 1);
    for (auto _ : state) {
      const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
      QARCommand* command = StartAdd();
      if (!command) state.SkipWithError("the boolean command did not start");
      if (!FeaturePartScene::PickInTree(body)) state.SkipWithError("the body was not taken");
      if (auto* panel = dynamic_cast<QARMMUIPanelStateCmd*>(QARCommandSelector::Get().GetInnermostCommand()))
        panel->PushOKButton();
      if (QARCommandSelector::Get().GetInnermostCommand()) state.SkipWithError("the add was not made");
      QARUndoLog::Get().RollbackTo(mark);
      QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    }
  }
  QARResetSession();
}
BENCHMARK(BM_BooleanCreated)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
const bool creationGoal = RatioReporter::AddGoal("BM_BooleanCreated", 1.2);

// Argument: the bodies selected before the command starts; the time is per operation of the
// chain, each journaled by a factory call of its own.
void BM_BooleanChainJournaled(benchmark::State& state) {
  QARResetSession();
  {
    FeaturePartScene scene(10);
    QARSpecObject* part = scene.Part();
    const int count = static_cast<int>(state.range(0));
    std::vector<QARSpecObject*> bodies;
    for (int i = 1; i <= count; ++i) bodies.push_back(AddBodyWithBox(part, i));
    QARMacroJournal::StartRecording();
    for (auto _ : state) {
      const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
      const int before = QARMacroJournal::GetItemCount();
      for (QARSpecObject* body : bodies) Select(body);
      StartAdd();
      if (auto* panel = dynamic_cast<QARMMUIPanelStateCmd*>(QARCommandSelector::Get().GetInnermostCommand()))
        panel->PushOKButton();
      if (QARMacroJournal::GetItemCount() - before < count + 1) state.SkipWithError("one journal entry per operation");
      QARUndoLog::Get().RollbackTo(mark);
      QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    }
    state.SetItemsProcessed(state.iterations() * count);
  }
  QARResetSession();
}
BENCHMARK(BM_BooleanChainJournaled)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
const bool chainGoal = RatioReporter::AddGoal("BM_BooleanChainJournaled", 1.2, true);

}  // namespace
