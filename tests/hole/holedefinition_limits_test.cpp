// The hole's limit, direction and bottom through the classic panel: each limit kind written as the
// hole's limit takes it, the element kinds waiting for their element, the thread's bottom state.
#include <gtest/gtest.h>

#include "HoleWidgetScenario.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using HoleLimitTest = HoleScenarioTest;

int Kind(QARINewHole* hole) { return QARIHoleLimit_var(hole->GetLimit())->GetLimitType(); }

struct KindCase {
  const char* line;
  int written;
  int bottom;  // the bottom the kind leaves the hole with
};

class HoleKindTest : public HoleScenarioTest, public testing::WithParamInterface<KindCase> {};

TEST_P(HoleKindTest, ALimitLineWithoutElementIsWrittenAndTheBottomFollowsIt) {
  const KindCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Last");
  user.Select("ComboExt", c.line);
  EXPECT_EQ(Kind(Hole()), c.written);
  EXPECT_EQ(Hole()->GetBottomType(), c.bottom);
  user.OK();
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoleKindTest,
                         testing::Values(KindCase{"Blind", PrtLimitDimension, PrtHoleVBottom},
                                         KindCase{"Up To Next", PrtLimitUpToNextPocket, PrtHoleTrimmed}),
                         [](const auto& info) { return std::string(info.param.written == 0 ? "Blind" : "UpToNext"); });

TEST_F(HoleLimitTest, UpToPlaneWaitsForItsPlaneWithOKDisabledThenTakesThePickedFace) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Plane");
  EXPECT_EQ(Definition()->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  EXPECT_EQ(Kind(Hole()), PrtLimitDimension) << "nothing is written before the plane";
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  EXPECT_EQ(Kind(Hole()), PrtLimitUpToPlane);
  EXPECT_TRUE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  EXPECT_EQ(Definition()->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
}

TEST_F(HoleLimitTest, UpToSurfaceTakesAPickedFaceAsItsElementAndGivesOKBack) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Surface");
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SurfaceState"));
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(Kind(Hole()), PrtLimitUpToSurface);
  EXPECT_TRUE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  EXPECT_EQ(Definition()->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
}

// A face of another body's solid cannot stop the hole: the pick is refused with its key, the
// limit stays as it was and the command waits for another face.
TEST_F(HoleLimitTest, UpToSurfaceRefusesAFaceOfAnotherBodysSolid) {
  QARAddSecondBody(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Surface");
  user.PickCell("face", "Top", "Pad.2");
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp6"});
  EXPECT_EQ(Kind(Hole()), PrtLimitDimension);
  EXPECT_FALSE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  EXPECT_EQ(Definition()->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(Kind(Hole()), PrtLimitUpToSurface);
}

TEST_F(HoleLimitTest, AHoleThatOnlyTakesTheBlindKindRefusesUpToNextWithItsKey) {
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("LimitRestriction", 1);
  user.Select("ComboExt", "Up To Next");
  EXPECT_EQ(Kind(Hole()), PrtLimitDimension);
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp3"});
}

// The element agents take the notifications the panel sends for the element kinds: up to plane the
// "surface" one, up to surface the "skin" one.
TEST_F(HoleLimitTest, TheElementKindsAreWiredToTheNotificationsThePanelSends) {
  ASSERT_NE(CreateOnTop(), nullptr);
  Definition()->SendNotification(Definition(), new QARPrtEndSurfNotification());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("PlaneState"));
  Definition()->SendNotification(Definition(), new QARPrtEndSkinNotification());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SurfaceState"));
}

// In the thread's bottom state the user's other choices still lead on: a blind limit is written and
// the command waits in its main state again.
TEST_F(HoleLimitTest, TheLimitChoicesOfTheBottomStateAreTakenNotSwallowed) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Last");
  Definition()->SendNotification(Definition(), new QARPrtThdHoleBottomLimitNotification());
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  user.Select("ComboExt", "Blind");
  EXPECT_EQ(Kind(Hole()), PrtLimitDimension);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
}

TEST_F(HoleLimitTest, TheThreadsBottomPlaneIsPickedInTheBottomState) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "UptoPlane");
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(Hole()->GetThreadBottomType(), 2);
  EXPECT_TRUE(Hole()->GetThreadBottomElement());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
}

