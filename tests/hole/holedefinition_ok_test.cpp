// What the hole definition command asks of the hole around its definition: the start of a new
// hole's definition, the constraint event of its activation, the compatibility mark and the bottom
// on a limiting element at OK, the restore of its parameters after the OK update, and the
// dimension constraints a type change leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HoleWidgetScenario.h"
#include "qar/features/algoconfig.h"
#include "qar/features/events.h"
#include "qar/features/update.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = HoleScenarioTest::Lines;
using HoleOKTest = HoleScenarioTest;

Lines Operations(QARBaseUnknown* hole) { return QARGetHoleOperations(hole); }

TEST_F(HoleOKTest, ANewHoleStartsItsDefinitionAndItsParametersAreRestoredAfterTheOKUpdate) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARSpecObject* hole = HoleSpec();
  EXPECT_EQ(Operations(hole), Lines{"StartNewDefinition"});
  user.OK();
  EXPECT_EQ(Operations(hole), (Lines{"StartNewDefinition", "RestoreParameters"}));
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  user.Cancel();
  EXPECT_EQ(Operations(hole), (Lines{"StartNewDefinition", "RestoreParameters", "StartNewDefinition"}))
      << "a Cancel restores nothing after an update";
}

TEST_F(HoleOKTest, TheDefinedHoleIsOfferedItsConstraintsWhenTheCommandActivatesItsAgents) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const auto& events = QARGetDispatchedModelEvents();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const QARModelEventEntry& entry) {
    return entry.event == "QARMuiAppendConstraint" && entry.object == "Hole.1";
  }));
}

// Only a hole with a geometric standard, in a configuration that does not keep the older release
// readable, is marked incompatible with it.
TEST_F(HoleOKTest, OKMarksAStandardHoleIncompatibleWithTheOlderReleaseUnlessTheConfigurationKeepsIt) {
  const struct {
    bool keeps;
    const char* standard;
    bool marked;
  } cases[] = {{false, "ISO", true}, {true, "ISO", false}, {false, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keeps << " '" << c.standard << "'");
    QARZwZqLevelServices::SetKeepsOlderCompatibility(c.keeps);
    ASSERT_NE(CreateOnTop(), nullptr);
    QARSpecObject_var hole(HoleSpec());
    QARIPrtHoleManagement_var(hole.get())->SetGeometricStandard(QARUnicodeString(c.standard));
    user.OK();
    EXPECT_EQ(hole->HasAttribute("IncompatibleRelease"), c.marked);
    if (c.marked) {
      EXPECT_EQ(hole->GetString("IncompatibleRelease").str(), QARZwZqLevelServices::TestedOlderRelease());
    }
  }
}

// A hole that checks its thread and ends on a plane or a surface with a flat or V bottom has the
// modeler settle that bottom at OK; a trimmed bottom, a blind hole or one that does not check its
// thread, not.
TEST_F(HoleOKTest, OKAsksForTheBottomOnTheLimitingElementOnlyOfAHoleThatChecksItsThread) {
  const struct {
    const char* line;
    int selfChecked;
    int bottom;
    bool asked;
  } cases[] = {{"Up To Plane", 1, PrtHoleFlat, true},
               {"Up To Surface", 1, PrtHoleVBottom, true},
               {"Up To Plane", 1, PrtHoleTrimmed, false},
               {"Up To Plane", 0, PrtHoleFlat, false},
               {"Blind", 1, PrtHoleFlat, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + std::string(" ") + std::to_string(c.selfChecked));
    ASSERT_NE(CreateOnTop(), nullptr);
    QARSpecObject_var hole(HoleSpec());
    hole->SetAttribute("ThreadSelfChecked", c.selfChecked);
    if (std::string(c.line) != "Blind") {
      user.Select("ComboExt", c.line);
      user.PickCell("face", "Bottom", "Pad.1");
    }
    hole->SetAttribute("BottomType", c.bottom);
    user.OK();
    const Lines operations = Operations(hole.get());
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "GetBottomOnLimitElement"), c.asked ? 1 : 0);
  }
}

}  // namespace

namespace {

// A change of the hole's type changes the dimensions it shows: the next preview deletes the
// dimension constraints of the former type; a preview without such a change keeps them.
TEST_F(HoleOKTest, ATypeChangeHasTheNextPreviewDeleteTheHolesDimensionConstraints) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARSpecObject* constraint = QARAddTestFeature(HoleSpec(), "DimCst", "Diameter.Dim");
  user.Type("Diameter", "12");
  EXPECT_EQ(HoleSpec()->FindByName("Diameter.Dim"), constraint) << "no type change, nothing deleted";
  user.Select("ComboTyp", "Counterbored");
  EXPECT_EQ(HoleSpec()->FindByName("Diameter.Dim"), nullptr);
  const auto& events = QARGetDispatchedModelEvents();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const QARModelEventEntry& entry) {
    return entry.event == "QARDelete" && entry.object == "Diameter.Dim";
  }));
  user.Cancel();
}

}  // namespace

namespace {

// Thread values that a formula (or anything but the panel's editors) left out of line with the
// hole: Apply (the widget panel's Preview button) checks them first and, refused, applies nothing;
// a hole that checks its own thread is applied unchecked.
struct ApplyThreadCase {
  const char* name;
  double threadDiameter;  // with the main diameter 9 that threading leaves
  double threadDepth;     // with the depth 10
  bool selfChecked;
  const char* refusal;  // null: applied
};

class HoleApplyThreadTest : public HoleWidgetTest, public testing::WithParamInterface<ApplyThreadCase> {};

TEST_P(HoleApplyThreadTest, ApplyChecksTheThreadValuesFirst) {
  const ApplyThreadCase& c = GetParam();
  Create(true);
  user.Check("HoleThreadBtn", true);
  ASSERT_DOUBLE_EQ(Hole()->GetDiameter(), 9.0);
  if (c.selfChecked) HoleSpec()->SetAttribute("ThreadSelfChecked", 1);
  Hole()->GetThreadDiameterParm()->Valuate(c.threadDiameter);
  Hole()->GetThreadDepthParm()->Valuate(c.threadDepth);
  const size_t shown = ShownKeys().size();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  user.Apply();
  const Lines keys = ShownKeys();
  EXPECT_EQ(Lines(keys.begin() + static_cast<long>(shown), keys.end()), c.refusal ? Lines{c.refusal} : Lines{});
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) > updates, c.refusal == nullptr);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Values, HoleApplyThreadTest,
                         testing::Values(ApplyThreadCase{"ThreadDeeperThanTheHole", 10.0, 12.0, false, "PrtHoleInp1"},
                                         ApplyThreadCase{"ThreadNoWiderThanTheHole", 9.0, 8.0, false, "PrtHoleInp7"},
                                         ApplyThreadCase{"InLine", 10.0, 8.0, false, nullptr},
                                         ApplyThreadCase{"SelfChecked", 10.0, 12.0, true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
