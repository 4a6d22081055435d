// The panels filled from the pattern when the edit opens, with either panel: each direction's
// driving mode written back to the pattern (an unset one as count and spacing) and journaled also
// when the pattern had it, each combo showing it; a pattern that keeps no lengths of its own gets
// the panel's two lengths among its children while the panel lives, computed from count and
// spacing, typed or shown as the driving mode says.
#include <gtest/gtest.h>

#include "RectPatternScenario.h"
#include "qar/features/algoconfig.h"

namespace {

using Value = RectPatternScene::Value;

struct ModesCase {
  const char* name;
  int before1, before2;
  int after1, after2;
};

const ModesCase kModes[] = {
    {"Unset", -1, -1, 1, 1},
    {"LengthAndSpacingLength", 0, 2, 0, 2},
    {"SpacingAndUnequal", 1, 3, 1, 3},
};

class RectPatternFillingModesTest : public RectPatternScene,
                                    public testing::WithParamInterface<std::tuple<Generation, ModesCase>> {
 protected:
  void SetUp() override {
    generation = std::get<0>(GetParam());
    RectPatternScene::SetUp();
  }
  // The journal lines since mark that name the given direction's mode.
  static std::vector<std::string> ModeLines(size_t mark, const std::string& side) {
    std::vector<std::string> lines;
    for (const std::string& call : CallsSince(mark))
      if (call.rfind("put_" + side, 0) == 0) lines.push_back(call);
    return lines;
  }
  // The lines a direction's mode is journaled with: the automation entry, then the mode when the
  // entry cannot tell it.
  static std::vector<std::string> Journaled(const std::string& side, int mode) {
    std::vector<std::string> lines = {"put_" + side + "RectangularPatternParameters " + (mode == 3 ? "1" : "0")};
    if (mode != 3) lines.push_back("put_" + side + "DrivingMode " + std::to_string(mode));
    return lines;
  }
  static std::vector<std::string> Times(const std::vector<std::string>& lines, int times) {
    std::vector<std::string> all;
    for (int k = 0; k < times; ++k) all.insert(all.end(), lines.begin(), lines.end());
    return all;
  }
};

TEST_P(RectPatternFillingModesTest, EachModeIsWrittenBackJournaledAndShown) {
  const ModesCase& c = std::get<1>(GetParam());
  PatternSpec spec;
  spec.mode1 = c.before1;
  spec.mode2 = c.before2;
  MakeScene(spec);
  const size_t mark = Journal().size();
  OpenEdit();
  EXPECT_EQ(Mode(1), c.after1);
  EXPECT_EQ(Mode(2), c.after2);
  EXPECT_EQ(ShownMode(1), c.after1);
  EXPECT_EQ(ShownMode(2), c.after2);
  // The classic combos are selected with their notification, so that each combo's handler
  // journals its mode once more; the widget's selection from code calls no handler.
  const int times = Widget() ? 1 : 2;
  EXPECT_EQ(ModeLines(mark, "First"), Times(Journaled("First", c.after1), times));
  EXPECT_EQ(ModeLines(mark, "Second"), Times(Journaled("Second", c.after2), times));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Modes, RectPatternFillingModesTest,
                         testing::Combine(testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kModes)),
                         [](const testing::TestParamInfo<std::tuple<Generation, ModesCase>>& info) {
                           return QARTestCaseName({std::get<0>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<1>(info.param).name});
                         });

class RectPatternFillingLengthsTest : public RectPatternScenarioTest {
 protected:
  // The names of the pattern's children that are knowledge parameters.
  std::vector<std::string> ParameterChildren() const {
    QARListValQARISpecObject_var children;
    QARIDescendants_var(pattern)->GetDirectChildren("QARIQvoParm", children);
    std::vector<std::string> names;
    for (int k = 1; k <= children.Size(); ++k) names.push_back(children[k]->GetName().str());
    return names;
  }
  static bool Holds(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  void SetPolarityLevel(int level) const {
    QARMfAlgoConfigServices::SetModificationLevel(QARISpecObject_var(pattern).get(), QARModifNewPolarity1, level);
  }
};

// A pattern of the current level without lengths of its own nor length attributes: the panel's
// two lengths, children of the pattern until the panel goes.
TEST_P(RectPatternFillingLengthsTest, APatternWithoutLengthsHoldsThePanelsWhileItIsOpen) {
  PatternSpec spec;
  spec.mode2 = 0;
  MakeScene(spec);
  ASSERT_FALSE(Rect()->GetLengthParameter(1));
  OpenEdit();
  const std::vector<std::string> children = ParameterChildren();
  EXPECT_TRUE(Holds(children, "Dir1Length1"));
  EXPECT_TRUE(Holds(children, "Dir2Length2"));
  // (count - 1) x spacing; typed or shown as each direction's mode says.
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 1), 60.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 2), 20.0);
  EXPECT_EQ(AccessOf(Value::Length, 1), QARParmAccessReadOnly);
  EXPECT_EQ(AccessOf(Value::Length, 2), QARParmAccessEditable);
  EXPECT_EQ(AccessOf(Value::Spacing, 2), QARParmAccessReadOnly);
  // Still no length of the pattern's own.
  EXPECT_FALSE(Rect()->GetLengthParameter(1));
  user->Cancel();
  EXPECT_FALSE(Holds(ParameterChildren(), "Dir1Length1"));
  EXPECT_FALSE(Holds(ParameterChildren(), "Dir2Length2"));
}

TEST_P(RectPatternFillingLengthsTest, ThePanelsLengthsLeaveThePatternAtOK) {
  MakeScene(PatternSpec{});
  OpenEdit();
  ASSERT_TRUE(Holds(ParameterChildren(), "Dir1Length1"));
  user->OK();
  EXPECT_FALSE(Holds(ParameterChildren(), "Dir1Length1"));
  EXPECT_FALSE(Holds(ParameterChildren(), "Dir2Length2"));
}

// Below the level of the pattern's own lengths, a pattern that keeps its lengths in two attributes
// gets two length parameters of its own, valued from them.
TEST_P(RectPatternFillingLengthsTest, APatternThatKeepsItsLengthsInAttributesGetsTwoLengthsValuedFromThem) {
  MakeScene(PatternSpec{});
  SetPolarityLevel(120);
  const QARISpecAttrAccess_var attributes(pattern);
  attributes->SetDouble(attributes->CreateAttribute("Dir1Length1", QARAttrKindDouble), 75.0);
  attributes->SetDouble(attributes->CreateAttribute("Dir2Length2", QARAttrKindDouble), 25.0);
  OpenEdit();
  const std::vector<std::string> children = ParameterChildren();
  EXPECT_TRUE(Holds(children, "Length1"));
  EXPECT_TRUE(Holds(children, "Length2"));
  EXPECT_FALSE(Holds(children, "Dir1Length1"));
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 1), 75.0);
  EXPECT_DOUBLE_EQ(Shown(Value::Length, 2), 25.0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RectPatternFillingLengthsTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
