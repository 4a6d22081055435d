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

// A pad whose top is two faces meeting flat along one edge, beside a front face meeting it at
// a sharp edge: a top face listed colours its neighbour too, by propagation.
QARBody* TwoFlatTopsBody() {
  auto* body = new QARBody;
  const auto at = [body](double x, double y, double z, const char* label) {
    return body->AddVertex(QARMathPoint(x, y, z), label);
  };
  QARVertex* const v0 = at(0, 0, 10, "V0");
  QARVertex* const v1 = at(50, 0, 10, "V1");
  QARVertex* const v2 = at(100, 0, 10, "V2");
  QARVertex* const v3 = at(100, 50, 10, "V3");
  QARVertex* const v4 = at(50, 50, 10, "V4");
  QARVertex* const v5 = at(0, 50, 10, "V5");
  QARVertex* const v6 = at(0, 0, 0, "V6");
  QARVertex* const v7 = at(50, 0, 0, "V7");
  QAREdge* const flat = body->AddLine(v1, v4, "Flat");
  QAREdge* const sharp = body->AddLine(v0, v1, "Sharp");
  const QARMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 10), x, y)),
                {sharp, flat, body->AddLine(v4, v5, "E45"), body->AddLine(v5, v0, "E50")}, "TopA");
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(50, 0, 10), x, y)),
                {body->AddLine(v1, v2, "E12"), body->AddLine(v2, v3, "E23"), body->AddLine(v3, v4, "E34"), flat},
                "TopB");
  body->AddFace(new QARPlane(QARMathPlane(QARMathPoint(0, 0, 0), x, z)),
                {body->AddLine(v0, v6, "E06"), body->AddLine(v6, v7, "E67"), body->AddLine(v7, v1, "E71"), sharp},
                "Front");
  return body;
}

// A face taken off loses its colour unless another listed face still reaches it by propagation;
// the faces left keep theirs.
TEST_P(ReplaceFaceFacesTest, AFaceTakenOffKeepsTheColourAListedNeighbourPropagatesToIt) {
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(TwoFlatTopsBody()));
  const struct Step {
    const char* face;
    Strings held;
    Strings coloured;
  } steps[] = {{"TopA", {"TopA"}, {"TopA", "TopB"}},
               {"Front", {"TopA", "Front"}, {"TopA", "TopB", "Front"}},
               {"TopB", {"TopA", "Front", "TopB"}, {"TopA", "TopB", "Front"}},
               {"TopA", {"Front", "TopB"}, {"TopA", "TopB", "Front"}},
               {"Front", {"TopB"}, {"TopA", "TopB"}},
               {"TopB", {}, {}}};
  Start();
  user->Pick("Surface.1");
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("pick of ") + step.face);
    PickFace(step.face);
    EXPECT_EQ(Faces(), step.held);
    EXPECT_EQ(ShownFaces(), step.held);
    for (const char* face : {"TopA", "TopB", "Front"}) {
      const bool coloured = std::find(step.coloured.begin(), step.coloured.end(), face) != step.coloured.end();
      EXPECT_EQ(ColourOf(face), coloured ? kFacesColour : kNoColour) << face;
    }
  }
  EXPECT_TRUE(Highlighted("Surface.1"));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceFacesTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
