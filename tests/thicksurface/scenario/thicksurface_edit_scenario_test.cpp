// An existing thick surface edited as the host edits it (its edit extension), with either panel
// generation: the panel shows what the feature holds, OK keeps what the user changed and journals
// only the side swap, Cancel gives the part back exactly as it was; the same gestures journal the
// same with both panel generations.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"

namespace {

using ThickSurfaceEditTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;

TEST_P(ThickSurfaceEditTest, TheEditShowsTheFeatureAndJournalsNothingOnOpening) {
  MakeThickSurface("Strip", "4");
  const int mark = NextItem();
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ThickSurfaces().size(), 1u) << "editing makes no new feature";
  EXPECT_DOUBLE_EQ(ValueOf(kFirstOffset), 4.0);
  EXPECT_DOUBLE_EQ(ValueOf(kSecondOffset), 0.0);
  EXPECT_NE(ShownObject(), nullptr);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ThickMethods(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Whatever the user changed in the edit, Cancel leaves the part as it was before the edit.
TEST_P(ThickSurfaceEditTest, CancelOfAnEditGivesThePartBackAsItWas) {
  struct Case {
    const char* name;
    void (*change)(ThickSurfaceEditTest&);
  };
  const Case cases[] = {
      {"offsets typed",
       [](ThickSurfaceEditTest& t) {
         t.Type(kFirstOffset, "7");
         t.Type(kSecondOffset, "2");
       }},
      {"side swapped by an arrow", [](ThickSurfaceEditTest& t) { t.ClickArrow(); }},
      {"side swapped by the button", [](ThickSurfaceEditTest& t) { t.Click(kReverse); }},
      {"another surface", [](ThickSurfaceEditTest& t) { t.user->Pick("Strip.2"); }},
      {"smoothing chosen",
       [](ThickSurfaceEditTest& t) {
         t.SelectLine(kSmoothing, 1);
         t.Type(kMaxDeviation, "0.2");
       }},
      {"a face given its own offsets",
       [](ThickSurfaceEditTest& t) {
         t.WorkOnOtherFaces();
         t.PickFaceOf("Strip", 2);
       }},
      {"refused offsets",
       [](ThickSurfaceEditTest& t) {
         t.Type(kFirstOffset, "3");
         t.Type(kSecondOffset, "-3");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    MakeThickSurface("Strip", "4");
    const std::string before = QARModelFingerprint(box.part);
    ASSERT_NE(Edit(), nullptr);
    c.change(*this);
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(ColourOf("Strip", 2), (std::array<int, 3>{-1, -1, -1})) << "no colour stays after Cancel";
    EXPECT_FALSE(PanelShown());
  }
}

TEST_P(ThickSurfaceEditTest, OKOfAnEditKeepsTheChangesAndJournalsTheSwap) {
  MakeThickSurface("Strip", "4");
  const int mark = NextItem();
  ASSERT_NE(Edit(), nullptr);
  Type(kFirstOffset, "6");
  Type(kSecondOffset, "0.5");
  Click(kReverse);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_DOUBLE_EQ(FirstOffset(), 6.0);
  EXPECT_DOUBLE_EQ(SecondOffset(), 0.5);
  EXPECT_TRUE(SideSwapped());
  EXPECT_TRUE(Thickens("Strip"));
  EXPECT_EQ(ThickMethods(mark), Strings{"swap_OffsetSide"});
  // The next edit shows what the last one kept.
  ASSERT_NE(Edit(), nullptr);
  EXPECT_DOUBLE_EQ(ValueOf(kFirstOffset), 6.0);
  EXPECT_DOUBLE_EQ(ValueOf(kSecondOffset), 0.5);
  user->Cancel();
}

// A new object in an edit is journaled as in the creation.
TEST_P(ThickSurfaceEditTest, AnotherSurfaceInAnEditIsJournaled) {
  MakeThickSurface("Strip");
  const int mark = NextItem();
  ASSERT_NE(Edit(), nullptr);
  user->Pick("Strip.2");
  user->OK();
  EXPECT_TRUE(Thickens("Strip.2"));
  EXPECT_EQ(ThickMethods(mark), Strings{"put_Surface"});
}

// An object to offset that no longer resolves is cleared when the thick surface is edited, with
// "PrtOffsetInp2"; OK waits for a new object.
TEST_P(ThickSurfaceEditTest, AnObjectThatNoLongerResolvesIsClearedAtTheEdit) {
  Start();
  user->PickCell("face", "Top", "Pad.1");
  ASSERT_FALSE(Thickens(""));
  if (Offset()->GetObjectToOffset().get() == static_cast<QARISpecObject*>(box.pad))
    GTEST_SKIP() << "the face's solid itself is thickened: nothing to lose";
  user->OK();
  ASSERT_FALSE(Running());
  // The pad's result loses its top face: it now has two faces there instead.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::SeamedBoxBody(100, 50, 20)));
  QARSceneBuilder::SetUpToDate(box.pad);
  ASSERT_NE(Edit(), nullptr);
  const Strings keys = ShownKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "PrtOffsetInp2");
  EXPECT_TRUE(Thickens(""));
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown()) << "nothing to place them on";
  user->Pick("Strip");
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ArrowsShown());
  user->Cancel();
}

// A thick surface made by an older release (below the level of faces with their own offsets)
// offers neither those faces nor their propagation in the classic panel.
TEST_P(ThickSurfaceEditTest, AnOlderThickSurfaceOffersNoFacesWithOtherOffsets) {
  MakeThickSurface("Strip");
  SetLevel(14);
  ASSERT_NE(Edit(), nullptr);
  if (!Widget()) {
    EXPECT_EQ(QARShownClassicControl("..."), nullptr);
    EXPECT_EQ(QARShownClassicControl("Propagation"), nullptr);
    EXPECT_EQ(QARShownClassicControl("TanPropFrame"), nullptr);
  }
  // A face of the object picked now is not given offsets of its own.
  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 0);
  user->Cancel();
  SetLevel(15);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(HasControl(kOtherFaces));
  EXPECT_TRUE(HasControl(kPropagation));
  user->Cancel();
}

