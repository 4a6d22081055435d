// The values typed in the classic hole panel: each refusal shows its key and puts back the last
// accepted value, once; an accepted value asks for one preview. The type, the anchor, the bottom,
// the threading and the thread standard as the panel writes them and the journal records them.
#include <gtest/gtest.h>

#include <tuple>

#include "HoleScenario.h"
#include "hole/HoleValueChecks.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/records.h"
#include "qar/standards.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"

namespace {

using HolePanelTest = HoleScenarioTest;

struct RefusalCase {
  const char* name;
  const char* type;           // the "ComboTyp" line chosen first in the classic panel
  const char* control;        // its editor typed in
  const char* typeButton;     // the same type's button in the widget panel
  const char* widgetControl;  // the same value's editor there; null when the widget derives it
  HoleValue value;
  const char* typed;
  const char* key;
  double kept;  // the value the parameter holds again
};

const RefusalCase kRefusals[] = {
    {"CounterboreDiameter", "Counterbored", "FrmPar/Diameter", "CBHoleBtn", "ParmHoleCBDiameter",
     HoleValue::CounterboreDiameter, "5", "PrtHoleInp2", 20.0},
    {"CounterboreDepth", "Counterbored", "FrmPar/Depth", "CBHoleBtn", "ParmHoleCBDepth", HoleValue::CounterboreDepth,
     "15", "PrtHoleInp3", 3.0},
    {"MainDiameterUnderCounterbore", "Counterbored", "FrmExtItems/Diameter", "CBHoleBtn", "ParmHoleMainDiameter",
     HoleValue::MainDiameter, "25", "PrtHoleInp2", 10.0},
    {"CountersinkDiameter", "Countersunk", "FrmPar/Diameter", "CSHoleBtn", nullptr, HoleValue::CountersinkDiameter, "8",
     "PrtHoleInp20", 20.0},
    {"CountersinkAngle", "Countersunk", "FrmPar/Angle", "CSHoleBtn", "ParmHoleCSAngle", HoleValue::CountersinkAngle,
     "190", "PrtHoleInp6", 90.0},
    {"CounterdrillAngle", "Counterdrilled", "FrmPar/Angle", "CDHoleBtn", "ParmHoleCDAngle",
     HoleValue::CounterdrillAngle, "0", "PrtHoleInp30", 90.0},
    {"CounterdrillDepth", "Counterdrilled", "FrmPar/Depth", "CDHoleBtn", "ParmHoleCDDepth",
     HoleValue::CounterdrillDepth, "12", "PrtHoleInp5", 3.0},
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The case, typed in the widget panel when the flag is set.
using RefusalGesture = std::tuple<RefusalCase, bool>;

class HoleRefusalTest : public HoleScenarioTest, public testing::WithParamInterface<RefusalGesture> {};

TEST_P(HoleRefusalTest, ARefusedValueShowsItsKeyOnceAndIsPutBack) {
  const auto& [c, widget] = GetParam();
  if (widget && !c.widgetControl) GTEST_SKIP() << "the widget's default countersink mode derives this value";
  QARSetVidDisplayRequired(widget);
  ASSERT_NE(CreateOnTop(), nullptr);
  if (widget)
    user.Click(c.typeButton);
  else
    user.Select("ComboTyp", c.type);
  const size_t before = Journal().size();
  user.Type(widget ? c.widgetControl : c.control, c.typed);
  EXPECT_EQ(ShownKeys(), Lines{c.key});
  EXPECT_DOUBLE_EQ(HoleValueParameter(Hole(), c.value)->GetRealValue(), c.kept);
  // The macro ends with the value the hole kept.
  ASSERT_GT(Journal().size(), before);
  EXPECT_EQ(Journal().back().substr(Journal().back().rfind(' ') + 1), std::to_string(static_cast<int>(c.kept)));
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Refusals, HoleRefusalTest, testing::Combine(testing::ValuesIn(kRefusals), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Widget" : "Classic");
                         });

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
  EXPECT_EQ(journal[created], "hole1.put_ThreadingMode 0") << "the mode counts the other way round: 0 threaded";
  user.Check("ChkTh", false);
  EXPECT_EQ(Journal().at(created + 3), "hole1.put_ThreadingMode 1");
}

// A threaded hole without thread standard (diameter 9, thread 10 deep 8, depth 10) keeps its
// thread inside itself: a value that would break it is told and the other value follows it.
struct ThreadFollowCase {
  const char* name;
  const char* editor;
  const char* typed;
  const char* key;  // null: taken silently
  double diameter, threadDiameter, threadDepth;
};

class HoleThreadFollowTest : public HoleScenarioTest, public testing::WithParamInterface<ThreadFollowCase> {};

TEST_P(HoleThreadFollowTest, TheThreadFollowsAValueThatWouldBreakIt) {
  const ThreadFollowCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Type(c.editor, c.typed);
  EXPECT_EQ(ShownKeys(), c.key ? Lines{c.key} : Lines{});
  EXPECT_NEAR(Hole()->GetDiameter(), c.diameter, 1e-9);
  EXPECT_NEAR(Hole()->GetThreadDiameter(), c.threadDiameter, 1e-9);
  EXPECT_NEAR(Hole()->GetThreadDepth(), c.threadDepth, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Values, HoleThreadFollowTest,
    testing::Values(ThreadFollowCase{"ThreadTooDeep", "FrmHoleThDepth", "15", "PrtHoleInp1", 9.0, 10.0, 10.0},
                    ThreadFollowCase{"HoleTooShallow", "FrmExtItems/Depth", "6", "PrtHoleInp1", 9.0, 10.0, 6.0},
                    ThreadFollowCase{"ThreadTooThin", "FrmHoleThDiam", "11", nullptr, 9.0, 11.0, 8.0},
                    ThreadFollowCase{"ThreadNoWider", "FrmHoleThDiam", "9", "PrtHoleInp7", 9.0 / 1.1, 9.0, 8.0},
                    ThreadFollowCase{"ThreadOfNoSize", "FrmHoleThDiam", "0", "PrtHoleInp7", 9.0, 10.0, 8.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel keeps the hole's diameter insensitive while threaded, but a relation may still change
// it: the thread then widens along.
TEST_F(HolePanelTest, AHoleDiameterChangedElsewhereWidensTheThreadAlong) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  Hole()->GetDiameterParm()->Valuate(11.0);
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp7"});
  EXPECT_NEAR(Hole()->GetDiameter(), 11.0, 1e-9);
  EXPECT_NEAR(Hole()->GetThreadDiameter(), 12.1, 1e-9);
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

namespace {

// The two diameters of a threaded hole (diameter 9, thread 10) as a thread standard's row or a
// formula keeps them: under the standard's row M10 (pitch 1.5) the hole takes the row's hole of
// 8.5, or says why it cannot; without standard a formula on the diameter gives way while the
// diameter follows the thread, and drives it again afterwards.
TEST_F(HolePanelTest, TheDiametersOfAThreadFollowItsStandardRowOrGetPastAFormula) {
  const struct {
    const char* name;
    bool standard;
    bool formula;             // a formula gives the hole diameter (9 at first)
    const char* typedThread;  // typed in the thread diameter's editor; null: the diameter becomes 11
    Lines keys;
    double diameter;
    const char* shown;  // what the message says of the standard's hole; null: nothing
  } cases[] = {
      {"StandardRowSizesTheHole", true, false, nullptr, {"PrtHoleInp7"}, 8.5, nullptr},
      {"FormulaKeepsTheHoleFromTheRow", true, true, nullptr, {"PrtHoleInp7", "PrtHoleInp16"}, 11.0, "8.5"},
      {"FormulaGivesWayToTheThread", false, true, "9", {"PrtHoleInp7"}, 9.0 / 1.1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(CreateOnTop(), nullptr);
    user.Check("ChkTh", true);
    if (c.standard) user.Select("ComboTypeTh", "Metric_Thick_Pitch");
    QARIQvoRelation_var relation;
    const auto input = QARIQvoParm_var::Adopt(QARCreateParameter("Input", QARParmLength, 9.0));
    if (c.formula) {
      QARListValQARIQvoParm_var inputs;
      inputs.Append(input);
      relation =
          QARCreateRelation(Hole()->GetDiameterParm().get(), inputs, [](const std::vector<double>& v) { return v[0]; });
      ASSERT_TRUE(relation);
    }
    const size_t before = ShownKeys().size();
    if (c.typedThread)
      user.Type("FrmHoleThDiam", c.typedThread);
    else if (relation) {
      input->Valuate(11.0);
      relation->Evaluate();
    } else
      Hole()->GetDiameterParm()->Valuate(11.0);
    const Lines shown = ShownKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(before), shown.end()), c.keys);
    EXPECT_NEAR(Hole()->GetDiameter(), c.diameter, 1e-9);
    if (relation) {
      EXPECT_TRUE(relation->IsActivated());
      EXPECT_EQ(Hole()->GetDiameterParm()->IsReadOnly(), QARQvo::True);
    }
    if (c.shown) {
      const auto windows = QARGetRecords(QARRecordKind::WindowShown);
      ASSERT_FALSE(windows.empty());
      EXPECT_NE(windows.back().text.find(c.shown), std::string::npos) << windows.back().text;
    }
    user.Cancel();
  }
}

}  // namespace

namespace {

// The thread's dimensions come and go with it: switching the thread lays the hole's dimensions
// again, over what the preview that follows does as for any other change.
TEST_F(HolePanelTest, SwitchingTheThreadLaysTheHolesDimensionsAgain) {
  ASSERT_NE(CreateOnTop(), nullptr);
  auto laid = [this] { return HoleSpec()->Host().dimensionUpdates; };
  int before = laid();
  user.Click("PushDir");
  const int byPreview = laid() - before;
  for (bool threaded : {true, false}) {
    SCOPED_TRACE(threaded);
    before = laid();
    user.Check("ChkTh", threaded);
    EXPECT_EQ(laid() - before, byPreview + 1);
  }
  user.Cancel();
}

}  // namespace

namespace {

// The thread page edits the hole's diameter and depth beside the thread's own values; a thread that
// follows a standard is named by its row, whose editor takes the diameter's place.
TEST_F(HolePanelTest, TheThreadPageNamesAStandardThreadByItsRow) {
  ASSERT_NE(CreateOnTop(), nullptr);
  auto shown = [this](const char* name) { return PanelControl(name)->GetVisibility() == QARDlgShow; };
  auto title = [this] { return std::string(PanelControl("LabHoleThDiam")->GetTitle().ConvertToChar()); };
  EXPECT_EQ(PanelControl("FrmHolePitch")->GetSensitivity(), QARDlgDisable);
  user.Check("ChkTh", true);
  EXPECT_EQ(PanelControl("FrmHolePitch")->GetSensitivity(), QARDlgEnable);
  EXPECT_EQ(title(), "Thread Diameter:");
  EXPECT_TRUE(shown("FrmHoleThDiam"));
  EXPECT_FALSE(shown("FrmHoleThDesc"));
  user.Type("FrmHoleDiam", "8");
  user.Type("FrmHoleDepth", "12");
  EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), 8.0);
  EXPECT_DOUBLE_EQ(Depth(), 12.0);
  user.Select("ComboTypeTh", "Metric_Thick_Pitch");
  EXPECT_EQ(title(), "Thread Description:");
  EXPECT_FALSE(shown("FrmHoleThDiam"));
  EXPECT_TRUE(shown("FrmHoleThDesc"));
  user.Select("ComboTypeTh", "No Standard");
  EXPECT_EQ(title(), "Thread Diameter:");
  EXPECT_TRUE(shown("FrmHoleThDiam"));
  user.OK();
}

}  // namespace

namespace {

// A geometric standard chosen while the thread follows a standard asks first: declined, nothing
// changes and the combo returns to no standard; confirmed, the thread's standard goes.
TEST_F(HolePanelTest, AGeometricStandardReplacingTheThreadsStandardIsConfirmedFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    ASSERT_NE(CreateOnTop(), nullptr);
    user.Check("ChkTh", true);
    user.Select("ComboTypeTh", "Metric_Thick_Pitch");
    const size_t before = ShownKeys().size();
    const std::string model = QARModelFingerprint(sample.part);
    QARScriptedUser::Answer(yes);
    user.Select("ComboHoleStdType", "ISO_Simple");
    const Lines shown = ShownKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(before), shown.end()), Lines{"GeomStdWarning"});
    auto* combo = dynamic_cast<QARDlgCombo*>(PanelControl("ComboHoleStdType"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetSelect(), yes ? 1 : 0);
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), yes ? kQARNoThreadStandard : "Metric_Thick_Pitch");
    if (!yes) {
      EXPECT_EQ(QARModelFingerprint(sample.part), model);
    }
    user.Cancel();
  }
}

}  // namespace

