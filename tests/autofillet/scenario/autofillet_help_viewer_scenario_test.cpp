// The automatic fillet's help viewer as the user sees it with its expander open: the background
// picture of the selection type, scaled into the viewer and centred, the labels of the fields in the
// colours of what is still missing, the surfacic fillet's smaller viewer without the round radius,
// and a collapsed viewer that keeps its content until it is opened again.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "autofillet/QARPrtAutoFilletHelpViewer.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/preferences.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "qar/widgets.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

class AutoFilletHelpViewerScenarioTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand> {
 protected:
  void SetUp() override {
    QARPanelGenerationsTest::SetUp();
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("AutoFillet_HelpPictureExp", 1);
  }
  void StartWidget() { ASSERT_NO_FATAL_FAILURE(StartWith("QARPrtModifyAutoFilletCommand", true)); }
  const QARPrtVidHelpViewerReps& Reps() const { return command->GetWidget()->GetHelpViewer().GetReps(); }
  std::array<int, 4> Colour(const char* id) const {
    int position = 0;
    std::array<int, 4> rgba{-1, -1, -1, -1};
    if (QAR2DRep* rep = Reps().FindRep(id, &position)) rep->GetColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
    return rgba;
  }
  bool Holds(const char* id) const {
    int position = 0;
    return Reps().FindRep(id, &position) != nullptr;
  }
  auto* Viewer() const { return Child<QARVidCtl2DViewer>("HelpingPictureImageViewer"); }
};

constexpr std::array<int, 4> kMissing{221, 0, 0, 255};
constexpr std::array<int, 4> kPresent{0, 221, 0, 255};
constexpr std::array<int, 4> kNeutral{0, 0, 0, 255};

// The faces selection's picture of 680 by 330 fits the 340 by 330 viewer at half its size, centred
// on the origin; with the round radius, nine representations are shown.
TEST_F(AutoFilletHelpViewerScenarioTest, TheBackgroundIsScaledIntoTheViewerAndCentred) {
  QARTestPictureFolder pictures;
  pictures.WritePicture("Zw_AutoFillet_FS1_FITTED_3D.bmp", 680, 330);
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  user->Select("ComboSelectionType", "1");
  ASSERT_EQ(Reps().GetRepCount(), 9);
  EXPECT_EQ(Viewer()->GetReps().size(), 9u) << "every recorded representation is in the viewer";
  int position = 0;
  auto* background = dynamic_cast<QAR2DImagePixelRep*>(Reps().FindRep("BackgroundImageRepId", &position));
  ASSERT_TRUE(background);
  EXPECT_EQ(position, 1) << "the picture comes first";
  int width = 0, height = 0;
  background->GetImage()->GetSize(width, height);
  EXPECT_EQ(width, 340);
  EXPECT_EQ(height, 165);
  EXPECT_EQ(background->GetOffsetX(), -170);
  EXPECT_EQ(background->GetOffsetY(), -82);
  for (const char* id : {"TextFacesToFilletId", "TextSliverCrackId", "TextCurvatureRepId", "TextFilletRadiusRepId",
                         "TextRoundRadiusRepId", "TextNOSliverCrackRepId", "TextPreviewId", "TextResultId"})
    EXPECT_TRUE(Holds(id)) << id;
  EXPECT_FALSE(Holds("TextFuncSurfRepId"));
  EXPECT_FALSE(Holds("TextCurvatureWarnRepId")) << "the threshold is off";
  user->Cancel();
}

// Each label takes the colour of its field: red while a list the selection type needs is empty,
// green once it holds a face or is not needed, black for the preview and result labels.
TEST_F(AutoFilletHelpViewerScenarioTest, TheLabelsTakeTheColoursOfTheirFields) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  EXPECT_EQ(Colour("TextFuncSurfRepId"), kMissing);
  EXPECT_EQ(Colour("TextSliverCrackId"), kMissing);
  EXPECT_EQ(Colour("TextFilletRadiusRepId"), kPresent);
  EXPECT_EQ(Colour("TextRoundRadiusRepId"), kPresent);
  EXPECT_EQ(Colour("TextPreviewId"), kNeutral);
  EXPECT_EQ(Colour("TextResultId"), kNeutral);
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Colour("TextFuncSurfRepId"), kPresent);
  EXPECT_EQ(Colour("TextSliverCrackId"), kMissing);

  user->Select("ComboSelectionType", "1");
  EXPECT_EQ(Colour("TextFacesToFilletId"), kMissing);
  EXPECT_EQ(Colour("TextSliverCrackId"), kPresent) << "the faces selection does not ask for slivers";
  user->PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(Colour("TextFacesToFilletId"), kPresent);
  user->Cancel();
}

