// The update: what it counts, what it builds, injected failures with their diagnostic or an error
// of their own with what the build reached, the user's interruption through a progress task, and
// the end-of-edition reports of the update error and the deletion of what a failed build left.
#include <gtest/gtest.h>

#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/featbuild.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/undo.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace updatetest {

// A library-style interrupt extension on a test late type.
const bool familyDeclared = (QARDeclareFeatureFamily("TstInterruptiblePad", "Pad", "pad"), true);

// Adds nothing to its base; it exists so that a pad of the test's own late type answers
// QARIInterrupt, which the interruption test needs.
class TstInterrupt : public QARExtInterrupt {
  QAR_DECLARE_CLASS(TstInterrupt)
};
// The late type named here must be the one declared as a feature family above, since that name
// ties the extension to the features made with it.
QAR_IMPLEMENT_CLASS(TstInterrupt, QARExtInterrupt, TypeOfClass_CodeExtension, "TstInterruptiblePad", "QARHost")
const QARFacadeRegistration<TstInterrupt, QARIInterrupt> interruptRegistration;

}  // namespace updatetest

namespace {

// Runs the update of object and answers the diagnostic it raised, or "no error".
std::string updateOf(QARSpecObject* object) {
  // Turns each outcome into a string the tests can compare. An error of another class gives a
  // fixed text, and an interrupted update, which raises nothing, ends as "no error" too, so
  // callers must check the state as well.
  try {
    object->Update();
  } catch (QARError* error) {
    auto* update = dynamic_cast<QARMfErrUpdate*>(error);
    // The text is copied into a std::string before Flush, after which the error is not touched
    // again.
    std::string diagnostic = update ? update->GetDiagnostic().str() : "not an update error";
    error->Flush();
    return diagnostic;
  }
  return "no error";
}

class UpdateTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }
  QARTestBoxPart box_{};
};

TEST_F(UpdateTest, UpdatesAreCountedForTheObjectAskedAndBuildWhatNeedsIt) {
  // The total is compared with this starting value, while the counts for single objects are
  // expected as they stand.
  const int total = QARMfUpdateControl::GetTotalUpdateCount();
  // The change is made on a parameter of the pad, yet it must show on the part, so staleness
  // reaches the objects above.
  QARIQvoParm_var(box_.pad->GetObject("Length"))->Valuate(30.0);
  ASSERT_FALSE(box_.part->IsUpToDate());

  EXPECT_EQ(updateOf(box_.part), "no error");
  EXPECT_TRUE(box_.part->IsUpToDate());
  EXPECT_TRUE(box_.pad->IsUpToDate());
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box_.part), 1);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box_.pad), 0) << "built by its part's update, not asked";

  EXPECT_EQ(updateOf(box_.pad), "no error");
  // The pad is already up to date, but the request still counts: the counter follows requests, not
  // builds. One request for the part and two for the pad make the total + 3.
  EXPECT_EQ(updateOf(box_.pad), "no error");
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box_.pad), 2);
  EXPECT_EQ(QARMfUpdateControl::GetTotalUpdateCount(), total + 3);

  // Host bookkeeping (the current feature) needs no update.
  QARIPrtPart_var(box_.part)->SetCurrentFeature(QARISpecObject_var(box_.sketch));
  EXPECT_TRUE(box_.part->IsUpToDate());
  // Unlike the current feature, this attribute is an input of the pad, so setting a new value
  // makes it stale.
  box_.pad->SetAttribute("Direction", std::vector<double>{0, 0, 1});
  EXPECT_FALSE(box_.pad->IsUpToDate());
  // Setting the value it already has changes nothing.
  box_.pad->SetUpdateState(true, nullptr);
  // The state was forced to up to date without a build, so an unchanged value must leave it so.
  box_.pad->SetAttribute("Direction", std::vector<double>{0, 0, 1});
  EXPECT_TRUE(box_.pad->IsUpToDate());
}

