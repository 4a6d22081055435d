// The preview of a defeaturing, its industry context, and what its panels keep apart.
#include <gtest/gtest.h>

#include "DefeaturingTest.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingFilterWithRangeBasePanelVidWidget.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/graphicproperties.h"

namespace {

// Drives the defeaturing command with scripted clicks, then reads back the temporary colours on
// the box's faces, the industry combo and the value stored on the feature. The fixture's hole
// filter gives the preview something to take off, while the detection cases feed one parameterised
// test with a planted industry code each. The last two tests start no command and work on a filter
// widget and a notification directly. Switches changed here are put back by the base fixture's
// TearDown.
class DefeaturingContextTest : public DefeaturingTest {
 protected:
  // The faces of the box shown with a temporary colour, each as red, green, blue.
  std::vector<std::vector<int>> ColoredFaces() const {
    std::vector<std::vector<int>> colors;
    for (const auto& face : box.box->GetFaces()) {
      const QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(box.pad, face.get(), box.box).get());
      QARVisPropertiesValues values;
      // A face with no temporary properties or no colour is skipped, so an empty list means that
      // nothing is painted and the size counts the painted faces.
      if (!properties || properties->GetTemporaryVisProperties(values) != S_OK || !values.HasColor()) continue;
      int red = 0, green = 0, blue = 0;
      values.GetColor(red, green, blue);
      colors.push_back({red, green, blue});
    }
    return colors;
  }
  // A defeaturing with a hole filter finding the faces of the box whose boundary is at most 150
  // long: the two 50 by 20 ends.
  void StartWithHoleFilter() {
    Start();
    AddKind("DefeaturingHoleFilter");
    user->Check("MaximumActivity", true);
    user->Type("MaximumValue", "150");
    // This OK ends only the filter's edit. The defeaturing command keeps running, so the caller
    // can still apply or cancel it.
    user->OK();
  }
};

TEST_F(DefeaturingContextTest, PreviewPaintsTheResultMagentaUntilItIsHidden) {
  StartWithHoleFilter();
  user->Apply();
  // Six entries: the whole box is painted, not just the two faces the filter removes.
  EXPECT_EQ(ColoredFaces(), std::vector<std::vector<int>>(6, {255, 0, 255}));
  // What the filter takes off: the two ends, whose boundary is 140 long.
  EXPECT_EQ(Defeaturing()->GetRemovedFaces().size(), 2U);
  user->Cancel();
  EXPECT_TRUE(ColoredFaces().empty());
}

// Detection results and the panel line and feature value they give.
struct DetectionCase {
  const char* name;
  int detected;
  const char* line;
  // Can differ from the filters' value: a detected 13 is stored on the feature as 9 but reaches
  // the filters as 13.
  int featureValue;
  int filterValue;
};

class DefeaturingDetectionTest : public DefeaturingTest, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(DefeaturingDetectionTest, DetectionSelectsItsLineAndGivesTheFiltersTheirValue) {
  // Planted before the click, because the button's detection has to find it.
  QARDefeaturingControl::SetDetectedIndustry(GetParam().detected);
  QARPrtModifyDefeaturingCmd* command = Start();
  user->Click("AutoDetectPushButton");
  auto* combo = dynamic_cast<QARDlgCombo*>(command->GetPanel()->FindDialog("IndustryContextCombo"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetField().str(), GetParam().line);
  EXPECT_EQ(QARISurfacicIndustryContext_var(Defeaturing().get())->GetIndustryContext(), GetParam().featureValue);
  EXPECT_EQ(command->GetFilterIndustryValue(), GetParam().filterValue);
}

// The last case covers a code without a line of its own: 42 falls back to Default and gives 0 and
// 9, just as a detected 9 does.
INSTANTIATE_TEST_SUITE_P(Detections, DefeaturingDetectionTest,
                         ::testing::Values(DetectionCase{"PowerTrain", 1, "PowerTrain", 1, 1},
                                           DetectionCase{"Casted", 13, "Casted", 9, 13},
                                           DetectionCase{"Default", 9, "Default", 0, 9},
                                           DetectionCase{"Unknown", 42, "Default", 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefeaturingContextTest, ALineChosenInTheIndustryComboIsWrittenToTheFeature) {
  Start();
  // The combo exists only because SetUp turned the draft angle switch on.
  user->Select("IndustryContextCombo", "Casted");
  EXPECT_EQ(QARISurfacicIndustryContext_var(Defeaturing().get())->GetIndustryContext(), 9);
}

TEST_F(DefeaturingContextTest, WithoutTheDraftAngleSwitchThePanelShowsNoIndustryContext) {
  // Cleared before Start, so that the panel is built without the combo.
  prt_defeaturing_draft_angle_filter = 0;
  QARPrtModifyDefeaturingCmd* command = Start();
  EXPECT_EQ(command->GetPanel()->FindDialog("IndustryContextCombo"), nullptr);
}

// A name registered as one kind of value is never taken for the other kind.
TEST_F(DefeaturingContextTest, AFilterWidgetRefusesARangeOnTheNameOfASingleValue) {
  QARPrtDefeaturingFilterWithRangeBasePanelVidWidget widget;
  QARIQvoParm_var single = QARIQvoParm_var::Adopt(QARCreateParameter("Single", QARParmLength, 1.0));
  QARIQvoParm_var low = QARIQvoParm_var::Adopt(QARCreateParameter("Low", QARParmLength, 0.0));
  QARIQvoParm_var high = QARIQvoParm_var::Adopt(QARCreateParameter("High", QARParmLength, 2.0));
  // The first registration fixes the kind of the name, so the range that follows is refused and
  // both activity getters stay null.
  widget.SetSingleValueParam("Thickness", single);
  widget.SetRangeParams("Thickness", low, high);
  widget.SetMinActivity("Thickness", true);
  EXPECT_EQ(widget.GetMinActivity("Thickness"), nullptr);
  EXPECT_EQ(widget.GetMaxActivity("Thickness"), nullptr);
  // The same rule in the opposite order: a range first, then a single value.
  widget.SetRangeParams("Bounds", low, high);
  widget.SetSingleValueParam("Bounds", single);
  EXPECT_EQ(widget.GetSingleValSubActivity("Bounds"), nullptr);
  EXPECT_EQ(widget.GetSingleValueFrame("Bounds"), nullptr);
}

// Since positions start at one, 0 is free to mean that there is no filter.
TEST(DefeaturingNotificationsTest, PositionsCountFromOneAndAnEmptyListHasNoFirst) {
  const QARDefeaturingNotification_RemoveFilter none(std::vector<int>{});
  const QARDefeaturingNotification_RemoveFilter one(3);
  EXPECT_EQ(none.GetFirstFilterIndex(), 0);
  EXPECT_EQ(one._FilterPositions, std::vector<int>{3});
  EXPECT_EQ(one.GetFirstFilterIndex(), 3);
}

}  // namespace
