// The draft's material option and form as the user chooses them on the widget panel, each writing
// side 1's mode by its own rule; and a draft defined from start to OK while no journal records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "qar/widgets.h"

namespace {

using Strings = std::vector<std::string>;

class DraftOptionsScenario : public DraftScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
};

// Each choice, in turn, and the mode of side 1 after it: the form gives the second form (3) or
// the first (0) only to a draft without a material option; a material option gives 4 or 5 and
// "none" gives 0 back from 4 or 5.
TEST_F(DraftOptionsScenario, TheFormAndTheMaterialOptionEachWriteTheModeByTheirRule) {
  QARSetVidDisplayRequired(true);
  user->Start("QARPrtDraftStandardCreateCom");
  user->Select("ComboPartingOption", "0");
  user->PickCell("face", "Front");
  struct Step {
    const char* control;
    const char* line;
    int mode;
  };
  const std::vector<Step> steps{
      {"ComboAddRemoveOption", "1", 4}, {"ComboDraftForm", "1", 4},       {"ComboAddRemoveOption", "2", 5},
      {"ComboDraftForm", "0", 5},       {"ComboAddRemoveOption", "0", 0}, {"ComboDraftForm", "1", 3},
      {"ComboDraftForm", "0", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.control) + " " + step.line);
    try {
      user->Select(step.control, step.line);
    } catch (const std::exception& refused) {
      // A choice the panel does not offer in this state leaves the mode as it was.
      SCOPED_TRACE(refused.what());
    }
    EXPECT_EQ(Draft()->GetMode(1), step.mode);
  }
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// Without a recording journal the whole definition runs: faces, neutral, a taken-back face, the
// type switches, OK; the draft is made and nothing is said.
TEST_F(DraftOptionsScenario, ADraftIsDefinedAndValidatedWithoutAJournal) {
  QARMacroJournal::StopRecording();
  user->Start("QARPrtDraftStandardCreateCom");
  for (const char* face : {"Front", "Back", "Front", "Left"}) user->PickCell("face", face);
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Click("DraftVariableButton");
  user->Click("DraftConstantButton");
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  EXPECT_EQ(Labels(QARIDraft_var(Draft())->GetFaces()), (Strings{"Back", "Left"}));
  EXPECT_TRUE(Journal().empty());
  std::vector<std::string> messages = QARShownMessages();
  // The type switches say what they did, and that is all.
  for (const std::string& message : messages) EXPECT_EQ(message, QARErrorText("PrtDraftInp5"));
}

}  // namespace