TEST_F(UpdateTest, AFeatureIsBuiltAfterWhatItBuildsOn) {
  QARSpecObject* fillet = QARAddTestFeature(box_.body, "ShapeFeature", "EdgeFillet.1");
  // This attribute links the fillet to the pad, making a chain from sketch to pad to fillet that
  // the update follows.
  fillet->SetAttribute("ResultIN", QARBaseUnknown_var(box_.pad));
  // Only the first link is changed; the pad becomes stale because staleness passes along the
  // chain.
  box_.sketch->SetAttribute("Plane", std::vector<double>{0, 0, 5, 1, 0, 0, 0, 1, 0});
  ASSERT_FALSE(box_.pad->IsUpToDate());  // its input changed

  EXPECT_EQ(updateOf(fillet), "no error");
  EXPECT_TRUE(box_.sketch->IsUpToDate()) << "the input of its input";
  EXPECT_TRUE(box_.pad->IsUpToDate());
  // The sketch was built on the way to the fillet, and that does not count as a request of its
  // own.
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(box_.sketch), 0);

  // A failing input fails the update of what builds on it, which is left unbuilt.
  fillet->SetUpdateState(false, nullptr);
  QARMfUpdateControl::FailNextUpdates(box_.sketch, "Sketch is over-constrained");
  EXPECT_EQ(updateOf(fillet), "Sketch is over-constrained");
  EXPECT_FALSE(fillet->IsSelfUpToDate());
  EXPECT_TRUE(QARIUpdateError_var(box_.sketch)->IsInError());
  // The error is kept on the feature that failed; the fillet is merely stale.
  EXPECT_FALSE(QARIUpdateError_var(fillet)->IsInError());
}

// What an update found up to date is built again by a later one once it needs it, whether a change
// or a roll-back made it so, and a failure asked of it then fails the update of what builds on it.
TEST_F(UpdateTest, WhatAnEarlierUpdateFoundUpToDateIsBuiltAgainOnceItNeedsIt) {
  QARSpecObject* fillet = QARAddTestFeature(box_.body, "ShapeFeature", "EdgeFillet.1");
  fillet->SetAttribute("ResultIN", QARBaseUnknown_var(box_.pad));
  ASSERT_EQ(updateOf(fillet), "no error");
  ASSERT_TRUE(fillet->IsUpToDate());

  box_.sketch->SetAttribute("Plane", std::vector<double>{0, 0, 5, 1, 0, 0, 0, 1, 0});
  ASSERT_FALSE(box_.sketch->IsSelfUpToDate());
  // The mark is set after the plane was changed, so rolling back undoes the build and keeps the
  // change: the sketch is stale again.
  const QARUndoLog::Mark mark = QARUndoLog::Get().GetMark();
  EXPECT_EQ(updateOf(fillet), "no error");
  EXPECT_TRUE(box_.sketch->IsSelfUpToDate());

  QARUndoLog::Get().RollbackTo(mark);
  ASSERT_FALSE(box_.sketch->IsSelfUpToDate()) << "the roll-back takes the build back";
  EXPECT_EQ(updateOf(fillet), "no error");
  EXPECT_TRUE(box_.sketch->IsSelfUpToDate());
  EXPECT_TRUE(fillet->IsUpToDate());

  // Nothing has changed since the last good update, so the failure asked for is by itself enough
  // to have the sketch attempted again.
  QARMfUpdateControl::FailNextUpdates(box_.sketch, "Sketch is over-constrained");
  EXPECT_EQ(updateOf(fillet), "Sketch is over-constrained");
}

TEST_F(UpdateTest, AnInjectedFailureLeavesTheDiagnosticOnTheFeatureAndRaisesIt) {
  QARMfUpdateControl::FailNextUpdates(box_.pad, "Profile is not closed");
  try {
    box_.pad->Update();
    FAIL() << "the update should have raised";
  } catch (QARError* error) {
    auto* update = dynamic_cast<QARMfErrUpdate*>(error);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->GetDiagnostic().str(), "Profile is not closed");
    EXPECT_EQ(QARSpecObject::From(update->GetAssociatedFeature()), box_.pad);
    // The error names the pad twice, as the associated feature and as the one entry of the sick
    // list, which is indexed from 1.
    ASSERT_EQ(update->GetSickFeatures().Size(), 1);
    EXPECT_EQ(QARSpecObject::From(update->GetSickFeatures()[1].get()), box_.pad);
    error->Flush();
  }

  // The handle is taken once and read again after the next update, so it must show the feature's
  // present state and not a copy from this moment.
  QARIUpdateError_var updateError(box_.pad);
  ASSERT_TRUE(updateError);
  EXPECT_EQ(updateError->IsInError(), 1);
  ASSERT_TRUE(updateError->GetCurrentError());
  EXPECT_EQ(updateError->GetCurrentError()->GetDiagnostic().str(), "Profile is not closed");
  // The part did not fail itself; asked about it, the control answers for the features inside.
  EXPECT_TRUE(QARMfUpdateControl::IsInError(box_.part));
  EXPECT_FALSE(box_.part->IsUpToDate());

  // One failure was asked: the next update succeeds and clears the error.
  EXPECT_EQ(updateOf(box_.pad), "no error");
  EXPECT_EQ(updateError->IsInError(), 0);
  EXPECT_FALSE(QARMfUpdateControl::IsInError(box_.part));
}

