// The host's ranges of parameters: whatever its manipulator says, a length lies within the model's
// size (scaled by the model scale of its part), an angle within a hundred turns either way, an integer
// within its type and a real is a finite number; a manipulator narrows that range, never widens
// it. A value out of it is refused and changes nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "qar/features/events.h"
#include "qar/knowledge.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class KnowledgeRangesTest : public QARSessionTest {};

struct RangeCase {
  const char* name;
  QARParmMagnitude magnitude;
  double value;
  bool taken;
};

std::string CaseName(const RangeCase& c) { return c.name; }

class HostRangeTest : public QARSessionTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(HostRangeTest, AFreeParameterTakesTheValuesOfItsMagnitudesRangeOnly) {
  const RangeCase& c = GetParam();
  QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter("P", c.magnitude, 1.0));
  int changes = 0;
  const unsigned id = QARIParmEvents_var(parameter)->GetDispatcher()->AddCallback([&](QARNotification*) { ++changes; });
  EXPECT_EQ(parameter->IsInRange(c.value), c.taken ? 1 : 0);
  EXPECT_EQ(SUCCEEDED(parameter->Valuate(c.value)), c.taken);
  if (!c.taken) {
    EXPECT_EQ(parameter->GetRealValue(), 1.0) << "a refused value leaves the last one";
    EXPECT_EQ(changes, 0);
  }
  QARIParmEvents_var(parameter)->GetDispatcher()->RemoveCallback(id);
}

constexpr double kHuge = 1e308;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Magnitudes, HostRangeTest,
    ::testing::Values(RangeCase{"LengthAtTheModelSize", QARParmLength, 1e6, true},
                      RangeCase{"LengthAtMinusTheModelSize", QARParmLength, -1e6, true},
                      RangeCase{"LengthPastTheModelSize", QARParmLength, 1e6 + 1.0, false},
                      RangeCase{"HugeLength", QARParmLength, kHuge, false},
                      RangeCase{"HugeNegativeLength", QARParmLength, -kHuge, false},
                      RangeCase{"AngleOfAHundredTurns", QARParmAngle, 36000.0, true},
                      RangeCase{"AngleOfMinusAHundredTurns", QARParmAngle, -36000.0, true},
                      RangeCase{"AnglePastAHundredTurns", QARParmAngle, 36000.5, false},
                      RangeCase{"HugeAngle", QARParmAngle, kHuge, false},
                      RangeCase{"HugeNegativeAngle", QARParmAngle, -kHuge, false},
                      RangeCase{"LargestInteger", QARParmInteger, std::numeric_limits<int>::max(), true},
                      RangeCase{"SmallestInteger", QARParmInteger, std::numeric_limits<int>::min(), true},
                      RangeCase{"IntegerPastItsType", QARParmInteger, 3e9, false},
                      RangeCase{"HugeInteger", QARParmInteger, kHuge, false},
                      RangeCase{"HugeNegativeInteger", QARParmInteger, -kHuge, false},
                      RangeCase{"HugeReal", QARParmReal, kHuge, true},
                      RangeCase{"InfiniteReal", QARParmReal, std::numeric_limits<double>::infinity(), false},
                      RangeCase{"NaNLength", QARParmLength, kNaN, false}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return CaseName(info.param); });

// The range a parameter gives is the host's, both limits included, with the parameter's unit.
TEST_F(KnowledgeRangesTest, EachMagnitudeGivesItsHostRange) {
  struct Case {
    QARParmMagnitude magnitude;
    double lower, upper;
    const char* shownUpper;
  } cases[] = {
      {QARParmLength, -1e6, 1e6, "1e+06mm"},
      {QARParmAngle, -36000.0, 36000.0, "36000deg"},
      {QARParmInteger, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "2147483647"},
      {QARParmReal, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), "1.79769e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownUpper);
    QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter("P", c.magnitude, 0.0));
    double lower = 0.0, upper = 0.0;
    int lowerKind = QARParmNoLimit, upperKind = QARParmNoLimit;
    ASSERT_EQ(parameter->GetValueRange(lower, lowerKind, upper, upperKind), S_OK);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(lowerKind, QARParmLimitIncluded);
    EXPECT_EQ(upperKind, QARParmLimitIncluded);
    EXPECT_EQ(parameter->ShowValue(upper).str(), c.shownUpper);
  }
  QARIQvoParm_var text = QARIQvoParm_var::Adopt(QARCreateTextParameter("T", QARUnicodeString("D6")));
  EXPECT_EQ(text->IsInRange(1.0), 0);
}

// The model's size follows the model scale: of the part whose feature holds the length, or of
// the part a free length was given the context of.
TEST_F(KnowledgeRangesTest, TheModelSizeOfALengthFollowsItsPartsModelScale) {
  QARTestBoxPart box = QARBuildBoxPart();
  box.part->SetAttribute("ModelScale", 10.0);
  QARIQvoParm_var held(box.pad->GetObject("Length"));
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Valuate(1e7), S_OK);
  EXPECT_EQ(held->Valuate(1.1e7), E_FAIL);
  EXPECT_EQ(held->GetRealValue(), 1e7);

  QARIQvoParm_var scratch = QARExtremeScaleServices::CreateVolatileLiteral(box.pad, QARParmLength, "Scratch");
  EXPECT_EQ(scratch->Valuate(1e7), S_OK);
  EXPECT_EQ(scratch->Valuate(1.1e7), E_FAIL);
  QARIQvoParm_var angle = QARExtremeScaleServices::CreateVolatileLiteral(box.pad, QARParmAngle, "Angle");
  EXPECT_EQ(angle->Valuate(36400.0), E_FAIL) << "an angle's domain knows no scale";
}

// A manipulator narrows the host range where it is narrower and leaves it where it is wider or has
// no limit.
TEST_F(KnowledgeRangesTest, AManipulatorNarrowsTheHostRangeAndNeverWidensIt) {
  QARIQvoParm_var length = QARIQvoParm_var::Adopt(QARCreateParameter("Radius", QARParmLength, 5.0));
  auto* range = new QARParmManipulator;
  range->SetRange(0.0, QARParmLimitExcluded, 0.0, QARParmNoLimit);
  length->SetManipulator(range);
  double lower = 0.0, upper = 0.0;
  int lowerKind = QARParmNoLimit, upperKind = QARParmNoLimit;
  length->GetValueRange(lower, lowerKind, upper, upperKind);
  EXPECT_EQ(lower, 0.0);
  EXPECT_EQ(lowerKind, QARParmLimitExcluded);
  EXPECT_EQ(upper, 1e6);
  EXPECT_EQ(upperKind, QARParmLimitIncluded);
  EXPECT_EQ(length->Valuate(0.0), E_FAIL);
  EXPECT_EQ(length->Valuate(2e6), E_FAIL);

  range->SetRange(-1e9, QARParmLimitIncluded, 1e9, QARParmLimitIncluded);
  length->GetValueRange(lower, lowerKind, upper, upperKind);
  EXPECT_EQ(lower, -1e6);
  EXPECT_EQ(upper, 1e6);
  EXPECT_EQ(length->Valuate(2e6), E_FAIL) << "a wider manipulator does not widen the host range";
  EXPECT_EQ(length->GetRealValue(), 5.0);
  range->Release();
}

}  // namespace