// A label's position comes from the classic panel's catalog, written with a point; a position
// that does not read as a number keeps what the reading started from: 0 for x, the x for y.
TEST_F(AutoFilletHelpViewerScenarioTest, TheLabelsArePlacedFromTheCatalog) {
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsTextFilletRadXPosId", "-12.5");
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsTextFilletRadYPosId", "40.25");
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsTextFuncSurfXPosId", "left");
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsTextFuncSurfYPosId", "7");
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsPreviewXPosId", "33.5");
  QARSetSessionResource("QARPrtAutoFilletPanel", "NlsPreviewYPosId", "top");
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  int position = 0;
  auto* radius = dynamic_cast<QAR2DAnnotationTextRep*>(Reps().FindRep("TextFilletRadiusRepId", &position));
  ASSERT_TRUE(radius);
  EXPECT_FLOAT_EQ(radius->GetPosition().x, -12.5f);
  EXPECT_FLOAT_EQ(radius->GetPosition().y, 40.25f);
  EXPECT_EQ(radius->GetAnchor(), static_cast<QARAnchorPoint>(0));
  auto* functional = dynamic_cast<QAR2DAnnotationTextRep*>(Reps().FindRep("TextFuncSurfRepId", &position));
  ASSERT_TRUE(functional);
  EXPECT_FLOAT_EQ(functional->GetPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(functional->GetPosition().y, 7.0f);
  auto* preview = dynamic_cast<QAR2DAnnotationTextRep*>(Reps().FindRep("TextPreviewId", &position));
  ASSERT_TRUE(preview);
  EXPECT_FLOAT_EQ(preview->GetPosition().x, 33.5f);
  EXPECT_FLOAT_EQ(preview->GetPosition().y, 33.5f);
  auto* warning = Reps().FindRep("TextCurvatureWarnRepId", &position);
  EXPECT_FALSE(warning);
  user->Cancel();
}

// A collapsed expander stops the rebuilds: the viewer keeps what it showed while the user works,
// and shows the fillet as it is at the next change after it is opened again.
TEST_F(AutoFilletHelpViewerScenarioTest, ACollapsedViewerIsRebuiltOnlyOnceOpenedAgain) {
  ASSERT_NO_FATAL_FAILURE(StartWidget());
  ASSERT_EQ(Reps().GetRepCount(), 8) << "the solid selection's labels, no picture file";
  auto* expander = Child<QARVidCtlExpander>("HelpingPictureExpander");
  expander->SetExpandedFlag(0);
  user->Check("CurvatureRadiusChkBx", true);
  EXPECT_EQ(Reps().GetRepCount(), 8) << "the warning waits for the viewer to open";
  EXPECT_FALSE(Holds("TextCurvatureWarnRepId"));
  EXPECT_EQ(command->GetWidget()->RefreshUpdate(), E_FAIL);
  expander->SetExpandedFlag(1);
  EXPECT_EQ(command->GetWidget()->RefreshUpdate(), 0);
  EXPECT_EQ(Reps().GetRepCount(), 9);
  EXPECT_EQ(Colour("TextCurvatureWarnRepId"), kPresent);
  user->Cancel();
}

// The surfacic fillet's viewer is smaller and its picture the surfacic one; it has no round radius.
TEST_F(AutoFilletHelpViewerScenarioTest, TheSurfacicFilletsViewerIsSmallerAndHasNoRoundRadius) {
  QARTestPictureFolder pictures;
  pictures.WritePicture("Zw_AutoFillet_AF1_FITTED_3D_PVX.bmp", 640, 620);
  QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  QARAddTestFeature(box.part, "GSMFeature", "Bodiless.1");
  QARSetVidDisplayRequired(true);
  auto* made = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtModifyAutoFilletCommand", const_cast<char*>("SHAPE")));
  ASSERT_TRUE(made);
  command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(QARCommandSelector::Get().StartCommand(made));
  ASSERT_TRUE(command);
  ASSERT_TRUE(command->GetWidget());
  EXPECT_FLOAT_EQ(Viewer()->GetRequestedMinimumDimension().x, 320.0f);
  EXPECT_FLOAT_EQ(Viewer()->GetRequestedMinimumDimension().y, 310.0f);
  EXPECT_EQ(Reps().GetRepCount(), 8) << "the picture and seven labels";
  EXPECT_TRUE(Holds("BackgroundImageRepId"));
  EXPECT_FALSE(Holds("TextRoundRadiusRepId"));
  EXPECT_TRUE(Holds("TextFuncSurfRepId"));
  int position = 0;
  auto* background = dynamic_cast<QAR2DImagePixelRep*>(Reps().FindRep("BackgroundImageRepId", &position));
  ASSERT_TRUE(background);
  int width = 0, height = 0;
  background->GetImage()->GetSize(width, height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 310);
  user->Cancel();
}

}  // namespace
