// Transitions of a state command: the order they are tried in, conditions evaluated once per try,
// actions that refuse, internal self-transitions, the order of a change of state, the tries made
// on entering a state, no re-arming by the engine, which agents a pick and a multiple selection are
// for, and the runaway guard.
#include <gtest/gtest.h>

#include <array>

#include "engine_test_support.h"
#include "qar/selection.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

class TransitionTest : public EngineTest {
 protected:
  Receiver user{nullptr, "user"};
};

TEST_F(TransitionTest, TheFirstTransitionAddedWhoseConditionHoldsFiresAndEachConditionIsAskedOncePerTry) {
  auto* command = Start(new ScriptedCommand("cmd", [](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    agent->SetRepeatMode(1);
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    QARDialogCondition* shared = c.Check("shared", [] { return false; });
    c.AddTransition(s, s, shared, c.Act("first fires"));
    c.AddTransition(s, s, c.OrCondition(shared, c.Check("second", [] { return true; })), c.Act("second fires"));
    c.AddTransition(s, s, c.Check("third", [] { return true; }), c.Act("third fires"));
  }));
  TakeLog();
  Send(&user, command, new EngNote);
  Send(&user, command, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"shared", "second", "second fires", "shared", "second", "second fires"}));
}

// S --(agent)--> target with an action; S and T log their enter and leave actions.
struct ChangeCase {
  const char* name;
  bool toItself;
  bool actionAnswer;
  Strings log;
  const char* stateAfter;
};

TEST_F(TransitionTest, ActionLeaveEnterInThatOrderAndNeitherForATransitionToItself) {
  const std::vector<ChangeCase> cases = {
      {"change of state", false, true, {"action", "leave S", "enter T"}, "T"},
      {"the action refuses: nothing else runs, the command stays as it was", false, false, {"action"}, "S"},
      {"to itself: only the action", true, true, {"action"}, "S"},
      {"to itself, refused: only the action", true, false, {"action"}, "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* command = Start(new ScriptedCommand("cmd", [&c](ScriptedCommand& cmd) {
      QARDialogAgent* agent = cmd.Agent("agent", "EngNote");
      QARDialogState* s = cmd.GetInitialState("S");
      QARDialogState* t = cmd.AddDialogState("T");
      s->AddDialogAgent(agent);
      for (QARDialogState* state : {s, t}) {
        state->SetEnterAction(cmd.Act(std::string("enter ") + state->GetName()));
        state->SetLeaveAction(cmd.Act(std::string("leave ") + state->GetName()));
      }
      cmd.AddTransition(s, c.toItself ? s : t, cmd.IsOutputSetCondition(agent), cmd.Act("action", c.actionAnswer));
    }));
    EXPECT_EQ(TakeLog(), (Strings{"enter S", "cmd.Activate:0"}));
    Send(&user, command, new EngNote);
    EXPECT_EQ(TakeLog(), c.log);
    EXPECT_STREQ(command->GetCurrentStateName(), c.stateAfter);
    QARCommandSelector::Get().CancelInnermostCommand();
    TakeLog();
  }
}

TEST_F(TransitionTest, AStateWithoutAgentsTriesItsTransitionsOnEntrySoAnUnconditionalCancelEndsAtOnce) {
  auto* command = new ScriptedCommand("cmd", [](ScriptedCommand& c) {
    QARDialogState* s = c.GetInitialState("");
    c.AddTransition(s, c.GetCancelState());
  });
  command->AddRef();
  Start(command);
  EXPECT_EQ(TakeLog(), (Strings{"cmd.Activate:0", "cmd.Cancel:1"}));
  EXPECT_FALSE(command->IsRunning());
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  command->Release();
}

// Entering S: its agent "early" gives one try when it was valued before S became current, none
// otherwise.
struct EntryCase {
  const char* name;
  bool acceptBeforeStart;
  Strings log;
};

TEST_F(TransitionTest, AStateWithAgentsIsTriedOnEntryOncePerValueGivenBeforeIt) {
  const std::vector<EntryCase> cases = {
      {"valued before the state was entered: one try", true, {"try S"}},
      {"not valued: no try", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* early = new QARDialogAgent("early");
    if (c.acceptBeforeStart) early->Accept();
    Start(new ScriptedCommand("cmd", [early](ScriptedCommand& cmd) {
      QARDialogState* initial = cmd.GetInitialState("");
      QARDialogState* s = cmd.AddDialogState("S");
      s->AddDialogAgent(early);
      cmd.AddTransition(initial, s);
      cmd.AddTransition(s, cmd.GetCancelState(), cmd.Check("try S", [] { return false; }));
    }));
    early->Release();
    Strings log = TakeLog();
    std::erase(log, "cmd.Activate:0");
    EXPECT_EQ(log, c.log);
    QARCommandSelector::Get().CancelInnermostCommand();
    TakeLog();
  }
}

TEST_F(TransitionTest, AcceptOnAnAgentOfTheCurrentStateTriesTheTransitionsAfterTheWorkInProgress) {
  QARDialogAgent* trigger = nullptr;
  auto* command = Start(new ScriptedCommand("cmd", [&trigger](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    trigger = c.Agent("trigger", "None");
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    s->AddDialogAgent(trigger);
    c.AddTransition(s, s, c.IsLastModifiedAgentCondition(trigger), c.Act("triggered"));
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Do([&trigger] {
      trigger->Accept();
      Log().push_back("accepted");
      return true;
    }));
  }));
  TakeLog();
  Send(&user, command, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"accepted", "triggered"}));
}

