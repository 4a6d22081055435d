// The hole's limit, direction and bottom through the classic panel: each limit kind written as the
// hole's limit takes it, the element kinds waiting for their element, the thread's bottom state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HoleWidgetScenario.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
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

// A solid's face stands for the limit only in the shape the hole cuts (the pad's result): a hole
// that gives no input shape gets no surface to stop at, and the pick is refused with its key.
TEST_F(HoleLimitTest, UpToSurfaceOnASolidsFaceNeedsTheShapeTheHoleCuts) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const QARISpecObject_var input = QARIShapeInOutAccess_var(Hole())->GetInputShape();
  ASSERT_TRUE(input);
  EXPECT_EQ(input->GetImpl(), sample.part->FindByName("Pad.1")->GetImpl()) << "the hole cuts the pad";
  HoleSpec()->RemoveAttribute("ResultIN");
  user.Select("ComboExt", "Up To Surface");
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(ShownKeys(), Lines{"UpToSurfaceWithoutElement"});
  EXPECT_EQ(Kind(Hole()), PrtLimitDimension);
  EXPECT_FALSE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("SurfaceState"));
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

// A new bottom limit takes the thread down to it: the thread depth becomes the distance from the
// hole's origin to the picked plane (the pad's bottom face, at z = 0).
TEST_F(HoleLimitTest, TheThreadGoesDownToItsNewBottomLimit) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Type("FrmExtItems/Depth", "25");  // deep enough for a thread down to the pad's bottom
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "UptoPlane");
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  const double before = Hole()->GetThreadDepth();
  user.PickCell("face", "Bottom", "Pad.1");
  const Lines operations = QARGetHoleOperations(Hole());
  EXPECT_NE(std::find(operations.begin(), operations.end(), "ComputeThreadDepthFromBottomLimit"), operations.end());
  QARMathPoint origin;
  QARMathVector direction;
  ASSERT_TRUE(SUCCEEDED(Hole()->GetOrigin(origin, direction)));
  EXPECT_NE(Hole()->GetThreadDepth(), before);
  EXPECT_NEAR(Hole()->GetThreadDepth(), origin.GetZ(), 1e-6) << "the pad's bottom face lies at z = 0";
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

// A refused thread bottom leaves nothing highlighted of the pick: the user picks again. (The pick is
// highlighted as the host highlights what the user picks.)
struct RefusedBottomCase {
  const char* name;
  const char* owner;
  const char* face;
  const char* key;
};

class HoleRefusedBottomTest : public HoleScenarioTest, public testing::WithParamInterface<RefusedBottomCase> {};

TEST_P(HoleRefusedBottomTest, ARefusedThreadBottomIsNoLongerHighlighted) {
  const RefusedBottomCase& c = GetParam();
  QARAddSecondBody(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "UptoPlane");
  ASSERT_EQ(Definition()->GetCurrentState()->GetName(), std::string("BottomLimState"));
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.part->FindByName(c.owner), c.face));
  ASSERT_TRUE(path);
  QARHSO* highlighted = Definition()->GetHSO();
  highlighted->AddElement(path.get());
  ASSERT_EQ(highlighted->GetSize(), 1);
  QARCommandSelector::Get().OfferPick(path.get());
  EXPECT_EQ(ShownKeys(), Lines{c.key});
  EXPECT_FALSE(Hole()->GetThreadBottomElement());
  EXPECT_EQ(highlighted->GetSize(), 0);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Refusals, HoleRefusedBottomTest,
                         testing::Values(RefusedBottomCase{"AnotherBodysFace", "Pad.2", "Bottom", "PrtLimitInp6"},
                                         RefusedBottomCase{"APlaneAlongTheAxis", "Pad.1", "Front", "PrtHoleInp23"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hole cannot stop on the face it starts from: the support's own face is refused as a limiting
// plane or surface, and the command waits for another element.
class HoleSupportFaceTest : public HoleScenarioTest, public testing::WithParamInterface<const char*> {};

TEST_P(HoleSupportFaceTest, TheSupportsOwnFaceCannotLimitTheHole) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", GetParam());
  const std::string waiting = Definition()->GetCurrentState()->GetName();
  user.PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(ShownKeys(), Lines{"PrtLimitInp4"});
  EXPECT_FALSE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), waiting);
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_TRUE(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitingElement());
  user.OK();
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoleSupportFaceTest, testing::Values("Up To Plane", "Up To Surface"),
                         [](const auto& info) {
                           return std::string(info.param[6] == 'P' ? "UpToPlane" : "UpToSurface");
                         });

