// The OK of the both-sides draft when the draft's update needs its geometry extracted: OK
// validates with the extraction not asked, then asks the user; a yes brings the draft up to date
// with the extraction accepted, makes it active and validates a second time; a no keeps the first
// validation. A draft whose update needs no extraction is validated once and asks nothing.
#include <gtest/gtest.h>

#include <string>

#include "../draft/DraftExtractionAtOK.h"
#include "DraftBSScenario.h"
#include "qar/dialog.h"
#include "qar/features/update.h"
#include "qar/records.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct ExtractCase {
  const char* name;
  int stateBefore;  // the draft's extraction state before OK
  bool needed;      // whether its update needs the extraction
  int answer;       // to the question; 0: not asked
  int stateAfter;
  int updates;  // of the draft by the OK
  bool activated;
};

class DraftBSExtractTest : public DraftBSScenarioTest, public testing::WithParamInterface<ExtractCase> {};

TEST_P(DraftBSExtractTest, OKAsksForTheExtractionWhenTheUpdateNeedsItAndOnlyAYesValidatesAgain) {
  const ExtractCase& c = GetParam();
  QARPrtDraftBSCmd* started = Start();
  ASSERT_TRUE(started);
  PickFrontFaceDraft();
  ASSERT_TRUE(Draft());
  Draft()->SetExtractState(c.stateBefore);
  QARPrtDraftUpdateControl::NeedExtraction(Draft().get(), c.needed);
  QARIMechanicalProperties_var(Draft().get())->InActivate();
  int updates = 0;
  ASSERT_NO_FATAL_FAILURE(
      OKAnsweringTheExtraction(*user, Draft().get(), c.answer, "QARPrtDraftBSPanel", "NlsTextExtractWarning", updates));
  EXPECT_EQ(Draft()->GetExtractState(), c.stateAfter);
  EXPECT_EQ(updates, c.updates);
  EXPECT_EQ(QARIMechanicalProperties_var(Draft().get())->IsInactive() == 0, c.activated);
  EXPECT_FALSE(QARMfUpdateControl::IsInError(Draft().get()));
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started)) << "OK ends the command";
  command = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Answers, DraftBSExtractTest,
                         testing::Values(ExtractCase{"Yes", 0, true, QARDlgYesAnswer, 2, 3, true},
                                         ExtractCase{"No", 0, true, QARDlgNoAnswer, 1, 1, false},
                                         ExtractCase{"NotNeeded", 0, false, 0, 0, 1, false},
                                         // OK first writes the state back to "not asked".
                                         ExtractCase{"AcceptedBefore", 2, true, QARDlgYesAnswer, 2, 3, true},
                                         ExtractCase{"AcceptedBeforeNoLongerNeeded", 2, false, 0, 0, 1, false}),
                         [](const testing::TestParamInfo<ExtractCase>& info) {
                           return QARTestCaseName({info.param.name});
                         });

}  // namespace
