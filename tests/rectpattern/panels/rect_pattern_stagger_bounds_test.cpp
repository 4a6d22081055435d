// A staggered pattern whose second spacing is shortened under its stagger step: the user is warned
// once, a formula that computed the step lets it go, and the step falls below the spacing, to the
// nearest allowed value before its own when the step takes its values from a list, in either panel
// generation. The step's range keeps it between nothing and the spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "RectPatternPanelScene.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "testkit/QARTestCaseName.h"

namespace {

// Has to agree with the text "40" that ShortenTheSecondSpacing types. The expected step of 39 and
// the upper end of the range are derived from it.
constexpr double kShortened = 40.0;  // the second spacing typed, under the step

// Starts each test from a staggered pattern with a 50mm step inside a 70mm second spacing, so that
// typing 40 is what makes the step too long.
class RectPatternStaggerBoundsBase : public RectPatternPanelBase {
 protected:
  void SetUp() override {
    RectPatternPanelBase::SetUp();
    savedStagger_ = prt_pattern_stagger;
    prt_pattern_stagger = 1;
    Rect()->SetStaggered(true);
    Rect()->SetStaggerKind(2);
    Step()->Valuate(50.0);
  }
  void TearDown() override {
    prt_pattern_stagger = savedStagger_;
    RectPatternPanelBase::TearDown();
  }
  // Fetched from the pattern at each call, so the tests check the model itself and not what the
  // panel displays.
  QARIQvoParm_var Step() const { return Rect()->GetStaggerStepParameter(); }
  // The second spacing shortened to 40mm, under the 50mm step.
  void ShortenTheSecondSpacing() { user->Type(SpacingControl(2), "40"); }
  // Counts every such window recorded so far, not those since the last call. Reading 1 both before
  // and after OK therefore shows that OK did not warn again.
  static int Warnings() {
    const std::vector<QARRecord> shown = QARGetRecords(QARRecordKind::WindowShown);
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [](const QARRecord& r) { return r.key == "PrtPattInp26"; }));
  }
  // The list belongs to the caller, hence the unique_ptr. A missing list gives -1, which cannot be
  // mistaken for a step that no relation drives.
  static int DrivingRelations(const QARIQvoParm_var& parameter) {
    const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
    return relations ? relations->Size() : -1;
  }

 private:
  int savedStagger_ = 0;
};

class RectPatternStaggerRelationTest : public RectPatternStaggerBoundsBase, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const override { return GetParam(); }
  void SetUp() override {
    RectPatternStaggerBoundsBase::SetUp();
    // The input starts at the step's own 50, so the formula agrees with the value the base fixture
    // gave.
    input = QARIQvoParm_var::Adopt(QARCreateParameter("Input", QARParmLength, 50.0));
    QARListValQARIQvoParm_var inputs;
    inputs.Append(input);
    // The formula copies its input: an input of 60 evaluates to a step of 60.
    relation = QARCreateRelation(Step().get(), inputs, [](const std::vector<double>& v) { return v[0]; });
    ASSERT_TRUE(relation);
    // The driven step is read-only from here on, the state the edit has to undo before it can
    // lower the step.
    ASSERT_EQ(Step()->IsReadOnly(), QARQvo::True);
  }
  void TearDown() override {
    relation = nullptr;
    input = nullptr;
    RectPatternStaggerBoundsBase::TearDown();
  }
  QARIQvoParm_var input;
  QARIQvoRelation_var relation;
};

TEST_P(RectPatternStaggerRelationTest, AFormulaDrivenStepTooLongIsTakenFromTheFormulaAndLowered) {
  Edit();
  ShortenTheSecondSpacing();
  EXPECT_EQ(Warnings(), 1);
  user->OK();
  EXPECT_EQ(Warnings(), 1);
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(2), kShortened);
  EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), kShortened - 1.0);
  EXPECT_EQ(DrivingRelations(Step()), 0);
  EXPECT_EQ(Step()->IsReadOnly(), QARQvo::False);
  // The formula computes the step no more.
  input->Valuate(60.0);
  // The input now says 60, but the relation has lost its output: evaluating it fails and the step
  // stays at 39.
  EXPECT_TRUE(FAILED(relation->Evaluate()));
  EXPECT_DOUBLE_EQ(Step()->GetRealValue(), kShortened - 1.0);
}

TEST_P(RectPatternStaggerRelationTest, CancelGivesTheStepBackToItsFormula) {
  Edit();
  ShortenTheSecondSpacing();
  // Makes sure the formula has really let go before Cancel; otherwise the checks below would pass
  // with nothing given back.
  ASSERT_EQ(DrivingRelations(Step()), 0);
  user->Cancel();
  EXPECT_DOUBLE_EQ(Rect()->GetSpacing(2), 70.0);
  EXPECT_DOUBLE_EQ(Step()->GetRealValue(), 50.0);
  EXPECT_EQ(DrivingRelations(Step()), 1);
  EXPECT_EQ(Step()->IsReadOnly(), QARQvo::True);
  // Evaluating with a new input shows that the link works again, beyond the relation merely being
  // listed.
  input->Valuate(60.0);
  EXPECT_TRUE(SUCCEEDED(relation->Evaluate()));
  EXPECT_DOUBLE_EQ(Step()->GetRealValue(), 60.0);
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternStaggerRelationTest, testing::Bool(), GenerationNameOfWidgetFlag);

