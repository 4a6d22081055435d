// The direction arrow and the side arrow of pads and pockets as the user clicks them: a click
// reverses the direction or flips the side once and asks for one shape update, the arrows turn
// with the model, the direction arrow's menu asks for a direction or makes it normal to the
// profile, and an emptied profile hides them without any error escaping.
#include <gtest/gtest.h>

#include <cmath>

#include "prismhandles_fixture.h"
#include "qar/undo.h"

namespace prismhandles {
namespace {

using PrismArrowTest = PrismHandlesTest;

TEST_F(PrismArrowTest, AClickOnTheDirectionArrowReversesTheDirectionOnceInEitherManner) {
  const int saved = new_manip_3d;
  for (int manner : {0, 1}) {
    SCOPED_TRACE(manner);
    new_manip_3d = manner;
    QARSpecObject* pad = EditNew();
    ASSERT_EQ(Arrow()->GetFather(), command);
    ExpectPoint(Arrow()->GetPosition(), 0, 0, 0);
    ExpectVector(Arrow()->GetDirection(), 0, 0, 1);
    const int updates = Updates(pad);
    ASSERT_TRUE(Arrow()->Click());
    ExpectVector(Prism(pad)->GetDirectionVector(), 0, 0, -1);
    ExpectVector(Arrow()->GetDirection(), 0, 0, -1);
    EXPECT_EQ(Updates(pad) - updates, 1);
    EXPECT_TRUE(PushCancel());
  }
  new_manip_3d = saved;
}

TEST_F(PrismArrowTest, TheDirectionArrowsMenuAsksForADirectionOrMakesItNormalAgain) {
  QARSpecObject* pad = EditNew();
  ASSERT_TRUE(Arrow()->RightClick());
  EXPECT_EQ(ItemsOf(Arrow()), (MenuItems{{"ItemSel", 0}, {"ItemNorm", QARDlgCheck}}));

  // Unchecking asks for a direction and leaves the prism as it is.
  ASSERT_TRUE(Arrow()->RightClick("ItemNorm"));
  EXPECT_EQ(State(), "DirState");
  EXPECT_EQ(QARIPrtPrism_var(pad)->IsNormalToProfile(), 1);

  // A picked edge gives the direction; checking the item again makes it normal to the profile.
  ASSERT_NE(PickCell(box.pad, "Front/Left"), nullptr);
  ASSERT_EQ(QARIPrtPrism_var(pad)->IsNormalToProfile(), 0);
  const int updates = Updates(pad);
  ASSERT_TRUE(Arrow()->RightClick());
  EXPECT_EQ(ItemsOf(Arrow()).back(), (std::pair<std::string, int>{"ItemNorm", QARDlgUncheck}));
  ASSERT_TRUE(Arrow()->RightClick("ItemNorm"));
  EXPECT_EQ(QARIPrtPrism_var(pad)->IsNormalToProfile(), 1);
  EXPECT_EQ(Updates(pad) - updates, 1);
}

TEST_F(PrismArrowTest, ThePushItemAsksForADirectionAndAClickTellsTheCommandItWasReversed) {
  QARSpecObject* pad = EditNew();
  ASSERT_TRUE(Arrow()->RightClick("ItemSel"));
  EXPECT_EQ(State(), "DirState");
  // While a direction is awaited, the reversal the arrow reports ends the wait.
  ASSERT_TRUE(Arrow()->Click());
  EXPECT_EQ(State(), "PadNulState");
  ExpectVector(Prism(pad)->GetDirectionVector(), 0, 0, -1);
}

TEST_F(PrismArrowTest, TheDirectionLockOffersNoMenu) {
  EditNew();
  Arrow()->SetDirectionLocked(1);
  EXPECT_FALSE(Arrow()->RightClick("ItemSel"));
  EXPECT_TRUE(ItemsOf(Arrow()).empty());
  EXPECT_EQ(State(), "PadNulState");
}

// Emptying the profile of a pad normal to it leaves the pad without a direction: the arrows hide,
// the command reports it in its error panel, and nothing escapes the model event.
TEST_F(PrismArrowTest, AnEmptiedProfileHidesTheArrowsAndIsReportedNotRaised) {
  QARSpecObject* pad = EditNew();
  ASSERT_EQ(Arrow()->GetVisibility(), 1);
  EXPECT_NO_THROW(Prism(pad)->SetProfileElement(QARISpecObject_var()));
  EXPECT_EQ(Arrow()->GetVisibility(), 0);
  EXPECT_EQ(Side()->GetVisibility(), 0);
  EXPECT_EQ(Messages(), (Strings{ErrorText("PrtPrismInp11")}));
  EXPECT_FALSE(OKEnabled());
  EXPECT_FALSE(Arrow()->Click());
}

// A prism that lost its profile object altogether: the direction event that follows is no place
// for an error, the arrow just hides.
TEST_F(PrismArrowTest, APrismWithoutProfileHidesTheArrowFromItsDirectionEvent) {
  QARSpecObject* pad = EditNew();
  pad->EraseAttribute("Profile");
  EXPECT_NO_THROW(Prism(pad)->ReverseDirection());
  EXPECT_EQ(Arrow()->GetVisibility(), 0);
  EXPECT_NO_THROW(Arrow()->Refresh());
}

// A pad or a pocket on a surface: the direction arrow stands where the line from the profile's
// reference point along the direction meets the surface, so that it rests on the surface.
TEST_F(PrismArrowTest, OnASurfaceProfileTheDirectionArrowStandsOnTheSurface) {
  for (int pocket : {0, 1}) {
    SCOPED_TRACE(pocket ? "pocket" : "pad");
    QARSpecObject* prism = NewPrismOnASurface(pocket);
    ASSERT_EQ(QARIPrtPrism_var(prism)->IsNonPlanarProfile(), 1);
    Edit(prism, pocket);
    ASSERT_EQ(Arrow()->GetVisibility(), 1);
    ExpectPoint(Arrow()->GetPosition(), 20, 0, 0);
    EXPECT_NEAR(std::abs(Arrow()->GetDirection().GetX()), 1.0, 1e-9);
    // Reversed, the arrow stays on the surface.
    ASSERT_TRUE(Arrow()->Click());
    ExpectPoint(Arrow()->GetPosition(), 20, 0, 0);
    EXPECT_TRUE(PushCancel());
  }
}

// A pad on a surface given a sketch across its direction, then the pick taken back: on the sketch
// the direction arrow stands on the sketch's corner, off the surface, and the panel offers the
// direction normal to the profile; with the surface back the arrow rests on the surface again.
TEST_F(PrismArrowTest, FromASurfaceToASketchAndBackTheDirectionArrowStandsOnTheProfileThePadHas) {
  QARSpecObject* pad = NewPrismOnASurface();
  Edit(pad, 0);
  const QARDialog* normal = Panel()->FindDialog("ChkNormal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->GetSensitivity(), QARDlgDisable);
  ExpectPoint(Arrow()->GetPosition(), 20, 0, 0);
  const QARMathPlane across(QARMathPoint(5, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1));
  QARSpecObject* crossing = QARAddSketch(box.body, "Sketch.3", across, 10.0, 10.0);
  const QARUndoLog::Mark before = QARUndoLog::Get().GetMark();
  Request<QARPrtProfileNotification>();
  ASSERT_NE(Pick(crossing), nullptr);
  ASSERT_EQ(QARSpecObject::From(QARIPrtProfile_var(Prism(pad)->GetProfile())->GetElement(1).get()), crossing);
  EXPECT_EQ(QARIPrtPrism_var(pad)->IsNonPlanarProfile(), 0);
  EXPECT_EQ(normal->GetSensitivity(), QARDlgEnable);
  ExpectPoint(Arrow()->GetPosition(), 5, 0, 0);
  QARUndoLog::Get().RollbackTo(before);
  ASSERT_EQ(QARIPrtPrism_var(pad)->IsNonPlanarProfile(), 1);
  ExpectPoint(Arrow()->GetPosition(), 20, 0, 0);
  EXPECT_TRUE(PushCancel());
}

TEST_F(PrismArrowTest, TheSideArrowFlipsTheSideOfAnOpenProfile) {
  QARSpecObject* pad = EditNew(0, AddOpenSketch());
  ASSERT_EQ(Side()->GetMode(), QARPrtPrismSideInvertor::kSideMode);
  ASSERT_EQ(Side()->GetVisibility(), 1);
  // On the middle of the first line, to its left in the sketch plane.
  ExpectPoint(Side()->GetPosition(), 5, 0, 0);
  ExpectVector(Side()->GetDirection(), 0, 1, 0);
  QARMacroJournal::StartRecording();
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    const int updates = Updates(pad);
    ASSERT_TRUE(Side()->Click());
    EXPECT_EQ(Prism(pad)->GetSide(), side);
    ExpectVector(Side()->GetDirection(), 0, side, 0);
    EXPECT_EQ(Updates(pad) - updates, 1);
  }
  EXPECT_EQ(Journal(), (Strings{"pad1.ReverseInnerSide", "pad1.ReverseInnerSide"}));
}

TEST_F(PrismArrowTest, TheSideArrowOfAStoredReversedSidePointsAgainstTheComputedOne) {
  QARSpecObject* pad = NewPrism(0, AddOpenSketch());
  Prism(pad)->ReverseSide();
  Edit(pad);
  ExpectVector(Side()->GetDirection(), 0, -1, 0);
}

TEST_F(PrismArrowTest, TheSideArrowOfAClosedProfileIsHiddenButForAPocketInAnAddingBody) {
  struct Case {
    const char* name;
    int pocket;
    int bodyPolarity;
  };
  for (const Case& c : {Case{"pad", 0, PrtAdd}, Case{"pocket in a removing body", 1, PrtRemove}}) {
    SCOPED_TRACE(c.name);
    QARIShapeFeatureProperties_var(box.body)->SetPolarity(c.bodyPolarity);
    QARSpecObject* prism = EditNew(c.pocket);
    EXPECT_EQ(Side()->GetMode(), QARPrtPrismSideInvertor::kHidden);
    EXPECT_EQ(Side()->GetVisibility(), 0);
    const int updates = Updates(prism);
    EXPECT_FALSE(Side()->Click());
    EXPECT_EQ(Prism(prism)->IsOuterSide(), 0);
    EXPECT_EQ(Updates(prism), updates);
    EXPECT_TRUE(PushCancel());
  }

  QARIShapeFeatureProperties_var(box.body)->SetPolarity(PrtAdd);
  QARSpecObject* pocket = EditNew(1);
  ASSERT_EQ(Side()->GetMode(), QARPrtPrismSideInvertor::kOuterMode);
  // Outward from the rectangle, across its first side.
  ExpectPoint(Side()->GetPosition(), 15, 0, 0);
  ExpectVector(Side()->GetDirection(), 0, -1, 0);
  for (int outer : {1, 0}) {
    SCOPED_TRACE(outer);
    const int updates = Updates(pocket);
    ASSERT_TRUE(Side()->Click());
    EXPECT_EQ(Prism(pocket)->IsOuterSide(), outer);
    ExpectVector(Side()->GetDirection(), 0, outer ? 1 : -1, 0);
    EXPECT_EQ(Updates(pocket) - updates, 1);
  }
}

TEST_F(PrismArrowTest, AThinPrismHidesTheSideArrowUntilItIsNoLongerThin) {
  QARSpecObject* pad = EditNew(0, AddOpenSketch());
  Prism(pad)->SetThin(1);
  command->UpdateThinCheck();
  EXPECT_EQ(Side()->GetVisibility(), 0);
  Prism(pad)->SetThin(0);
  command->UpdateThinCheck();
  EXPECT_EQ(Side()->GetVisibility(), 1);
}

}  // namespace
}  // namespace prismhandles
