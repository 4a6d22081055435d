// The reps of a 2D help viewer: a picture fitted to the viewer's box and centred, labels placed
// from a catalog's resources, recoloured by id, and all of them taken away together.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/vid/QARPrtVidHelpViewerReps.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/vidcontrols.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

constexpr const char* kCatalog = "HelpViewerTestPanel";

// Each test builds its QARPrtVidHelpViewerReps as a local around the shared viewer_. The reps are
// therefore destroyed before TearDown releases the viewer, which they were given as a plain
// pointer.
class HelpViewerRepsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    pictures_ = std::make_unique<QARTestPictureFolder>();
    viewer_ = QARHandle<QARVidCtl2DViewer>::Adopt(new QARVidCtl2DViewer());
  }
  void TearDown() override {
    // Left to the member destructors, the viewer and the folder would outlive the session's own
    // TearDown, so both are let go before it.
    viewer_ = QARHandle<QARVidCtl2DViewer>();
    pictures_.reset();
    QARSessionTest::TearDown();
  }
  // The parameter is a reference to an array of exactly four ints, so a shorter array does not
  // compile. The rep must not be null.
  static void Rgba(QAR2DRep* rep, int (&rgba)[4]) { rep->GetColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]); }

  std::unique_ptr<QARTestPictureFolder> pictures_;
  QARHandle<QARVidCtl2DViewer> viewer_;
};

TEST_F(HelpViewerRepsTest, APictureIsFittedToTheBoxAndCentredOnTheOrigin) {
  struct Case {
    int width, height;
    int scaledWidth, scaledHeight, offsetX, offsetY;
  };
  // Both sides are scaled by one factor, the smaller of 240/width and 225/height, which keeps the
  // proportions. For 100x50 the ratios are 2.4 and 4.5, so 2.4 gives 240x120. Each offset is minus
  // half the scaled side: 225 / 2 is 112.5, cut to -112.
  const Case cases[] = {
      {480, 450, 240, 225, -120, -112},  // reduced by half; the odd half is cut towards zero
      {100, 50, 240, 120, -120, -60},    // enlarged by the narrower of the two ratios
      {80, 75, 240, 225, -120, -112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    pictures_->WritePicture("Picture.ppm", c.width, c.height);
    // A new object for each row: the one before took its rep out of the viewer when it was
    // destroyed, so position 1 and a viewer holding a single rep are right for every row.
    QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
    reps.SetViewer(viewer_.get());
    reps.AddImageFromFile("BackgroundImageRepId", "Picture.ppm");
    int position = 0;
    auto* rep = dynamic_cast<QAR2DImagePixelRep*>(reps.FindRep("BackgroundImageRepId", &position));
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(position, 1);
    int width = 0, height = 0;
    rep->GetImage()->GetSize(width, height);
    EXPECT_EQ(width, c.scaledWidth);
    EXPECT_EQ(height, c.scaledHeight);
    EXPECT_EQ(rep->GetOffsetX(), c.offsetX);
    EXPECT_EQ(rep->GetOffsetY(), c.offsetY);
    EXPECT_EQ(rep->GetAlphaMode(), 1);
    EXPECT_EQ(rep->GetImage()->GetTransparency(), 0);
    EXPECT_EQ(rep->GetGraphicAttributeSet().first, 0xFD040400u);
    ASSERT_EQ(viewer_->GetReps().size(), 1u);
    EXPECT_EQ(viewer_->GetReps()[0], rep);
  }
}

TEST_F(HelpViewerRepsTest, NoPictureIsMadeWhenItCannotBeFound) {
  QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
  reps.SetViewer(viewer_.get());
  reps.AddImageFromFile("BackgroundImageRepId", "Missing.ppm");
  reps.AddImageFromFile("BackgroundImageRepId", nullptr);
  // The picture written next does exist, so it is the missing search path alone that keeps it from
  // being found.
  QARUnsetSessionEnv("QARGraphicPath");
  pictures_->WritePicture("Picture.ppm", 10, 10);
  reps.AddImageFromFile("BackgroundImageRepId", "Picture.ppm");
  EXPECT_EQ(reps.GetRepCount(), 0);
  EXPECT_TRUE(viewer_->GetReps().empty());
}

TEST_F(HelpViewerRepsTest, ALabelIsPlacedByItsResourcesAndEachCoordinateStandsAlone) {
  QARSetSessionMessage(kCatalog, "NlsLabelId", "Pulling direction");
  struct Case {
    const char* x;  // null: no resource
    const char* y;
    float expectedX, expectedY;
  };
  // A text that does not start with a number, such as "left", counts as 0, the same as a resource
  // that is not there.
  const Case cases[] = {
      {"12.5", "30", 12.5f, 30.0f},
      {"40", nullptr, 40.0f, 0.0f},  // a Y that does not convert does not take X's value
      {nullptr, "7", 0.0f, 7.0f},
      {"left", "bottom", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x ? c.x : "-") + "," + (c.y ? c.y : "-"));
    // Resources belong to the session and outlast the row that set them. Without hiding them
    // first, the row without a Y would still read "30" from the row before and not give 0.
    QARHideSessionResource(kCatalog, "NlsLabelXPosId");
    QARHideSessionResource(kCatalog, "NlsLabelYPosId");
    if (c.x) QARSetSessionResource(kCatalog, "NlsLabelXPosId", c.x);
    if (c.y) QARSetSessionResource(kCatalog, "NlsLabelYPosId", c.y);
    QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
    reps.SetViewer(viewer_.get());
    reps.AddTextFromCatalog("TextRepId", kCatalog, "NlsLabelId", "NlsLabelXPosId", "NlsLabelYPosId",
                            QARAnchorHalfCenter, 0.0f);
    int position = 0;
    auto* rep = dynamic_cast<QAR2DAnnotationTextRep*>(reps.FindRep("TextRepId", &position));
    ASSERT_NE(rep, nullptr);
    EXPECT_FLOAT_EQ(rep->GetPosition().x, c.expectedX);
    EXPECT_FLOAT_EQ(rep->GetPosition().y, c.expectedY);
    EXPECT_EQ(rep->GetText(), QARUnicodeString("Pulling direction"));
    EXPECT_EQ(rep->GetAnchor(), QARAnchorHalfCenter);
    EXPECT_EQ(rep->GetColor(), 248);
    EXPECT_EQ(rep->GetGraphicAttributeSet().first, 0xFD040500u);
  }
}

