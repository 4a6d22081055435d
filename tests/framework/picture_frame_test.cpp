// The helping picture frame of classic panels: its viewer, pictures read along the graphic path and
// fitted to the viewer, texts made from the catalogs, the cache by name that shows them again, and
// the clearing that ends them, also when the frame goes with its panel or has no viewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/panels/QARPrtHelpingPictureFrame.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/viewer2d.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalog = "QARTestDraftPanel";

class PictureFrameTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // The process number in the name keeps test processes that run at the same time out of each
    // other's folder.
    folder = fs::temp_directory_path() / ("qar_helping_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    WriteBmp("Wide.bmp", 400, 200);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a test reads it.
    std::ofstream(folder / "Broken.bmp") << "not a picture";
    // The first folder does not exist on purpose: the search has to pass over it and go on to the
    // second.
    QARSetSessionEnv("QARGraphicPath", ("/no/such/folder:" + folder.string()).c_str());
    QARSetSessionMessage(kCatalog, "Neutral.Text", "Neutral element");
    QARSetSessionResource(kCatalog, "Neutral.X", "12.5");
    QARSetSessionResource(kCatalog, "Neutral.Y", "-3.25");
    panel = new QARFrmDialog(nullptr, "TestDraftPanel", 0);
    frame = new QARPrtHelpingPictureFrame(panel, "PictureFrame", 200, 200);
  }
  // The frame goes with its panel, as in a panel's dialog tree: the leak check then proves that
  // what it still cached has ended too.
  void TearDown() override {
    // The request alone does not end the panel; the next call does. Both come before the base
    // TearDown, so that the panel and its frame are gone by the time of the leak check.
    panel->RequestDelayedDestruction();
    QARProcessDelayedDestructions();
    fs::remove_all(folder);
    QARSessionTest::TearDown();
  }

  void WriteBmp(const std::string& name, int width, int height) {
    QARTestPictureFolder::WriteBmpFile((folder / name).string(), width, height);
  }

  // Gives null when the frame has no viewer, since a dynamic_cast of null is null again.
  static QARNavigation2DViewer* ViewerOf(QARPrtHelpingPictureFrame* of) {
    return dynamic_cast<QARNavigation2DViewer*>(of->FindDialog("ImageViewerId"));
  }
  QARNavigation2DViewer* Viewer() const { return ViewerOf(frame); }
  // A reference to the viewer's own list, so it changes with later calls. It needs a frame with a
  // viewer.
  const std::vector<QAR2DRep*>& Shown() const { return Viewer()->GetShownReps(); }
  // Answers the representation shown last, or null if nothing is shown or the last one is not a
  // text. Callers test the result before they use it.
  QAR2DAnnotationTextRep* ShowNeutralText() {
    frame->ShowText("Neutral", kCatalog, "Neutral.Text", "Neutral.X", "Neutral.Y", QARAnchorHalfCenter, 14.0f);
    return Shown().empty() ? nullptr : dynamic_cast<QAR2DAnnotationTextRep*>(Shown().back());
  }

  fs::path folder;
  QARFrmDialog* panel = nullptr;
  QARPrtHelpingPictureFrame* frame = nullptr;  // owned by the panel
};

// Pictures and texts differ in the first word, 0xFD040400 against 0xFD040500; the second is the
// same for both.
void ExpectAttributes(const QARRep* rep, uint32_t first) {
  EXPECT_EQ(rep->GetGraphicAttributeSet().first, first);
  EXPECT_EQ(rep->GetGraphicAttributeSet().second, 0x000000FFu);
}

TEST_F(PictureFrameTest, TheFrameFillsItsCellWithAnInsensitivePictureViewerOnItsBackground) {
  EXPECT_EQ(frame->GetStyle(), 0xC0001u);
  QARNavigation2DViewer* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->GetDialogParent(), frame);
  EXPECT_EQ(viewer->GetStyle(), 0xC0000u);
  float width = 0, height = 0;
  viewer->GetGraphicSize(width, height);
  EXPECT_EQ(width, 200.0f);
  EXPECT_EQ(height, 200.0f);
  // Each colour starts at a value other than the expected one, so a call that left an output unset
  // would fail.
  float red = 0, green = 1, blue = 0;
  viewer->GetBackgroundColor(red, green, blue);
  EXPECT_FLOAT_EQ(red, 0.24609375f);
  EXPECT_FLOAT_EQ(green, 0.0f);
  EXPECT_FLOAT_EQ(blue, 0.46484375f);
  EXPECT_EQ(viewer->GetGraduatedBackground(), 1);
  EXPECT_EQ(viewer->GetSensitivity(), QARDlgDisable);
  const QARDlgGridConstraints& cell = viewer->GetGridConstraints();
  EXPECT_EQ(std::vector<int>({cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.justification}),
            std::vector<int>({0, 0, 1, 1, 30}));
  EXPECT_TRUE(viewer->GetShownReps().empty());
}

