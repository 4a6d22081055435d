// A filter asked for in the main panel opens that kind's own edit with its own panel; the values of
// its ranges and single values are set there, kept by OK and shown again when the filter is opened
// again; the value fields follow their activity boxes.
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"

namespace {

// These scenarios' suite bears the name of an older suite of the area (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace filters_scenarios {

class DefeaturingFiltersTest : public DefeaturingScenarioTest {};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingFiltersTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

// The widget dialog each kind shows ("DefeaturingHoleFilter": "QARPrtDefeaturingHoleFilterPanelVid").
std::string WidgetDialogOf(const std::string& kind) { return "QARPrt" + kind + "PanelVid"; }

TEST_P(DefeaturingFiltersTest, EachKindOpensItsOwnFilterEditOverTheMainPanel) {
  prt_defeaturing_draft_angle_filter = 1;
  for (const char* kind : {kChamfer, kDraft, kFillet, kHole, kLogo}) {
    SCOPED_TRACE(kind);
    StartCreation();
    ASSERT_NE(Definition(), nullptr);
    ASSERT_TRUE(MainPanelShown());
    AddFilter(kind);
    EXPECT_EQ(InnermostClass(), FilterCommandOf(kind));
    // The filter's panel stands in place of the main panel while the filter is edited.
    EXPECT_FALSE(MainPanelShown());
    EXPECT_EQ(ShownPanelTitle(), TitleOf(kind));
    if (Widget()) {
      EXPECT_EQ(ShownPanelName(), WidgetDialogOf(kind));
    }
    // Every kind shows the range every filter has.
    const RangeControls range = Range("Default");
    EXPECT_GE(Checked(range.minimumBox), 0) << range.minimumBox;
    EXPECT_GE(Checked(range.maximumBox), 0) << range.maximumBox;
    user->Cancel();
    // Back on the main panel, which lists no filter: the new filter went with its cancelled edit.
    EXPECT_FALSE(FilterEditRunning());
    EXPECT_TRUE(MainPanelShown());
    EXPECT_TRUE(ListedFilters().empty());
    user->Cancel();
    EXPECT_EQ(Feature(), nullptr);
  }
}

// A range by the name of its value in the filter, with what a kind needs to show it.
struct RangeCase {
  const char* kind;
  const char* range;
  bool ribbonSwitch;  // the ribbon ranges of the fillet filter are shown only with it
};

class DefeaturingRangesTest : public DefeaturingScenarioTest {};
INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingRangesTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

TEST_P(DefeaturingRangesTest, BothBoundsOfARangeAreSetKeptAndShownAgain) {
  const RangeCase cases[] = {
      {kChamfer, "Default", false},    {kFillet, "Default", false},    {kHole, "Default", false},
      {kLogo, "Default", false},       {kHole, "Depth", false},        {kLogo, "Height", false},
      {kFillet, "RibbonLength", true}, {kFillet, "RibbonAngle", true},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.range);
    prt_defeaturing_fillet_angleandlength = c.ribbonSwitch ? 1 : 0;
    StartCreation();
    AddFilter(c.kind);
    ASSERT_EQ(InnermostClass(), FilterCommandOf(c.kind));
    const RangeControls range = Range(c.range);
    if (std::string(c.range) != "Default") OpenMore();
    user->Check(range.minimumBox, true);
    EXPECT_TRUE(FieldOffered(range.minimumField));
    TypeValue(range.minimumField, 2.0);
    user->Check(range.maximumBox, true);
    EXPECT_TRUE(FieldOffered(range.maximumField));
    TypeValue(range.maximumField, 8.0);
    EXPECT_DOUBLE_EQ(ShownValue(range.minimumField), 2.0);
    EXPECT_DOUBLE_EQ(ShownValue(range.maximumField), 8.0);
    user->OK();
    ASSERT_FALSE(FilterEditRunning());
    EXPECT_EQ(ListedFilters().size(), 1u);
    // Opened again, the filter shows both bounds active with the values typed.
    EditFilter(1);
    ASSERT_EQ(InnermostClass(), FilterCommandOf(c.kind));
    EXPECT_EQ(Checked(range.minimumBox), 1);
    EXPECT_EQ(Checked(range.maximumBox), 1);
    EXPECT_DOUBLE_EQ(ShownValue(range.minimumField), 2.0);
    EXPECT_DOUBLE_EQ(ShownValue(range.maximumField), 8.0);
    user->OK();
    user->OK();
    // The confirmed feature keeps them: its edit shows them too.
    OpenEdit();
    ASSERT_NE(Definition(), nullptr);
    EditFilter(1);
    EXPECT_EQ(Checked(range.minimumBox), 1);
    EXPECT_DOUBLE_EQ(ShownValue(range.maximumField), 8.0);
    user->Cancel();
    user->Cancel();
    // The next case starts on a part without defeaturing.
    box = QARBuildBoxPart(("Part" + std::string(c.kind) + c.range).c_str());
    QARFrmEditor::OpenEditor(box.part);
    user = std::make_unique<QARScriptedUser>(box.part);
  }
}

TEST_P(DefeaturingRangesTest, ABoundIsOfferedExactlyWhileItsBoxIsChecked) {
  StartCreation();
  AddFilter(kHole);
  const RangeControls range = Range("Default");
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    user->Check(range.minimumBox, on);
    EXPECT_EQ(Checked(range.minimumBox), on ? 1 : 0);
    EXPECT_EQ(FieldOffered(range.minimumField), on);
    // The other bound does not follow.
    user->Check(range.maximumBox, !on);
    EXPECT_EQ(FieldOffered(range.maximumField), !on);
  }
  // A bound unchecked before OK stays inactive in the filter.
  user->Check(range.maximumBox, false);
  user->OK();
  EditFilter(1);
  EXPECT_EQ(Checked(range.minimumBox), 1);
  EXPECT_EQ(Checked(range.maximumBox), 0);
  user->Cancel();
  user->Cancel();
}

