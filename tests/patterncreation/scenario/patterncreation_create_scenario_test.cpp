// Creating a pattern of each kind from the part's tree: what was selected before the command
// started is what it copies (nothing, one feature or several), the pattern is made at once and
// journaled, and its definition command opens on it with the panel generation the host asks for;
// OK keeps it, Cancel takes the pattern and its journal back.
#include <gtest/gtest.h>

#include <algorithm>

#include "PatternCreationScenario.h"
#include "qar/agents.h"
#include "qar/features/prism.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARPanelGeneration.h"

namespace {

class PatternCreationScenarioTest : public PatternCreationScene, public testing::WithParamInterface<PatternKind> {};

TEST_P(PatternCreationScenarioTest, NothingSelectedMakesAPatternOfTheCurrentSolidJournalsItAndOpensItsDefinition) {
  const PatternKind& kind = GetParam();
  Start(kind);
  ASSERT_TRUE(Running());
  auto* agent = dynamic_cast<QARDialogAgent*>(command);
  ASSERT_NE(agent, nullptr);
  EXPECT_STREQ(agent->GetResourceFilename(0), kind.command);
  ASSERT_NE(Definition(), nullptr);
  EXPECT_STREQ(Definition()->IsA(), kind.definition);
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_TRUE(pattern->IsSubTypeOf(kind.lateType));
  EXPECT_EQ(Patterns(), 1);
  EXPECT_TRUE(ItemNames(pattern).empty());
  EXPECT_TRUE(user->Panel().IsOpen());
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), CreationLine(kind.creation, pattern, "Nothing", kind.arguments));
  EXPECT_EQ(Call(1)->GetArguments().size(), kind.declared);
  EXPECT_EQ(Call(1)->GetReceiverInterface(), "OrvekShapeFactory");
  user->Cancel();
}

TEST_P(PatternCreationScenarioTest, OneSelectedFeatureIsTheItemOfTheNewPattern) {
  const PatternKind& kind = GetParam();
  Preselect({"Pad.1"});
  Start(kind);
  ASSERT_TRUE(Running());
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(ItemNames(pattern), std::vector<std::string>{"Pad.1"});
  EXPECT_TRUE(ItemRefusals().empty());
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), CreationLine(kind.creation, pattern, "Pad.1", kind.arguments));
  user->Cancel();
}

// Several features: the pattern copies them all, in the order picked; the journal creates the
// pattern of a list on the first one and then gives it each further item, in order.
TEST_P(PatternCreationScenarioTest, SeveralSelectedFeaturesAreCopiedInOrderAndEachFurtherItemIsJournaled) {
  const PatternKind& kind = GetParam();
  Preselect({"Pad.1", "Boss", "Boss.2"});
  Start(kind);
  ASSERT_TRUE(Running());
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(ItemNames(pattern), (std::vector<std::string>{"Pad.1", "Boss", "Boss.2"}));
  EXPECT_TRUE(ItemRefusals().empty());
  std::vector<std::string> calls = Calls();
  ASSERT_GE(calls.size(), 3u);
  calls.resize(3);
  const std::string name = pattern->GetName().str();
  EXPECT_EQ(calls, (std::vector<std::string>{CreationLine(kind.listCreation, pattern, "Pad.1", kind.arguments),
                                             name + ".put_ItemToCopy Boss", name + ".put_ItemToCopy Boss.2"}));
  user->Cancel();
}

TEST_P(PatternCreationScenarioTest, CancelTakesThePatternAndItsJournalBack) {
  const PatternKind& kind = GetParam();
  for (const std::vector<std::string>& selected :
       {std::vector<std::string>{}, std::vector<std::string>{"Pad.1"}, std::vector<std::string>{"Pad.1", "Boss"}}) {
    SCOPED_TRACE(testing::Message() << selected.size() << " selected");
    MakeScene();
    Preselect(selected);
    const std::string before = QARModelFingerprint(box.part);
    Start(kind);
    ASSERT_TRUE(Running());
    ASSERT_NE(Created(), nullptr);
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(user->Panel().IsOpen());
    EXPECT_EQ(Patterns(), 0);
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  }
}

