// Technological results: the update of a body's output and the reset of the results deleted
// from it, each on the bodies the user picks, and the results' tooltips.
#include <gtest/gtest.h>

#include "SmallCommandsAreaTest.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/tooltips.h"
#include "smallcommands/QARPrtTechResOutputCmd.h"
#include "testkit/QARTechResultsPublication.h"

// A body whose views cannot be redrawn: the redraw raises a host error.
const bool unredrawableDeclared = (QARDeclareFeatureFamily("TstUnredrawableBody", "Body", "body"), true);

// Answers the redraw event of a TstUnredrawableBody by throwing, which lets a test make the update
// command fail with a known message, "The view failed.". The type is declared just above, and
// objects at namespace scope in one source file are initialized in order, so the declaration runs
// before the registration below.
class TstFailingRedraw : public QARSpecFacade<QARIRedrawEvent> {
  QAR_DECLARE_CLASS(TstFailingRedraw)
 public:
  // The throw leaves the method, so no HRESULT reaches the caller.
  HRESULT RaiseRedrawEvent() override { (new QARError("RedrawFailed", "QARPrtErrorMsg", "The view failed."))->Throw(); }
};
QAR_IMPLEMENT_CLASS(TstFailingRedraw, QARIRedrawEvent, TypeOfClass_CodeExtension, "TstUnredrawableBody", "QARHost")
const QARFacadeRegistration<TstFailingRedraw, QARIRedrawEvent> failingRedrawRegistration;

