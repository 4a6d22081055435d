// A sew surface made by its dictionary name in the part context: the surface to sew with its side,
// the faces to remove toggled and replaced, the options and the deviation; the same journal in
// both panel generations; Cancel.
#include <gtest/gtest.h>

#include "SewingTestScene.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// The parameter chooses the panel: true runs a test on the widget panel, false on the classic one.
// Control names differ between the two, but the expected journal does not.
class SewingCommandTest : public SewingTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(SewingCommandTest, ASurfaceIsSewnOnTheSideItsArrowsChoose) {
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  QARPrtSplitMultiAxis* arrows = command->GetSideArrows();
  EXPECT_EQ(arrows->GetVisibility(), 1);
  // The sew surface is created with side 0, so a single click gives side 1; a second would turn it
  // back to 0.
  ClickArrow();
  user->OK();
  const QARISewing_var sewing = Sewing();
  ASSERT_TRUE(sewing);
  EXPECT_EQ(sewing->GetSurface().get(), QARISpecObject_var(topSurface).get());
  EXPECT_EQ(sewing->GetSewingSide(), 1);
  int mode = 0;
  sewing->GetDeviationMode(mode);
  // No deviation line was chosen, so this is the mode the command starts with, and the journal
  // below has no entry for it.
  EXPECT_EQ(mode, QARSewingDeviationAuto);
  // The whole journal is compared, so an extra, missing or reordered entry fails the test.
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "sewSurface1 = part1.AddNewSewSurface(Nothing, 0)",
                           "sewSurface1.put_Surface ref(hybridShape1)",
                           "sewSurface1.put_SewingSide 1",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SewingCommandTest, AFacePickedTwiceLeavesTheFacesToRemoveAndEachChangeIsJournaled) {
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  ClickFacesField();
  EXPECT_EQ(command->GetMode(), 2);
  user->PickCell("face", "Top", "Pad.1");
  user->PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Top", "Front"}));
  EXPECT_EQ(Sewing()->GetSimplifyMode(), 1) << "faces to remove force simplify geometry";
  // Picking a listed face takes it out, and picking it again appends it at the end: Top, Front
  // becomes Front, then Front, Top.
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front"}));
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Top"}));
  ClickSurfaceField();
  EXPECT_EQ(command->GetMode(), 1);
  user->OK();
  const std::vector<std::string> journal = Journal();
  // Creation and surface come first, then add Top, simplify, add Front, remove Top, add Top: 2 + 5
  // = 7. Simplify is journaled once, with the first face.
  ASSERT_EQ(journal.size(), 7u);
  // rfind with position 0 matches only at the start, so the face reference after the method name
  // is left unchecked.
  EXPECT_EQ(journal[2].rfind("sewSurface1.AddFaceToRemove ", 0), 0u) << journal[2];
  EXPECT_EQ(journal[3], "sewSurface1.put_SimplifyMode 1");
  EXPECT_EQ(journal[4].rfind("sewSurface1.AddFaceToRemove ", 0), 0u) << journal[4];
  EXPECT_EQ(journal[5].rfind("sewSurface1.RemoveFaceToRemove ", 0), 0u) << journal[5];
  EXPECT_EQ(journal[6].rfind("sewSurface1.AddFaceToRemove ", 0), 0u) << journal[6];
}

TEST_P(SewingCommandTest, TheManualDeviationModeJournalsTheMaximumDeviation) {
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  if (GetParam())
    user->Select("SewSurfaceDeviationCombo", "2");
  else
    user->Select("TolerantModeCombo", "2");
  int mode = 0;
  Sewing()->GetDeviationMode(mode);
  EXPECT_EQ(mode, QARSewingDeviationManual);
  // The manual mode must be chosen first, since the maximum deviation can be edited only in that
  // mode.
  user->Type(GetParam() ? "SewSurfaceMaxDeviationSpinner" : "DevValueFr", "0.05");
  user->OK();
  ASSERT_TRUE(Sewing()->GetDeviationParm());
  EXPECT_DOUBLE_EQ(Sewing()->GetDeviationParm()->GetRealValue(), 0.05);
  const std::vector<std::string> journal = Journal();
  // Guards the two indexed reads below; later entries are tolerated.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[2], "sewSurface1.put_DeviationMode 3");
  EXPECT_EQ(journal[3], "sewSurface1.put_Deviation 0.05");
}

TEST_P(SewingCommandTest, CancelLeavesThePartAsItWas) {
  // Taken before the command starts, because starting it already creates the sew surface in the
  // part.
  const std::string before = QARModelFingerprint(box.part);
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  ClickArrow();
  ClickFacesField();
  user->PickCell("face", "Top", "Pad.1");
  user->Cancel();
  EXPECT_FALSE(Sewing());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SewingCommandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