// A single value: an activity, a sub-activity and a value.
struct SingleCase {
  const char* kind;
  const char* value;
};

class DefeaturingSingleValuesTest : public DefeaturingScenarioTest {};
INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingSingleValuesTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

TEST_P(DefeaturingSingleValuesTest, ASingleValueIsSetWhileActiveAndItsSubActivityFallsWithIt) {
  prt_defeaturing_draft_angle_filter = 1;
  for (const SingleCase& c : {SingleCase{kFillet, "WallMaxThickness"}, SingleCase{kDraft, "MaxWallThickness"}}) {
    SCOPED_TRACE(c.kind);
    StartCreation();
    AddFilter(c.kind);
    ASSERT_EQ(InnermostClass(), FilterCommandOf(c.kind));
    const SingleControls single = Single(c.value);
    OpenMore();
    user->Check(single.activity, true);
    EXPECT_TRUE(FieldOffered(single.field));
    EXPECT_EQ(Checked(single.subActivity), 0);
    TypeValue(single.field, 3.0);
    EXPECT_DOUBLE_EQ(ShownValue(single.field), 3.0);
    user->Check(single.subActivity, true);
    EXPECT_EQ(Checked(single.subActivity), 1);
    if (Widget()) {
      // An automatic value hides its field in the widget.
      EXPECT_FALSE(FieldOffered(single.field));
    }
    // Switching the value off hides its field and switches its sub-activity off too.
    user->Check(single.activity, false);
    EXPECT_FALSE(FieldOffered(single.field));
    EXPECT_EQ(Checked(single.subActivity), 0);
    // On again: the field is back, the sub-activity stays off.
    user->Check(single.activity, true);
    EXPECT_TRUE(FieldOffered(single.field));
    EXPECT_EQ(Checked(single.subActivity), 0);
    user->OK();
    EditFilter(1);
    EXPECT_EQ(Checked(single.activity), 1);
    EXPECT_EQ(Checked(single.subActivity), 0);
    EXPECT_DOUBLE_EQ(ShownValue(single.field), 3.0);
    user->Cancel();
    user->Cancel();
  }
}

// A filter's values are written as typed, and the user who cancels the filter's edit finds them
// there: Cancel takes back no value written.
TEST_P(DefeaturingFiltersTest, ACancelledFilterEditLeavesTheValuesItWrote) {
  StartCreation();
  AddFilter(kHole);
  const RangeControls range = Range("Default");
  user->Check(range.minimumBox, true);
  TypeValue(range.minimumField, 2.0);
  user->OK();
  user->OK();
  ASSERT_NE(Feature(), nullptr);
  const std::string before = Fingerprint();

  OpenEdit();
  EditFilter(1);
  ASSERT_EQ(InnermostClass(), FilterCommandOf(kHole));
  TypeValue(range.minimumField, 5.0);
  user->Check(range.maximumBox, true);
  TypeValue(range.maximumField, 9.0);
  user->Cancel();
  ASSERT_FALSE(FilterEditRunning());
  // The existing filter stays, with the values the cancelled edit wrote.
  EXPECT_EQ(ListedFilters().size(), 1u);
  EditFilter(1);
  EXPECT_DOUBLE_EQ(ShownValue(range.minimumField), 5.0);
  EXPECT_EQ(Checked(range.maximumBox), 1);
  EXPECT_DOUBLE_EQ(ShownValue(range.maximumField), 9.0);
  user->Cancel();
  user->OK();
  EXPECT_NE(Fingerprint(), before);
}

TEST_P(DefeaturingFiltersTest, ACancelledFilterEditLeavesASingleValueAndItsSubActivityAsWritten) {
  StartCreation();
  AddFilter(kFillet);
  const SingleControls single = Single("WallMaxThickness");
  OpenMore();
  user->Check(single.activity, true);
  TypeValue(single.field, 3.0);
  user->OK();
  user->OK();
  ASSERT_NE(Feature(), nullptr);
  const std::string before = Fingerprint();

  OpenEdit();
  EditFilter(1);
  ASSERT_EQ(InnermostClass(), FilterCommandOf(kFillet));
  OpenMore();
  TypeValue(single.field, 6.0);
  user->Check(single.subActivity, true);
  user->Check(Range("Default").minimumBox, true);
  user->Cancel();
  EditFilter(1);
  EXPECT_EQ(Checked(single.activity), 1);
  EXPECT_EQ(Checked(single.subActivity), 1);
  EXPECT_DOUBLE_EQ(ShownValue(single.field), 6.0);
  EXPECT_EQ(Checked(Range("Default").minimumBox), 1);
  user->Cancel();
  user->OK();
  EXPECT_NE(Fingerprint(), before);
}

// A logo filter of a feature below level 10 has no panel: its edit ends at once with OK and the
// filter stays; the user is back on the main panel.
TEST_P(DefeaturingFiltersTest, ALogoFilterOfAnOldFeatureIsKeptWithoutAPanel) {
  StartCreation();
  AddFilter(kChamfer);
  user->OK();
  user->OK();
  ASSERT_NE(Feature(), nullptr);
  Feature()->SetAttribute("CreationLevel.ModifDefeaturing", 5);
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  ASSERT_EQ(ListedFilters().size(), 1u);
  AddFilter(kLogo);
  EXPECT_FALSE(FilterEditRunning());
  EXPECT_TRUE(MainPanelShown());
  EXPECT_EQ(ListedFilters().size(), 2u);
  user->Cancel();
}

}  // namespace filters_scenarios
}  // namespace
