// The apply agents of the setback and values commands after an undo: the values command of a
// variable-radius fillet is made again on the fillet and started; the setback command is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fillet/commands/QARPrtEditFilletAgent.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/statecommand.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// A command with the two apply agents in its one state, as the setback and values commands make
// them.
class ApplyAgentsCommand : public QARStateCommand {
 public:
  ApplyAgentsCommand(const char* name, QARISpecObject_var fillet)
      : QARStateCommand(name, QARAgentBhvNone, QARCommandModeShared), fillet_(fillet) {}
  // The agents were made with new in BuildGraph and are kept by this command, so it has to let
  // them go. The destruction is delayed so that an agent is not deleted while one of its own calls
  // is still running.
  ~ApplyAgentsCommand() override {
    for (QARDialogAgent* agent : agents_) agent->RequestDelayedDestruction();
  }
  void BuildGraph() override {
    QARDialogState* state = GetInitialState("Values");
    for (const char* name : {"_ApplyToAllAgent", "_ApplyToSelectedAgent"}) {
      agents_.push_back(new QARPrtEditFilletAgent(name, this, fillet_));
      state->AddDialogAgent(agents_.back());
    }
  }
  QARISpecObject_var fillet_;

 private:
  std::vector<QARDialogAgent*> agents_;
};

class FilletValuesAgentTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    // The running commands are cancelled first, innermost before outer, so that none is left when
    // the session ends.
    QARSessionTest::TearDown();
  }
  // Null when no command is active or the active one is of another class, so a null result also
  // shows that no values command was started.
  static QARPrtModifyVarFilletEditValuesCom* ActiveValuesCommand() {
    return dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  }
  // A variable-radius fillet, or a constant-radius one.
  QARISpecObject_var Fillet(bool variable) {
    QARIPrtFilletFactory_var factory(box.part);
    return variable ? factory->CreateVarRadEdgeFillet(false) : factory->CreateConstRadEdgeFillet(false);
  }
  QARTestBoxPart box{};
};

TEST_F(FilletValuesAgentTest, AnUndoInTheValuesCommandOfAVariableRadiusFilletStartsItAgainOnTheFillet) {
  QARISpecObject_var fillet = Fillet(true);
  QARCommand* values =
      QARCommandSelector::Get().StartCommand(new QARPrtModifyVarFilletEditValuesCom(1, fillet, nullptr));
  QARCommandSelector::Get().UndoLastChange();
  // The old command has ended by now; its pointer serves only as an address to look up and
  // compare.
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(values));
  QARPrtModifyVarFilletEditValuesCom* again = ActiveValuesCommand();
  ASSERT_TRUE(again);
  EXPECT_NE(again, values);
  // The first command was started with mode 1, so mode 0 also tells the new one from it.
  EXPECT_EQ(again->GetMode(), 0);
  // Both sides are reduced to the underlying feature, as two interface handles on one fillet need
  // not be the same pointer.
  EXPECT_EQ(QARSpecObject::From(again->GiveMyFeature().get()), QARSpecObject::From(fillet.get()));
  // Exactly one running command means that the new one took the place of the old and was not
  // stacked on it.
  EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 1u);
}

TEST_F(FilletValuesAgentTest, AConstantRadiusFilletsValuesCommandEndsWithoutAnotherAndTheSetbackCommandStays) {
  QARCommand* values =
      QARCommandSelector::Get().StartCommand(new QARPrtModifyVarFilletEditValuesCom(1, Fillet(false), nullptr));
  QARCommandSelector::Get().UndoLastChange();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(values));
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());

  // The fillet is a variable-radius one on purpose: it would allow a restart, so it is the kind of
  // command that keeps the agents from acting here.
  QARCommand* setback = QARCommandSelector::Get().StartCommand(new ApplyAgentsCommand("Setback", Fillet(true)));
  QARCommandSelector::Get().UndoLastChange();
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(setback));
  EXPECT_EQ(ActiveValuesCommand(), nullptr);
}

}  // namespace