namespace {

class TechnologicalResultsTest : public SmallCommandsAreaTest {
 protected:
  // Publishing is what lets the commands find an output for the body; the sample's own body is
  // left unpublished and serves as the one without.
  QARSpecObject* PublishingBody(const char* name) const {
    QARSpecObject* body = AddFeature("Body", name, sample.part);
    QARPublishTechnologicalResults(body);
    return body;
  }
  // An output holding a hole and a thread result, the thread deleted from it.
  static QARSpecObject* OutputWithADeletedResult(QARSpecObject* body) {
    // Passing true has the output made here, as no command has run yet; the tests pass false when
    // they only want to look.
    QARSpecObject* output = QARSpecObject::From(QARTechResOutputOf(body, true).get());
    QARSpecObject_var hole = QARSpecObject_var::Adopt(QARSpecObject::Create("QARTRHole", "Hole result"));
    QARSpecObject_var thread = QARSpecObject_var::Adopt(QARSpecObject::Create("QARTRThread", "Thread result"));
    output->InsertChild(hole.get());
    output->InsertChild(thread.get());
    // The thread leaves the output's children for its "DeletedResults" list, which the reset must
    // empty again.
    QARITerTechResResults_var(output)->DeleteResult(QARISpecObject_var(thread.get()));
    return output;
  }
  // An entry counts by its object name alone, whatever its event, so the body's name must be
  // unique in the part.
  static bool Redrawn(const char* object) {
    for (const QARModelEventEntry& entry : QARGetDispatchedModelEvents())
      if (entry.object == object) return true;
    return false;
  }
};

TEST_F(TechnologicalResultsTest, ThePickedBodysOutputIsMadeAndUpdatedAndTheCommandEnds) {
  QARSpecObject* body = PublishingBody("Body.2");
  // The cast gives null both when nothing starts and when another command class does, so one
  // assertion covers the two.
  auto* command = dynamic_cast<QARPrtTechResOutputCmd*>(user->Start("QARPrtTechResOutputCmd"));
  ASSERT_NE(command, nullptr);
  ASSERT_NE(user->Pick("Body.2"), nullptr);
  // Asked with false, so an output found here was made by the command and not by this check.
  QARSpecObject* output = QARSpecObject::From(QARTechResOutputOf(body, false).get());
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(output->IsSelfUpToDate());
  EXPECT_TRUE(Redrawn("Body.2")) << "the body is redrawn";
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(TechnologicalResultsTest, ABodyWithoutAnOutputLeavesTheCommandWaitingForAnother) {
  PublishingBody("Body.2");
  user->Start("QARPrtTechResOutputCmd");
  user->Pick("PartBody");
  EXPECT_FALSE(NoCommandRuns());
  // The pick must not create an output as a side effect of looking for one.
  EXPECT_EQ(QARTechResOutputOf(sample.body, false), nullptr);
  ASSERT_NE(user->Pick("Body.2"), nullptr) << "the command takes the next pick";
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(TechnologicalResultsTest, AHostErrorOfTheUpdateIsShownAndTheCommandWaitsForAnotherBody) {
  QARSpecObject* body = AddFeature("TstUnredrawableBody", "Body.2", sample.part);
  QARPublishTechnologicalResults(body);
  PublishingBody("Body.3");
  user->Start("QARPrtTechResOutputCmd");
  // The redraw of this body throws from TstFailingRedraw, and the command has to catch it before
  // it reaches the pick.
  EXPECT_NO_THROW(user->Pick("Body.2"));
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{"The view failed."});
  EXPECT_FALSE(NoCommandRuns()) << "the error ends in its message, not out of the command";
  // Body.3 is an ordinary published body, so the same running command succeeds on it and ends.
  user->Pick("Body.3");
  EXPECT_TRUE(NoCommandRuns());
}

TEST_F(TechnologicalResultsTest, TheResetPutsBackTheDeletedResultsOfEachBodyPicked) {
  QARSpecObject* first = OutputWithADeletedResult(PublishingBody("Body.2"));
  QARSpecObject* second = OutputWithADeletedResult(PublishingBody("Body.3"));
  user->Start("QARPrtTechResResetDeletedTRCmd");
  // Both picks go to one start of the command, so the second works only if the first left it
  // running.
  user->Pick("Body.2");
  user->Pick("Body.3");
  for (QARSpecObject* output : {first, second}) {
    // The comparison is ordered: the restored thread must stand after the hole, as it was first
    // inserted.
    EXPECT_EQ(QARChildNames(output), (std::vector<std::string>{"Hole result", "Thread result"}));
    EXPECT_TRUE(output->GetObjectList("DeletedResults").empty());
    EXPECT_TRUE(output->IsSelfUpToDate());
  }
  EXPECT_FALSE(NoCommandRuns()) << "the reset runs until it is cancelled";
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(NoCommandRuns());
  // An undone reset would leave one child, the hole, instead of two.
  EXPECT_EQ(QARChildNames(first).size(), 2u) << "a cancel keeps the resets";
}

TEST_F(TechnologicalResultsTest, AResultIsItsOwnTooltipItemAndShowsNothingWithoutADisplay) {
  for (const char* lateType : {"QARTRHole", "QARTRThread", "QARTRUserFeature"}) {
    SCOPED_TRACE(lateType);
    QARSpecObject_var result = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, "Result"));
    QARListValQARBaseUnknown_var items;
    ASSERT_EQ(QARI3DMTooltipItemProvider_var(result.get())->GetItems(items), S_OK);
    // The list counts from 1, so its single item is items[1].
    ASSERT_EQ(items.Size(), 1);
    EXPECT_EQ(QARSpecObject::From(items[1].get()), result.get());
    const QARI3DMTooltipItem_var item(result.get());
    EXPECT_EQ(item->Prepare(), S_OK);
    void* display = nullptr;
    // The result is asked directly for the display interface, so the expected code is whatever
    // that request returns and not a fixed value. The request fails, so there is no interface to
    // release.
    const HRESULT request = result->QueryInterface(QARITTRSOnDemandDisplay::ClassId(), &display);
    EXPECT_EQ(item->Display(nullptr), request) << "the failure of the request";
    EXPECT_TRUE(FAILED(request));
  }
}

}  // namespace