TEST_F(PictureFrameTest, ItsResourcesAreItsOwnFileThenTheToolkitChain) {
  EXPECT_EQ(frame->GetResourceFilename(-1), "QARPrtHelpingPictureFrame");
  EXPECT_EQ(frame->GetResourceFilename(0), "QARPrtHelpingPictureFrame");
  // Depth 1 has no file of the frame's own, while -1 and 0 both name it.
  EXPECT_TRUE(frame->GetResourceFilename(1).IsNull());
  QARSetSessionMessage("QARPrtHelpingPictureFrame", "PictureFrame.Title", "Helping picture");
  QARUnicodeString title;
  ASSERT_EQ(frame->GetResourceValueFromKey("PictureFrame.Title", title), 1);
  EXPECT_EQ(title.str(), "Helping picture");
}

// The picture is scaled by the smaller of the two ratios of viewer to picture, then shifted by
// half its shown size. For 400x200 in 200x200 the ratios are 0.5 and 1, so it becomes 200x100 with
// the offset -100, -50. For 50x20 in 100x100 they are 2 and 5, so it grows to 100x40.
TEST_F(PictureFrameTest, APictureIsFittedToTheViewerAndCentredOnItsOrigin) {
  struct Case {
    int pictureWidth, pictureHeight, viewerWidth, viewerHeight;
    int shownWidth, shownHeight, offsetX, offsetY;
  };
  const Case cases[] = {
      {400, 200, 200, 200, 200, 100, -100, -50},  // halved to fit the width
      {100, 300, 200, 150, 50, 150, -25, -75},    // halved to fit the height
      {101, 50, 101, 200, 101, 50, -50, -25},     // odd halves are rounded toward zero
      {50, 20, 100, 100, 100, 40, -50, -20},      // a small picture grows to the viewer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight) + " in " +
                 std::to_string(c.viewerWidth) + "x" + std::to_string(c.viewerHeight));
    // The size is part of the file name, so no case reads the picture of another.
    std::string file = "Picture" + std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight) + ".bmp";
    WriteBmp(file, c.pictureWidth, c.pictureHeight);
    // A new frame for each case also has a cache of its own, so "Background" is read from the new
    // file. The frame ends with the panel.
    auto* sized = new QARPrtHelpingPictureFrame(panel, "SizedFrame", c.viewerWidth, c.viewerHeight);
    sized->ShowImage("Background", file.c_str());

    ASSERT_EQ(ViewerOf(sized)->GetShownReps().size(), 1u);
    auto* picture = dynamic_cast<QAR2DImagePixelRep*>(ViewerOf(sized)->GetShownReps()[0]);
    ASSERT_NE(picture, nullptr);
    // The position stays at the origin; the offsets alone centre the picture.
    EXPECT_EQ(picture->GetPosition().x, 0.0f);
    EXPECT_EQ(picture->GetPosition().y, 0.0f);
    EXPECT_EQ(picture->GetOffsetX(), c.offsetX);
    EXPECT_EQ(picture->GetOffsetY(), c.offsetY);
    int width = 0, height = 0;
    picture->GetImage()->GetSize(width, height);
    EXPECT_EQ(width, c.shownWidth);
    EXPECT_EQ(height, c.shownHeight);
    EXPECT_EQ(picture->GetImage()->GetFormat(), 3);
    EXPECT_EQ(picture->GetImage()->GetTransparency(), 0);
    EXPECT_EQ(picture->GetAlphaMode(), 1);
    ExpectAttributes(picture, 0xFD040400u);
  }
}

