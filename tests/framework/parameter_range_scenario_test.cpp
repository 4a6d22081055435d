// A value typed past the host's range of a parameter, through a real command in either panel
// generation: the sample pad's length, edited, refuses 1e308 and -1e308 with the host's message,
// keeps and shows its length, journals nothing for them, and OK keeps the old length; a value in
// range typed afterwards is taken and journaled as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

using Lines = std::vector<std::string>;

struct Generation {
  const char* name;
  bool widget;
  const char* lengthControl;
};

class ParameterRangeScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARMacroJournal::StartRecording();
    QARSetVidDisplayRequired(GetParam().widget);
    user = QARScriptedUser(sample.part);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  double Length() const { return QARIPrism_var(sample.pad)->GetLength(1); }
  static Lines RefusalKeys() {
    Lines keys;
    for (const QARRecord& shown : QARGetRecords(QARRecordKind::WindowShown))
      keys.push_back(shown.catalog + "." + shown.key);
    return keys;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_P(ParameterRangeScenarioTest, AHugeLengthIsRefusedWithTheHostsMessageAndOKKeepsTheOldLength) {
  user.Edit("Pad.1");
  for (const char* typed : {"1e308", "-1e308"}) {
    SCOPED_TRACE(typed);
    EXPECT_THROW(user.Type(GetParam().lengthControl, typed), ScriptFailure) << "the editor refuses the value";
    EXPECT_EQ(Length(), 20.0);
  }
  EXPECT_EQ(RefusalKeys(), (Lines{"QARQvoParamFrame.ValueOutOfRange", "QARQvoParamFrame.ValueOutOfRange"}));
  user.OK();
  EXPECT_EQ(Length(), 20.0);
  EXPECT_EQ(QARMacroJournal::GetLines(), Lines{}) << "nothing is journaled for a refused value";
}

TEST_P(ParameterRangeScenarioTest, AValueInRangeTypedAfterARefusedOneIsTakenAndJournaled) {
  user.Edit("Pad.1");
  EXPECT_THROW(user.Type(GetParam().lengthControl, "1e308"), ScriptFailure);
  user.Type(GetParam().lengthControl, "35");
  user.OK();
  EXPECT_EQ(Length(), 35.0);
  EXPECT_EQ(QARMacroJournal::GetLines(), Lines{"parameter1.put_Value 35"});
  EXPECT_EQ(RefusalKeys(), Lines{"QARQvoParamFrame.ValueOutOfRange"});
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, ParameterRangeScenarioTest,
                         ::testing::Values(Generation{"Classic", false, "FraEnd2"},
                                           Generation{"Widget", true, "DepthTopParmCtrl"}),
                         [](const ::testing::TestParamInfo<Generation>& info) { return info.param.name; });

}  // namespace