// The same creation with either panel generation: the definition shows the panel the host asks
// for, and the journal is the same, but for the circular classic panel's angular combo, whose
// handler echoes the axial mode once more when the fill selects its line.
TEST_P(PatternCreationScenarioTest, BothPanelGenerationsOpenOnTheNewPatternAndJournalAlike) {
  const PatternKind& kind = GetParam();
  std::vector<std::string> journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    MakeScene();
    QARSetVidDisplayRequired(widget);
    Preselect({"Pad.1", "Boss"});
    Start(kind);
    ASSERT_TRUE(Running());
    ASSERT_NE(Definition(), nullptr);
    EXPECT_STREQ(Definition()->IsA(), kind.definition);
    if (widget) {
      EXPECT_NE(Definition()->GiveMyVidPanel(), nullptr);
    } else {
      EXPECT_NE(Definition()->GiveMyPanel(), nullptr);
      EXPECT_EQ(Definition()->GiveMyVidPanel(), nullptr);
    }
    EXPECT_TRUE(user->Panel().IsOpen());
    EXPECT_EQ(ItemNames(Created()), (std::vector<std::string>{"Pad.1", "Boss"}));
    journals[widget ? 1 : 0] = Calls();
    // The classic rectangular panel selects its combos with their notification: their handlers
    // journal the modes its filling journaled once more.
    if (!widget && std::string(kind.definition) == "QARPrtModifyRectangularPatternCommand") {
      std::vector<std::string>& classic = journals[0];
      ASSERT_GE(classic.size(), 8u);
      EXPECT_EQ(std::vector<std::string>(classic.end() - 8, classic.end() - 4),
                std::vector<std::string>(classic.end() - 4, classic.end()));
      classic.resize(classic.size() - 4);
    }
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Patterns(), 0);
  }
  EXPECT_FALSE(journals[0].empty());
  std::vector<std::string> widgetJournal = journals[1];
  if (std::string(kind.name) == "Circular") {
    const auto echo = std::find_if(widgetJournal.begin(), widgetJournal.end(), [](const std::string& call) {
      return call.find("put_CircularPatternParameters") != std::string::npos;
    });
    ASSERT_NE(echo, widgetJournal.end());
    widgetJournal.insert(echo, *echo);
  }
  EXPECT_EQ(journals[0], widgetJournal);
}

TEST_P(PatternCreationScenarioTest, WithTheJournalOffThePatternIsMadeAndNothingIsWritten) {
  const PatternKind& kind = GetParam();
  QARMacroJournal::StopRecording();
  Preselect({"Pad.1", "Boss"});
  Start(kind);
  ASSERT_TRUE(Running());
  EXPECT_EQ(ItemNames(Created()), (std::vector<std::string>{"Pad.1", "Boss"}));
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  user->Cancel();
  EXPECT_EQ(Patterns(), 0);
}

// A pattern the part does not make: nothing is journaled, the command does not go round in
// circles, and once it is ended the part is as it was.
TEST_P(PatternCreationScenarioTest, APatternThePartDoesNotMakeIsNotJournaledAndLeavesThePartAsItWas) {
  const PatternKind& kind = GetParam();
  Preselect({"Pad.1"});
  const std::string before = QARModelFingerprint(box.part);
  QARPrtFactoryControl::RefuseNextCreations(-1);
  Start(kind);
  EXPECT_EQ(Patterns(), 0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  if (Running()) QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternCreationScenarioTest, testing::ValuesIn(kPatternKinds), PatternKindName);

// ---- The values a new pattern starts with --------------------------------------------------------

class PatternCreationValuesScenarioTest : public PatternCreationScene {};

TEST_F(PatternCreationValuesScenarioTest, ANewCircularPatternStepsTwentyMillimetresOutAndFortyFiveDegreesAround) {
  Start(kCircular);
  const QARICircPatt_var pattern(Created());
  ASSERT_TRUE(pattern);
  EXPECT_DOUBLE_EQ(pattern->GetCircleSpacing(), 20.0);
  EXPECT_DOUBLE_EQ(pattern->GetAngularSpacing(), 45.0);
  user->Cancel();
}

TEST_F(PatternCreationValuesScenarioTest, ANewRectangularPatternStepsTwentyMillimetresBothWays) {
  Start(kRectangular);
  const QARIRectPatt_var pattern(Created());
  ASSERT_TRUE(pattern);
  EXPECT_DOUBLE_EQ(pattern->GetSpacing(1), 20.0);
  EXPECT_DOUBLE_EQ(pattern->GetSpacing(2), 20.0);
  user->Cancel();
}

// In a part of model scale 10 the steps of a new pattern are scaled, and the journal records the
// values the pattern was made with, so that a replay makes the same pattern.
struct ScaledCase {
  const char* name;
  const PatternKind* kind;
  std::vector<std::string> selected;
  double expected;  // the step the pattern is made with (0: whatever the factory gave)
};

void PrintTo(const ScaledCase& c, std::ostream* out) { *out << c.name; }

class PatternCreationScaleScenarioTest : public PatternCreationScene, public testing::WithParamInterface<ScaledCase> {};

TEST_P(PatternCreationScaleScenarioTest, TheJournalRecordsTheStepsThePatternWasMadeWith) {
  const ScaledCase& c = GetParam();
  box.part->SetAttribute("ModelScale", 10.0);
  Preselect(c.selected);
  Start(*c.kind);
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  std::vector<int> positions;
  std::vector<double> model;
  if (c.kind == &kCircular) {
    positions = {4};
    model = {QARICircPatt_var(pattern)->GetCircleSpacing()};
  } else {
    positions = {4, 5};
    model = {QARIRectPatt_var(pattern)->GetSpacing(1), QARIRectPatt_var(pattern)->GetSpacing(2)};
  }
  ASSERT_GE(QARMacroJournal::GetItemCount(), 1);
  EXPECT_EQ(Call(1)->GetMethod(), c.kind->creation);
  for (size_t k = 0; k < positions.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "argument " << positions[k]);
    if (c.expected > 0.0) {
      EXPECT_DOUBLE_EQ(model[k], c.expected);
    }
    EXPECT_DOUBLE_EQ(RealArgument(1, positions[k]), model[k]);
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternCreationScaleScenarioTest,
                         testing::Values(ScaledCase{"CircularOfOneFeature", &kCircular, {"Pad.1"}, 200.0},
                                         ScaledCase{"CircularOfTheCurrentSolid", &kCircular, {}, 0.0},
                                         ScaledCase{"RectangularOfOneFeature", &kRectangular, {"Pad.1"}, 200.0},
                                         ScaledCase{"RectangularOfTheCurrentSolid", &kRectangular, {}, 200.0}),
                         [](const testing::TestParamInfo<ScaledCase>& info) { return std::string(info.param.name); });

// ---- OK -----------------------------------------------------------------------------------------

class PatternCreationOKScenarioTest : public PatternCreationScene, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  // The direction's reference picked through its field on its page.
  void PickReference(int direction, const char* line) {
    const std::string suffix = direction == 1 ? "1" : "2";
    if (Widget()) {
      QARVidFraDialog* dialog = Definition()->GiveMyVidPanel();
      auto* widget = dialog ? dynamic_cast<QARVidCtl*>(dialog->GetApplicativeWidget()) : nullptr;
      if (auto* tabs = widget ? dynamic_cast<QARVidCtlTab*>(widget->RetrieveSypNamedObject("Tabs")) : nullptr)
        tabs->SetSelectedPage(direction - 1);
      user->Click("RefDir" + suffix + "Selector");
    } else {
      user->Select("CartesianPattern", "Direction" + suffix);
      user->Click("FraRefDir" + suffix);
    }
    user->Pick(line);
  }
};

