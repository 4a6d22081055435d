// The three pattern creation commands started by their dictionary names on the sample part: the
// pattern each makes of the selection with its defaults, the journal of its creation, the
// definition panel it opens in either generation, and what OK and Cancel leave.
#include <functional>
#include <iterator>
#include <regex>

#include "CreationCommandScene.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/shapedesign.h"
#include "qar/undo.h"
#include "qar/vidcontrols.h"
#include "qar/zvn.h"
#include "qar/zvnselector.h"
#include "testkit/QARUserGestures.h"

namespace {

std::string Rebuilt(QARBaseUnknown* part) {
  static const std::regex access(" access -?[0-9]+");
  return std::regex_replace(QARModelFingerprintWithoutDisplay(part), access, "");
}

// A fresh sample part with what the definition panels are completed with, for a macro to replay on.
QARSamplePart FreshSample() {
  const QARSamplePart fresh = QARBuildSamplePart();
  QARSceneBuilder::AddLine("Line.X", fresh.part, QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 0));
  QARSceneBuilder::AddLine("Line.Z", fresh.part, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, 1));
  QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Point.A", 300, 0, 0));
  fresh.part->InsertChild(point.get());
  QARSceneBuilder::SetUpToDate(point.get());
  return fresh;
}

struct Kind {
  const char* command;
  const char* lateType;
  const char* creation;  // the creation entry of one item
  // What the user completes the new pattern with in the definition panel before OK: the field of
  // either panel and the feature picked in it (an axis, a direction, a position).
  const char* classicField;
  const char* widgetField;
  const char* completion;
};
const Kind kKinds[] = {
    {"QARPrtCreateCircularPatternCommand", QARCircPatternType, "AddNewCircPattern", "FraRefDir", "RefDirSelector",
     "Line.Z"},
    {"QARPrtCreateRectangularPatternCommand", QARRectPatternType, "AddNewRectPattern", "FraRefDir1", "RefDir1Selector",
     "Line.X"},
    {"QARPrtCreateUserPatternCommand", QARUserPatternType, "AddNewUserPattern", "FraRefPos", "PositionSelector",
     "Point.A"},
};

// A creation of a kind with a panel generation, the parameter's first two members.
template <class Param>
class KindAndGenerationTest : public CreationCommandScene, public testing::WithParamInterface<Param> {
 protected:
  const Kind& TheKind() const { return std::get<0>(this->GetParam()); }
  bool Widget() const { return std::get<1>(this->GetParam()) == Generation::Widget; }
  void CompleteAndOK() {
    user->Click(Widget() ? TheKind().widgetField : TheKind().classicField);
    user->Pick(TheKind().completion);
    user->OK();
  }
  void SetUp() override {
    CreationCommandScene::SetUp();
    QARSetVidDisplayRequired(Widget());
  }
};

using PatternCreationCommandTest = KindAndGenerationTest<std::tuple<Kind, Generation>>;

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.command; }

std::string KindName(const Kind& kind) {
  const std::string command = kind.command;
  return command.substr(std::string("QARPrtCreate").size(), command.size() - std::string("QARPrtCreateCommand").size());
}

std::string KindAndGenerationName(const testing::TestParamInfo<std::tuple<Kind, Generation>>& info) {
  return KindName(std::get<0>(info.param)) + (std::get<1>(info.param) == Generation::Classic ? "Classic" : "Widget");
}

// The pattern of the selected pad is made at once, and OK keeps it with its creation journaled
// first, on the part's shape factory, its item the pad.
TEST_P(PatternCreationCommandTest, OKKeepsThePatternOfTheSelectedPadWithItsCreationJournaledFirst) {
  Select({"Pad.1"});
  user->Start(TheKind().command);
  QARSpecObject* pattern = OnlyPattern();
  ASSERT_TRUE(pattern);
  EXPECT_TRUE(pattern->GetLateTypeMeta()->IsAKindOf(TheKind().lateType));
  EXPECT_EQ(ItemNames(pattern), std::vector<std::string>{"Pad.1"});
  CompleteAndOK();
  EXPECT_EQ(Patterns().size(), 1u);
  ASSERT_GE(QARMacroJournal::GetItemCount(), 1);
  const QARCallTrac2* creation = QARMacroJournal::GetItem(1);
  EXPECT_EQ(creation->GetMethod(), TheKind().creation);
  EXPECT_EQ(creation->GetReceiverInterface(), "OrvekShapeFactory");
  EXPECT_NE(QARMacroJournal::GetLines().front().find("= part1." + std::string(TheKind().creation) + "(pad1"),
            std::string::npos);
  EXPECT_TRUE(ShownKeys().empty());
}

