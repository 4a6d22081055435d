// One user event through the pad's definition command, on a part of 10 and of 10,000 features: a
// length typed in the panel's length editor, the symmetry check clicked, the profile picked again
// in the tree, and another sketch and the profile picked in turn (the click in the profile field
// that prepares a pick is not measured). Each family runs five times and stands by its median; the
// cost must not depend on the size of the part: each family's goal is its median at 10,000
// features against 10, and 5 us a typed length or a click, 20 us a pick.
#include <benchmark/benchmark.h>

#include "FeaturePartScene.h"
#include "RatioReporter.h"
#include "framework/sketchbased/SelectorField.h"
#include "prism/QARPrtCreatePrismCom.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/paramframe.h"

namespace {

// A pad being created on the scene's profile, its classic panel open.
class PadPanelScene : public FeaturePartScene {
 public:
  explicit PadPanelScene(int features) : FeaturePartScene(features) {
    auto* creation =
        dynamic_cast<QARPrtCreatePrismCom*>(QARCommandSelector::Get().StartCommand("QARPrtCreatePrtPadCom"));
    if (creation && PickInTree(Profile())) definition_ = creation->GetDefinitionCommand();
    panel_ = definition_ ? definition_->GiveMyPanel() : nullptr;
  }

  template <class Control>
  Control* Find(const char* name) const {
    return panel_ ? dynamic_cast<Control*>(panel_->FindDialog(name)) : nullptr;
  }
  const QARPrtModifyPrismCom* Definition() const { return definition_; }

 private:
  QARPrtModifyPrismCom* definition_ = nullptr;
  QARDialog* panel_ = nullptr;
};

void BM_LengthTyped(benchmark::State& state) {
  PadPanelScene scene(static_cast<int>(state.range(0)));
  auto* length = scene.Find<QARQvoParamFrame>("FraEnd2");
  if (!length) return state.SkipWithError("no length editor");
  double value = 30.0;
  for (auto _ : state) {
    if (!length->TypeValue(value)) state.SkipWithError("the length was refused");
    value = value == 30.0 ? 40.0 : 30.0;
  }
}
// Five runs, reported by their median (and mean and spread), whatever the command line asks.
void UserEventRuns(benchmark::internal::Benchmark* family) {
  family->Arg(10)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LengthTyped)->Apply(UserEventRuns);
const bool lengthGoal =
    RatioReporter::AddGoal("BM_LengthTyped", 1.2) && RatioReporter::AddTimeGoal("BM_LengthTyped", 5e-6);

void BM_SymmetryClicked(benchmark::State& state) {
  PadPanelScene scene(static_cast<int>(state.range(0)));
  auto* symmetry = scene.Find<QARDlgCheckButton>("ChkSym");
  if (!symmetry) return state.SkipWithError("no symmetry check");
  for (auto _ : state)
    if (!symmetry->Click()) state.SkipWithError("the click was refused");
}
BENCHMARK(BM_SymmetryClicked)->Apply(UserEventRuns);
const bool symmetryGoal =
    RatioReporter::AddGoal("BM_SymmetryClicked", 1.2) && RatioReporter::AddTimeGoal("BM_SymmetryClicked", 5e-6);

// The profile field clicked (not measured), then the sketch the next pick gives picked in the tree.
void PickProfiles(benchmark::State& state, bool alternate) {
  PadPanelScene scene(static_cast<int>(state.range(0)));
  auto* field = scene.Find<SelectorField>("FraProf1");
  if (!field || !field->GetEditor()) return state.SkipWithError("no profile field");
  bool other = false;
  for (auto _ : state) {
    state.PauseTiming();
    const bool armed = field->GetEditor()->SelectLine(0);
    other = alternate && !other;
    state.ResumeTiming();
    if (!armed) state.SkipWithError("the profile field took no click");
    if (!FeaturePartScene::PickInTree(other ? scene.OtherSketch() : scene.Profile()))
      state.SkipWithError("no command took the profile");
  }
  if (scene.Definition()->GetCurrentStateName() != std::string("PadNulState"))
    state.SkipWithError("the definition command did not take the profile");
}

void BM_ProfilePicked(benchmark::State& state) { PickProfiles(state, false); }
BENCHMARK(BM_ProfilePicked)->Apply(UserEventRuns);
const bool profileGoal =
    RatioReporter::AddGoal("BM_ProfilePicked", 1.2) && RatioReporter::AddTimeGoal("BM_ProfilePicked", 20e-6);

void BM_AnotherProfilePicked(benchmark::State& state) { PickProfiles(state, true); }
BENCHMARK(BM_AnotherProfilePicked)->Apply(UserEventRuns);
const bool anotherProfileGoal = RatioReporter::AddGoal("BM_AnotherProfilePicked", 1.2) &&
                                RatioReporter::AddTimeGoal("BM_AnotherProfilePicked", 20e-6);

}  // namespace