struct AllowedCase {
  const char* name;
  // The order counts, since the search goes by position in the list and not by size. Each list
  // holds 50, the step's value at the start.
  std::vector<double> allowed;  // the step's list, the step being its 50mm
  double step;                  // the step the pattern keeps
  // Empty when the list is expected to be dropped, and the manipulator then reports limits instead
  // of allowed values.
  std::vector<double> kept;     // the list afterwards
};

// GoogleTest calls this to print the parameter, so a failure shows the case's name.
void PrintTo(const AllowedCase& c, std::ostream* out) { *out << c.name; }

class RectPatternStaggerAllowedTest : public RectPatternStaggerBoundsBase,
                                      public testing::WithParamInterface<std::tuple<bool, AllowedCase>> {
 protected:
  bool Widget() const override { return std::get<0>(GetParam()); }
  void SetUp() override {
    RectPatternStaggerBoundsBase::SetUp();
    bounds = QARIQvoParmFactory_var(sample.part)->CreateParmManipulator();
    ASSERT_TRUE(bounds);
    QARRawColldouble values;
    for (double v : std::get<1>(GetParam()).allowed) values.Append(v);
    ASSERT_TRUE(SUCCEEDED(bounds->SetAllowedValues(values)));
    ASSERT_TRUE(SUCCEEDED(Step()->SetManipulator(bounds.get())));
    // Attaching the list must leave the step at 50, or the search would start from another entry.
    ASSERT_DOUBLE_EQ(Step()->GetRealValue(), 50.0);
  }
  void TearDown() override {
    bounds = nullptr;
    RectPatternStaggerBoundsBase::TearDown();
  }
  std::vector<double> Allowed() const {
    QARRawColldouble values;
    bounds->GetAllowedValues(values);
    std::vector<double> read;
    // The collection counts from 1, unlike the vector it is copied into.
    for (int k = 1; k <= values.Size(); ++k) read.push_back(values[k]);
    return read;
  }
  QARIParmManipulator_var bounds;
};

TEST_P(RectPatternStaggerAllowedTest, AStepTooLongTakesTheAllowedValueBeforeItsOwnBelowTheSpacing) {
  const AllowedCase& c = std::get<1>(GetParam());
  Edit();
  ShortenTheSecondSpacing();
  user->OK();
  EXPECT_EQ(Warnings(), 1);
  EXPECT_DOUBLE_EQ(Rect()->GetStaggerStep(), c.step);
  EXPECT_EQ(Allowed(), c.kept);
  EXPECT_EQ(bounds->GetKind(), c.kept.empty() ? QARParmRangeLimits : QARParmRangeAllowedValues);
  // Starting at -1 keeps a GetRange that fills nothing in from passing the checks for 0.
  double lower = -1.0, upper = -1.0;
  int lowerKind = -1, upperKind = -1;
  bounds->GetRange(lower, lowerKind, upper, upperKind);
  EXPECT_DOUBLE_EQ(lower, 0.0);
  EXPECT_EQ(lowerKind, 1);
  EXPECT_DOUBLE_EQ(upper, kShortened);
  EXPECT_EQ(upperKind, 0);
}

// The search steps back from 50 and wraps from the first entry to the last. In the second list 45
// is not below 40, so it goes round to 25 and takes it, although 35 is closer to 40. In the third
// no entry is below 40, so the step becomes 40 - 1 = 39, a value outside the list, and the list
// goes.
const AllowedCase kAllowed[] = {
    {"TheNearestBefore", {10.0, 20.0, 30.0, 50.0, 60.0}, 30.0, {10.0, 20.0, 30.0, 50.0, 60.0}},
    {"RoundFromTheFirstToTheLast", {45.0, 50.0, 60.0, 35.0, 25.0}, 25.0, {45.0, 50.0, 60.0, 35.0, 25.0}},
    {"NoOtherBelowTheSpacing", {60.0, 50.0, 70.0}, kShortened - 1.0, {}},
};

// Combine pairs both panel generations with the three lists, six tests in all.
INSTANTIATE_TEST_SUITE_P(
    Generations, RectPatternStaggerAllowedTest, testing::Combine(testing::Bool(), testing::ValuesIn(kAllowed)),
    [](const testing::TestParamInfo<std::tuple<bool, AllowedCase>>& info) {
      return QARTestCaseName({std::get<0>(info.param) ? "Widget" : "Classic", std::get<1>(info.param).name});
    });

}  // namespace