namespace {

// A thread goes down to the support's depth only when that depth does not follow the thread: a
// depth whose formula takes the thread depth keeps the thread's limit as it was, with the warning.
TEST_F(HolePanelTest, TheThreadFollowsTheDepthOnlyWhenTheDepthDoesNotFollowTheThread) {
  for (const bool formula : {false, true}) {
    SCOPED_TRACE(formula);
    ASSERT_NE(CreateOnTop(), nullptr);
    user.Check("ChkTh", true);
    QARIQvoRelation_var relation;
    if (formula) {
      QARListValQARIQvoParm_var inputs;
      inputs.Append(Hole()->GetThreadDepthParm());
      relation = QARCreateRelation(QARIHoleLimit_var(Hole()->GetLimit())->GetLength().get(), inputs,
                                   [](const std::vector<double>& v) { return v[0] + 2.0; });
      ASSERT_TRUE(relation);
    }
    const size_t before = ShownKeys().size();
    user.Select("ComboBottomType", "SupportDepth");
    const Lines shown = ShownKeys();
    EXPECT_EQ(Lines(shown.begin() + static_cast<long>(before), shown.end()),
              formula ? Lines{"QARPrtModifyHolePanel.Warningsd1.Message"} : Lines{});
    EXPECT_EQ(Hole()->GetThreadBottomType(), formula ? 0 : 1);
    EXPECT_EQ(dynamic_cast<QARDlgCombo*>(PanelControl("ComboBottomType"))->GetSelect(), formula ? 0 : 1);
    if (relation) {
      EXPECT_TRUE(relation->IsActivated()) << "the depth formula stays";
    }
    user.Cancel();
  }
}

}  // namespace