TEST_F(TransitionTest, APickRefusedBackToItsStateDoesNotLoop) {
  auto* command = Start(new ScriptedCommand("cmd", [](ScriptedCommand& c) {
    auto* picker = new QARPathElementAgent("picker");
    QARDialogState* s = c.GetInitialState("S");
    QARDialogState* check = c.AddDialogState("Check");
    s->AddDialogAgent(picker);
    picker->Release();
    c.AddTransition(s, check, c.IsOutputSetCondition(picker), c.Act("to check"));
    c.AddTransition(check, s, c.Check("refused", [] { return true; }), c.Act("back"));
  }));
  TakeLog();
  QARPathElement* path = MakePath(new EngPart, new EngFace);
  QARCommandSelector::Get().OfferPick(path);
  path->Release();
  EXPECT_EQ(TakeLog(), (Strings{"to check", "refused", "back"}));
  EXPECT_STREQ(command->GetCurrentStateName(), "S");
  EXPECT_TRUE(QARGetEngineFaults().empty());
}

TEST_F(TransitionTest, TheEngineNeverReArmsAnAgent) {
  QARDialogAgent* agent = nullptr;
  auto* command = Start(new ScriptedCommand("cmd", [&agent](ScriptedCommand& c) {
    agent = c.Agent("agent", "EngNote");
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Act("fired"));
  }));
  command->SetFather(&user);
  user.Listen(nullptr, "EngNote", "went up");
  TakeLog();

  Send(&user, command, new EngNote);
  Send(&user, command, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"fired", "user:went up"})) << "a valued agent takes nothing more";
  EXPECT_TRUE(agent->IsOutputSet());
  ASSERT_NE(agent->GetCurrentNotification(), nullptr);

  agent->InitializeAcquisition();
  EXPECT_FALSE(agent->IsOutputSet());
  EXPECT_EQ(agent->GetCurrentNotification(), nullptr);
  Send(&user, command, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"fired"})) << "re-armed, it takes one value again";

  for (auto set : {+[](QARDialogAgent* a) { a->SetRepeatMode(1); },
                   +[](QARDialogAgent* a) { a->SetBehavior(QARAgentBhvNewValue); }}) {
    agent->SetRepeatMode(0);
    agent->SetBehavior(QARAgentBhvNone);
    set(agent);
    Send(&user, command, new EngNote);
    EXPECT_EQ(TakeLog(), (Strings{"fired"}))
        << "repeat mode or the new-value behaviour: a valued agent takes a new value";
  }
}

