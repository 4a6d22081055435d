// The limit handles of pads and pockets as the user drags them: where they stand, what a drag of a
// Dimension limit writes, the single shape update and journal entry at the end of a drag, and what
// a locked length or another kind of limit keeps from changing.
#include <gtest/gtest.h>

#include <utility>

#include "prismhandles_fixture.h"

namespace prismhandles {
namespace {

using PrismHandleDragTest = PrismHandlesTest;

// The pad starts with a first length of 20 and a second of 0, so only the second is set here. The
// two lengths run in opposite directions from the profile plane: 20 along +z gives z 20, 5 along
// -z gives z -5.
TEST_F(PrismHandleDragTest, BothHandlesStandOnTheProfileAndPointAwayFromEachOther) {
  QARSpecObject* pad = EditNew();
  Prism(pad)->SetLength(2, 5.0);
  for (int limit : {1, 2}) {
    SCOPED_TRACE(limit);
    QARPrtPrismHandle* handle = Handle(limit);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetFather(), command);
    EXPECT_EQ(handle->GetVisibility(), 1);
    EXPECT_EQ(handle->GetLabel().str(), limit == 1 ? "Lim1" : "Lim2");
  }
  ExpectVector(Handle(1)->GetTranslationDirection(), 0, 0, 1);
  ExpectVector(Handle(2)->GetTranslationDirection(), 0, 0, -1);
  ExpectPoint(Handle(1)->GetPosition(), 0, 0, 20);
  ExpectPoint(Handle(2)->GetPosition(), 0, 0, -5);
}

// On a surface, both handles stand their lengths away from where the direction meets the surface.
TEST_F(PrismHandleDragTest, OnASurfaceProfileTheHandlesStandFromWhereTheDirectionMeetsTheSurface) {
  QARSpecObject* pad = NewPrismOnASurface();
  Prism(pad)->SetLength(1, 15.0);
  Prism(pad)->SetLength(2, 5.0);
  Edit(pad);
  for (const auto& [limit, length] : {std::pair{1, 15.0}, std::pair{2, 5.0}}) {
    SCOPED_TRACE(limit);
    ASSERT_EQ(Handle(limit)->GetVisibility(), 1);
    // The expected point is built from the handle's own direction, so this checks the distance
    // from (20, 0, 0) and leaves the direction itself unchecked.
    const QARMathPoint expected = QARMathPoint(20, 0, 0) + length * Handle(limit)->GetTranslationDirection();
    ExpectPoint(Handle(limit)->GetPosition(), expected.GetX(), expected.GetY(), expected.GetZ());
  }
  EXPECT_TRUE(PushCancel());
}

TEST_F(PrismHandleDragTest, ADragWritesTheLengthAndUpdatesAndJournalsOnceAtItsEnd) {
  struct Case {
    int limit;
    double delta;
    double firstLength, secondLength;
    const char* journal;  // the length parameter's new value
  };
  // Each drag adds to the length its limit starts with: 20 + 5 = 25 for the first, 0 + 7 = 7 for
  // the second. The other length must stay as it was.
  for (const Case& c :
       {Case{1, 5.0, 25.0, 0.0, "parameter1.put_Value 25"}, Case{2, 7.0, 20.0, 7.0, "parameter1.put_Value 7"}}) {
    SCOPED_TRACE(c.limit);
    QARSpecObject* pad = EditNew();
    QARMacroJournal::StartRecording();
    // Counted once the edit is open, so updates made by opening it do not enter the difference.
    const int updates = Updates(pad);
    ASSERT_TRUE(Handle(c.limit)->DragBy(c.delta));
    EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), c.firstLength);
    EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(2), c.secondLength);
    // The length's own event is held back during the drag: one update, for the drag's end.
    EXPECT_EQ(Updates(pad) - updates, 1);
    EXPECT_EQ(Journal(), (Strings{c.journal}));
    // The second limit's length is positive but measured along -z, so a length of 7 puts its
    // handle at z -7.
    ExpectPoint(Handle(c.limit)->GetPosition(), 0, 0, c.limit == 1 ? 25.0 : -7.0);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismHandleDragTest, AHandleThatChangesNothingNeitherUpdatesNorJournals) {
  struct Case {
    const char* name;
    bool lockLength;
    int kind;
  };
  // Two separate reasons to keep the length: in the first case the limit is a Dimension but its
  // parameter is read-only, in the second the parameter is editable but the limit is not a
  // Dimension.
  for (const Case& c : {Case{"locked length", true, PrtLimitDimension}, Case{"up to last", false, PrtLimitUpToLast}}) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetLimitType(1, c.kind);
    if (c.lockLength) QARIPrtLimit_var(Prism(pad)->GetFirstLimit())->GetLength()->SetReadOnly(QARQvo::True);
    Edit(pad);
    QARMacroJournal::StartRecording();
    const int updates = Updates(pad);
    // The result of the drag is left unchecked; what counts is that the length, the update count
    // and the journal stay as they were.
    Handle(1)->DragBy(5.0);
    EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 20.0);
    EXPECT_EQ(Updates(pad), updates);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(PushCancel());
  }
}