TEST_P(PatternCreationOKScenarioTest, OKEndsTheCreationAndKeepsThePatternWithItsJournal) {
  QARSetVidDisplayRequired(Widget());
  Preselect({"Pad.1"});
  Start(kRectangular);
  ASSERT_TRUE(Running());
  QARSpecObject* pattern = Created();
  ASSERT_NE(pattern, nullptr);
  const std::string name = pattern->GetName().str();
  PickReference(1, "Line.X");
  PickReference(2, "Line.Y");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(user->Panel().IsOpen());
  EXPECT_EQ(Patterns(), 1);
  ASSERT_NE(Named(name), nullptr);
  EXPECT_EQ(ItemNames(Named(name)), std::vector<std::string>{"Pad.1"});
  // The creation first, then the definition's own lines in the order of the acts.
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), CreationLine(kRectangular.creation, Named(name), "Pad.1", kRectangular.arguments));
  const auto first = std::find(calls.begin(), calls.end(), name + ".SetFirstDirection ref(Line.X)");
  const auto second = std::find(calls.begin(), calls.end(), name + ".SetSecondDirection ref(Line.Y)");
  EXPECT_NE(first, calls.end());
  EXPECT_NE(second, calls.end());
  EXPECT_LT(first, second);
}

// A circular pattern once given its axis, a user pattern once given a position: OK ends the
// creation and keeps the pattern, with its creation first in the journal.
TEST_P(PatternCreationOKScenarioTest, OKEndsTheCircularAndUserCreationsOnceTheirDefinitionIsComplete) {
  for (const PatternKind* kind : {&kCircular, &kUser}) {
    SCOPED_TRACE(kind->name);
    MakeScene();
    QARSetVidDisplayRequired(Widget());
    Preselect({"Pad.1"});
    Start(*kind);
    ASSERT_TRUE(Running());
    ASSERT_NE(Created(), nullptr);
    const std::string name = Created()->GetName().str();
    if (kind == &kCircular) {
      user->Click(Widget() ? "RefDirSelector" : "FraRefDir");
      user->Pick("Line.Z");
    } else {
      user->Click(Widget() ? "PositionSelector" : "FraRefPos");
      user->Pick("Point.1");
    }
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(user->Panel().IsOpen());
    ASSERT_NE(Named(name), nullptr);
    EXPECT_EQ(ItemNames(Named(name)), std::vector<std::string>{"Pad.1"});
    const std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), CreationLine(kind->creation, Named(name), "Pad.1", kind->arguments));
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternCreationOKScenarioTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
