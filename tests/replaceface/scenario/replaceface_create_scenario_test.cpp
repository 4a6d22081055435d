// Creating a replace face by the command's dictionary name, with either panel generation: the
// command opens on a new empty feature in the body with the panel the host asks for; the first
// replacing surface moves the user on to the faces to remove; the faces may come first too; OK is
// offered once both are given and keeps the feature; Cancel takes the whole creation back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"

namespace {

using ReplaceFaceCreateTest = ReplaceFaceScenarioTest;

TEST_P(ReplaceFaceCreateTest, StartingByNameOpensThePanelOnANewEmptyFeature) {
  Start();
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
  // One new feature, in the body, holding nothing yet.
  ASSERT_EQ(Features().size(), 1u);
  EXPECT_EQ(Surface(), "");
  EXPECT_TRUE(Faces().empty());
  EXPECT_EQ(Context(), 0);
  // The user starts with the replacing surface; nothing to validate, no side to choose.
  EXPECT_TRUE(HasControl(kSurfaceField));
  EXPECT_TRUE(HasControl(kFacesField));
  EXPECT_TRUE(Focused(kSurfaceField));
  EXPECT_FALSE(Focused(kFacesField));
  EXPECT_EQ(ShownSurface(), "");
  EXPECT_TRUE(ShownFaces().empty());
  EXPECT_FALSE(OKOffered());
  EXPECT_FALSE(ArrowsShown());
  // The creation is journaled with the first surface, not before.
  EXPECT_TRUE(Methods().empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
  EXPECT_FALSE(Running());
}

TEST_P(ReplaceFaceCreateTest, TheFirstSurfaceLeadsToTheFacesAndOKKeepsTheFeature) {
  Start();
  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(ShownSurface(), "Surface.1");
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ArrowsShown());
  // The focus moved on to the faces to remove; a surface alone cannot be validated.
  EXPECT_TRUE(Focused(kFacesField));
  EXPECT_FALSE(Focused(kSurfaceField));
  EXPECT_FALSE(OKOffered());

  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  // The next pick is again a face to remove, not a new surface.
  PickFace("Front");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Surface(), "Surface.1");

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  ASSERT_EQ(Features().size(), 1u);
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front"}));
  EXPECT_EQ(Side(), 0);
  EXPECT_TRUE(ShownKeys().empty());
}

// The user may ask for the faces first: the first face leads back to the replacing surface, and
// the surface picked then keeps the faces.
TEST_P(ReplaceFaceCreateTest, TheFacesMayComeBeforeTheSurface) {
  Start();
  ClickFacesField();
  EXPECT_TRUE(Focused(kFacesField));
  PickFace("Top");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(Surface(), "");
  // The classic panel marks the surface field again; the widget keeps its focus where it was.
  if (!Widget()) {
    EXPECT_TRUE(Focused(kSurfaceField));
  }
  EXPECT_FALSE(OKOffered());

  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), "Surface.1");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(OKOffered());
  // Both are given: a further pick in the tree is a surface again, and the faces stay.
  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  EXPECT_EQ(Faces(), Strings{"Top"});

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Surface(), "Surface.2");
  EXPECT_EQ(Faces(), Strings{"Top"});
}

// The user goes back and forth between the fields: a click on a field moves the next pick there.
TEST_P(ReplaceFaceCreateTest, AClickOnAFieldSendsTheNextPickThere) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  ClickSurfaceField();
  EXPECT_TRUE(Focused(kSurfaceField));
  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  EXPECT_EQ(Faces(), Strings{"Top"});
  ClickFacesField();
  EXPECT_TRUE(Focused(kFacesField));
  PickFace("Back");
  EXPECT_EQ(Faces(), (Strings{"Top", "Back"}));
  EXPECT_EQ(Surface(), "Surface.2");
  user->OK();
  EXPECT_FALSE(Running());
}

// Cancel, at any point of the creation, leaves the part as it was before the command: no
// feature, no colour in the view, no panel, nothing journaled.
TEST_P(ReplaceFaceCreateTest, CancelTakesTheWholeCreationBack) {
  struct Case {
    const char* name;
    int surfaces;  // 0 or 1: the replacing surface picked
    Strings faces;
    int clicksOnArrows;
  };
  const Case cases[] = {{"at once", 0, {}, 0},
                        {"after the surface", 1, {}, 0},
                        {"after the faces", 1, {"Top", "Front"}, 0},
                        {"after a flip", 1, {"Top"}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    const std::string before = Fingerprint();
    const Strings journal = QARMacroJournal::GetLines();
    Start();
    if (c.surfaces) user->Pick("Surface.1");
    for (const std::string& face : c.faces) PickFace(face.c_str());
    for (int i = 0; i < c.clicksOnArrows; ++i) ClickArrow();
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Features().empty());
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(QARMacroJournal::GetLines(), journal);
    for (const char* face : {"Top", "Front"}) EXPECT_EQ(ColourOf(face), kNoColour) << face;
    EXPECT_TRUE(ShownKeys().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFaceCreateTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