// Cancel in the definition panel takes the pattern and its journal back.
TEST_P(PatternCreationCommandTest, CancelLeavesThePartAndTheJournalAsTheyWere) {
  const std::string before = QARModelFingerprint(sample.part);
  Select({"Pad.1"});
  user->Start(TheKind().command);
  ASSERT_EQ(Patterns().size(), 1u);
  user->Cancel();
  EXPECT_TRUE(Patterns().empty());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
}

// A creation whose part makes no pattern of the selected pad waits for another item; another
// command that interrupts it leaves nothing highlighted. The part either has no pattern factory,
// or its factory makes nothing.
TEST_P(PatternCreationCommandTest, ACreationThatMadeNoPatternLeavesNothingHighlightedWhenInterrupted) {
  const std::function<void()> partMakesNoPattern[] = {
      [this] { sample.part->SwitchInterface("QARIPrtPatternCreationFactory", false); },
      [] { QARPrtFactoryControl::RefuseNextCreations(1); }};
  for (size_t way = 0; way < std::size(partMakesNoPattern); ++way) {
    SCOPED_TRACE("way " + std::to_string(way));
    Select({"Pad.1"});
    partMakesNoPattern[way]();
    user->Start(TheKind().command);
    EXPECT_TRUE(Patterns().empty());
    user->Start("QARPrtModifyTriFilletCommand");
    EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
    EXPECT_TRUE(Patterns().empty());
    for (int guard = 0; guard < 4 && !QARCommandSelector::Get().GetRunningCommands().empty(); ++guard)
      QARCommandSelector::Get().CancelInnermostCommand();
    sample.part->SwitchInterface("QARIPrtPatternCreationFactory", true);
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  }
}

// With the journal off the command works the same and writes nothing.
TEST_P(PatternCreationCommandTest, WithTheJournalOffThePatternIsMadeAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  Select({"Pad.1"});
  user->Start(TheKind().command);
  CompleteAndOK();
  EXPECT_EQ(Patterns().size(), 1u);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

// The recorded macro, replayed on a fresh sample part, makes the same pattern (the access the
// panels gave the parameters, and the update states, are no part of what a macro rebuilds).
TEST_P(PatternCreationCommandTest, TheRecordedMacroRebuildsThePattern) {
  Select({"Pad.1"});
  user->Start(TheKind().command);
  CompleteAndOK();
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const std::string made = Rebuilt(sample.part);
  const QARSamplePart fresh = FreshSample();
  EXPECT_EQ(script.Replay(fresh.part), "");
  QARISpecObject_var(fresh.part)->Update();
  QARISpecObject_var(sample.part)->Update();
  EXPECT_EQ(Rebuilt(fresh.part), Rebuilt(sample.part));
  EXPECT_NE(made, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationCommandTest,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Generation::Classic, Generation::Widget)),
                         KindAndGenerationName);

// Items picked in the open list of objects of a new pattern, and what the pattern copies then.
struct PickedAgain {
  const char* name;
  std::vector<std::string> selected;  // before the command starts
  std::vector<std::string> picked;    // in the open list
  std::vector<std::string> kept;
};
const PickedAgain kPickedAgain[] = {
    {"TheOneItemOfAPatternMadeOnNothing", {}, {"Pad.1", "Pad.1"}, {}},
    {"TheFirstOfTwoItems", {"Pad.1"}, {"Sketch.1", "Pad.1"}, {"Sketch.1"}},
};

void PrintTo(const PickedAgain& picked, std::ostream* out) { *out << picked.name; }

using PatternCreationPickedAgainTest = KindAndGenerationTest<std::tuple<Kind, Generation, PickedAgain>>;