TEST_F(HelpViewerRepsTest, LabelsAreColouredByIdAndGoTogether) {
  pictures_->WritePicture("Picture.ppm", 24, 24);
  QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
  reps.SetViewer(viewer_.get());
  reps.AddImageFromFile("BackgroundImageRepId", "Picture.ppm");
  // This test sets no message and no position for these names, yet the labels must still be added:
  // they are found below at positions 2 and 3.
  reps.AddTextFromCatalog("FirstRepId", kCatalog, "NlsFirstId", "NlsFirstXPosId", "NlsFirstYPosId", QARAnchorBaseLeft,
                          0.0f);
  reps.AddTextFromCatalog("SecondRepId", kCatalog, "NlsSecondId", "NlsSecondXPosId", "NlsSecondYPosId",
                          QARAnchorBaseRight, 0.0f);
  // True colours the label red and false green, as the colour values read back below show.
  reps.ShowInputState("FirstRepId", true);
  reps.ShowInputState("SecondRepId", false);
  reps.ShowInputState("UnknownRepId", true);  // nothing to colour, nothing else touched

  int position = 0;
  int rgba[4];
  Rgba(reps.FindRep("FirstRepId", &position), rgba);
  // Positions count from 1 in the order of adding, pictures and labels together, so the picture
  // holds 1 and the first label 2.
  EXPECT_EQ(position, 2);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 0);
  EXPECT_EQ(rgba[3], 255);
  Rgba(reps.FindRep("SecondRepId", &position), rgba);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(rgba[0], 0);
  EXPECT_EQ(rgba[1], 255);

  EXPECT_EQ(reps.FindRep("UnknownRepId", &position), nullptr);
  // The position held 3 from the search before, so a search that finds nothing must write 0 and
  // not leave the old value.
  EXPECT_EQ(position, 0);
  // The position pointer is required: with null the result is null even for an id that is present.
  EXPECT_EQ(reps.FindRep("FirstRepId", nullptr), nullptr);

  EXPECT_EQ(viewer_->GetReps().size(), 3u);
  reps.DrawRequest();
  // The count is 1 after the explicit request, so adding and recolouring have asked for no drawing
  // themselves. A caller that changes reps has to call DrawRequest.
  EXPECT_EQ(viewer_->GetDrawRequestCount(), 1);
  reps.RemoveAll();
  EXPECT_EQ(reps.GetRepCount(), 0);
  EXPECT_TRUE(viewer_->GetReps().empty());
  EXPECT_EQ(reps.FindRep("FirstRepId", &position), nullptr);
}

TEST_F(HelpViewerRepsTest, TheViewerIsPreparedAsAnOpaqueWhiteBoxOfThePictureSize) {
  QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
  reps.PrepareViewer();  // without viewer: nothing
  reps.SetViewer(viewer_.get());
  reps.PrepareViewer();
  // The box given to the constructor serves twice: pictures are scaled to it, and the viewer asks
  // for it as its minimum size.
  EXPECT_FLOAT_EQ(viewer_->GetRequestedMinimumDimension().x, 240.0f);
  EXPECT_FLOAT_EQ(viewer_->GetRequestedMinimumDimension().y, 225.0f);
  EXPECT_EQ(viewer_->GetAutoAmbianceFlag(), 0);
  EXPECT_EQ(viewer_->GetTransparentBackgrounFlag(), 0);
  EXPECT_EQ(viewer_->GetBackgroundColor().red, 255);
  EXPECT_EQ(viewer_->GetBackgroundColor().blue, 255);
  // One reframe for two calls: the first had no viewer to act on.
  EXPECT_EQ(viewer_->GetReframeCount(), 1);
}

TEST_F(HelpViewerRepsTest, TheRepsLeaveTheViewerWithTheirOwner) {
  pictures_->WritePicture("Picture.ppm", 24, 24);
  {
    // The inner block ends the life of reps while viewer_ lives on. RemoveAll is not called, so it
    // is the destructor that has to withdraw the picture.
    QARPrtVidHelpViewerReps reps(240.0f, 225.0f);
    reps.SetViewer(viewer_.get());
    reps.AddImageFromFile("BackgroundImageRepId", "Picture.ppm");
    ASSERT_EQ(viewer_->GetReps().size(), 1u);
  }
  EXPECT_TRUE(viewer_->GetReps().empty());
}

}  // namespace
