// The automatic draft's help picture for its widget panel: the picture of the material mode and
// the four labels, red for each input the draft still lacks, rebuilt from nothing each time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autodraft/QARPrtAutoDraftHelpPicture.h"
#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/env.h"
#include "qar/features/autodraft.h"
#include "qar/vidcontrols.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

// The order matters: each expected colour string below has one letter per id in this order, so
// "rrgr" means that only TextPullDirRepId is green.
constexpr const char* kLabelIds[] = {"TextFuncSurfRepId", "TextFuncSurf1RepId", "TextPullDirRepId",
                                     "TextPartElemRepId"};

class AutoDraftHelpPictureTest : public QARBoxPartUserTest {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    pictures_ = std::make_unique<QARTestPictureFolder>();
    // The two bitmaps differ in proportions so that their fitted heights tell them apart: brought
    // to a width of 240, 480 by 450 gives 225 and 100 by 50 gives 120, the heights the mode test
    // expects.
    pictures_->WritePicture("Zw_AutoDraft_Add_FS.bmp", 480, 450);
    pictures_->WritePicture("Zw_AutoDraft_Remove_FS.bmp", 100, 50);
    // The pulling direction label's position comes from these texts; a negative fraction and a
    // whole number are both read back as floats at the end of the mode test.
    QARSetSessionResource("QARPrtAutoDraftPanel", "NlsPullDirXPosId", "-20.5");
    QARSetSessionResource("QARPrtAutoDraftPanel", "NlsPullDirYPosId", "60");
    viewer = QARHandle<QARVidCtl2DViewer>::Adopt(new QARVidCtl2DViewer());
  }
  // Undoes SetUp in reverse, the base fixture last. A test's own picture is a local, so it is
  // already gone when the viewer handle is dropped.
  void TearDown() override {
    viewer = QARHandle<QARVidCtl2DViewer>();
    pictures_.reset();
    QARBoxPartUserTest::TearDown();
  }
  QARIPrtAutoDraft_var Draft() const { return FindInBody<QARIPrtAutoDraft>("AutoDraft"); }
  // The labels' colours in the order of kLabelIds: 'r' red, 'g' green, '?' neither or missing.
  static std::string Colours(const QARPrtAutoDraftHelpPicture& picture) {
    std::string colours;
    for (const char* id : kLabelIds) {
      int position = 0;
      QAR2DRep* rep = picture.GetReps().FindRep(id, &position);
      // Starting at -1 makes a label that is not found come out as '?', since no colour test can
      // match.
      int r = -1, g = -1, b = -1, a = -1;
      if (rep) rep->GetColorRGBA(r, g, b, a);
      // Blue is not looked at, but a label that is not fully opaque counts as '?' even when its
      // red and green fit.
      colours += r == 255 && g == 0 && a == 255 ? 'r' : r == 0 && g == 255 && a == 255 ? 'g' : '?';
    }
    return colours;
  }
  static int PictureWidth(const QARPrtAutoDraftHelpPicture& picture) {
    int position = 0, width = 0, height = 0;
    auto* rep = dynamic_cast<QAR2DImagePixelRep*>(picture.GetReps().FindRep("BackgroundImageRepId", &position));
    // Zero matches neither expected height, so a missing background image fails the comparison
    // instead of crashing.
    if (!rep) return 0;
    rep->GetImage()->GetSize(width, height);
    return height;  // the two pictures differ by their fitted height
  }

  std::unique_ptr<QARTestPictureFolder> pictures_;
  QARHandle<QARVidCtl2DViewer> viewer;
};

TEST_F(AutoDraftHelpPictureTest, TheLabelsTurnGreenAsTheDraftGetsItsInputs) {
  auto* command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(
      QARCommandSelector::Get().StartCommand("QARPrtModifyAutoDraftCommand"));
  // Fatal, because the steps below go through the panel and the draft.
  ASSERT_TRUE(command && command->GetPanel());
  ASSERT_TRUE(Draft());
  QARPrtAutoDraftHelpPicture picture;
  picture.SetViewer(viewer.get());
  EXPECT_EQ(viewer->GetReframeCount(), 1);
  EXPECT_EQ(viewer->GetBackgroundColor().green, 255);

  // Each step: what the user does in the classic panel, then the labels the draft then calls for.
  struct Step {
    const char* face;  // null: the functional-faces field is made current
    const char* colours;
  };
  picture.Update(false, Draft().get());
  EXPECT_EQ(Colours(picture), "rrrr") << "nothing is given yet";
  // Top fills the pulling direction, turning the third letter. Changing the current field gives
  // the draft nothing, so the colours stay. Front turns both functional face labels at once, and
  // Back, a second face, changes nothing more. No step gives a parting element, so the last letter
  // stays red.
  const Step steps[] = {{"Top", "rrgr"}, {nullptr, "rrgr"}, {"Front", "gggr"}, {"Back", "gggr"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.face ? step.face : "to the functional faces");
    if (step.face)
      user->PickCell("face", step.face);
    else
      command->GetPanel()->GetFuncSurfSelector()->Click();
    picture.Refresh(Draft().get());
    EXPECT_EQ(Colours(picture), step.colours);
  }
  user->Cancel();
}

TEST_F(AutoDraftHelpPictureTest, EachUpdateRebuildsThePictureOfTheModeWithItsLabels) {
  ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtModifyAutoDraftCommand"));
  user->PickCell("face", "Top");
  QARPrtAutoDraftHelpPicture picture;
  picture.SetViewer(viewer.get());
  struct Case {
    bool removeMaterial;
    int pictureHeight;
  };
  // Going back to the first mode shows that the picture is swapped both ways, not just replaced
  // once.
  for (const Case& c : {Case{false, 225}, Case{true, 120}, Case{false, 225}}) {
    SCOPED_TRACE(c.removeMaterial ? "remove material" : "add material");
    // Counted anew for each case, so that every Update must ask for exactly one draw, however much
    // it rebuilds.
    const int draws = viewer->GetDrawRequestCount();
    picture.Update(c.removeMaterial, Draft().get());
    EXPECT_EQ(PictureWidth(picture), c.pictureHeight);
    EXPECT_EQ(picture.GetReps().GetRepCount(), 5) << "the picture and four labels, nothing left of before";
    EXPECT_EQ(viewer->GetReps().size(), 5u);
    EXPECT_EQ(viewer->GetDrawRequestCount(), draws + 1);
    EXPECT_EQ(Colours(picture), "rrgr") << "the mode plays no part in the colours";
  }
  int position = 0;
  auto* label = dynamic_cast<QAR2DAnnotationTextRep*>(picture.GetReps().FindRep("TextPullDirRepId", &position));
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->GetPosition().x, -20.5f);
  EXPECT_FLOAT_EQ(label->GetPosition().y, 60.0f);
  EXPECT_EQ(label->GetAnchor(), QARAnchorHalfCenter);

  picture.Update(true, nullptr);
  EXPECT_EQ(Colours(picture), "rrrr") << "without a draft every input is missing";
  // Clear must empty the viewer too, not only the picture's own list.
  picture.Clear();
  EXPECT_TRUE(viewer->GetReps().empty());
  user->Cancel();
}

}  // namespace
