// The layout options of a rectangular pattern, as the user meets them in either panel once the
// host's switches offer them: a staggered layout (every other row shifted by a stagger step, half
// the second spacing at first) that fixes the item's rows and forbids the simplified geometry,
// identical instances that a spacing-and-length direction switches off with a message, the
// symmetrical distribution buttons and the simplified geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "RectPatternScenario.h"
#include "qar/settings.h"

namespace {

class RectPatternOptionsScene : public RectPatternScene {
 protected:
  // The switches that offer the options, set after the session reset of the scene.
  void SetUp() override {
    RectPatternScene::SetUp();
    prt_pattern_stagger = 1;
    prt_pattern_stagger_half = 1;
    prt_pattern_iden_inst = 1;
    prt_pattern_symmetrical_distribution = 1;
  }
  // The stagger box of the panel: the classic one, or the widget's first direction button.
  std::string StaggerBox() const { return Widget() ? "CheckStagger1" : "StaggeredPattern/StaggeredPattern"; }
  std::string SimplifiedBox() const { return Widget() ? "CheckSimplifiedRep" : "CheckSimpleGeom"; }
  std::string IdenticalBox() const { return Widget() ? "CheckSymmetricalInst" : "CheckSquarePatt"; }

  // Whether a check box of either panel is checked, and whether the user may use it.
  bool Checked(const std::string& name) const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlButton>(name.c_str());
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* box = dynamic_cast<QARDlgCheckButton*>(ClassicNamed(name));
    return box && box->GetState() == QARDlgCheck;
  }
  bool Enabled(const std::string& name) const {
    if (Widget()) {
      auto* control = WidgetChild<QARVidWidget>(name.c_str());
      return control && control->GetEnableFlag();
    }
    auto* control = ClassicNamed(name);
    return control && control->GetSensitivity() != QARDlgDisable;
  }
  // The classic control of that name, "Frame/Control" where the frame bears the same name.
  QARDialog* ClassicNamed(const std::string& path) const {
    const size_t slash = path.find('/');
    QARDialog* found = ClassicControl<QARDialog>(path.substr(0, slash).c_str());
    if (!found || slash == std::string::npos) return found;
    const std::string inner = path.substr(slash + 1);
    for (QARCommand* child : found->GetChildren())
      if (auto* control = dynamic_cast<QARDialog*>(child); control && inner == control->GetName()) return control;
    return nullptr;
  }
  // The access the user has to the item's row along a direction: 3 typed, 1 shown only.
  int RowAccess(int direction) const {
    QARIQvoParm_var row = Rect()->GetRowParameter(direction);
    return row ? row->GetUserAccessMode() : -1;
  }
  static long Sent(const char* notification) {
    long count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationSent))
      if (record.name == notification) ++count;
    return count;
  }
  static long Raised(const char* event) {
    long count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent))
      if (record.name == event) ++count;
    return count;
  }
  static long Shown(const char* key) {
    const std::vector<std::string> keys = ShownKeys();
    return std::count(keys.begin(), keys.end(), key);
  }
};

class RectPatternOptionsScenarioTest : public QARGenerationTest<RectPatternOptionsScene> {};

// Staggering a pattern that was not: the stagger step becomes half the second spacing, the item
// stands in the first row of both directions without the user typing them, and the simplified
// geometry is switched off and forbidden.
TEST_P(RectPatternOptionsScenarioTest, StaggeringStepsHalfTheSecondSpacingFixesTheRowsAndForbidsTheSimplifiedGeometry) {
  OpenEdit();
  ASSERT_FALSE(Checked(StaggerBox()));
  user->Check(StaggerBox(), true);
  bool staggered = false;
  Rect()->IsStaggered(staggered);
  EXPECT_TRUE(staggered);
  EXPECT_TRUE(Checked(StaggerBox()));
  EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), Spacing(2) / 2.0);
  EXPECT_EQ(Rect()->GetRow(1), 1);
  EXPECT_EQ(Rect()->GetRow(2), 1);
  EXPECT_EQ(RowAccess(1), 1);
  EXPECT_EQ(RowAccess(2), 1);
  EXPECT_FALSE(Checked(SimplifiedBox()));
  EXPECT_FALSE(Enabled(SimplifiedBox()));
  user->Cancel();
}

// Unstaggering gives the rows back to the user and allows the simplified geometry again, which
// stays off.
TEST_P(RectPatternOptionsScenarioTest, UnstaggeringMakesTheRowsTypedAgainAndAllowsTheSimplifiedGeometry) {
  OpenEdit();
  user->Check(StaggerBox(), true);
  user->Check(StaggerBox(), false);
  bool staggered = true;
  Rect()->IsStaggered(staggered);
  EXPECT_FALSE(staggered);
  EXPECT_EQ(RowAccess(1), 3);
  EXPECT_EQ(RowAccess(2), 3);
  EXPECT_TRUE(Enabled(SimplifiedBox()));
  EXPECT_FALSE(Checked(SimplifiedBox()));
  user->Cancel();
}

