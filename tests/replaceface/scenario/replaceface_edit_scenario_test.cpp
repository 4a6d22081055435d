// Editing a replace face through its edit extension, with either panel generation: the edit opens
// the replace face's definition on the feature, its panel filled from it, keeping what it holds
// and making nothing new; picks keep the field they went to; Cancel gives the part back as it
// was; OK keeps the changes; faces to remove that no longer resolve are taken out, marked and
// reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"

namespace {

using ReplaceFaceEditTest = ReplaceFaceScenarioTest;

TEST_P(ReplaceFaceEditTest, TheEditOpensTheDefinitionOnTheFeatureFilledFromIt) {
  MakeReplaceFace("Surface.1", {"Top", "Front"}, 1);
  const std::string before = Fingerprint();
  Edit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), "QARPrtModifyAlignCom");
  EXPECT_TRUE(Running());
  if (Widget()) {
    EXPECT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel(), nullptr);
  } else {
    EXPECT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownWidgetPanel(), nullptr);
  }
  // What the feature holds is shown and kept: nothing made, nothing lost, nothing journaled.
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(ShownFaces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Side(), 1);
  EXPECT_EQ(ColourOf("Top"), kFacesColour);
  EXPECT_EQ(ColourOf("Front"), kFacesColour);
  EXPECT_TRUE(Highlighted("Surface.1"));
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(OKOffered());
  EXPECT_EQ(Features().size(), 1u);
  EXPECT_TRUE(Methods().empty());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(IndicatorTexts().empty());
  // OK on the untouched edit keeps the part as it was.
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(Methods().empty());
}

// On an existing feature the picks stay in the field they went to: surface after surface, face
// after face; a click on the other field moves them there.
TEST_P(ReplaceFaceEditTest, PicksInAnEditStayInTheirField) {
  MakeReplaceFace("Surface.1", {"Top"});
  Edit();
  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  user->Pick("Plane.1");
  EXPECT_EQ(Surface(), "Plane.1");
  EXPECT_EQ(Faces(), Strings{"Top"});
  ClickFacesField();
  PickFace("Front");
  PickFace("Bottom");
  PickFace("Top");
  EXPECT_EQ(Faces(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(ShownFaces(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(Surface(), "Plane.1");
  EXPECT_EQ(ShownSurface(), "Plane.1");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Surface(), "Plane.1");
  EXPECT_EQ(Faces(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(Features().size(), 1u);
  EXPECT_TRUE(ShownKeys().empty());
}

// Cancel of an edit gives back the part and the journal as they were, whatever was changed.
TEST_P(ReplaceFaceEditTest, CancelGivesThePartBackAsItWas) {
  MakeReplaceFace("Surface.1", {"Top", "Front"});
  const std::string before = Fingerprint();
  const Strings journal = QARMacroJournal::GetLines();
  Edit();
  user->Pick("Surface.2");
  ClickArrow();
  ClickFacesField();
  PickFace("Front");
  PickFace("Back");
  RemoveListed(1);
  ReplaceListed(1);
  PickFace("Bottom");
  // The acts reached the feature while the command ran.
  ASSERT_EQ(Surface(), "Surface.2");
  ASSERT_EQ(Side(), 1);
  ASSERT_EQ(Faces(), Strings{"Bottom"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(QARMacroJournal::GetLines(), journal);
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Side(), 0);
  EXPECT_EQ(Features().size(), 1u);
  for (const char* face : {"Top", "Front", "Back", "Bottom"}) EXPECT_EQ(ColourOf(face), kNoColour) << face;
}

// The result of the box made again without the cells it had: what the featurized faces
// designated no longer resolves.
void RebuildWithoutItsCells(QARSpecObject* feature) {
  auto* other = new QARBody;
  other->AddFace(
      new QARPlane(QARMathPlane(QARMathPoint(300, 300, 300), QARMathVector(1, 0, 0), QARMathVector(0, 1, 0))), {},
      "Other");
  feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(other));
  QARSceneBuilder::SetUpToDate(feature);
}

// Faces to remove that no longer resolve leave the feature when its edit opens, each marked in
// the view, and the user is told once; the surface stays and the command goes on.
TEST_P(ReplaceFaceEditTest, FacesThatNoLongerResolveAreTakenOutMarkedAndReportedOnce) {
  MakeReplaceFace("Surface.1", {"Top", "Front", "Back"});
  RebuildWithoutItsCells(box.pad);
  Edit();
  EXPECT_TRUE(Running());
  const std::vector<QARRecord> windows = Windows();
  ASSERT_EQ(windows.size(), 1u) << "the user is told once";
  EXPECT_EQ(windows[0].key, "PrtSplitInp1");
  EXPECT_EQ(windows[0].catalog, "QARPrtErrorMsg");
  EXPECT_EQ(windows[0].code, 0x20001);
  EXPECT_EQ(IndicatorTexts(), (Strings{"Remove Face", "Remove Face", "Remove Face"}));
  EXPECT_TRUE(Faces().empty());
  EXPECT_EQ(Surface(), "Surface.1");
  // Cancel gives the feature back as it was.
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Faces().size(), 3u);
  EXPECT_TRUE(IndicatorTexts().empty());
}

// Faces that resolve are left alone: no message, no mark.
TEST_P(ReplaceFaceEditTest, FacesThatResolveAreLeftAlone) {
  MakeReplaceFace("Surface.1", {"Top", "Front", "Back"});
  Edit();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_TRUE(IndicatorTexts().empty());
  EXPECT_EQ(Faces(), (Strings{"Top", "Front", "Back"}));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceEditTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