// Unlike a lock set before the edit opens, this one changes while the handle already exists, so
// the handle has to follow the parameter's state in both directions without the command being
// restarted.
TEST_F(PrismHandleDragTest, ALengthMadeReadOnlyDuringTheEditFreezesTheHandleUntilItIsEditableAgain) {
  QARSpecObject* pad = EditNew();
  QARIQvoParm_var length = QARIPrtLimit_var(Prism(pad)->GetFirstLimit())->GetLength();
  ASSERT_TRUE(length);

  length->SetReadOnly(QARQvo::True);
  EXPECT_FALSE(Handle(1)->DragBy(5.0)) << "a frozen handle takes no drag";
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 20.0);
  EXPECT_TRUE(Handle(2)->DragBy(3.0)) << "the other limit's length is editable";

  length->SetReadOnly(QARQvo::False);
  ASSERT_TRUE(Handle(1)->DragBy(5.0));
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 25.0);
  EXPECT_TRUE(PushCancel());
}

TEST_F(PrismHandleDragTest, ADragWritesOnlyAChangeOfAtLeastTheParametersStepUnlessTheRulerHasOne) {
  struct Case {
    double step;       // of the length's range
    double rulerStep;  // set by the user in the view
    double delta;
    double written;
  };
  // The step is a threshold and not a grid. With step 10 a drag of 3 is too small and 20 stays; a
  // ruler step of 1 takes over and lets the same 3 through, giving 23. With step 2 a drag of 3
  // passes and gives 23, not 22 or 24, and with step 10 a drag of 12 gives 32, not 30.
  const Case cases[] = {{10.0, 0.0, 3.0, 20.0}, {10.0, 1.0, 3.0, 23.0}, {2.0, 0.0, 3.0, 23.0}, {10.0, 0.0, 12.0, 32.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", ruler " << c.rulerStep << ", drag " << c.delta);
    QARSpecObject* pad = NewPrism();
    QARIParmManipulator_var range = QARIQvoParmFactory_var(box.part)->CreateParmManipulator();
    range->SetStep(c.step);
    // The range is attached before the edit opens, while the ruler step below belongs to the
    // handle and can be set only once the command has made it.
    QARIPrtLimit_var(Prism(pad)->GetFirstLimit())->GetLength()->SetManipulator(range.get());
    Edit(pad);
    Handle(1)->SetRulerStep(c.rulerStep);
    QARMacroJournal::StartRecording();
    const int updates = Updates(pad);

    // The drag is accepted even in the first case, where it writes nothing; a true result
    // therefore does not mean that the length changed.
    ASSERT_TRUE(Handle(1)->DragBy(c.delta));

    EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), c.written);
    const bool changed = c.written != 20.0;
    EXPECT_EQ(Updates(pad) - updates, changed ? 1 : 0);
    EXPECT_EQ(Journal().size(), changed ? 1u : 0u);
    EXPECT_TRUE(PushCancel());
  }
}

TEST_F(PrismHandleDragTest, AnUpToLimitStandsAtTheProfilePointMovedByItsLength) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(1, PrtLimitUpToSurface);
  Edit(pad);
  // With no limiting face yet, the length of 20 still places the handle, although the limit is not
  // a Dimension.
  ExpectPoint(Handle(1)->GetPosition(), 0, 0, 20);
  // Its limiting face given, it stands on the face.
  Request<QARPrtEndSurfNotification>();
  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  // Only the height is compared, since the face's point need not share the handle's x and y.
  EXPECT_NEAR(Handle(1)->GetPosition().GetZ(), box.box->FindCell("Top")->GetPoint().GetZ(), 1e-9);
}

TEST_F(PrismHandleDragTest, TheHandlesFollowTheModelAndHideWithAnEmptiedProfile) {
  QARSpecObject* pad = EditNew();
  Prism(pad)->SetLength(1, 12.0);
  ExpectPoint(Handle(1)->GetPosition(), 0, 0, 12);
  Prism(pad)->ReverseDirection();
  ExpectVector(Handle(1)->GetTranslationDirection(), 0, 0, -1);
  ExpectVector(Handle(2)->GetTranslationDirection(), 0, 0, 1);
  // Taken after the reversal, so it is the last place the handle had while there was still a
  // profile.
  const QARMathPoint before = Handle(1)->GetPosition();
  // A null element empties the profile. With nothing left to stand on, the handles hide, and the
  // first keeps its last position instead of jumping to the origin.
  Prism(pad)->SetProfileElement(QARISpecObject_var());
  EXPECT_EQ(Handle(1)->GetVisibility(), 0);
  EXPECT_EQ(Handle(2)->GetVisibility(), 0);
  ExpectPoint(Handle(1)->GetPosition(), before.GetX(), before.GetY(), before.GetZ());
}

TEST_F(PrismHandleDragTest, TheNewManipulationDragsTheSameWay) {
  // Set before the edit opens, because the handles are made with the command; the label "Limit 1"
  // in place of "Lim1" shows that the other manner is in use.
  new_manip_3d = 1;
  QARSpecObject* pad = EditNew();
  EXPECT_EQ(Handle(1)->GetLabel().str(), "Limit 1");
  const int updates = Updates(pad);
  // A negative drag goes against the handle's direction and shortens the limit: 20 - 4 = 16.
  ASSERT_TRUE(Handle(1)->DragBy(-4.0));
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 16.0);
  EXPECT_EQ(Updates(pad) - updates, 1);
}

}  // namespace
}  // namespace prismhandles
