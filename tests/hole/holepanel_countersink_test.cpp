// The values of a countersunk hole typed in the classic panel (diameter 10, depth 10; countersink
// diameter 20, depth 3, angle 90): a refused countersink value takes back the two values its mode
// gives, a refused main diameter or depth is put back unless the hole checks itself, and only a blind
// hole's depth is the user's to put back.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "hole/HoleValueChecks.h"
#include "qar/standards.h"

namespace {

struct Values {
  double diameter, depth, csDiameter, csDepth, csAngle;
};

struct CountersinkCase {
  const char* name;
  const char* mode;  // the "FrmPar/ComboMode" line chosen first
  bool selfChecked;  // the hole checks its thread itself
  const char* editor;
  const char* typed;
  std::vector<std::string> keys;
  Values kept;
};

// Leaving depth and angle for another mode derives the diameter: 2 (tan 45° × 3 + 10 / 2) = 16.
const CountersinkCase kCases[] = {
    {"MainDepthIsPutBack", "Depth & Angle", false, "FrmExtItems/Depth", "2", {"PrtHoleInp6"}, {10, 10, 20, 3, 90}},
    {"MainDepthIsKeptByAHoleThatChecksItself",
     "Depth & Angle",
     true,
     "FrmExtItems/Depth",
     "2",
     {"PrtHoleInp6"},
     {10, 2, 20, 3, 90}},
    {"MainDiameterIsPutBack",
     "Depth & Angle",
     false,
     "FrmExtItems/Diameter",
     "25",
     {"PrtHoleInp20"},
     {10, 10, 20, 3, 90}},
    {"MainDiameterIsKeptByAHoleThatChecksItself",
     "Depth & Angle",
     true,
     "FrmExtItems/Diameter",
     "25",
     {"PrtHoleInp20"},
     {25, 10, 20, 3, 90}},
    {"DepthAndAngleTakeBackTheirDepth",
     "Depth & Angle",
     false,
     "FrmPar/Depth",
     "12",
     {"PrtHoleInp6"},
     {10, 10, 20, 3, 90}},
    {"DepthAndDiameterTakeBackTheirDepth",
     "Depth & Diameter",
     false,
     "FrmPar/Depth",
     "12",
     {"PrtHoleInp6"},
     {10, 10, 16, 3, 90}},
    {"DepthAndDiameterTakeBackTheirDiameter",
     "Depth & Diameter",
     false,
     "FrmPar/Diameter",
     "8",
     {"PrtHoleInp20"},
     {10, 10, 16, 3, 90}},
    {"AngleAndDiameterTakeBackTheirAngle",
     "Angle & Diameter",
     false,
     "FrmPar/Angle",
     "190",
     {"PrtHoleInp6"},
     {10, 10, 16, 3, 90}},
    {"AnAcceptedDiameterIsKept", "Angle & Diameter", false, "FrmPar/Diameter", "18", {}, {10, 10, 18, 3, 90}},
};

void PrintTo(const CountersinkCase& c, std::ostream* os) { *os << c.name; }

class HoleCountersinkTest : public HoleScenarioTest, public testing::WithParamInterface<CountersinkCase> {
 protected:
  double Value(HoleValue value) const { return HoleValueParameter(Hole(), value)->GetRealValue(); }
};

TEST_P(HoleCountersinkTest, ARefusedValueTakesBackWhatTheModeGives) {
  const CountersinkCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("ThreadSelfChecked", c.selfChecked ? 1 : 0);
  user.Select("ComboTyp", "Countersunk");
  user.Select("FrmPar/ComboMode", c.mode);
  user.Type(c.editor, c.typed);
  EXPECT_EQ(ShownKeys(), c.keys);
  EXPECT_NEAR(Value(HoleValue::MainDiameter), c.kept.diameter, 1e-9);
  EXPECT_NEAR(Depth(), c.kept.depth, 1e-9);
  EXPECT_NEAR(Value(HoleValue::CountersinkDiameter), c.kept.csDiameter, 1e-9);
  EXPECT_NEAR(Value(HoleValue::CountersinkDepth), c.kept.csDepth, 1e-9);
  EXPECT_NEAR(Value(HoleValue::CountersinkAngle), c.kept.csAngle, 1e-9);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Values, HoleCountersinkTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A value put back is the last one taken: after a refusal the same wrong value is refused again,
// and a value taken after it becomes the one later refusals go back to.
TEST_F(HoleScenarioTest, AfterARefusalTheLastValueTakenIsTheOneToGoBackTo) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  user.Type("FrmPar/Depth", "12");
  user.Type("FrmPar/Depth", "12");
  EXPECT_EQ(ShownKeys(), (Lines{"PrtHoleInp6", "PrtHoleInp6"}));
  user.Type("FrmPar/Depth", "5");
  user.Type("FrmPar/Angle", "0");
  EXPECT_DOUBLE_EQ(QARICounterSunkHole_var(Hole())->GetDepth()->GetRealValue(), 5.0);
  EXPECT_DOUBLE_EQ(QARICounterSunkHole_var(Hole())->GetAngle()->GetRealValue(), 90.0);
  user.Cancel();
}

// Under a geometric standard that fixes the countersink mode, the hole works in that mode and the
// values the mode takes from the standard are not checked: mode 1 takes the countersink diameter
// as it comes, mode 2 checks its diameter and angle against the depth only.
struct StandardModeCase {
  const char* name;
  int mode;
  HoleValue changed;
  double value;
  std::vector<std::string> keys;
};

const StandardModeCase kStandardModeCases[] = {
    {"NoModeChecksTheDiameter", -1, HoleValue::CountersinkDiameter, 8, {"PrtHoleInp20"}},
    {"DepthAndDiameterTakeTheDiameter", 1, HoleValue::CountersinkDiameter, 8, {}},
    {"DepthAndDiameterStillCheckTheAngle", 1, HoleValue::CountersinkAngle, 190, {"PrtHoleInp6"}},
    {"AngleAndDiameterSkipTheDiameterCheck", 2, HoleValue::CountersinkDiameter, 8, {}},
    {"AngleAndDiameterStillCheckTheDepth", 2, HoleValue::CountersinkDepth, 12, {"PrtHoleInp6"}},
};

void PrintTo(const StandardModeCase& c, std::ostream* os) { *os << c.name; }

class HoleCountersinkStandardTest : public HoleScenarioTest, public testing::WithParamInterface<StandardModeCase> {};

TEST_P(HoleCountersinkStandardTest, TheStandardsModeChoosesTheChecks) {
  const StandardModeCase& c = GetParam();
  QARHoleStandardTable table{"Shop_Countersunk", 3, "mm", {{"C10", 10, 10, 20, 3}}, false, false, ""};
  table.countersinkMode = c.mode;
  QARRegisterHoleStandard(table);
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  user.Select("ComboHoleStdType", "Shop_Countersunk");
  user.Select("ComboHoleStdDes", "C10");
  if (c.mode >= 0) {
    EXPECT_EQ(QARICounterSunkHole_var(Hole())->GetMode(), c.mode);
  }
  ASSERT_EQ(ShownKeys(), Lines{});
  HoleValueParameter(Hole(), c.changed)->Valuate(c.value);
  EXPECT_EQ(ShownKeys(), c.keys);
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Modes, HoleCountersinkStandardTest, testing::ValuesIn(kStandardModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A thread description sizes the hole it is cut in (nominal diameter less pitch). A description whose
// hole is too wide for the countersink is refused with the diameter: both go back to the last ones
// taken, unless the hole checks itself.
TEST_F(HoleScenarioTest, ADescriptionThatSizesTheHoleTooWideIsPutBackWithTheDiameter) {
  QARRegisterThreadStandard({"Shop_Thread", "", "mm", {{"T10", 10, 1.5}, {"T24", 24, 3}}});
  for (const bool selfChecked : {false, true}) {
    SCOPED_TRACE(selfChecked ? "checks itself" : "checked by the panel");
    const size_t shownBefore = ShownKeys().size();
    ASSERT_NE(CreateOnTop(), nullptr);
    HoleSpec()->SetAttribute("ThreadSelfChecked", selfChecked ? 1 : 0);
    HoleSpec()->SetAttribute("ThreadStandard", QARUnicodeString("Shop_Thread"));
    user.Select("ComboTyp", "Countersunk");
    QARIQvoParm_var description = QARIPrtThreadStandard_var(Hole())->GetThreadDescriptionParm();
    description->ValuateText(QARUnicodeString("T10"));
    EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), 8.5);
    description->ValuateText(QARUnicodeString("T24"));
    const Lines shown = ShownKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(shownBefore), shown.end()), Lines{"PrtHoleInp20"});
    EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), selfChecked ? 21.0 : 8.5);
    EXPECT_EQ(std::string(description->GetTextValue().ConvertToChar()), selfChecked ? "T24" : "T10");
    EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), selfChecked ? 24.0 : 10.0);
    user.Cancel();
  }
}

}  // namespace
