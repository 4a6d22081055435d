// The symbolic view of the thread and tap analysis, with either panel, on a block with two
// threaded holes (taps, thread diameters 8 and 12) and a plain one: the texture given by Apply to
// the threaded holes the filters keep and taken away when the option goes off, the option
// exclusive of the geometry options, kept by OK and taken back by Cancel, and not offered when the
// host shows no symbolic threads.
#include <gtest/gtest.h>

#include "ThreadAnalysisScenario.h"

namespace {

using Strings = std::vector<std::string>;

class ThreadAnalysisSymbolicTest : public ThreadAnalysisScenarioTest {
 protected:
  void SetUp() override {
    ThreadAnalysisScenarioTest::SetUp();
    Open(Scene::TappedHoles);
  }
  static ThreadAnalysisSwitches WithSymbolicView() {
    ThreadAnalysisSwitches switches = WithGeometry();
    switches.symbolic = 1;
    return switches;
  }
  QARSpecObject* Hole(const char* name) const { return part->FindByName(name); }
  // The holes that show the thread texture, by name.
  Strings TexturedHoles() const {
    Strings names;
    for (const char* name : {"Hole.1", "Hole.2", "Hole.3"})
      if (Textured(Hole(name))) names.emplace_back(name);
    return names;
  }
};

TEST_P(ThreadAnalysisSymbolicTest, TheThreadedHolesAreCountedAsTaps) {
  Start(WithSymbolicView());
  EXPECT_EQ(Counts(), (Strings{"0", "2"})) << "a plain hole is neither a thread nor a tap";
}

TEST_P(ThreadAnalysisSymbolicTest, ApplyTexturesTheThreadedHolesAndTheOptionOffTakesTheTextureAway) {
  Start(WithSymbolicView());
  ASSERT_TRUE(Usable(kSymbolicView));
  Check(kSymbolicView, true);
  EXPECT_FALSE(Checked(kShowGeometry)) << "the symbolic view replaces the geometry";
  EXPECT_FALSE(Checked(kPermanentGeometry));
  EXPECT_TRUE(ButtonUsable(Button::Cancel)) << "the part is about to change: Cancel takes it back";
  EXPECT_TRUE(TexturedHoles().empty()) << "nothing before Apply";
  ApplyAnalysis();
  EXPECT_EQ(TexturedHoles(), (Strings{"Hole.1", "Hole.2"}));
  Check(kSymbolicView, false);
  EXPECT_FALSE(ButtonUsable(Button::Cancel));
  ApplyAnalysis();
  EXPECT_TRUE(TexturedHoles().empty());
}

TEST_P(ThreadAnalysisSymbolicTest, OnlyTheHolesTheFiltersKeepAreTextured) {
  Start(WithSymbolicView());
  FilterDiameter("12");
  Check(kSymbolicView, true);
  ApplyAnalysis();
  EXPECT_EQ(TexturedHoles(), (Strings{"Hole.2"}));
}

TEST_P(ThreadAnalysisSymbolicTest, TheGeometryOptionsTurnTheSymbolicViewOff) {
  for (const ThreadAnalysisControl* option : {&kShowGeometry, &kPermanentGeometry}) {
    SCOPED_TRACE(option->classic);
    Open(Scene::TappedHoles);
    Start(WithSymbolicView());
    Check(kShowGeometry, false);
    Check(kSymbolicView, true);
    Check(*option, true);
    EXPECT_FALSE(Checked(kSymbolicView));
  }
}

TEST_P(ThreadAnalysisSymbolicTest, OKKeepsTheTextureAndCancelTakesItBack) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Open(Scene::TappedHoles);
    const std::string before = QARModelFingerprint(part);
    Start(WithSymbolicView());
    Check(kSymbolicView, true);
    ApplyAnalysis();
    ASSERT_EQ(TexturedHoles().size(), 2U);
    if (ok)
      user->OK();
    else
      Close();
    EXPECT_FALSE(Running());
    if (ok) {
      EXPECT_EQ(TexturedHoles(), (Strings{"Hole.1", "Hole.2"}));
    } else {
      EXPECT_TRUE(TexturedHoles().empty());
      EXPECT_EQ(QARModelFingerprint(part), before);
    }
  }
}

TEST_P(ThreadAnalysisSymbolicTest, TheSymbolicViewIsNotOfferedWhenTheHostShowsNoSymbolicThreads) {
  Start(WithGeometry());
  EXPECT_FALSE(Usable(kSymbolicView));
  EXPECT_FALSE(Checked(kSymbolicView));
  ApplyAnalysis();
  EXPECT_TRUE(TexturedHoles().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, ThreadAnalysisSymbolicTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