// The pad's limit field as a user meets it: the field looks selected while its state is current,
// and a refused element must leave it so (the leave action turns the look off).
TEST_F(TransitionTest, ARefusedPickLeavesTheStateAsItWasAndAnAcceptedOneLeavesIt) {
  for (const bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    bool looksSelected = false;
    auto* command = Start(new ScriptedCommand("cmd", [&](ScriptedCommand& c) {
      auto* picker = new QARPathElementAgent("picker");
      QARDialogState* field = c.GetInitialState("Field");
      QARDialogState* done = c.AddDialogState("Done");
      field->AddDialogAgent(picker);
      picker->Release();
      field->SetEnterAction(c.Do([&] { return looksSelected = true; }));
      field->SetLeaveAction(c.Do([&] { return looksSelected = false, true; }));
      c.AddTransition(field, done, c.IsOutputSetCondition(picker), c.Do([picker, accepted] {
        if (!accepted) picker->InitializeAcquisition();  // as a refusing action re-arms its agent
        return accepted;
      }));
    }));
    QARPathElement* path = MakePath(new EngPart, new EngFace);
    QARCommandSelector::Get().OfferPick(path);
    path->Release();
    EXPECT_STREQ(command->GetCurrentStateName(), accepted ? "Done" : "Field");
    EXPECT_EQ(looksSelected, !accepted);
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// Two agents of faces in state s, of those names and behaviours, each logging its name when its
// output is set.
void AddFaceAgents(ScriptedCommand& cmd, QARDialogState* s, const std::array<const char*, 2>& names,
                   const std::array<QARAgentBehavior, 2>& behaviours, QARPathElementAgent* (&agents)[2]) {
  for (int i = 0; i < 2; ++i) {
    agents[i] = new QARPathElementAgent(names[i], behaviours[i]);
    agents[i]->SetElementType("EngFace");
    s->AddDialogAgent(agents[i]);
    agents[i]->Release();
    cmd.AddTransition(s, s, cmd.IsOutputSetCondition(agents[i]), cmd.Act(names[i]));
  }
}

// Two path element agents of one state, the first one switched by behaviour: a pick goes to the
// first agent in order that takes picks.
TEST_F(TransitionTest, APickGoesToTheFirstAgentThatTakesPicks) {
  struct Case {
    const char* name;
    QARAgentBehavior first;
    QARAgentBehavior second;
    const char* taker;  // null: nobody
  };
  const Case cases[] = {
      {"no behaviour: the first in order", QARAgentBhvNone, QARAgentBhvNone, "first"},
      {"flag words without the no-pick bit take picks", 0x800810, QARAgentBhvNone, "first"},
      {"the first takes no pick: the second", QARAgentBhvTakesNoPick, QARAgentBhvTakesPicks, "second"},
      {"the no-pick bit wins", QARAgentBhvTakesNoPick | QARAgentBhvTakesPicks, QARAgentBhvNone, "second"},
      {"neither takes picks: nobody", QARAgentBhvTakesNoPick, QARAgentBhvTakesNoPick, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARPathElementAgent* agents[2] = {};
    Start(new ScriptedCommand("cmd", [&](ScriptedCommand& cmd) {
      QARDialogState* s = cmd.GetInitialState("S");
      AddFaceAgents(cmd, s, {"first", "second"}, {c.first, c.second}, agents);
    }));
    TakeLog();
    QARPathElement* path = MakePath(new EngPart, new EngFace);
    QARDialogAgent* taker = QARCommandSelector::Get().OfferPick(path);
    path->Release();
    if (c.taker) {
      ASSERT_NE(taker, nullptr);
      EXPECT_STREQ(taker->GetName(), c.taker);
      EXPECT_EQ(TakeLog(), (Strings{c.taker}));
    } else {
      EXPECT_EQ(taker, nullptr);
      EXPECT_TRUE(TakeLog().empty());
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// Several paths selected at once go to the first agent that takes several elements: the paths that
// answer its element types become its list of values, it holds no single path, and its filters
// see the whole list; an agent without the behaviour, or whose filter refuses, takes nothing.
TEST_F(TransitionTest, AMultipleSelectionValuesTheAgentThatTakesSeveralElementsWithItsList) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    QARPathElementAgent* agents[2] = {};
    int seen = -1;
    Start(new ScriptedCommand("cmd", [&](ScriptedCommand& cmd) {
      QARDialogState* s = cmd.GetInitialState("S");
      AddFaceAgents(cmd, s, {"single", "several"}, {QARAgentBhvNone, QARAgentBhvMultiSelection}, agents);
      agents[1]->SetFilter(cmd.Filtering([&seen, &agents, accepted](QARDialogAgent*) {
        seen = agents[1]->GetListOfValues() ? agents[1]->GetListOfValues()->GetSize() : 0;
        return accepted && agents[1]->GetValue() == nullptr;
      }));
    }));
    TakeLog();
    const QARHandle<QARPathElement> faces[2] = {QARHandle<QARPathElement>::Adopt(MakePath(new EngPart, new EngFace)),
                                                QARHandle<QARPathElement>::Adopt(MakePath(new EngPart, new EngFace))};
    const QARHandle<QARPathElement> edge = QARHandle<QARPathElement>::Adopt(MakePath(new EngPart, new EngEdge));
    QARDialogAgent* taker = QARCommandSelector::Get().OfferMultiSelection({faces[0].get(), edge.get(), faces[1].get()});
    EXPECT_EQ(seen, 2);
    if (accepted) {
      EXPECT_EQ(taker, agents[1]);
      EXPECT_EQ(TakeLog(), (Strings{"several"}));
    } else {
      EXPECT_EQ(taker, nullptr);
      EXPECT_TRUE(TakeLog().empty());
      EXPECT_EQ(agents[1]->GetListOfValues(), nullptr);
    }
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

TEST_F(TransitionTest, MoreThanAThousandTransitionsInOneUserEventStopTheCommandAsAFault) {
  int entries = 0;
  auto* command = Start(new ScriptedCommand("looping", [&entries](ScriptedCommand& c) {
    QARDialogState* a = c.GetInitialState("A");
    QARDialogState* b = c.AddDialogState("B");
    b->SetEnterAction(c.Do([&entries] { return ++entries, true; }));
    c.AddTransition(a, b);
    c.AddTransition(b, a);
  }));
  EXPECT_EQ(entries, QARMaxTransitionsPerUserEvent / 2);
  ASSERT_EQ(QARGetEngineFaults().size(), 1u);
  EXPECT_EQ(QARGetEngineFaults()[0].commandName, "looping");
  EXPECT_EQ(QARGetEngineFaults()[0].transitions, QARMaxTransitionsPerUserEvent + 1);
  EXPECT_TRUE(command->IsRunning());
  EXPECT_EQ(QARGetEngineFaults()[0].stateName, command->GetCurrentStateName());
}

}  // namespace
}  // namespace enginetest