TEST_F(PictureFrameTest, ACachedPictureIsShownAgainWithoutReadingTheFile) {
  frame->ShowImage("Background", "Wide.bmp");
  ASSERT_EQ(Shown().size(), 1u);
  QAR2DRep* picture = Shown()[0];
  // With the file gone, a second read could not succeed, so the picture shown below can only come
  // from the cache.
  fs::remove(folder / "Wide.bmp");
  long live = QARLiveObjectCount();

  frame->ShowImage("Background", "Wide.bmp");
  EXPECT_EQ(Shown(), std::vector<QAR2DRep*>{picture});
  EXPECT_EQ(QARLiveObjectCount(), live);
  frame->ShowImage("Other", "Wide.bmp");  // another name reads the file, which is gone
  // The failed read under a new name neither adds anything nor takes away the picture that is
  // already shown.
  EXPECT_EQ(Shown(), std::vector<QAR2DRep*>{picture});
}

// Each row fails first and then loads a good picture under the same name. That works only if the
// failure left no entry for "Background" in the cache.
TEST_F(PictureFrameTest, APictureThatCannotBeReadShowsAndCachesNothingSoALaterCallTriesAgain) {
  struct Case {
    const char* what;
    const char* file;
    bool withGraphicPath;
  };
  const Case cases[] = {
      {"no graphic path", "Wide.bmp", false},
      {"not on the path", "Missing.bmp", true},
      {"not a picture", "Broken.bmp", true},
      {"no file name", nullptr, true},
  };
  const std::string path = "/no/such/folder:" + folder.string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.withGraphicPath) QARUnsetSessionEnv("QARGraphicPath");
    // Counted before the failing call, to find an object that a broken read would leave behind.
    long live = QARLiveObjectCount();
    frame->ShowImage("Background", c.file);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(QARLiveObjectCount(), live);

    // Puts the path back after the row that removed it; for the other rows it sets the same value
    // again.
    QARSetSessionEnv("QARGraphicPath", path.c_str());
    frame->ShowImage("Background", "Wide.bmp");
    EXPECT_EQ(Shown().size(), 1u);
    // Empties viewer and cache for the next row, whose ShowImage would otherwise show the cached
    // "Background" again instead of failing.
    frame->ClearRepresentations();
  }
}

TEST_F(PictureFrameTest, ATextIsMadeFromTheCatalogMessageAtItsResourcePosition) {
  QAR2DAnnotationTextRep* text = ShowNeutralText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText().str(), "Neutral element");
  EXPECT_FLOAT_EQ(text->GetPosition().x, 12.5f);  // written with a dot in the catalog
  EXPECT_FLOAT_EQ(text->GetPosition().y, -3.25f);
  EXPECT_EQ(text->GetAnchor(), QARAnchorHalfCenter);
  EXPECT_EQ(text->GetHeight(), 14.0f);
  EXPECT_EQ(text->GetOption(), 0);
  EXPECT_EQ(text->GetColor(), 248);
  ExpectAttributes(text, 0xFD040500u);

  // A missing message does not suppress the text: its catalog and key are shown in brackets, here
  // "[QARTestDraftPanel.Missing.Text]".
  frame->ShowText("Missing", kCatalog, "Missing.Text", "Missing.X", "Missing.Y", QARAnchorBaseLeft, 10.0f);
  auto* missing = dynamic_cast<QAR2DAnnotationTextRep*>(Shown().back());
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetText().str(), std::string("[") + kCatalog + ".Missing.Text]");
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(PictureFrameTest, ASecondShowTextOfACachedNameKeepsItsTextAndItsColour) {
  QAR2DAnnotationTextRep* text = ShowNeutralText();
  ASSERT_NE(text, nullptr);
  frame->SetRepresentationColor("Neutral", 10, 20, 30);
  // Message and position change after the text was made. If the second call read the catalogs
  // again, the checks on text and x would fail.
  QARSetSessionMessage(kCatalog, "Neutral.Text", "Changed text");
  QARSetSessionResource(kCatalog, "Neutral.X", "99");

  EXPECT_EQ(ShowNeutralText(), text);
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(text->GetText().str(), "Neutral element");
  EXPECT_FLOAT_EQ(text->GetPosition().x, 12.5f);
  int rgba[4] = {};
  text->GetColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
  // Three components were given; the fourth has to come out as 255.
  EXPECT_EQ(std::vector<int>(rgba, rgba + 4), std::vector<int>({10, 20, 30, 255}));
}

