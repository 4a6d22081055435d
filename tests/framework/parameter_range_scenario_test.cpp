// A value typed past the host's range of a parameter, through real commands in either panel
// generation: the sample pad's length and the sample shaft's angle, edited, refuse 1e308 and
// -1e308 with the host's message, keep and show their value, journal nothing for them, and OK
// keeps the old value; a value in range typed afterwards is taken and journaled as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

using Lines = std::vector<std::string>;

struct Edited {
  const char* name;
  bool widget;
  const char* feature;
  const char* control;
  double kept;          // the value the feature holds before and after
  const char* inRange;  // a value the parameter takes
  double taken;
};

class ParameterRangeScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<Edited> {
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
  // The edited value: the pad's first length or the shaft's first angle.
  double Value() const {
    return std::string(GetParam().feature) == "Pad.1" ? QARIPrism_var(sample.pad)->GetLength(1)
                                                      : QARIRevol_var(sample.shaft)->GetAngle(1);
  }
  static Lines RefusalKeys() {
    Lines keys;
    for (const QARRecord& shown : QARGetRecords(QARRecordKind::WindowShown))
      keys.push_back(shown.catalog + "." + shown.key);
    return keys;
  }

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
};

TEST_P(ParameterRangeScenarioTest, AHugeValueIsRefusedWithTheHostsMessageAndOKKeepsTheOldValue) {
  const Edited& edited = GetParam();
  user.Edit(edited.feature);
  for (const char* typed : {"1e308", "-1e308"}) {
    SCOPED_TRACE(typed);
    EXPECT_THROW(user.Type(edited.control, typed), ScriptFailure) << "the editor refuses the value";
    EXPECT_EQ(Value(), edited.kept);
  }
  EXPECT_EQ(RefusalKeys(), (Lines{"QARQvoParamFrame.ValueOutOfRange", "QARQvoParamFrame.ValueOutOfRange"}));
  user.OK();
  EXPECT_EQ(Value(), edited.kept);
  EXPECT_EQ(QARMacroJournal::GetLines(), Lines{}) << "nothing is journaled for a refused value";
}

TEST_P(ParameterRangeScenarioTest, AValueInRangeTypedAfterARefusedOneIsTakenAndJournaled) {
  const Edited& edited = GetParam();
  user.Edit(edited.feature);
  EXPECT_THROW(user.Type(edited.control, "1e308"), ScriptFailure);
  user.Type(edited.control, edited.inRange);
  user.OK();
  EXPECT_EQ(Value(), edited.taken);
  EXPECT_EQ(QARMacroJournal::GetLines(), Lines{std::string("parameter1.put_Value ") + edited.inRange});
  EXPECT_EQ(RefusalKeys(), Lines{"QARQvoParamFrame.ValueOutOfRange"});
}

INSTANTIATE_TEST_SUITE_P(
    BothGenerations, ParameterRangeScenarioTest,
    ::testing::Values(Edited{"PadLengthClassic", false, "Pad.1", "FraEnd2", 20.0, "35", 35.0},
                      Edited{"PadLengthWidget", true, "Pad.1", "DepthTopParmCtrl", 20.0, "35", 35.0},
                      Edited{"ShaftAngleClassic", false, "Shaft.1", "EndAngle", 360.0, "90", 90.0},
                      Edited{"ShaftAngleWidget", true, "Shaft.1", "FirstAngleParmCtrl", 360.0, "90", 90.0}),
    [](const ::testing::TestParamInfo<Edited>& info) { return info.param.name; });

}  // namespace