TEST_P(RectPatternOptionsScenarioTest, CancelTakesTheStaggerBack) {
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  user->Check(StaggerBox(), true);
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
}

// Identical instances cannot follow a direction driven by spacing and length: switching to that
// mode takes them off with one message; doing it again says nothing, they are off already.
TEST_P(RectPatternOptionsScenarioTest, ASpacingAndLengthDirectionSwitchesIdenticalInstancesOffWithOneMessage) {
  OpenEdit();
  ASSERT_TRUE(Enabled(IdenticalBox()));
  user->Check(IdenticalBox(), true);
  ASSERT_TRUE(Checked(IdenticalBox()));
  SelectMode(1, 2);
  EXPECT_FALSE(Checked(IdenticalBox()));
  EXPECT_FALSE(Enabled(IdenticalBox()));
  EXPECT_EQ(Shown("PrtPattInp31"), 1);
  SelectMode(2, 2);
  EXPECT_EQ(Shown("PrtPattInp31"), 1);
  // Back to count and spacing on both: the box may be used again.
  SelectMode(1, 0);
  SelectMode(2, 0);
  EXPECT_TRUE(Enabled(IdenticalBox()));
  EXPECT_FALSE(Checked(IdenticalBox()));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternOptionsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// ---- The classic panel's own options --------------------------------------------------------------

class RectPatternClassicOptionsScenarioTest : public RectPatternOptionsScene {};

// Each stagger picture sets the stagger type and asks the command to update the pattern.
TEST_F(RectPatternClassicOptionsScenarioTest, EachStaggerPictureSetsTheStaggerTypeAndUpdatesThePattern) {
  OpenEdit();
  user->Check("StaggeredPattern/StaggeredPattern", true);
  for (const int type : {2, 1}) {
    SCOPED_TRACE(type);
    const long updates = Sent("QARPrtPattUpdateNotification");
    user->Click(type == 1 ? "StagPatt1" : "StagPatt2");
    EXPECT_EQ(Rect()->GetStaggerKind(), type);
    EXPECT_EQ(Sent("QARPrtPattUpdateNotification"), updates + 1);
  }
  user->Cancel();
}

TEST_F(RectPatternClassicOptionsScenarioTest, TheSimplifiedGeometryBoxAsksTheCommandToUpdateThePattern) {
  OpenEdit();
  const long updates = Sent("QARPrtPattUpdateNotification");
  user->Check("CheckSimpleGeom", true);
  EXPECT_EQ(Sent("QARPrtPattUpdateNotification"), updates + 1);
  EXPECT_TRUE(Checked("CheckSimpleGeom"));
  user->Cancel();
}

// ---- The widget's own options ------------------------------------------------------------------

class RectPatternWidgetOptionsScenarioTest : public RectPatternOptionsScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    RectPatternOptionsScene::SetUp();
  }
  bool Visible(const char* name) const {
    auto* control = WidgetChild<QARVidWidget>(name);
    return control && control->GetVisibleFlag();
  }
};

TEST_F(RectPatternWidgetOptionsScenarioTest, AStaggerButtonRaisesItsEventAndTheSecondStaggersAlongTheSecondDirection) {
  OpenEdit();
  const long raised = Raised("QARSimplfAndStaggerClickEvent");
  user->Check("CheckStagger2", true);
  EXPECT_GT(Raised("QARSimplfAndStaggerClickEvent"), raised);
  bool staggered = false;
  Rect()->IsStaggered(staggered);
  EXPECT_TRUE(staggered);
  EXPECT_TRUE(Checked("CheckStagger2"));
  user->Cancel();
}

TEST_F(RectPatternWidgetOptionsScenarioTest, UncheckingTheActiveStaggerButtonHidesTheStepItsLabelAndTheHalfSpacing) {
  OpenEdit();
  user->Check("CheckStagger1", true);
  user->Check("CheckStagger1", false);
  EXPECT_FALSE(Visible("StaggerStepSpinner"));
  EXPECT_FALSE(Visible("StaggerStepLabel"));
  EXPECT_FALSE(Visible("CheckHalfSpacing"));
  user->Cancel();
}

// A symmetrical-distribution button tells the command only when the user checks it.
TEST_F(RectPatternWidgetOptionsScenarioTest, ASymmetricalDistributionButtonRaisesItsEventOnlyWhenChecked) {
  OpenEdit();
  for (const int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    const std::string button = "SymmetricalDistributionBttn" + Suffix(direction);
    const std::string event = "QARPrtSymmetricDist" + Suffix(direction) + "Event";
    ASSERT_NE(WidgetChild<QARVidCtlButton>(button.c_str()), nullptr);
    const long before = Raised(event.c_str());
    user->Check(button, true);
    EXPECT_EQ(Raised(event.c_str()), before + 1);
    user->Check(button, false);
    EXPECT_EQ(Raised(event.c_str()), before + 1);
  }
  user->Cancel();
}

}  // namespace
