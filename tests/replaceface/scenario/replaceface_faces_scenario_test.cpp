// The faces to remove of a replace face, with either panel generation: a pick adds a face and a
// pick again takes it off; the faces field's replace command makes the next pick take a listed
// face's place; its remove command takes listed faces off; the view colours the faces to remove
// and the field lists them as the feature holds them; OK is offered only while faces are left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"

namespace {

using ReplaceFaceFacesTest = ReplaceFaceScenarioTest;
using ReplaceFaceClassicFacesTest = ReplaceFaceScene;

// What the field lists and the view colours follows the feature after every pick.
void ExpectShownAsHeld(const ReplaceFaceScene& test, const Strings& faces) {
  EXPECT_EQ(test.Faces(), faces);
  EXPECT_EQ(test.ShownFaces(), faces);
  for (const char* face : {"Top", "Front", "Back", "Bottom", "Left", "Right"}) {
    const bool listed = std::find(faces.begin(), faces.end(), face) != faces.end();
    EXPECT_EQ(test.ColourOf(face), listed ? kFacesColour : kNoColour) << face;
  }
}

TEST_P(ReplaceFaceFacesTest, APickAddsAFaceAndAPickAgainTakesItOff) {
  const struct Step {
    const char* face;
    Strings held;
  } steps[] = {{"Top", {"Top"}},          {"Front", {"Top", "Front"}}, {"Top", {"Front"}},
               {"Top", {"Front", "Top"}}, {"Front", {"Top"}},          {"Top", {}}};
  Start();
  user->Pick("Surface.1");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("pick of ") + step.face);
    PickFace(step.face);
    ExpectShownAsHeld(*this, step.held);
    EXPECT_EQ(OKOffered(), !step.held.empty());
    EXPECT_EQ(Surface(), "Surface.1");
  }
  EXPECT_TRUE(ShownKeys().empty());
  // The replacing surface stays highlighted through the picks of faces.
  EXPECT_TRUE(Highlighted("Surface.1"));
  user->Cancel();
}

TEST_P(ReplaceFaceFacesTest, TheReplaceCommandMakesTheNextPickTakeTheListedFacesPlace) {
  const struct Case {
    int position;
    Strings after;
  } cases[] = {{1, {"Front", "Back"}}, {2, {"Top", "Back"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("replace line " + std::to_string(c.position));
    MakeScene();
    Start();
    user->Pick("Surface.1");
    PickFace("Top");
    PickFace("Front");
    ReplaceListed(c.position);
    // Nothing changes until the next face.
    EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
    PickFace("Back");
    ExpectShownAsHeld(*this, c.after);
    // The replacement is spent: the next pick adds.
    PickFace("Bottom");
    Strings more = c.after;
    more.push_back("Bottom");
    EXPECT_EQ(Faces(), more);
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Faces(), more);
  }
}

TEST_P(ReplaceFaceFacesTest, TheRemoveCommandTakesAListedFaceOff) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  PickFace("Back");
  RemoveListed(2);
  ExpectShownAsHeld(*this, {"Top", "Back"});
  EXPECT_TRUE(OKOffered());
  RemoveListed(1);
  ExpectShownAsHeld(*this, {"Back"});
  // The last face gone, there is nothing to validate.
  RemoveListed(1);
  ExpectShownAsHeld(*this, {});
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(Surface(), "Surface.1");
  // A face picked then is added as before.
  PickFace("Front");
  ExpectShownAsHeld(*this, {"Front"});
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Faces(), Strings{"Front"});
  EXPECT_TRUE(ShownKeys().empty());
}

// The classic faces field's menu item that empties it takes every face off the feature.
TEST_F(ReplaceFaceClassicFacesTest, TheClassicFieldsRemoveItemEmptiesTheFaces) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  auto* field = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->ChooseRemoveItem());
  ExpectShownAsHeld(*this, {});
  EXPECT_FALSE(OKOffered());
  EXPECT_EQ(Surface(), "Surface.1");
  PickFace("Bottom");
  ExpectShownAsHeld(*this, {"Bottom"});
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_EQ(Faces(), Strings{"Bottom"});
}

// Cancel takes the colours of the faces to remove away with the command.
TEST_P(ReplaceFaceFacesTest, CancelTakesTheFacesColoursAway) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  ASSERT_EQ(ColourOf("Top"), kFacesColour);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ColourOf("Top"), kNoColour);
  EXPECT_EQ(ColourOf("Front"), kNoColour);
}

// A face of the box picked as the replacing surface is coloured as the surface, not as a face to
// remove.
TEST_P(ReplaceFaceFacesTest, AFaceOfTheBodyPickedAsTheSurfaceHasTheSurfacesColour) {
  Start();
  PickFace("Top");
  EXPECT_EQ(Surface(), "Top");
  EXPECT_EQ(ColourOf("Top"), kSurfaceColour);
  PickFace("Front");
  EXPECT_EQ(Faces(), Strings{"Front"});
  EXPECT_EQ(ColourOf("Front"), kFacesColour);
  EXPECT_EQ(ColourOf("Top"), kSurfaceColour);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_EQ(ColourOf("Top"), kNoColour);
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceFacesTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