namespace {

// A standard given in other units than the model's is taken, once the user is told which units
// differ: its own, its thread standard's, or both.
TEST_F(HolePanelTest, AStandardOfOtherUnitsIsTakenWithTheUnitsTold) {
  QARRegisterThreadStandard({"Inch_Thread", "", "in", {{"T10", 10.0, 1.5}}});
  QARRegisterHoleStandard({"Inch_Simple", 0, "in", {{"I8", 8, 16, 0, 0}}, false, false, ""});
  QARRegisterHoleStandard({"Inch_Threaded", 0, "in", {{"I9", 9, 18, 0, 0}}, false, false, "Inch_Thread"});
  QARRegisterHoleStandard({"Mm_InchThreaded", 0, "mm", {{"M9", 9, 18, 0, 0}}, false, false, "Inch_Thread"});
  const struct {
    const char* combo;
    const char* standard;
    const char* key;
    const char* told;   // the units the message names
    const char* taken;  // the hole's attribute that names the standard
  } cases[] = {
      {"ComboTypeTh", "Inch_Thread", "PrtHoleInp18", "given in in, the model in mm", "ThreadStandard"},
      {"ComboHoleStdType", "Inch_Simple", "PrtHoleInp18", "given in in, the model in mm", "GeometricStandard"},
      {"ComboHoleStdType", "Inch_Threaded", "PrtHoleInp25",
       "given in in and its thread standard in in, the model in mm", "GeometricStandard"},
      {"ComboHoleStdType", "Mm_InchThreaded", "PrtHoleInp18", "given in in, the model in mm", "GeometricStandard"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    ASSERT_NE(CreateOnTop(), nullptr);
    if (std::string(c.combo) == "ComboTypeTh") user.Check("ChkTh", true);
    const size_t before = QARShownMessageCount();
    user.Select(c.combo, c.standard);
    const auto windows = QARGetRecords(QARRecordKind::WindowShown);
    ASSERT_EQ(windows.size(), before + 1);
    EXPECT_EQ(windows.back().key, c.key);
    EXPECT_NE(windows.back().text.find(c.told), std::string::npos) << windows.back().text;
    EXPECT_EQ(HoleSpec()->GetString(c.taken).str(), c.standard);
    user.Cancel();
  }
}

}  // namespace

namespace {

// Under a geometric standard the fields whose values it fixes are the standard's: always the
// hole's diameter, its type frame and the thread standard; its depth and the thread when it fixes
// them. Without a standard every field is the user's again.
TEST_F(HolePanelTest, TheFieldsAGeometricStandardFixesAreInsensitiveWhileItApplies) {
  QARRegisterHoleStandard({"Shop_Threaded", 0, "mm", {{"T10", 10, 18, 0, 0}}, true, false, "Metric_Thick_Pitch"});
  ASSERT_NE(CreateOnTop(), nullptr);
  auto sensitive = [this](const char* name) { return PanelControl(name)->GetSensitivity() == QARDlgEnable; };
  const struct {
    const char* standard;
    std::vector<const char*> off, on;
  } steps[] = {
      {"ISO_Simple",
       {"FrmExtItems/Diameter", "FrmExtItems/LabDiam", "FrmHoleDiam", "FrmExtItems/EditKVD", "FrmPar", "ComboTypeTh"},
       {"ComboExt", "FrmExtItems/Depth", "ChkTh", "ComboBot"}},
      {"Shop_Threaded",
       {"FrmExtItems/Diameter", "ComboExt", "FrmExtItems/Depth", "FrmHoleDepth", "ChkTh", "FrmHolePitch", "ComboSens1"},
       {"ComboBot"}},
      {"No Standard",
       {"FrmHolePitch", "ComboTypeTh"},
       {"FrmExtItems/Diameter", "FrmExtItems/LabDiam", "FrmHoleDiam", "FrmExtItems/EditKVD", "FrmPar", "ComboExt",
        "FrmExtItems/Depth", "FrmHoleDepth", "ChkTh", "ComboBot"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.standard);
    user.Select("ComboHoleStdType", step.standard);
    for (const char* name : step.off) EXPECT_FALSE(sensitive(name)) << name;
    for (const char* name : step.on) EXPECT_TRUE(sensitive(name)) << name;
  }
  // A type change drops the standard, and with it what the standard fixed.
  user.Select("ComboHoleStdType", "ISO_Simple");
  user.Select("ComboTyp", "Counterbored");
  for (const char* name : {"FrmExtItems/Diameter", "FrmPar", "FrmExtItems/EditKVD", "FrmHoleDiam"})
    EXPECT_TRUE(sensitive(name)) << name;
  user.Cancel();
}

}  // namespace

namespace {

// A thread that follows the depth is checked again at each value change: once the depth is given a
// formula that takes the thread depth, the user is told the thread can no longer follow it.
TEST_F(HolePanelTest, AThreadFollowingTheDepthIsToldWhenTheDepthComesToFollowTheThread) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "SupportDepth");
  ASSERT_EQ(Hole()->GetThreadBottomType(), 1);
  const size_t shownBefore = ShownKeys().size();
  QARListValQARIQvoParm_var inputs;
  inputs.Append(Hole()->GetThreadDepthParm());
  ASSERT_TRUE(QARCreateRelation(QARIHoleLimit_var(Hole()->GetLimit())->GetLength().get(), inputs,
                                [](const std::vector<double>& v) { return v[0] + 2.0; }));
  const Lines shown = ShownKeys();
  EXPECT_EQ(Lines(shown.begin() + static_cast<long>(shownBefore), shown.end()),
            Lines{"QARPrtModifyHolePanel.Warningsd1.Message"});
  EXPECT_EQ(dynamic_cast<QARDlgCombo*>(PanelControl("ComboBottomType"))->GetSelect(), 1);
  user.Cancel();
}

// A refused value is put back and the hole as it then stands is previewed, as an accepted one is.
TEST_F(HolePanelTest, ARefusedValueIsPreviewedOnceItIsPutBack) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Countersunk");
  auto laid = [this] { return HoleSpec()->Host().dimensionUpdates; };
  for (const char* typed : {"5", "12"}) {
    SCOPED_TRACE(typed);
    const int before = laid();
    user.Type("FrmPar/Depth", typed);
    EXPECT_GT(laid(), before);
  }
  EXPECT_EQ(ShownKeys(), Lines{"PrtHoleInp6"});
  EXPECT_DOUBLE_EQ(QARICounterSunkHole_var(Hole())->GetDepth()->GetRealValue(), 5.0);
  user.Cancel();
}