// The same gestures give the same journal and the same thick surface with either panel.
class ThickSurfaceGenerationsTest : public ThickSurfaceScene {};

TEST_F(ThickSurfaceGenerationsTest, BothPanelsGiveTheSameJournalAndTheSameThickSurface) {
  std::array<Strings, 2> journals;
  std::array<std::string, 2> made;
  for (const Generation g : {Generation::Classic, Generation::Widget}) {
    SCOPED_TRACE(g == Generation::Widget ? "widget" : "classic");
    generation = g;
    MakeScene();
    Start();
    user->Pick("Strip");
    Type(kFirstOffset, "3");
    Type(kSecondOffset, "1");
    ClickArrow();
    Click(kReverse);
    ClickArrow();
    user->Pick("Strip.2");
    user->OK();
    ASSERT_FALSE(Running());
    journals[g == Generation::Widget ? 1 : 0] = Journal();
    QARSceneBuilder::SetUpToDate(box.part);
    made[g == Generation::Widget ? 1 : 0] = QARModelFingerprintOfWhatWasMade(box.part);
    EXPECT_EQ(ThickMethods(), (Strings{"AddNewThickSurface", "put_Surface", "swap_OffsetSide", "swap_OffsetSide",
                                       "swap_OffsetSide", "put_Surface"}));
    EXPECT_TRUE(SideSwapped());
    EXPECT_DOUBLE_EQ(FirstOffset(), 3.0);
    EXPECT_DOUBLE_EQ(SecondOffset(), 1.0);
  }
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(made[0], made[1]) << "the panels leave nothing of their own in the part";
}

INSTANTIATE_TEST_SUITE_P(Generations, ThickSurfaceEditTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
