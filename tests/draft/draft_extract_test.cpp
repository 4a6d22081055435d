// The OK of an edited draft, with either panel, when the draft's update needs its geometry
// extracted: OK validates with the extraction not asked, then asks the user; a yes validates a
// second time with the extraction accepted, a no keeps the first validation. A draft whose update
// needs no extraction is validated once and asks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DraftExtractionAtOK.h"
#include "DraftScenario.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "qar/dialog.h"
#include "qar/features/update.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARTestCaseName.h"

namespace {

struct ExtractCase {
  const char* name;
  int stateBefore;  // the draft's extraction state when the edit starts
  bool needed;      // whether its update needs the extraction
  int answer;       // to the question; 0: not asked
  int stateAfter;
  int validations;  // updates of the draft by the OK
};

const ExtractCase kExtractCases[] = {
    {"Yes", 0, true, QARDlgYesAnswer, 2, 2},
    {"No", 0, true, QARDlgNoAnswer, 1, 1},
    {"NotNeeded", 0, false, 0, 0, 1},
    // OK first writes the state back to "not asked": an extraction accepted before is asked again.
    {"AcceptedBefore", 2, true, QARDlgYesAnswer, 2, 2},
    {"AcceptedBeforeNoLongerNeeded", 2, false, 0, 0, 1},
};

struct ExtractParam {
  bool widget;
  ExtractCase c;
};

class DraftExtractTest : public DraftScenarioTest, public testing::WithParamInterface<ExtractParam> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  // The draft definition command that runs now, inside the edit.
  static QARPrtDraftModifyCom* Running() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      if (auto* definition = dynamic_cast<QARPrtDraftModifyCom*>(command)) return definition;
    return nullptr;
  }
};

TEST_P(DraftExtractTest, OKAsksForTheExtractionWhenTheUpdateNeedsItAndOnlyAYesValidatesAgain) {
  const auto& [widget, c] = GetParam();
  MakeFrontDraft();
  ASSERT_TRUE(Draft());
  Draft()->SetExtractState(c.stateBefore);
  QARSetVidDisplayRequired(widget);
  user->Edit("Draft.1");
  ASSERT_NE(Running(), nullptr);
  EXPECT_EQ(dynamic_cast<QARPrtVidDraftModifyCom*>(Running()) != nullptr, widget);
  QARPrtDraftUpdateControl::NeedExtraction(Draft().get(), c.needed);
  int updates = 0;
  ASSERT_NO_FATAL_FAILURE(
      OKAnsweringTheExtraction(*user, Draft().get(), c.answer, "QARPrtDraftModifyCom", "Extract", updates));
  EXPECT_EQ(Draft()->GetExtractState(), c.stateAfter);
  EXPECT_EQ(updates, c.validations);
  EXPECT_FALSE(QARMfUpdateControl::IsInError(Draft().get()));
  EXPECT_TRUE(QARISpecObject_var(Draft().get())->IsUpToDate());
  EXPECT_EQ(QARCommandSelector::Get().GetActiveCommand(), nullptr) << "OK ends the edition";
}

std::vector<ExtractParam> ExtractParams() {
  std::vector<ExtractParam> params;
  for (const bool widget : {false, true})
    for (const ExtractCase& c : kExtractCases) params.push_back({widget, c});
  return params;
}

INSTANTIATE_TEST_SUITE_P(Panels, DraftExtractTest, testing::ValuesIn(ExtractParams()),
                         [](const testing::TestParamInfo<ExtractParam>& info) {
                           return QARTestCaseName({info.param.widget ? "Widget" : "Classic", info.param.c.name});
                         });

}  // namespace
