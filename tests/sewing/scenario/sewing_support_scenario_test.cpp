// A sew surface on a support, with either panel generation: started on a volume ("Volume") or on a
// support surface ("SHAPE"), the command first asks for the support, then for the surface to sew;
// the panel's fields switch between the support, the surface and the faces to remove; OK is
// offered once both are there; the support is journaled; in the volume context a face outside the
// support becomes the new support only when no face is listed and the user agrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SewingScenario.h"

namespace {

class SewingSupportScenarioTest : public SewingScenarioTest {
 protected:
  void SetUp() override {
    SewingScenarioTest::SetUp();
    MakeScene(false, true);
  }
  // A face of a volume picked in the view.
  void PickVolumeFace(const char* label, const char* volume) { user->PickCell("face", label, volume); }
};

TEST_P(SewingSupportScenarioTest, TheVolumeIsAskedFirstThenTheSurfaceAndOKWaitsForBoth) {
  Start(SewContext::Volume);
  EXPECT_TRUE(Current(kVolumeSupportField));
  EXPECT_FALSE(OKOffered());
  const int mark = NextItem();
  user->Pick("Volume.1");
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_EQ(ShownIn(kVolumeSupportField), volume1);
  // The surface comes next.
  EXPECT_TRUE(Current(kSurfaceField));
  EXPECT_FALSE(OKOffered());
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_TRUE(OKOffered());
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(SewMethods(mark), (Strings{"SetVolumeSupport", "put_Surface"}));
  QARCallTrac2* support = LastOf("SetVolumeSupport", mark);
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->GetReceiverInterface(), "OrvekSewing");
  EXPECT_NE(Argument<QARBaseUnknown_var>(support, 1), nullptr);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SewingSupportScenarioTest, TheSupportSurfaceIsAskedFirstThenTheSurfaceToSew) {
  Start(SewContext::Surface);
  EXPECT_TRUE(Current(kSurfaceSupportField));
  const int mark = NextItem();
  user->Pick("Surface.Box");
  EXPECT_EQ(SurfaceSupport(), Named("Surface.Box"));
  EXPECT_EQ(ShownIn(kSurfaceSupportField), Named("Surface.Box"));
  EXPECT_FALSE(OKOffered());
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(SewMethods(mark), (Strings{"SetSurfaceSupport", "put_Surface"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SurfaceSupport(), Named("Surface.Box"));
  EXPECT_TRUE(ShownKeys().empty());
}

// With a surface to sew already given, a new support keeps the command on the support.
TEST_P(SewingSupportScenarioTest, ANewVolumeAfterTheSurfaceReplacesTheSupportAndKeepsTheSurface) {
  Start(SewContext::Volume);
  user->Pick("Volume.1");
  user->Pick("Surface.1");
  ClickField(kVolumeSupportField);
  EXPECT_TRUE(Current(kVolumeSupportField));
  const int mark = NextItem();
  user->Pick("Volume.2");
  EXPECT_EQ(VolumeSupport(), volume2);
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(SewMethods(mark), Strings{"SetVolumeSupport"});
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_EQ(VolumeSupport(), volume2);
}

// The three fields in turn, in every order, each taking the next pick: no request is lost on the
// way from one field to another.
TEST_P(SewingSupportScenarioTest, TheFieldsTakeTurnsInAnyOrder) {
  Start(SewContext::Volume);
  user->Pick("Volume.1");
  user->Pick("Surface.1");
  ClickField(kFacesField);
  EXPECT_TRUE(Current(kFacesField));
  ClickField(kSurfaceField);
  EXPECT_TRUE(Current(kSurfaceField));
  user->Pick("Surface.2");
  EXPECT_TRUE(Sews("Surface.2"));
  ClickField(kFacesField);
  PickVolumeFace("Top", "Volume.1");
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  ClickField(kSurfaceField);
  ClickField(kFacesField);
  PickVolumeFace("Bottom", "Volume.1");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Bottom"}));
  ClickField(kSurfaceField);
  user->Pick("Surface.1");
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(VolumeSupport(), volume1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Bottom"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// While faces of the volume are listed the support may not change: its field is out of reach.
TEST_P(SewingSupportScenarioTest, ListedFacesPutTheSupportFieldOutOfReach) {
  Start(SewContext::Volume);
  user->Pick("Volume.1");
  user->Pick("Surface.1");
  EXPECT_TRUE(Enabled(kVolumeSupportField));
  ClickField(kFacesField);
  PickVolumeFace("Top", "Volume.1");
  EXPECT_FALSE(Enabled(kVolumeSupportField));
  if (Widget()) {
    auto* selector = QARWidgetControl<QARKstVidSelector>(kVolumeSupportField.widget);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->GetSelectorTextOpacity(), 125);
  }
  // The support cannot be asked for, and a volume picked in the tree changes nothing.
  EXPECT_THROW(ClickField(kVolumeSupportField), ScriptFailure);
  user->Pick("Volume.2");
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  PickVolumeFace("Top", "Volume.1");
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_TRUE(Enabled(kVolumeSupportField));
  user->Cancel();
}

// A face of another volume, while faces of the support are listed, is refused with its message.
TEST_P(SewingSupportScenarioTest, AFaceOfAnotherVolumeWithFacesListedIsRefused) {
  Start(SewContext::Volume);
  user->Pick("Volume.1");
  user->Pick("Surface.1");
  ClickField(kFacesField);
  PickVolumeFace("Top", "Volume.1");
  const int mark = NextItem();
  PickVolumeFace("Top", "Volume.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtShellInp5"});
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_TRUE(SewMethods(mark).empty());
  EXPECT_TRUE(Running());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(VolumeSupport(), volume1);
}

// A face of another volume with no face listed: the user is asked; "no" leaves all as it was,
// "yes" makes that volume the support and its face the first face to remove.
TEST_P(SewingSupportScenarioTest, AFaceOfAnotherVolumeWithNoFaceListedAsksTheUser) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    MakeScene(false, true);
    Start(SewContext::Volume);
    user->Pick("Volume.1");
    user->Pick("Surface.1");
    ClickField(kFacesField);
    const int mark = NextItem();
    QARScriptedUser::Answer(yes);
    PickVolumeFace("Top", "Volume.2");
    EXPECT_TRUE(QARShownWindowNamed("QARPrtWarningPanel")) << "the user is asked";
    if (yes) {
      EXPECT_EQ(VolumeSupport(), volume2);
      EXPECT_EQ(FacesToRemove(), Strings{"Top"});
      EXPECT_EQ(SewMethods(mark), Strings{"SetVolumeSupport"});
      EXPECT_EQ(SimplifyMode(), 1);
    } else {
      EXPECT_EQ(VolumeSupport(), volume1);
      EXPECT_TRUE(FacesToRemove().empty());
      EXPECT_TRUE(SewMethods(mark).empty());
    }
    EXPECT_TRUE(Sews("Surface.1"));
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// A face of a volume picked first, before any support: its volume becomes the support and the face
// the first face to remove.
TEST_P(SewingSupportScenarioTest, AFaceOfAVolumeGivenFirstGivesTheSupportAndAFaceToRemove) {
  Start(SewContext::Volume);
  ClickField(kFacesField);
  const int mark = NextItem();
  PickVolumeFace("Bottom", "Volume.1");
  EXPECT_EQ(VolumeSupport(), volume1);
  EXPECT_EQ(FacesToRemove(), Strings{"Bottom"});
  EXPECT_EQ(SewMethods(mark), Strings{"SetVolumeSupport"});
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The classic display names the support in the view: "Volume Support: " on the volume, "Surface
// Support: " on the support surface, texts of the panel's catalog.
TEST_F(SewingScene, TheClassicDisplayNamesTheSupportInTheView) {
  struct Row {
    SewContext context;
    const char* support;
    const char* key;
  };
  for (const Row& row : {Row{SewContext::Volume, "Volume.1", "VolumeSupport"},
                         Row{SewContext::Surface, "Surface.Box", "SurfaceSupport"}}) {
    SCOPED_TRACE(row.key);
    MakeScene(false, true);
    QARSetSessionMessage("QARPrtSewingPanel", row.key, QARUnicodeString((std::string("<") + row.key + ">").c_str()));
    Start(row.context);
    user->Pick(row.support);
    const Strings texts = IndicatorTexts();
    EXPECT_EQ(CountOf(texts, std::string("<") + row.key + ">"), 1) << testing::PrintToString(texts);
    user->Pick("Surface.1");
    EXPECT_EQ(CountOf(IndicatorTexts(), std::string("<") + row.key + ">"), 1);
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingSupportScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