// Whatever set the buttons meanwhile, a value typed, taken or put back, leaves OK, Apply and Preview
// as the hole now stands: usable, unless its limit still waits for its element.
struct ButtonsCase {
  const char* limit;
  const char* typed;
  int expected;
};

class HoleButtonsTest : public HoleScenarioTest, public testing::WithParamInterface<ButtonsCase> {};

TEST_P(HoleButtonsTest, AValueChangeLeavesTheButtonsAsTheHoleStands) {
  const ButtonsCase& c = GetParam();
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", c.limit);
  auto* panel = Definition()->GetPanel();
  const int other = c.expected == QARDlgEnable ? QARDlgDisable : QARDlgEnable;
  panel->SetOKSensitivity(other);
  panel->SetAPPLYSensitivity(other);
  panel->SetPREVIEWSensitivity(other);
  user.Type("FrmExtItems/Diameter", c.typed);
  for (const QARDlgStyle button : {QARDlgWndBtnOK, QARDlgWndBtnApply, QARDlgWndBtnPreview})
    EXPECT_EQ(panel->GetButtonSensitivity(button), c.expected) << button;
  user.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Buttons, HoleButtonsTest,
                         testing::Values(ButtonsCase{"Blind", "12", QARDlgEnable},
                                         ButtonsCase{"Blind", "-3", QARDlgEnable},
                                         ButtonsCase{"Up To Plane", "12", QARDlgDisable}),
                         [](const auto& info) {
                           return QARTestCaseName({info.param.limit, info.param.typed});
                         });

}  // namespace