TEST_F(UpdateTest, TheFailuresAskedOfADeactivatedFeatureWaitUntilItIsActiveAgain) {
  // With -1 the failure is not used up by one update, so the same diagnostic is expected again at
  // the end of the test.
  QARMfUpdateControl::FailNextUpdates(box_.pad, "The pad cannot be built.", -1);
  EXPECT_EQ(updateOf(box_.pad), "The pad cannot be built.");
  QARIMechanicalProperties_var(box_.pad)->InActivate();
  // A deactivated feature is passed without raising the failure and still ends up to date.
  EXPECT_EQ(updateOf(box_.pad), "no error");
  EXPECT_TRUE(box_.pad->IsSelfUpToDate());
  QARIMechanicalProperties_var(box_.pad)->Activate();
  EXPECT_EQ(updateOf(box_.pad), "The pad cannot be built.") << "the failures asked are still to come";
}

TEST_F(UpdateTest, AFailureWithAnErrorOfItsOwnRaisesItAndLeavesWhatTheBuildReachedUntilTheNextBuild) {
  // The error given here is raised as it is, not wrapped in an update error, so the test catches
  // the base class and reads its key. The sketch stands for what the build had reached.
  QARMfUpdateControl::FailNextUpdateWith(box_.pad, new QARError("PrtSweepInp8", "QARPrtErrorMsg"), box_.sketch);
  QARIPrtManageFeatBuild_var builds(box_.pad);
  ASSERT_TRUE(builds);
  try {
    box_.pad->Update();
    FAIL() << "the update should have raised";
  } catch (QARError* error) {
    EXPECT_EQ(error->GetKey(), QARString("PrtSweepInp8"));
    error->Flush();
  }
  EXPECT_FALSE(box_.pad->IsUpToDate());
  // The object reached is kept in slot 1, counted from 1, and slot 2 stays empty. The next
  // successful build empties slot 1 again.
  EXPECT_EQ(builds->GetBuildObject(1).get(), QARISpecObject_var(box_.sketch).get());
  EXPECT_FALSE(builds->GetBuildObject(2));

  EXPECT_EQ(updateOf(box_.pad), "no error");
  EXPECT_FALSE(builds->GetBuildObject(1));
}

TEST_F(UpdateTest, DeletingTheTopologicalBodyOfAFailedUpdateDropsWhatItsBuildReached) {
  QARIUpdateError_var updateError(box_.pad);
  ASSERT_TRUE(updateError);
  // Three answers are told apart: S_FALSE when there is nothing to delete, E_FAIL for a null error
  // interface, and S_OK once something was dropped.
  EXPECT_EQ(DeleteTopoBody(updateError.get(), nullptr), S_FALSE) << "no failed build, no body";
  EXPECT_EQ(DeleteTopoBody(nullptr, nullptr), E_FAIL);
  QARMfUpdateControl::FailNextUpdateWith(box_.pad, new QARError("PrtSweepInp8", "QARPrtErrorMsg"), box_.sketch);
  // The injected error is a plain QARError, so the helper answers its fixed text and not a
  // diagnostic.
  EXPECT_EQ(updateOf(box_.pad), "not an update error");
  QARIPrtManageFeatBuild_var builds(box_.pad);
  ASSERT_TRUE(builds->GetBuildObject(1));
  // This clears what the build had reached and leaves the feature stale, so the deletion does not
  // pass for a repair.
  EXPECT_EQ(DeleteTopoBody(updateError.get(), nullptr), S_OK);
  EXPECT_FALSE(builds->GetBuildObject(1));
  EXPECT_FALSE(box_.pad->IsUpToDate()) << "the feature still needs its update";
}

