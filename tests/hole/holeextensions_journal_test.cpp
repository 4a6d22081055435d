// The journal of a hole's changes as the modeler publishes them and the run-command extension's
// contexts.
#include <gtest/gtest.h>

#include "HoleScenario.h"
#include "qar/engine.h"
#include "qar/features/update.h"
#include "qar/zvn.h"
#include "qar/zvnruncommand.h"

namespace {

using HoleJournalTest = HoleScenarioTest;
using HoleExtensionTest = HoleScenarioTest;

using Lines = HoleScenarioTest::Lines;

TEST_F(HoleJournalTest, ACountersunkTypeInModeTwoJournalsItsModeThenTheDiameterAndTheAngleOnly) {
  ASSERT_NE(CreateOnTop(), nullptr);
  // The mode is set while the hole is still of its former type, and before the journal's size is
  // read, so the lines compared below come from SetType alone.
  HoleSpec()->SetAttribute("CSMode", 2);
  const size_t created = Journal().size();
  Hole()->SetType(PrtHoleCountersunk);
  // One call gives four lines in a fixed order: type, mode, diameter 20, angle 90. In mode 2 the
  // countersink's depth gets no line.
  EXPECT_EQ(JournalFrom(created), (Lines{"hole1.put_Type 3", "hole1.put_CounterSunkMode 2", "parameter2.put_Value 20",
                                         "parameter3.put_Value 90"}));
}

TEST_F(HoleJournalTest, TheThreadingModeCountsTheOtherWayRoundAndTheOptionsAreJournaledOnTheirObjects) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const size_t created = Journal().size();
  // Threading switched on with 1 is journaled as put_ThreadingMode 0, whereas the side and the
  // anchor mode keep the number they are given.
  Hole()->SetThreaded(1);
  Hole()->SetThreadSide(1);
  Hole()->SetAnchorMode(1);
  // The limit goes in with a null element, and its line is written on limit1 rather than on hole1.
  Hole()->SetLimit(PrtLimitUpToLast, QARISpecObject_var());
  EXPECT_EQ(JournalFrom(created), (Lines{"hole1.put_ThreadingMode 0", "hole1.put_ThreadSide 1",
                                         "hole1.put_AnchorMode 1", "limit1.put_LimitMode 2"}));
}

TEST_F(HoleJournalTest, AHoleHandedAwayIsNoLongerJournaled) {
  ASSERT_NE(CreateOnTop(), nullptr);
  // This handle is taken before OK and held past the end of the command, so the bottom type set
  // below still reaches the same hole.
  QARINewHole_var hole(Hole());
  user.OK();
  // Read after OK, so that lines journaled by OK itself do not count against the change that
  // follows.
  const size_t done = Journal().size();
  hole->SetBottomType(PrtHoleVBottom);
  EXPECT_EQ(Journal().size(), done);
}

TEST_F(HoleExtensionTest, TheRunCommandCreatesStackedFromTheHoleItemElseFunctionallyAndDefinesWithContextFive) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  QARIZVNRunCommand_var run(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(run);
  QARZVNUIStateCmdInfo item;
  item.SetSelectorContextualItem("VelmorHoleCtxMenu");
  const struct {
    QARZVNUIStateCmdInfo* info;
    // No command info gives context 5, as does RunCommand further down; info naming the hole's
    // contextual menu item gives 0.
    int context;
  } cases[] = {{nullptr, 5}, {&item, 0}};
  for (const auto& c : cases) {
    auto* command =
        dynamic_cast<QARPrtCreateHoleCom*>(run->CreateCommand(c.info, nullptr, nullptr, QARCommandModeShared));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetContextCode(), c.context);
    // The test releases each command it was handed, once its context has been read.
    command->Release();
  }
  QARBaseUnknown_var feature(sample.part->FindByName("Hole.1"));
  auto* definition =
      dynamic_cast<QARPrtModifyHoleCom*>(run->RunCommand(feature, nullptr, nullptr, QARCommandModeShared));
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetContextType(), 5);
  EXPECT_EQ(definition->GetCreateFlag(), 1);
  definition->Release();
  // A null feature yields no command at all, so there is nothing to release here.
  QARBaseUnknown_var none;
  EXPECT_EQ(run->RunCommand(none, nullptr, nullptr, QARCommandModeShared), nullptr);
}

// An annotation request applies the values once, as the transition's action: asking its condition
// again applies nothing more. (Each request starts an annotation, left here by Escape; coming back
// from it updates the hole once, as any return to the command does.)
TEST_F(HoleExtensionTest, AnAnnotationRequestAppliesTheValuesOnceAndStaysInItsState) {
  ASSERT_NE(CreateOnTop(), nullptr);
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  user.Click("EditKVD");
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 1);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  // Ends the annotation the click started and leaves the definition running; the return adds the
  // second update, and the next click the third.
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 2);
  user.Click("EditKVD");
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 3);
  // Leaves the second annotation too, so that it is not still running when the test ends.
  QARCommandSelector::Get().CancelInnermostCommand();
}

}  // namespace
