// Which values a filter's panel offers follows the level the feature was made at and the host's
// switches; the widget's "More" part opens as the user left it at the last OK of that kind.
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"

namespace {

class DefeaturingOfferedValuesTest : public DefeaturingScenarioTest {
 protected:
  // A defeaturing holding a filter of that kind, confirmed, made at that level of its modification;
  // then its edit and the edit of that filter.
  void OpenFilterOfFeatureAtLevel(const char* kind, int level) {
    StartCreation();
    AddFilter(kind);
    user->OK();
    user->OK();
    ASSERT_NE(Feature(), nullptr);
    Feature()->SetAttribute("CreationLevel.ModifDefeaturing", level);
    OpenEdit();
    ASSERT_NE(Definition(), nullptr);
    EditFilter(1);
    ASSERT_EQ(InnermostClass(), FilterCommandOf(kind));
  }
  void Leave() {
    if (FilterEditRunning()) user->Cancel();
    if (Definition()) user->Cancel();
  }
  // Whether the open filter panel binds a value to the field.
  bool Bound(const std::string& field) const { return FieldParameter(field) != nullptr; }
};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingOfferedValuesTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

struct OfferedCase {
  const char* kind;
  int level;
  int ribbonSwitch;
  const char* range;   // a range of the kind, or null
  const char* single;  // a single value of the kind, or null
  bool offered;
};

TEST_P(DefeaturingOfferedValuesTest, TheValuesOfAFilterFollowTheLevelAndTheSwitches) {
  const OfferedCase cases[] = {
      {kHole, 5, 0, "Depth", nullptr, false},
      {kHole, 25, 0, "Depth", nullptr, true},
      {kFillet, 5, 0, nullptr, "WallMaxThickness", false},
      {kFillet, 25, 0, nullptr, "WallMaxThickness", true},
      {kFillet, 25, 0, "RibbonLength", nullptr, false},
      {kFillet, 25, 1, "RibbonLength", nullptr, true},
      {kFillet, 25, 1, "RibbonAngle", nullptr, true},
  };
  for (const OfferedCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " level " + std::to_string(c.level) + " " + (c.range ? c.range : c.single));
    prt_defeaturing_fillet_angleandlength = c.ribbonSwitch;
    box = QARBuildBoxPart(("Part" + std::to_string(&c - cases)).c_str());
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
    OpenFilterOfFeatureAtLevel(c.kind, c.level);
    if (c.range) {
      EXPECT_EQ(Bound(Range(c.range).minimumField), c.offered);
      EXPECT_EQ(Bound(Range(c.range).maximumField), c.offered);
    } else {
      EXPECT_EQ(Bound(Single(c.single).field), c.offered);
    }
    // The range every filter has is there whatever the level.
    EXPECT_TRUE(Bound(Range("Default").minimumField));
    Leave();
  }
}

class DefeaturingMoreTest : public DefeaturingScene {};

// The widget's "More" part opens collapsed the first time; opened at OK, the next filter of the same
// kind opens with it open, and a filter of another kind does not follow.
TEST_F(DefeaturingMoreTest, TheWidgetsMorePartOpensAsItWasLeftAtOKForItsKind) {
  generation = Generation::Widget;
  StartCreation();
  AddFilter(kHole);
  auto* more = WidgetChild<QARVidCtlExpander>("AdvanceParameters");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetExpandedFlag(), 0);
  user->Click("AdvanceParameters");
  EXPECT_EQ(more->GetExpandedFlag(), 1);
  user->OK();
  EditFilter(1);
  more = WidgetChild<QARVidCtlExpander>("AdvanceParameters");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetExpandedFlag(), 1);
  // Collapsed and cancelled: the preference stays as OK left it.
  user->Click("AdvanceParameters");
  user->Cancel();
  EditFilter(1);
  more = WidgetChild<QARVidCtlExpander>("AdvanceParameters");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetExpandedFlag(), 1);
  user->Cancel();
  AddFilter(kLogo);
  more = WidgetChild<QARVidCtlExpander>("AdvanceParameters");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetExpandedFlag(), 0);
  user->Cancel();
  user->Cancel();
}

}  // namespace
