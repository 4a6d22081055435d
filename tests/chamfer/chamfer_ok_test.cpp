// How a chamfer ends and what it leaves for the next one, with either panel: OK keeps the mode and
// the values of that mode, from which the next chamfer starts; the mode a user picks decides
// whether the hold curves stay; Preview waits for something to chamfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/zvnselector.h"

namespace {

using Strings = std::vector<std::string>;

// The values a chamfer keeps for the next one.
struct Kept {
  int mode;
  double length1, length2, angle, chordal, height;
  bool operator==(const Kept&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Kept& k) {
  return out << "mode " << k.mode << " (" << k.length1 << ", " << k.length2 << ", " << k.angle << ", " << k.chordal
             << ", " << k.height << ")";
}
Kept KeptBy(const QARIChamfer_var& chamfer) {
  Kept kept{};
  QARIPrtChamfer_var prt(chamfer);
  if (!prt) return kept;
  kept.mode = prt->GetKeptMode();
  prt->GetKeptValues(kept.length1, kept.length2, kept.angle, kept.chordal, kept.height);
  return kept;
}

// A mode chosen by its line, and its two values typed in the editors of that mode.
struct ModeValues {
  const char* name;
  int mode;
  const char* line;
  const char* first[2];   // classic, widget; none where the mode takes its first value elsewhere
  const char* second[2];  // classic, widget
  double v1, v2;
  Kept kept;  // what OK keeps, starting from the session's own (mode 1, 1, 1, 45, 1, 1)
  // How the next chamfer starts: its mode and its two values.
  int nextMode;
  double nextV1, nextV2;
};

const ModeValues kModes[] = {
    {"TwoLengths",
     0,
     "1",
     {"Length1", "Length1SpinnerSyp"},
     {"Length2", "Length2SpinnerSyp"},
     3,
     2,
     {0, 3, 2, 45, 1, 1},
     0,
     3,
     2},
    {"LengthAndAngle",
     1,
     "0",
     {"Length1", "Length1SpinnerSyp"},
     {"Angle", "AngleSpinnerSyp"},
     4,
     30,
     {1, 4, 1, 30, 1, 1},
     1,
     4,
     30},
    {"ChordalLengthAndAngle",
     2,
     "2",
     {"Chordallength", "ChordLenSpinnerSyp"},
     {"Angle", "AngleSpinnerSyp"},
     4,
     35,
     {2, 1, 1, 35, 4, 1},
     2,
     4,
     35},
    {"HeightAndAngle",
     3,
     "3",
     {"Height", "HeigthSpinnerSyp"},
     {"Angle", "AngleSpinnerSyp"},
     5,
     40,
     {3, 1, 1, 40, 1, 5},
     3,
     5,
     40},
    // A hold-curve mode keeps only the mode; the next chamfer keeps its own mode and starts from 1
    // and 1.
    {"HoldCurveAndAngle",
     4,
     "4",
     {nullptr, nullptr},
     {"Angle", "AngleSpinnerSyp"},
     1,
     30,
     {4, 1, 1, 45, 1, 1},
     1,
     1,
     1},
};

void PrintTo(const ModeValues& c, std::ostream* out) { *out << c.name; }

class ChamferOkValuesTest : public ChamferScenarioTest,
                            public ::testing::WithParamInterface<std::tuple<ModeValues, bool>> {};

// OK writes the mode and the two values into what the chamfers keep for that mode and nothing
// else; the next chamfer starts in that mode with those values, and its creation is journaled so.
TEST_P(ChamferOkValuesTest, OKKeepsTheModesOwnValuesAndTheNextChamferStartsFromThem) {
  const auto& [c, widget] = GetParam();
  Restart(widget);
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  ASSERT_EQ(definition->GiveMyVidPanel() != nullptr, widget);
  Play(definition, {Gesture::Pick, "", "", "Top/Front"}, widget);
  Play(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", c.line}, widget);
  if (c.first[0]) Play(definition, {Gesture::Type, c.first[0], c.first[1], std::to_string(c.v1).c_str()}, widget);
  Play(definition, {Gesture::Type, c.second[0], c.second[1], std::to_string(c.v2).c_str()}, widget);
  if (c.mode >= 4) {
    Play(definition, {Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""}, widget);
    Play(definition, {Gesture::Pick, "", "", "Top/Left"}, widget);
  }
  user->OK();
  const QARIChamfer_var first = Chamfer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetMode(), c.mode);
  EXPECT_DOUBLE_EQ(first->GetFirstValue(), c.v1);
  EXPECT_DOUBLE_EQ(first->GetSecondValue(), c.v2);
  EXPECT_EQ(KeptBy(first), c.kept);

  StartCreation();
  const QARIChamfer_var next = Chamfer();
  ASSERT_TRUE(next);
  ASSERT_NE(QARISpecObject_var(next).get(), QARISpecObject_var(first).get());
  EXPECT_EQ(next->GetMode(), c.nextMode);
  EXPECT_DOUBLE_EQ(next->GetFirstValue(), c.nextV1);
  EXPECT_DOUBLE_EQ(next->GetSecondValue(), c.nextV2);
  // The creation entry carries the mode itself, so that a replay starts in the same mode.
  std::ostringstream created;
  created << "chamfer2 = part1.AddNewChamfer(Nothing, 0, " << c.nextMode << ", 0, " << c.nextV1 << ", " << c.nextV2
          << ")";
  EXPECT_EQ(Journal().back(), created.str());
  user->Cancel();
  EXPECT_TRUE(QARShownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ChamferOkValuesTest, ::testing::Combine(::testing::ValuesIn(kModes), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + PanelName(std::get<1>(info.param));
                         });

// Changing from a hold-curve mode keeps the hold curves only for the other hold-curve mode; the
// hold-curve list of the panel shows what the chamfer holds.
struct HoldCurveModeChange {
  const char* name;
  const char* line;
  bool kept;
};

void PrintTo(const HoldCurveModeChange& c, std::ostream* out) { *out << c.name; }

class ChamferHoldCurveModeTest : public ChamferScenarioTest,
                                 public ::testing::WithParamInterface<std::tuple<HoldCurveModeChange, bool>> {
 protected:
  // The rows of the panel's hold-curve list.
  static int HoldCurvesListed(QARPrtModifyChamferCommand* definition, bool widget) {
    if (widget) {
      auto* list = dynamic_cast<QARKstVidMultiSelector*>(
          definition->GetWidget()->RetrieveSypNamedObject("HoldCurveMultiSelSyp"));
      return list ? list->GetObjectList().Size() : -1;
    }
    auto* list = dynamic_cast<QARZVNUISelectorMulti*>(definition->GetPanel()->FindDialog("HoldCurveSelector"));
    return list ? list->GetFeatureCount() : -1;
  }
};

TEST_P(ChamferHoldCurveModeTest, LeavingTheHoldCurveAndAngleModeKeepsTheHoldCurvesOnlyForTheOtherHoldCurveMode) {
  const auto& [c, widget] = GetParam();
  Restart(widget);
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Play(definition, {Gesture::Pick, "", "", "Top/Front"}, widget);
  Play(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", "4"}, widget);
  Play(definition, {Gesture::Field, "HoldCurveSelector", "HoldCurveMultiSelSyp", ""}, widget);
  Play(definition, {Gesture::Pick, "", "", "Top/Left"}, widget);
  ASSERT_EQ(Labels(Chamfer()->GetHoldCurves()), Strings{"Top/Left"});
  Play(definition, {Gesture::Select, "ModeCombo", "ModelComboSyp", c.line}, widget);
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), c.kept ? Strings{"Top/Left"} : Strings{});
  EXPECT_EQ(HoldCurvesListed(definition, widget), c.kept ? 1 : 0);
  // With the hold curve kept, OK needs no other pick; the model keeps what the user made.
  user->OK();
  EXPECT_EQ(Labels(Chamfer()->GetHoldCurves()), c.kept ? Strings{"Top/Left"} : Strings{});
  EXPECT_TRUE(QARShownMessages().empty());
  ExpectReplayMakesTheSameModel();
}

INSTANTIATE_TEST_SUITE_P(Changes, ChamferHoldCurveModeTest,
                         ::testing::Combine(::testing::Values(HoldCurveModeChange{"ToHoldCurveAndLength", "5", true},
                                                              HoldCurveModeChange{"ToLengthAndAngle", "0", false},
                                                              HoldCurveModeChange{"ToTwoLengths", "1", false}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + PanelName(std::get<1>(info.param));
                         });

// The names of the knowledge parameters the chamfer holds as its children, among those given.
Strings ChildParameters(const QARIChamfer_var& chamfer, const Strings& among) {
  QARListValQARISpecObject_var children;
  QARIDescendants_var(chamfer)->GetDirectChildren(QARIQvoParm::ClassName(), children);
  Strings names;
  for (int i = 1; i <= children.Size(); ++i) {
    const std::string name = QARIQvoParm_var(children[i].get())->GetName().str();
    if (std::find(among.begin(), among.end(), name) != among.end()) names.push_back(name);
  }
  return names;
}

// The setback editor may leave its value as a parameter child of the chamfer: OK takes the first
// such parameter away, and only it.
TEST_F(ChamferScenarioTest, OKTakesTheFirstSetbackEditingParameterAway) {
  struct Case {
    Strings held;
    Strings kept;
  };
  const Strings names = {"Offset", strSetBackValue};
  const Case cases[] = {
      {{strSetBackValue}, {}},
      {{"Offset", strSetBackValue}, {"Offset"}},
      {{strSetBackValue, strSetBackValue}, {strSetBackValue}},
      {{"Offset"}, {"Offset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held.size());
    StartCreation();
    user->PickCell("edge", "Top/Front");
    const QARIChamfer_var chamfer = Chamfer();
    for (const std::string& name : c.held) {
      const QARIQvoParm_var parameter = QARIQvoParmFactory_var(box.part)->CreateLength(name.c_str(), 3.0);
      ASSERT_EQ(QARIDescendants_var(chamfer)->AddChild(parameter.get()), S_OK);
    }
    ASSERT_EQ(ChildParameters(chamfer, names), c.held);
    user->OK();
    EXPECT_EQ(ChildParameters(chamfer, names), c.kept);
    EXPECT_EQ(Labels(chamfer->GetElementsToChamfer()), Strings{"Top/Front"});
  }
}

class ChamferPreviewTest : public ChamferScenarioTest, public ::testing::WithParamInterface<bool> {};

// Nothing to chamfer, nothing to preview: a typed value or an edge taken back leaves Preview off;
// with an edge the preview runs and the command goes on.
TEST_P(ChamferPreviewTest, AChamferWithoutElementsCannotBePreviewed) {
  const bool widget = GetParam();
  Restart(widget);
  QARPrtModifyChamferCommand* definition = StartCreation();
  ASSERT_NE(definition, nullptr);
  Play(definition, {Gesture::Type, "Length1", "Length1SpinnerSyp", "3"}, widget);
  EXPECT_THROW(user->Apply(), ScriptFailure) << "a typed value with nothing to chamfer";
  Play(definition, {Gesture::Pick, "", "", "Top/Front"}, widget);
  user->Apply();
  EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), definition) << "Apply previews and the command goes on";
  Play(definition, {Gesture::Pick, "", "", "Top/Front"}, widget);
  ASSERT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  EXPECT_THROW(user->Apply(), ScriptFailure) << "the last edge taken back";
  Play(definition, {Gesture::Type, "Length1", "Length1SpinnerSyp", "4"}, widget);
  EXPECT_THROW(user->Apply(), ScriptFailure) << "a value typed after the last edge was taken back";
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, ChamferPreviewTest, ::testing::Bool(),
                         [](const auto& info) { return PanelName(info.param); });

}  // namespace
