// The hole widget panel's frames as the user changes the hole: the tolerance buttons offered by
// type, a counterbore diameter typed once and found again after another type, the bottom combo's
// entries and its angle by limit and bottom, and the bottom the limit changes raised as the panel's
// own change, not the user's.
#include <gtest/gtest.h>

#include <string>

#include "../HoleWidgetScenario.h"
#include "qar/kst.h"
#include "qar/preferences.h"
#include "qar/standards.h"
#include "qar/vidcontrols.h"

namespace {

class HoleWidgetFrameTest : public HoleWidgetTest {
 protected:
  static int Visible(const char* name) {
    auto* control = Child<QARVidWidget>(name);
    return control ? control->GetVisibleFlag() : -1;
  }
};

TEST_F(HoleWidgetFrameTest, TheToleranceButtonsAreThoseOfTheTypesDiameters) {
  Create(true);
  const struct {
    const char* button;
    int main, bored, drilled;
  } cases[] = {{"TaperedHoleBtn", 0, 0, 0},
               {"CSHoleBtn", 0, 0, 0},
               {"CBHoleBtn", 1, 1, 0},
               {"CDHoleBtn", 1, 0, 1},
               {"SimpleHoleBtn", 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    user.Click(c.button);
    EXPECT_EQ(Visible("KVDMainDiameterBtn"), c.main);
    EXPECT_EQ(Visible("KVDCBDiameterBtn"), c.bored);
    EXPECT_EQ(Visible("KVDCDDiameterBtn"), c.drilled);
  }
}

TEST_F(HoleWidgetFrameTest, ACounterboreDiameterTypedOnceIsFoundAgainAfterAnotherType) {
  Create(true);
  user.Click("CBHoleBtn");
  user.Type("ParmHoleCBDiameter", "24");
  user.Click("CSHoleBtn");
  user.Click("CBHoleBtn");
  EXPECT_DOUBLE_EQ(QARICounterBoredHole_var(Hole())->GetDiameter()->GetRealValue(), 24.0);
  EXPECT_EQ(ShownKeys(), Lines{});
}

// The bottom combo offers the trimmed bottom only to a limit on an element; up to next or last hides it.
TEST_F(HoleWidgetFrameTest, TheBottomEntriesFollowTheLimitAndTheAngleTheVBottom) {
  Create(true);
  auto* bottom = Child<QARVidCtlBaseCombo>("ComboHoleBottomType");
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->GetLineCount(), 2);
  EXPECT_EQ(Visible("ParmHoleBottomAngle"), 0);
  user.Select("ComboHoleBottomType", "1");
  EXPECT_EQ(Visible("ParmHoleBottomAngle"), 1);
  user.Select("ComboHoleBottomType", "0");
  EXPECT_EQ(Visible("ParmHoleBottomAngle"), 0);
  user.Select("ComboHoleLimitType", "Up To Plane");
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(bottom->GetLineCount(), 3);
  EXPECT_EQ(Visible("ComboHoleBottomType"), 1);
  user.Select("ComboHoleLimitType", "Up To Last");
  EXPECT_EQ(Visible("ComboHoleBottomType"), 0);
  EXPECT_EQ(Visible("LabelHoleBottomType"), 0);
  EXPECT_EQ(bottom->GetLineCount(), 3);
}

// A trimmed bottom the limit no longer allows is changed by the panel itself: the event says so.
TEST_F(HoleWidgetFrameTest, ABottomTheLimitChangesIsRaisedAsThePanelsOwnChange) {
  Create(true);
  user.Select("ComboHoleLimitType", "Up To Plane");
  user.PickCell("face", "Bottom", "Pad.1");
  user.Select("ComboHoleBottomType", "2");
  ASSERT_EQ(Hole()->GetBottomType(), PrtHoleTrimmed);
  const int byUser = RaisedCount("QARPrtVidHoleBottomTypeModification");
  const int byPanel = RaisedCount("QARPrtVidHoleBottomTypeModificationOutUI");
  user.Select("ComboHoleLimitType", "Blind");
  EXPECT_NE(Hole()->GetBottomType(), PrtHoleTrimmed);
  EXPECT_EQ(RaisedCount("QARPrtVidHoleBottomTypeModification"), byUser);
  EXPECT_EQ(RaisedCount("QARPrtVidHoleBottomTypeModificationOutUI") - byPanel, 1);
}

// A hole under a standard opens without tolerance buttons; a standard that fixes the bottom angle
// locks the bottom combo, and one that no longer fixes it frees the combo again.
TEST_F(HoleWidgetFrameTest, AnEditedHoleUnderAStandardOpensWithoutToleranceButtonsAndItsBottomLocked) {
  QARRegisterHoleStandard({"Shop_Angle", 0, "mm", {{"A8", 8, 12, 0, 0}}, false, true, ""});
  Create(true);
  user.Select("ComboSimpleHoleGeomStd", "Shop_Angle");
  user.OK();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(Visible("KVDMainDiameterBtn"), 0);
  auto* bottom = Child<QARVidWidget>("ComboHoleBottomType");
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->GetEnableFlag(), 0);
  user.Select("ComboSimpleHoleGeomStd", "ISO_Simple");
  EXPECT_EQ(bottom->GetEnableFlag(), 1);
  EXPECT_EQ(Child<QARVidWidget>("LabelHoleBottomType")->GetEnableFlag(), 1);
  user.Cancel();
}