// An item the pattern holds, picked again in the open list, is taken out of the list, the list's
// first item too (which the pattern keeps as its item to copy); the recorded macro, replayed on a
// fresh sample part, takes it out as well. Pad.1 is the part's current feature, Shaft.1 after it.
TEST_P(PatternCreationPickedAgainTest, TheRecordedMacroTakesOutTheItemPickedAgain) {
  const PickedAgain& c = std::get<2>(GetParam());
  Select(c.selected);
  user->Start(TheKind().command);
  QARPrtCreatePatternPanel* panel =
      Widget() ? nullptr : dynamic_cast<QARPrtCreatePatternPanel*>(QARPrtModifyCmd::GetCurrent()->GiveMyPanel());
  if (!Widget()) {
    ASSERT_TRUE(panel && panel->GetItemMultiSelector()->PushBag());
  }
  user->Click(Widget() ? "ObjToPattSelector" : "FraItem");
  for (const std::string& item : c.picked) user->Pick(item);
  QARSpecObject* pattern = OnlyPattern();
  ASSERT_TRUE(pattern);
  EXPECT_EQ(ItemNames(pattern), c.kept);
  if (panel) {
    ASSERT_TRUE(panel->GetItemMultiSelector()->PushClose());
  }
  CompleteAndOK();
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = FreshSample();
  EXPECT_EQ(script.Replay(fresh.part), "");
  QARISpecObject_var(fresh.part)->Update();
  QARISpecObject_var(sample.part)->Update();
  EXPECT_EQ(Rebuilt(fresh.part), Rebuilt(sample.part));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationPickedAgainTest,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kPickedAgain)),
                         [](const testing::TestParamInfo<std::tuple<Kind, Generation, PickedAgain>>& info) {
                           return KindName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Generation::Classic ? "Classic" : "Widget") +
                                  std::get<2>(info.param).name;
                         });

class PatternCreationDefaultsTest : public CreationCommandScene {};

// Started on nothing, the circular command makes a pattern of the current solid with its radial
// step 20 and angular step 45, journaled with no item, and opens the definition panel on it.
TEST_F(PatternCreationDefaultsTest, ACircularPatternOnNothingCopiesTheCurrentSolidWithItsDefaultSteps) {
  user->Start("QARPrtCreateCircularPatternCommand");
  QARSpecObject* pattern = OnlyPattern();
  ASSERT_TRUE(pattern);
  const QARICircPatt_var circ(pattern);
  EXPECT_FALSE(circ->GetItem());
  EXPECT_DOUBLE_EQ(circ->GetCircleSpacing(), 20.0);
  EXPECT_DOUBLE_EQ(circ->GetAngularSpacing(), 45.0);
  EXPECT_EQ(circ->GetCircleCount(), 1);
  EXPECT_EQ(circ->GetAngularCount(), 2);
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(),
            "circPattern1 = part1.AddNewCircPattern(Nothing, 1, 2, 20, 45, 1, 1, Nothing, Nothing, True, 0, "
            "True)");
  EXPECT_FALSE(QARGetRecords(QARRecordKind::DialogShown).empty());
}

// In a part at scale 10 the factory is given the scaled steps and the journal records what the
// factory was given, so that the macro rebuilds the same pattern: the circular radial step of one
// item is scaled, the rectangular steps always.
TEST_F(PatternCreationDefaultsTest, AtScaleTenTheJournalRecordsTheScaledStepsTheFactoryWasGiven) {
  sample.part->SetAttribute("ModelScale", 10.0);
  struct Case {
    const char* command;
    std::vector<std::string> selection;
    double step;
  };
  for (const Case& c : {Case{"QARPrtCreateCircularPatternCommand", {"Pad.1"}, 200.0},
                        Case{"QARPrtCreateCircularPatternCommand", {}, 20.0},
                        Case{"QARPrtCreateRectangularPatternCommand", {"Pad.1"}, 200.0},
                        Case{"QARPrtCreateRectangularPatternCommand", {}, 200.0}}) {
    SCOPED_TRACE(std::string(c.command) + (c.selection.empty() ? " on nothing" : " on Pad.1"));
    const int first = QARMacroJournal::GetItemCount() + 1;
    Select(c.selection);
    user->Start(c.command);
    QARSpecObject* pattern = Patterns().back();
    const double given = QARICircPatt_var(pattern) ? QARICircPatt_var(pattern)->GetCircleSpacing()
                                                   : QARIRectPatt_var(pattern)->GetSpacing(1);
    EXPECT_DOUBLE_EQ(given, c.step);
    const QARCallTrac2* creation = QARMacroJournal::GetItem(first);
    ASSERT_TRUE(creation);
    EXPECT_DOUBLE_EQ(std::get<double>(creation->GetArguments()[3]), c.step);
    user->Cancel();
  }
}

}  // namespace