TEST_F(PictureFrameTest, ColouringANameThatIsNotCachedChangesNothing) {
  QAR2DAnnotationTextRep* text = ShowNeutralText();
  ASSERT_NE(text, nullptr);
  frame->SetRepresentationColor("Draft", 10, 20, 30);
  int rgba[4] = {};
  text->GetColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
  // Four times -1 is what a text without an RGBA colour answers. Its colour number 248 stays in
  // force.
  EXPECT_EQ(std::vector<int>(rgba, rgba + 4), std::vector<int>({-1, -1, -1, -1}));
  EXPECT_EQ(text->GetColor(), 248);
}

TEST_F(PictureFrameTest, ClearingEndsTheCachedRepresentationsAndLeavesWhatOthersShow) {
  // Counted before the foreign text exists, so the comparison at the end covers that text as well
  // as the cached ones.
  long live = QARLiveObjectCount();
  auto* foreign = new QAR2DAnnotationTextRep({0.0f, 0.0f}, "Shown by the panel", QARAnchorBaseLeft, 10.0f, 0);
  Viewer()->AddRep(foreign);
  foreign->Destroy();  // the viewer keeps it

  frame->ClearRepresentations();  // nothing cached yet: nothing happens
  EXPECT_EQ(Shown(), std::vector<QAR2DRep*>{foreign});

  frame->ShowImage("Background", "Wide.bmp");
  ShowNeutralText();
  // The foreign text, the picture and the neutral text make 3. Clearing must take away the last
  // two and leave the first.
  EXPECT_EQ(Shown().size(), 3u);
  frame->ClearRepresentations();
  EXPECT_EQ(Shown(), std::vector<QAR2DRep*>{foreign});
  // The viewer is the last to hold the foreign text, so taking it out ends it and the count
  // returns to its first value.
  Viewer()->RemoveReps(foreign);
  EXPECT_EQ(QARLiveObjectCount(), live);

  // The cache is empty: the text is made again from the catalog as it reads now.
  QARSetSessionMessage(kCatalog, "Neutral.Text", "Changed text");
  EXPECT_EQ(ShowNeutralText()->GetText().str(), "Changed text");
}

TEST_F(PictureFrameTest, RedrawDrawsTheViewer) {
  frame->Redraw();
  frame->Redraw();
  EXPECT_EQ(Viewer()->GetDrawCount(), 2);
}

TEST_F(PictureFrameTest, ItsOwnDelayedDestructionClearsTheViewerFirst) {
  auto* alone = new QARPrtHelpingPictureFrame(nullptr, "TopFrame", 200, 200);
  alone->ShowImage("Background", "Wide.bmp");
  QARNavigation2DViewer* viewer = ViewerOf(alone);
  ASSERT_EQ(viewer->GetShownReps().size(), 1u);
  alone->RequestDelayedDestruction();
  // Checked before the delayed destructions are processed: the request itself clears the viewer
  // while it still exists. After the next call the pointer must not be used.
  EXPECT_TRUE(viewer->GetShownReps().empty());
  QARProcessDelayedDestructions();
}

// Arms the toolkit to fail the next window and answers value. As an argument of the frame's
// new-expression it runs after the frame is allocated, so only the viewer fails.
int FailingNextWindow(int value) {
  // Arms a single failure, so the next window created uses it up.
  QARDlgFailNextWindowCreation();
  return value;
}

TEST_F(PictureFrameTest, WithoutAViewerNothingIsShownOrDrawnAndTheCacheStillEnds) {
  auto* blind = new QARPrtHelpingPictureFrame(panel, "BlindFrame", FailingNextWindow(200), 200);
  EXPECT_EQ(blind->FindDialog("ImageViewerId"), nullptr);
  // The failed viewer must not remain as a child of the frame either.
  EXPECT_TRUE(blind->GetDialogChildren().empty());
  // Each of these calls meets a frame without a viewer and has to return without using one.
  blind->ShowImage("Background", "Wide.bmp");
  blind->ShowText("Neutral", kCatalog, "Neutral.Text", "Neutral.X", "Neutral.Y", QARAnchorBaseLeft, 10.0f);
  blind->SetRepresentationColor("Neutral", 1, 2, 3);
  blind->Redraw();
  blind->ClearRepresentations();
  // The cache was just cleared, so this fills it again and leaves an entry for the frame's own
  // destruction to end.
  blind->ShowText("Neutral", kCatalog, "Neutral.Text", "Neutral.X", "Neutral.Y", QARAnchorBaseLeft, 10.0f);
  // The text still cached ends with the panel (leak check).
}

}  // namespace
