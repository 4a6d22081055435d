// The values typed in the classic hole panel: each refusal shows its key and puts back the last
// accepted value, once; an accepted value asks for one preview. The type, the anchor, the bottom,
// the threading and the thread standard as the panel writes them and the journal records them.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/records.h"
#include "qar/standards.h"
#include "testkit/QARModelFingerprint.h"

namespace {

using HolePanelTest = HoleScenarioTest;

struct RefusalCase {
  const char* name;
  const char* type;     // the "ComboTyp" line chosen first
  const char* control;  // the editor typed in
  const char* typed;
  const char* key;
  double kept;  // the value the parameter holds again
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"CounterboreDiameter", "Counterbored", "FrmPar/Diameter", "5", "PrtHoleInp2", 20.0},
    {"CounterboreDepth", "Counterbored", "FrmPar/Depth", "15", "PrtHoleInp3", 3.0},
    {"MainDiameterUnderCounterbore", "Counterbored", "FrmExtItems/Diameter", "25", "PrtHoleInp2", 10.0},
    {"CountersinkDiameter", "Countersunk", "FrmPar/Diameter", "8", "PrtHoleInp20", 20.0},
    {"CountersinkAngle", "Countersunk", "FrmPar/Angle", "190", "PrtHoleInp6", 90.0},
    {"CounterdrillAngle", "Counterdrilled", "FrmPar/Angle", "0", "PrtHoleInp30", 90.0},
    {"CounterdrillDepth", "Counterdrilled", "FrmPar/Depth", "12", "PrtHoleInp5", 3.0},
};

class HoleRefusalTest : public HoleScenarioTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(HoleRefusalTest, ARefusedValueShowsItsKeyOnceAndIsPutBack) {
  const RefusalCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", c.type);
  user.Type(c.control, c.typed);
  EXPECT_EQ(ShownKeys(), Lines{c.key});
  std::string parameter = c.control;
  parameter = parameter.substr(parameter.find('/') + 1);
  QARIQvoParm_var refused;
  if (std::string(c.control).starts_with("FrmExtItems"))
    refused = Hole()->GetDiameterParm();
  else if (std::string(c.type) == "Counterbored")
    refused = parameter == "Diameter" ? QARICounterBoredHole_var(Hole())->GetDiameter()
                                      : QARICounterBoredHole_var(Hole())->GetDepth();
  else if (std::string(c.type) == "Countersunk")
    refused = parameter == "Diameter" ? QARICounterSunkHole_var(Hole())->GetDiameter()
                                      : QARICounterSunkHole_var(Hole())->GetAngle();
  else
    refused = parameter == "Angle" ? QARICounterDrilledHole_var(Hole())->GetAngle()
                                   : QARICounterDrilledHole_var(Hole())->GetDepth();
  EXPECT_DOUBLE_EQ(refused->GetRealValue(), c.kept);
  // The macro ends with the value the hole kept.
  EXPECT_EQ(Journal().back().substr(Journal().back().rfind(' ') + 1), std::to_string(static_cast<int>(c.kept)));
}

INSTANTIATE_TEST_SUITE_P(Refusals, HoleRefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolePanelTest, AnAcceptedValueIsKeptAndTheSameValueTypedAgainAsksNothing) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Type("FrmPar/Diameter", "24");
  user.Type("FrmPar/Diameter", "24");
  EXPECT_DOUBLE_EQ(QARICounterBoredHole_var(Hole())->GetDiameter()->GetRealValue(), 24.0);
  EXPECT_EQ(ShownKeys(), Lines{});
}

TEST_F(HolePanelTest, ThreadingOnTakesTheThreadFromTheDiameterAndIsJournaled) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t created = Journal().size();
  user.Check("ChkTh", true);
  EXPECT_TRUE(Hole()->IsThreaded());
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), 10.0);
  EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), 9.0);
  const Lines journal = Journal();
  EXPECT_EQ(journal[created], "hole1.put_ThreadingMode 1") << "the mode is the threading itself";
  user.Check("ChkTh", false);
  EXPECT_EQ(Journal().at(created + 3), "hole1.put_ThreadingMode 0");
}

TEST_F(HolePanelTest, AThreadDeeperThanTheHoleIsRefusedWithItsKey) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Type("FrmHoleThDepth", "15");
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp1"});
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDepth(), 8.0);
}

TEST_F(HolePanelTest, AThreadStandardGivesTheThreadTheDiameterOfItsRow) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboTypeTh", "Metric_Thick_Pitch");
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
  EXPECT_EQ(HoleSpec()->GetString("ThreadRow").str(), "M10");
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), 10.0);
  user.Select("ComboTypeTh", "No Standard");
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), kQARNoThreadStandard);
}

TEST_F(HolePanelTest, ATypeChangeJournalsTheTypeAndItsOwnValues) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t created = Journal().size();
  user.Select("ComboTyp", "Countersunk");
  const Lines journal = Journal();
  EXPECT_EQ(
      Lines(journal.begin() + static_cast<long>(created), journal.end()),
      (Lines{"hole1.put_Type 3", "hole1.put_CounterSunkMode 0", "parameter2.put_Value 3", "parameter3.put_Value 90"}));
}

TEST_F(HolePanelTest, AGeometricStandardsDescriptionSizesTheHole) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Select("ComboHoleStdType", "ISO_Counterbored");
  EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), 6.6);
  EXPECT_DOUBLE_EQ(Depth(), 20.0);
  user.Select("ComboHoleStdDes", "M10");
  EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), 11.0);
  EXPECT_DOUBLE_EQ(QARICounterBoredHole_var(Hole())->GetDiameter()->GetRealValue(), 18.0);
}

TEST_F(HolePanelTest, ApplyThenCancelLeavesTheModelAsItWas) {
  const std::string before = QARModelFingerprint(sample.part);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Tapered");
  user.Click("RadMid");
  user.Select("ComboBot", "VBottom");
  user.Apply();
  user.Type("FrmExtItems/Depth", "14");
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

}  // namespace