// The thread's bottom chosen in either panel changes the thread only: nothing is previewed. In the
// classic panel the limiting plane's field, with its label, is the user's only while the thread goes
// up to a plane.
class HoleThreadBottomTest : public HoleWidgetTest, public testing::WithParamInterface<bool> {};

TEST_P(HoleThreadBottomTest, TheThreadsBottomPreviewsNothingAndItsPlaneFieldWaitsForUpToPlane) {
  const bool widget = GetParam();
  Create(widget);
  // The thread goes down to the pad's bottom face: the hole is made deep enough to hold it (the
  // classic panel checks the thread depth against the hole's at each change).
  if (!widget) user.Type("FrmExtItems/Depth", "25");
  user.Check(widget ? "HoleThreadBtn" : "ChkTh", true);
  const char* combo = widget ? "ComboHoleThreadDepth" : "ComboBottomType";
  auto fieldSensitive = [&] {
    for (const char* name : {"SelBottomLim", "LabBottomLimit"})
      if (PanelControl(name)->GetSensitivity() != QARDlgEnable) return false;
    return true;
  };
  if (!widget) {
    EXPECT_FALSE(fieldSensitive());
  }
  user.Select(combo, widget ? "Up To Plane" : "UptoPlane");
  if (!widget) {
    EXPECT_TRUE(fieldSensitive());
  }
  user.PickCell("face", "Bottom", "Pad.1");
  ASSERT_EQ(Hole()->GetThreadBottomType(), 2);
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  user.Select(combo, widget ? "Support Depth" : "SupportDepth");
  EXPECT_EQ(Hole()->GetThreadBottomType(), 1);
  if (!widget) {
    EXPECT_FALSE(fieldSensitive());
  }
  user.Select(combo, "Dimension");
  EXPECT_EQ(Hole()->GetThreadBottomType(), 0);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates);
  EXPECT_TRUE(ShownKeys().empty());
  user.Cancel();
}

// The thread depth a new bottom limit gives the thread is the user's, as a typed one would be: the
// journal of the OK replays to the same hole, also when the hole's type changes after the pick.
TEST_P(HoleThreadBottomTest, TheThreadDepthOfANewBottomLimitReplaysFromTheJournal) {
  const bool widget = GetParam();
  struct Case {
    const char* name;
    bool counterdrilled;  // the hole made counterdrilled after the pick
  };
  for (const Case& c : {Case{"same type", false}, Case{"counterdrilled after", true}}) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARMacroJournal::StartRecording();
    user = QARScriptedUser(sample.part);
    Create(widget);
    if (!widget) user.Type("FrmExtItems/Depth", "25");
    user.Check(widget ? "HoleThreadBtn" : "ChkTh", true);
    user.Select(widget ? "ComboHoleThreadDepth" : "ComboBottomType", widget ? "Up To Plane" : "UptoPlane");
    const double before = Hole()->GetThreadDepth();
    user.PickCell("face", "Bottom", "Pad.1");
    ASSERT_NE(Hole()->GetThreadDepth(), before) << "the thread goes down to the pad's bottom face";
    if (c.counterdrilled) {
      if (widget)
        user.Click("CDHoleBtn");
      else
        user.Select("ComboTyp", "Counterdrilled");
    }
    user.OK();
    QARSetVidDisplayRequired(false);
    ExpectJournalReplaysToThePartMade();
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, HoleThreadBottomTest, testing::Bool(), GenerationNameOfWidgetFlag);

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