// The mechanical-interface section opens expanded only when 1 was stored, and OK stores the state
// the user left it in.
TEST_F(HoleWidgetFrameTest, TheMechanicalInterfaceSectionOpensAsStoredAndOKStoresItsState) {
  auto* preferences = QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
  for (const int stored : {-1, 0, 1}) {
    SCOPED_TRACE(stored);
    TearDown();
    SetUp();
    preferences = QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
    if (stored >= 0) preferences->WriteSetting("Hole_MechInterface", stored);
    Create(true);
    auto* expander = Child<QARVidCtlExpander>("HoleMIExpander");
    ASSERT_NE(expander, nullptr);
    EXPECT_EQ(expander->GetExpandedFlag(), stored == 1 ? 1 : 0);
    expander->SetExpandedFlag(stored == 1 ? 0 : 1);
    user.OK();
    int saved = -1;
    EXPECT_EQ(preferences->ReadSetting("Hole_MechInterface", saved), S_OK);
    EXPECT_EQ(saved, stored == 1 ? 0 : 1);
  }
}

// Each type combo's tooltip picture shows the selected line, at opening and after each selection.
struct PictureCase {
  const char* name;
  const char* typeButton;
  const char* combo;
  const char* line;
  const char* opened;    // the picture of the line the hole opens with
  const char* selected;  // the picture after the line is selected
};

const PictureCase kPictures[] = {
    {"TaperAnchor", "TaperedHoleBtn", "ComboHoleTaperedAnchorPoint", "1", "Kst_Hole_10010.png", "Kst_Hole_10000.png"},
    {"CounterboreAnchor", "CBHoleBtn", "ComboHoleCBAnchorPoint", "1", "Kst_Hole_20010.png", "Kst_Hole_20000.png"},
    {"CountersinkMode", "CSHoleBtn", "ComboHoleCSMode", "2", "Kst_Hole_30000_0.png", "Kst_Hole_30000_2.png"},
    {"CounterdrillAnchor", "CDHoleBtn", "ComboHoleCDAnchorPoint", "1", "Kst_Hole_40010_0.png", "Kst_Hole_40000_0.png"},
    {"CounterdrillMode", "CDHoleBtn", "ComboHoleCDMode", "1", "Kst_Hole_40000_0_ref.png", "Kst_Hole_40000_1_ref.png"},
};

class HoleWidgetPictureTest : public HoleWidgetFrameTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(HoleWidgetPictureTest, TheComboShowsThePictureOfItsSelectedLine) {
  const PictureCase& c = GetParam();
  Create(true);
  user.Click(c.typeButton);
  auto* combo = Child<QARVidWidget>(c.combo);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(std::string(QARKstGetWidgetToolTipImage(combo).CastToCharPtr()), c.opened);
  user.Select(c.combo, c.line);
  EXPECT_EQ(std::string(QARKstGetWidgetToolTipImage(combo).CastToCharPtr()), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HoleWidgetPictureTest, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