TEST_F(HoleLimitTest, TheThreadsBottomRefusesAFaceOfAnotherBodysSolid) {
  QARAddSecondBody(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "UptoPlane");
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  const size_t before = Journal().size();
  user.PickCell("face", "Bottom", "Pad.2");
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp6"});
  EXPECT_FALSE(Hole()->GetThreadBottomElement());
  EXPECT_EQ(Journal().size(), before) << "nothing is journaled for a refused face";
}

TEST_F(HoleLimitTest, ReverseAndDirectionChoicesAreJournaledOnTheHole) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t created = Journal().size();
  user.Click("PushDir");
  user.Check("ChkDir", false);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("DirState"));
  user.Check("ChkDir", true);
  const Lines journal = Journal();
  EXPECT_EQ(Lines(journal.begin() + static_cast<long>(created), journal.end()),
            (Lines{"hole1.Reverse", "hole1.SetDirection Nothing"}));
}

// A hole that checks its own thread warns when a limiting plane or surface trims its flat or V
// bottom, unless it keeps such a bottom there; the bottom is trimmed either way.
struct BottomWarningCase {
  const char* line;
  int selfChecked;
  int kept;
  bool warned;
};

class HoleBottomWarningTest : public HoleScenarioTest, public testing::WithParamInterface<BottomWarningCase> {};

const char* const kBottomWarning = "QARPrtModifyHolePanel.Warning.Message";

TEST_P(HoleBottomWarningTest, AnElementLimitTrimsTheBottomAndWarnsOnlyAHoleThatChecksItsThread) {
  const BottomWarningCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("ThreadSelfChecked", c.selfChecked);
  HoleSpec()->SetAttribute("BottomOnElementKept", c.kept);
  ASSERT_NE(Hole()->GetBottomType(), PrtHoleTrimmed);
  user.Select("ComboExt", c.line);
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleTrimmed);
  EXPECT_EQ(ShownKeys(), c.warned ? Lines{kBottomWarning} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Holes, HoleBottomWarningTest,
    testing::Values(BottomWarningCase{"Up To Plane", 1, 0, true}, BottomWarningCase{"Up To Surface", 1, 0, true},
                    BottomWarningCase{"Up To Plane", 0, 0, false}, BottomWarningCase{"Up To Surface", 1, 1, false},
                    BottomWarningCase{"Up To Last", 1, 0, false}),
    [](const testing::TestParamInfo<BottomWarningCase>& info) {
      return QARTestCaseName({info.param.line, "SelfChecked", std::to_string(info.param.selfChecked), "Kept",
                              std::to_string(info.param.kept)});
    });

// An edited hole that ends on a plane with a bottom it does not keep there warns as its panel opens.
TEST_F(HoleLimitTest, AnEditedHoleWhoseLimitingPlaneTrimsItsBottomWarnsAtTheStart) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Plane");
  user.PickCell("face", "Bottom", "Pad.1");
  user.OK();
  QARSpecObject* hole = sample.part->FindByName("Hole.1");
  hole->SetAttribute("ThreadSelfChecked", 1);
  hole->SetAttribute("BottomType", static_cast<int>(PrtHoleFlat));
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{kBottomWarning});
  user.Cancel();
  hole->SetAttribute("BottomOnElementKept", 1);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(ShownKeys(), Lines{kBottomWarning}) << "a hole that keeps its bottom on the plane opens silently";
  user.Cancel();
}

}  // namespace

namespace {

// With the widget panel the offset of a limit that has one asks for a preview as the classic panel's
// editor does: once per change, and not while the hole is blind.
TEST_F(HoleWidgetTest, TheOffsetOfALimitThatHasOneIsPreviewedFromTheWidget) {
  Create(true);
  const QARIQvoParm_var offset = QARIPrtLimit_var(Hole()->GetLimit())->GetOffset();
  ASSERT_TRUE(offset);
  int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  offset->Valuate(1.0);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates) << "a blind hole has no offset";
  user.Select("ComboHoleLimitType", "Up To Last");
  updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  offset->Valuate(2.0);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 1);
  user.OK();
}

// A kind the hole refuses keeps the command in the selection state it was asked from, with the
// refusal shown.
TEST_F(HoleScenarioTest, ARefusedKindKeepsTheSelectionState) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Plane");
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("PlaneState"));
  HoleSpec()->SetAttribute("LimitRestriction", 1);
  user.Select("ComboExt", "Up To Last");
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("PlaneState"));
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp3"});
  HoleSpec()->SetAttribute("LimitRestriction", 0);
  user.Cancel();
}

}  // namespace