TEST_F(UpdateTest, AFailureInsideAPartStopsItsUpdateAndStaysUntilCleared) {
  QARSpecObject* pad2 = QARAddTestFeature(box_.body, "Pad", "Pad.2");
  // Pad.2 stands after the failing pad and is made stale by hand, so it would turn up to date if
  // the update went on past the failure.
  pad2->SetUpdateState(false, nullptr);
  QARMfUpdateControl::FailNextUpdates(box_.pad, "Limit is not reached", -1);

  // The second attempt shows that the failure lasts across updates until ClearFailures is called.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(updateOf(box_.part), "Limit is not reached");
  EXPECT_TRUE(QARIUpdateError_var(box_.pad)->IsInError());
  EXPECT_FALSE(pad2->IsUpToDate()) << "the update stopped at the failing feature";
  // The sketch comes before the pad and is still up to date after the stop.
  EXPECT_TRUE(box_.sketch->IsUpToDate());

  QARMfUpdateControl::ClearFailures(box_.pad);
  EXPECT_EQ(updateOf(box_.part), "no error");
  EXPECT_TRUE(box_.part->IsUpToDate());

  // By now the pad has been built without error; the reset makes it stale all the same, so a
  // caller must update it again.
  QARIUpdateError_var(box_.pad)->ResetUpdateError();
  EXPECT_FALSE(box_.pad->IsSelfUpToDate()) << "a reset error still needs an update";
}

TEST_F(UpdateTest, TheUserInterruptsAnUpdateThroughTheFeaturesProgressTask) {
  QARSpecObject* pad = QARAddTestFeature(box_.body, "TstInterruptiblePad", "Pad.2");
  QARIInterrupt_var interrupt(pad);
  ASSERT_TRUE(interrupt);
  QARIProgressTaskUI* none = nullptr;
  // With no task set the getter fails and the caller gets nothing to release.
  EXPECT_EQ(interrupt->GetProgressTaskUI(&none), E_FAIL);

  // Without a task there is nothing to interrupt: the update runs.
  QARMfUpdateControl::InterruptNextUpdate(pad);
  // Makes the pad stale, so the update has something to build and its success can be seen.
  pad->SetUpdateState(false, nullptr);
  EXPECT_EQ(updateOf(pad), "no error");
  EXPECT_TRUE(pad->IsUpToDate());

  QARProgressTaskUI* task = new QARProgressTaskUI;
  ASSERT_EQ(interrupt->SetProgressTaskUI(task), S_OK);
  QARIProgressTaskUI* given = nullptr;
  // A second handle is asked for the task, which shows that it is kept for the feature and not in
  // the handle that set it.
  ASSERT_EQ(QARIInterrupt_var(pad)->GetProgressTaskUI(&given), S_OK) << "another extension object sees the task";
  EXPECT_EQ(given, task);
  // The getter hands out a reference of its own, which the caller releases.
  given->Release();

  // The pad is up to date when this is asked. The interrupted update leaves it stale and sets the
  // task's flag, but records no error, so an interruption can be told from a failure.
  QARMfUpdateControl::InterruptNextUpdate(pad);
  EXPECT_EQ(updateOf(pad), "no error") << "an interruption raises nothing";
  EXPECT_EQ(task->IsInterrupted(), 1);
  EXPECT_FALSE(pad->IsUpToDate());
  EXPECT_FALSE(QARIUpdateError_var(pad)->IsInError());

  // The task is taken off the feature before the test gives up its own reference, so the feature
  // is not left with a released task.
  interrupt->SetProgressTaskUI(nullptr);
  task->Release();
}

TEST_F(UpdateTest, EndOfEditionReportsAreRecordedInOrder) {
  QARIUpdateError_var updateError(box_.pad);
  // The reports can be made without an update having run. They are kept for each object in the
  // order of the calls, so the pad lists three and the sketch none.
  updateError->UpdateCompleted();
  updateError->UpdateInterrupted();
  updateError->EditionCancelled();
  EXPECT_EQ(QARMfUpdateControl::GetEditionReports(box_.pad),
            (std::vector<std::string>{"completed", "interrupted", "cancelled"}));
  EXPECT_TRUE(QARMfUpdateControl::GetEditionReports(box_.sketch).empty());
}

}  // namespace