namespace {

class PatternCreationRefusedTest : public CreationCommandScene {};

// A part whose factory makes no pattern ends the part context's creation command, which has no
// pick to wait for, instead of trying again without end; nothing is left behind.
TEST_F(PatternCreationRefusedTest, AFactoryThatMakesNoPatternEndsTheCommand) {
  const std::string before = QARModelFingerprint(sample.part);
  QARPrtFactoryControl::RefuseNextCreations();
  Select({"Pad.1"});
  QARCommand* command = user->Start("QARPrtCreateRectangularPatternCommand");
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_TRUE(Patterns().empty());
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

using PatternCreationOfTheMainBodyTest = KindAndGenerationTest<std::tuple<Kind, Generation>>;

// A pattern made on the main body copies it whole; a feature then picked in the open list of
// objects (in place of its entry, the current solid chosen again) makes a pattern of a list of
// which the main body is never an item; the recorded macro, replayed on a fresh sample part,
// makes the same pattern.
TEST_P(PatternCreationOfTheMainBodyTest, TheMainBodyNeverJoinsTheItemsAndTheMacroRebuildsThePattern) {
  Select({"PartBody"});
  user->Start(TheKind().command);
  QARPrtCreatePatternPanel* panel =
      Widget() ? nullptr : dynamic_cast<QARPrtCreatePatternPanel*>(QARPrtModifyCmd::GetCurrent()->GiveMyPanel());
  if (Widget()) {
    QARVidFraDialog* dialog = QARPrtModifyCmd::GetCurrent()->GiveMyVidPanel();
    auto* widget = dialog ? dynamic_cast<QARVidCtl*>(dialog->GetApplicativeWidget()) : nullptr;
    auto* objects =
        widget ? dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("ObjToPattSelector")) : nullptr;
    ASSERT_NE(objects, nullptr);
    // The user pattern's field shows no entry for the body it copies whole: nothing to replace.
    EXPECT_EQ(objects->ClickReplaceButton(1), TheKind().lateType != std::string(QARUserPatternType));
    ASSERT_TRUE(QARChooseMenuItem(objects, "QAREKstVelmorGetCurrentSolidCtxItem"));
    user->Click("ObjToPattSelector");
  } else {
    ASSERT_TRUE(panel && panel->GetItemMultiSelector()->PushBag());
    user->Click("FraItem");
  }
  QARSpecObject* pattern = OnlyPattern();
  ASSERT_TRUE(pattern);
  user->Pick("Pad.1");
  const std::string body = QARSpecObject::From(QARIPrtPart_var(sample.part)->GetMainTool().get())->GetName().str();
  const auto heldBody = [&] {
    const std::vector<std::string> items = ItemNames(pattern);
    return std::count(items.begin(), items.end(), body);
  };
  EXPECT_EQ(heldBody(), 0) << testing::PrintToString(ItemNames(pattern));
  if (panel) {
    ASSERT_TRUE(panel->GetItemMultiSelector()->PushClose());
  }
  CompleteAndOK();
  EXPECT_EQ(heldBody(), 0);
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  const QARSamplePart fresh = FreshSample();
  EXPECT_EQ(script.Replay(fresh.part), "");
  QARISpecObject_var(fresh.part)->Update();
  QARISpecObject_var(sample.part)->Update();
  EXPECT_EQ(Rebuilt(fresh.part), Rebuilt(sample.part)) << QARMacroJournal::Print();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationOfTheMainBodyTest,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Generation::Classic, Generation::Widget)),
                         KindAndGenerationName);

}  // namespace

namespace {

using PatternCreationKeepModeTest = KindAndGenerationTest<std::tuple<Kind, Generation>>;

// OK of a new pattern hands it the shape-design keep mode of the session, whichever it is; the
// edit of a pattern leaves the pattern's own.
TEST_P(PatternCreationKeepModeTest, OKHandsTheNewPatternTheSessionsKeepMode) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    const QARUndoLog::Mark undo = QARUndoLog::Get().GetMark();
    QARZVNSettings::GetZVNSettings()->SetKeepMode(mode);
    Select({"Pad.1"});
    user->Start(TheKind().command);
    QARSpecObject* pattern = OnlyPattern();
    ASSERT_TRUE(pattern);
    const QARIZVNFeatureType_var type(pattern);
    ASSERT_TRUE(type);
    type->SetKeepMode(7);
    CompleteAndOK();
    EXPECT_EQ(type->GetKeepMode(), mode);
    QARZVNSettings::GetZVNSettings()->SetKeepMode(1 - mode);
    user->Edit(pattern->GetName().str());
    user->OK();
    EXPECT_EQ(type->GetKeepMode(), mode);
    QARUndoLog::Get().RollbackTo(undo);
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationKeepModeTest,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Generation::Classic, Generation::Widget)),
                         KindAndGenerationName);

}  // namespace
