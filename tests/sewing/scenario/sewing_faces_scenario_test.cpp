// The faces to remove of a sew surface in the part, with either panel generation: the faces field
// made current, each face picked is toggled in the list; a face marked for replacement gives its
// place to the next one; the remove button, the clear item and the tangency propagation change the
// list; while faces are listed the simplify option is forced on and out of reach; a face that may
// not be removed is refused with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SewingScenario.h"

namespace {

using SewingFacesScenarioTest = SewingScenarioTest;

// The sew command started in the part with Surface.1 to sew and the faces field current.
void StartOnFaces(SewingScene& test) {
  test.Start();
  test.user->Pick("Surface.1");
  test.ClickField(kFacesField);
}

TEST_P(SewingFacesScenarioTest, TheFacesFieldTakesTheNextPicksAndTheSurfaceStaysAsItWas) {
  StartOnFaces(*this);
  EXPECT_TRUE(Current(kFacesField));
  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_TRUE(Sews("Surface.1"));
  EXPECT_EQ(FacesListed(), 1);
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  EXPECT_EQ(FacesListed(), 2);
  // Back to the surface field: the next pick is a surface to sew again.
  ClickField(kSurfaceField);
  EXPECT_TRUE(Current(kSurfaceField));
  user->Pick("Surface.2");
  EXPECT_TRUE(Sews("Surface.2"));
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SewingFacesScenarioTest, AFaceListedAlreadyIsTakenOutByItsPickAndComesBackByTheNext) {
  StartOnFaces(*this);
  PickFace("Top");
  PickFace("Front");
  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), Strings{"Front"});
  EXPECT_EQ(FacesListed(), 1);
  PickFace("Top");
  EXPECT_EQ(FacesToRemove(), (Strings{"Front", "Top"}));
  PickFace("Front");
  PickFace("Top");
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_EQ(FacesListed(), 0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// Faces to remove force the simplified geometry: the option is set and its check ticked and out of
// reach while faces remain; once none is left the check may be changed again.
TEST_P(SewingFacesScenarioTest, ListedFacesForceTheSimplifiedGeometry) {
  Start();
  user->Pick("Surface.1");
  CheckBox(kSimplify, false);
  ASSERT_EQ(SimplifyMode(), 0);
  EXPECT_TRUE(Enabled(kSimplify));
  ClickField(kFacesField);
  PickFace("Top");
  EXPECT_EQ(SimplifyMode(), 1);
  EXPECT_TRUE(Checked(kSimplify));
  EXPECT_FALSE(Enabled(kSimplify));
  PickFace("Top");
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_TRUE(Enabled(kSimplify));
  CheckBox(kSimplify, false);
  EXPECT_EQ(SimplifyMode(), 0);
  user->OK();
  EXPECT_EQ(SimplifyMode(), 0);
}

TEST_P(SewingFacesScenarioTest, TheRemoveButtonTakesTheListedFaceOut) {
  StartOnFaces(*this);
  PickFace("Top");
  PickFace("Front");
  PickFace("Back");
  RemoveListed(2);
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Back"}));
  EXPECT_EQ(FacesListed(), 2);
  RemoveListed(1);
  EXPECT_EQ(FacesToRemove(), Strings{"Back"});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FacesToRemove(), Strings{"Back"});
}

// A face marked for replacement leaves the list for the next face picked, which is listed at its
// end.
TEST_P(SewingFacesScenarioTest, AFaceMarkedForReplacementGivesItsPlaceToTheNextPick) {
  StartOnFaces(*this);
  PickFace("Top");
  PickFace("Front");
  ReplaceListed(1);
  PickFace("Bottom");
  EXPECT_EQ(FacesToRemove(), (Strings{"Front", "Bottom"}));
  // The mark is spent: the next pick is added.
  PickFace("Back");
  EXPECT_EQ(FacesToRemove(), (Strings{"Front", "Bottom", "Back"}));
  user->OK();
  EXPECT_EQ(FacesToRemove(), (Strings{"Front", "Bottom", "Back"}));
}

TEST_P(SewingFacesScenarioTest, TheClearItemEmptiesTheList) {
  StartOnFaces(*this);
  PickFace("Top");
  PickFace("Front");
  ChooseClearFaces();
  EXPECT_TRUE(FacesToRemove().empty());
  EXPECT_EQ(FacesListed(), 0);
  EXPECT_TRUE(Enabled(kSimplify));
  // The field still takes faces.
  PickFace("Back");
  EXPECT_EQ(FacesToRemove(), Strings{"Back"});
  user->OK();
  EXPECT_EQ(FacesToRemove(), Strings{"Back"});
}

TEST_P(SewingFacesScenarioTest, TheTangencyPropagationAddsTheFacesThatContinueTheListedOnes) {
  MakeScene(true);
  StartOnFaces(*this);
  PickFace("TopLeft", "Solid");
  ChoosePropagation();
  EXPECT_EQ(FacesToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_EQ(FacesListed(), 2);
  user->OK();
  EXPECT_EQ(FacesToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_TRUE(ShownKeys().empty());
}

// The faces field's menu: the clear and propagation items always; in the widget display the view
// items first once faces are listed.
TEST_P(SewingFacesScenarioTest, TheFacesMenuOffersClearingAndPropagation) {
  StartOnFaces(*this);
  if (Widget()) {
    EXPECT_EQ(FacesMenu(), (Strings{"QAREKstVelmorClearAllCtxItem", "QARPrtSewingTanPropCtxMenu"}));
    PickFace("Top");
    EXPECT_EQ(FacesMenu(), (Strings{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                                    "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu",
                                    "QAREKstVelmorClearAllCtxItem", "QARPrtSewingTanPropCtxMenu"}));
  } else {
    EXPECT_EQ(FacesMenu(), (Strings{"ItmClearRemove", "ItmPropagation"}));
  }
  user->Cancel();
}

// A face the sew surface may not remove (here a face of another body) is refused with its message;
// the list stays as it was and the command goes on.
TEST_P(SewingFacesScenarioTest, AFaceThatMayNotBeRemovedIsRefusedWithItsMessage) {
  QARAddSecondBody(box.part);
  QARSceneBuilder::SetUpToDate(box.part);
  StartOnFaces(*this);
  PickFace("Top");
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_EQ(FacesToRemove(), Strings{"Top"});
  EXPECT_TRUE(Running());
  PickFace("Front");
  EXPECT_EQ(FacesToRemove(), (Strings{"Top", "Front"}));
  user->OK();
  EXPECT_FALSE(Running());
}

INSTANTIATE_TEST_SUITE_P(Generations, SewingFacesScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
