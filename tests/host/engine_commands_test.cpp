// Commands as a whole: a command run as the agent of another's state ending by OK or by cancel,
// the three cancel types, activation around a shared command, the cleaner and delayed
// destruction, the undo at the end, picks, starting by dictionary name and the session reset.
#include <gtest/gtest.h>

#include <map>

#include "engine_test_support.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

// Adds one sender without a father. The tests name it as the source of a notification, so the
// sender is distinct from the command that receives it.
class CommandTest : public EngineTest {
 protected:
  Receiver user{nullptr, "user"};
};

// A command that completes on EngNote and goes to its cancel state on EngOtherNote.
ScriptedCommand* MakeDefinition(const char* name = "def", QARCommandMode mode = QARCommandModeExclusive) {
  // The caller gets a command it still has to hand over: to Start, or to another command's state.
  // Tests that add it to a state call Release afterwards and go on using the pointer, relying on
  // the reference the state holds.
  return new ScriptedCommand(
      name,
      [](ScriptedCommand& c) {
        QARDialogAgent* ok = c.Agent("ok", "EngNote");
        QARDialogAgent* cancel = c.Agent("cancel", "EngOtherNote");
        QARDialogState* s = c.GetInitialState("S");
        s->AddDialogAgent(ok);
        s->AddDialogAgent(cancel);
        // A null target is the end of the command, reached by completing; the cancel state ends it
        // as cancelled. The two agents listen for unrelated classes, so one notification can set
        // off just one of these transitions.
        c.AddTransition(s, nullptr, c.IsOutputSetCondition(ok));
        c.AddTransition(s, c.GetCancelState(), c.IsOutputSetCondition(cancel));
      },
      mode);
}

// Turns a notification into a short text that can be logged and compared. Null gives "none"; an
// agent end notification gives its type, so type 1 becomes "end:1"; anything else gives its class
// name. The cast relies on the IsAKindOf test just before it.
std::string Describe(const QARNotification* n) {
  if (!n) return "none";
  if (n->IsAKindOf("QARStateAgentEndNotification"))
    return "end:" + std::to_string(static_cast<const QARStateAgentEndNotification*>(n)->GetType());
  return n->IsA();
}

// A launcher runs the definition command in "Modif": cancel state when it was cancelled, end when
// its output is set; its Cancel reports to the DPX protocol from its last notification. It
// destroys the definition command, as the engine leaves that to the owner.
ScriptedCommand* MakeLauncher(ScriptedCommand* definition) {
  auto* launcher = new ScriptedCommand("launcher", [definition](ScriptedCommand& c) {
    QARDialogState* modif = c.GetInitialState("Modif");
    modif->AddDialogAgent(definition);
    // This check logs its label when it is evaluated, so "ended by cancel?" appears in the log for
    // both endings. It was added first and is tried first: on a cancel it is true and the
    // transition below is not reached.
    c.AddTransition(modif, c.GetCancelState(),
                    c.Check("ended by cancel?", [&c] { return Describe(c.GetLastNotification()) == "end:1"; }));
    // Reached when the check above was false. With an ending by OK the output is set, so the
    // action logs "last=end:0" and the null target completes the launcher, which then gets Cancel
    // of type 2.
    c.AddTransition(modif, nullptr, c.IsOutputSetCondition(definition), c.Do([&c] {
      Log().push_back("last=" + Describe(c.GetLastNotification()));
      return true;
    }));
  });
  // Runs for a completed launcher as well as a cancelled one. It ignores the type it is given and
  // decides from the last notification, so "end:1" reports a cancel and any other ending reports
  // the definition as done.
  launcher->onCancel = [launcher, definition](QARCancelType) {
    if (Describe(launcher->GetLastNotification()) == "end:1") {
      QARDPXProtocolCancel(launcher);
    } else {
      QARDPXProtocolDone(launcher, definition);
    }
    // Requested on both branches, since the definition has to go whichever way it ended. A caller
    // that wants to look at it afterwards must hold a reference of its own.
    definition->RequestDelayedDestruction();
  };
  return launcher;
}

// One way of ending the inner command, with what must follow: the whole log after the send,
// whether the inner command's output is set, and the kind of the single DPX record.
struct EndCase {
  const char* name;
  bool byOK;
  Strings log;
  bool outputSet;
  QARDPXRecord::Kind reported;
};

TEST_F(CommandTest, ACommandRunInAStateEndsItsOwnersWaitThroughAnAgentEndNotification) {
  const std::vector<EndCase> cases = {
      {"OK: no Cancel, output set, end notification of type 0",
       true,
       {"ended by cancel?", "last=end:0", "launcher.Cancel:2"},
       true,
       QARDPXRecord::Done},
      {"cancel: Cancel of type 1, output not set, end notification of type 1",
       false,
       {"def.Cancel:1", "ended by cancel?", "launcher.Cancel:1"},
       false,
       QARDPXRecord::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the running commands and DPX records of the previous case; otherwise the check for
    // exactly one record would fail in the second case.
    QARResetSession();
    ScriptedCommand* definition = MakeDefinition();
    // The launcher's Cancel asks for the definition's destruction during the Send. This reference
    // keeps the object readable for the checks after it, and is given back at the end of the loop
    // body.
    definition->AddRef();
    ScriptedCommand* launcher = Start(MakeLauncher(definition));
    // The owner is activated before the command in its state. Both get type 0, a first activation;
    // a resumed command gets type 1.
    EXPECT_EQ(TakeLog(), (Strings{"launcher.Activate:0", "def.Activate:0"}));
    EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), definition);
    // Entering the state made the launcher the father of the command that runs in it, although the
    // test did not set a father itself.
    EXPECT_EQ(definition->GetFather(), launcher);

    // The cast gives both branches of the conditional a common pointer type, which two unrelated
    // derived classes lack. The notification goes to the definition itself; the launcher learns of
    // the ending through the end notification.
    Send(&user, definition, c.byOK ? static_cast<QARNotification*>(new EngNote) : new EngOtherNote);
    EXPECT_EQ(TakeLog(), c.log);
    EXPECT_EQ(definition->IsOutputSet() != 0, c.outputSet);
    EXPECT_EQ(Describe(definition->GetCurrentNotification()), c.byOK ? "end:0" : "end:1");
    // An ASSERT rather than an EXPECT, because the next lines index the first record and must not
    // run on an empty list.
    ASSERT_EQ(QARGetDPXRecords().size(), 1u);
    EXPECT_EQ(QARGetDPXRecords()[0].kind, c.reported);
    EXPECT_EQ(QARGetDPXRecords()[0].commandName, "launcher");
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    definition->Release();
  }
}

TEST_F(CommandTest, LeavingTheStateInterruptsTheCommandRunningInIt) {
  ScriptedCommand* definition = MakeDefinition();
  auto* owner = Start(new ScriptedCommand("owner", [definition](ScriptedCommand& c) {
    QARDialogAgent* other = c.Agent("other", "EngOtherNote");
    QARDialogState* modif = c.GetInitialState("Modif");
    modif->AddDialogAgent(definition);
    // The owner's state holds two agents side by side: the running command and a plain one. The
    // plain one gives the owner a way out of the state while the definition has not ended.
    modif->AddDialogAgent(other);
    c.AddTransition(modif, c.AddDialogState("Elsewhere"), c.IsOutputSetCondition(other));
  }));
  definition->Release();
  TakeLog();
  // Sent to the owner, so its own agent takes it and the owner moves to "Elsewhere". Sent to the
  // definition, the same class would reach its cancel agent and give Cancel of type 1 instead of
  // the interruption, type 0, expected here.
  Send(&user, owner, new EngOtherNote);
  EXPECT_EQ(TakeLog(), (Strings{"def.Cancel:0"}));
  EXPECT_FALSE(definition->IsRunning());
  EXPECT_STREQ(owner->GetCurrentStateName(), "Elsewhere");
}

// "cmd" completes on EngNote and is cancelled on EngOtherNote.
struct CancelCase {
  const char* name;
  std::function<void(QARCommand* user, QARCommand* cmd)> act;
  Strings log;
};

TEST_F(CommandTest, CancelTellsHowTheCommandEnded) {
  // The number after "Cancel:" is the type: 0 interrupted, 1 cancelled, 2 completed. Escape and
  // the cancel state give the same type. In the last case the running command gets its Cancel
  // before the new one is activated.
  const std::vector<CancelCase> cases = {
      {"end reached: completed",
       [](QARCommand* user, QARCommand* cmd) { user->SendNotification(cmd, new EngNote); },
       {"cmd.Cancel:2"}},
      {"cancel state: cancelled",
       [](QARCommand* user, QARCommand* cmd) { user->SendNotification(cmd, new EngOtherNote); },
       {"cmd.Cancel:1"}},
      {"Escape: cancelled",
       [](QARCommand*, QARCommand*) { QARCommandSelector::Get().CancelInnermostCommand(); },
       {"cmd.Cancel:1"}},
      {"another exclusive command starts: interrupted",
       [](QARCommand*, QARCommand*) { QARCommandSelector::Get().StartCommand(new ScriptedCommand("next", nullptr)); },
       {"cmd.Cancel:0", "next.Activate:0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    ScriptedCommand* cmd = Start(MakeDefinition("cmd"));
    cmd->SetFather(&user);
    // Discards the activation line, so that the expected log starts with the ending.
    TakeLog();
    c.act(&user, cmd);
    EXPECT_EQ(TakeLog(), c.log);
  }
}

TEST_F(CommandTest, ASharedCommandDeactivatesTheRunningOnesAndResumesThemWhenItEnds) {
  ScriptedCommand* definition = MakeDefinition();
  // "E" has no transition, so it stays in its state with the definition running inside it for the
  // whole test.
  Start(new ScriptedCommand("E",
                            [definition](ScriptedCommand& c) { c.GetInitialState("S")->AddDialogAgent(definition); }));
  definition->Release();
  EXPECT_EQ(TakeLog(), (Strings{"E.Activate:0", "def.Activate:0"}));

  auto* shared = Start(MakeDefinition("shared", QARCommandModeShared));
  // Deactivation goes from the innermost command outwards, "def" before "E", and precedes the
  // activation of the shared command.
  EXPECT_EQ(TakeLog(), (Strings{"def.Desactivate", "E.Desactivate", "shared.Activate:0"}));
  // The two are "E" and "shared". The definition runs as an agent of E's state and is not counted
  // separately, which is why one remains after the shared command ends.
  EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 2u);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), shared);
  EXPECT_TRUE(definition->IsDeactivated());

  // This class would complete the definition if it were active, so an empty log shows that
  // deactivation really holds its agents back.
  Send(&user, definition, new EngNote);
  EXPECT_EQ(TakeLog(), Strings{}) << "a deactivated command's agents take nothing";
  Send(&user, shared, new EngNote);
  // Resuming goes the other way round, owner first and then the command in its state, with
  // activation type 1 instead of 0. The shared command gets its Cancel before either is resumed.
  EXPECT_EQ(TakeLog(), (Strings{"shared.Cancel:2", "E.Activate:1", "def.Activate:1"}));
  EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 1u);
  EXPECT_FALSE(definition->IsDeactivated());
}

TEST_F(CommandTest, TheCleanerAndDelayedDestructionFreeEachObjectOnceWhenTheUserEventEnds) {
  int notes = 0;
  int commands = 0;
  {
    // The inner block sets the life of the user event: its destructor at the closing brace is the
    // point where the pending objects are freed.
    QARUserEvent event;
    auto* cleaned = new EngNote(&notes);
    QARCleaner::DeleteOnTransactionEnd(cleaned);
    // Registered twice on purpose. Two notes are created in this block, so the final count of 2
    // means each was freed once; a second free of this one would make it 3.
    QARCleaner::DeleteOnTransactionEnd(cleaned);
    (new EngNote(&notes))->RequestDelayedDestruction();
    // The transition has no condition, so the command runs through to its end within Start and is
    // already out of the selector on the next line.
    auto* ended =
        new ScriptedCommand("ended", [](ScriptedCommand& c) { c.AddTransition(c.GetInitialState(""), nullptr); });
    ended->destroyed = &commands;
    Start(ended);
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    EXPECT_EQ(notes, 0);
    EXPECT_EQ(commands, 0) << "an ended command lives until the user event ends";
  }
  EXPECT_EQ(notes, 2);
  EXPECT_EQ(commands, 1);
}

// A running command whose action refuses the notification and asks for its own delayed
// destruction (twice) and the undo at its end: it is cancelled once after the action, its changes
// are rolled back, it leaves the selector and is freed when the user event ends.
TEST_F(CommandTest, ARunningCommandThatAsksForItsDelayedDestructionIsCancelledAndFreedOnce) {
  int commands = 0;
  // Records an undo step that logs its text when it is rolled back, so the order of the rollback
  // can be read from the log. The step keeps the pointer, not a copy of the text, so callers pass
  // string literals.
  auto record = [](const char* what) { QARUndoLog::Get().Record([what] { Log().push_back(what); }); };
  auto* cmd = Start(new ScriptedCommand("cmd", [record](ScriptedCommand& s) {
    QARDialogAgent* stop = s.Agent("stop", "EngNote");
    QARDialogState* state = s.GetInitialState("S");
    state->AddDialogAgent(stop);
    s.AddTransition(state, nullptr, s.IsOutputSetCondition(stop), s.Do([&s, record] {
      record("undo change");
      // The requests made inside the action take effect after it returns: "action done" is logged
      // before the Cancel, and the undo follows the Cancel. The repeated request must not add a
      // second Cancel or a second destruction.
      s.RequestDelayedDestruction();
      s.RequestDelayedDestruction();
      s.ExecuteUndoAtEnd();
      Log().push_back("action done");
      // Refusing keeps the transition to the end from being taken, so the command is not
      // completed; the destruction request then cancels it, with type 1 rather than 2.
      return false;
    }));
  }));
  cmd->destroyed = &commands;
  TakeLog();
  {
    QARUserEvent event;
    Send(&user, cmd, new EngNote);
    EXPECT_EQ(TakeLog(), (Strings{"action done", "cmd.Cancel:1", "undo change"}));
    // Two separate moments are checked: the command has left the selector as soon as the Send is
    // over, while the object itself lives until the event closes.
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(cmd));
    EXPECT_EQ(commands, 0);
  }
  EXPECT_EQ(commands, 1);
}

struct UndoCase {
  const char* name;
  bool cancel;
  Strings undone;
};

TEST_F(CommandTest, ExecuteUndoAtEndRollsBackWhatChangedSinceBeforeBuildGraph) {
  // Undo runs newest first, so the change made in the state is rolled back before the one made
  // while building. A completed command that asks for nothing keeps both changes.
  const std::vector<UndoCase> cases = {
      {"cancelled, asked for the undo", true, {"undo change", "undo build"}},
      {"completed, no undo asked", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    auto record = [](const char* what) { QARUndoLog::Get().Record([what] { Log().push_back(what); }); };
    // Recorded before the command exists, so it lies outside the command's undo range; its text
    // appears in neither expected list.
    record("undo before start");
    auto* cmd = Start(new ScriptedCommand("cmd", [&c, record](ScriptedCommand& s) {
      record("undo build");
      QARDialogAgent* change = s.Agent("change", "EngDerivedNote");
      change->SetRepeatMode(1);
      QARDialogAgent* stop = s.Agent("stop", "EngOtherNote");
      QARDialogState* state = s.GetInitialState("S");
      state->AddDialogAgent(change);
      state->AddDialogAgent(stop);
      // A transition from the state to itself: the action records a change while the command stays
      // in the state and can still take the stop notification.
      s.AddTransition(state, state, s.IsLastModifiedAgentCondition(change), s.Do([record] {
        record("undo change");
        return true;
      }));
      // The case picks the ending: with cancel true the command ends with type 1 and the handler
      // below asks for the undo; otherwise it completes with type 2 and the handler does nothing.
      s.AddTransition(state, c.cancel ? s.GetCancelState() : nullptr, s.IsOutputSetCondition(stop));
    }));
    // Asking from within Cancel is still early enough, as the undo is carried out after Cancel has
    // run.
    cmd->onCancel = [cmd](QARCancelType type) {
      if (type == QARCancelCancelled) cmd->ExecuteUndoAtEnd();
    };
    Send(&user, cmd, new EngDerivedNote);
    TakeLog();
    Send(&user, cmd, new EngOtherNote);
    Strings log = TakeLog();
    log.erase(log.begin());  // the Cancel line
    EXPECT_EQ(log, c.undone);
  }
}

// The outer command waits for a part; the command running in its state for an edge or faces, the
// first face agent refusing everything through its filter.
class PickTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    auto* inner = new ScriptedCommand("inner", [this](ScriptedCommand& c) {
      QARDialogState* s = c.GetInitialState("Inner");
      auto* refusing = new QARPathElementAgent("refusing");
      refusing->SetElementType("EngFace");
      // The element is already set on the agent when the filter is called, so the filter can read
      // it. Returning false refuses the pick, and the offer moves on to the next agent.
      refusing->SetFilter(c.Filtering([](QARDialogAgent* agent) {
        Log().push_back(std::string("filter saw ") +
                        static_cast<QARPathElementAgent*>(agent)->GetElementValue()->IsA());
        return false;
      }));
      for (const char* name : {"edge", "face", "face again"}) {
        auto* agent = new QARPathElementAgent(name);
        agent->SetElementType(std::string(name) == "edge" ? "EngEdge" : "EngFace");
        // Puts the refusing agent just ahead of "face". The order in the state is then edge,
        // refusing, face, face again, and picks are offered in that order.
        if (std::string(name) == "face") s->AddDialogAgent(refusing);
        s->AddDialogAgent(agent);
        c.AddTransition(s, s, c.IsLastModifiedAgentCondition(agent), c.Act(std::string("inner took it: ") + name));
        agents[name] = agent;
        // The state keeps the agent alive after this. The map holds a plain pointer for comparison
        // and owns nothing.
        agent->Release();
      }
      refusing->Release();
    });
    Start(new ScriptedCommand("outer", [this, inner](ScriptedCommand& c) {
      QARDialogState* s = c.GetInitialState("Outer");
      auto* part = new QARPathElementAgent("part");
      part->SetElementType("EngPart");
      s->AddDialogAgent(part);
      // The inner command runs as an agent of this state, which makes it the innermost command and
      // the first to be offered a pick; "outer" comes next.
      s->AddDialogAgent(inner);
      c.AddTransition(s, s, c.IsLastModifiedAgentCondition(part), c.Act("outer took it: part"));
      agents["part"] = part;
      part->Release();
    }));
    inner->Release();
    TakeLog();
  }

  // Offers a path to the selector and returns the agent that took it, or null. Without a leaf the
  // path is made of the part alone, and the part's own reference is dropped here, leaving it to
  // the path.
  QARDialogAgent* Pick(QARBaseUnknown* part, QARBaseUnknown* leaf) {
    QARPathElement* path = leaf ? MakePath(part, leaf) : new QARPathElement(part);
    if (!leaf) part->Release();
    QARDialogAgent* taker = QARCommandSelector::Get().OfferPick(path);
    path->Release();
    return taker;
  }

  // Looked up with the index operator, which yields null for an unknown name, so a misspelt name
  // would compare equal to a pick that nobody took.
  std::map<std::string, QARDialogAgent*> agents;
};

TEST_F(PickTest, APickGoesToTheInnermostCommandsFirstAcceptingAgentThenUpToItsOwner) {
  EXPECT_EQ(Pick(new EngPart, new EngFace), agents["face"]);
  EXPECT_EQ(TakeLog(), (Strings{"filter saw EngFace", "inner took it: face"}));

  EXPECT_EQ(Pick(new EngPart, new EngFace), agents["face again"]) << "the first face agent is valued already";
  EXPECT_EQ(TakeLog(), (Strings{"filter saw EngFace", "inner took it: face again"}));

  // The path holds just a part. No inner agent asks for that type, and the filter is not called
  // either, as the log shows, so the pick goes up to the owner.
  EXPECT_EQ(Pick(new EngPart, nullptr), agents["part"]);
  EXPECT_EQ(TakeLog(), (Strings{"outer took it: part"}));

  EXPECT_EQ(Pick(new EngNote, nullptr), nullptr) << "no agent takes it";
  EXPECT_EQ(TakeLog(), Strings{});
}

struct ElementCase {
  const char* name;
  std::vector<const char*> types;
  bool ordered;
  const char* element;  // null: the path is not taken
};

TEST_F(CommandTest, ThePathsElementIsTheObjectThatAnswersTheElementTypes) {
  // The path is a part with a face as its leaf. The second and third cases give the same two
  // types: unordered, the face wins as nearest the leaf; ordered, the part wins as the first type
  // listed.
  const std::vector<ElementCase> cases = {
      {"no type: the leaf", {}, false, "EngFace"},
      {"plain types: the object nearest the leaf", {"EngPart", "EngFace"}, false, "EngFace"},
      {"ordered types: the first type in order", {"EngPart", "EngFace"}, true, "EngPart"},
      {"a type no object answers", {"EngEdge"}, false, nullptr},
  };
  QARPathElement* path = MakePath(new EngPart, new EngFace);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QARPathElementAgent agent("agent");
    for (const char* type : c.types) c.ordered ? agent.AddOrderedElementType(type) : agent.AddElementType(type);
    const bool taken = agent.TakePick(path);
    EXPECT_EQ(taken, c.element != nullptr);
    // There is an element to compare only when the pick was taken; in the last case the expected
    // name is null.
    if (taken) {
      EXPECT_STREQ(agent.GetElementValue()->IsA(), c.element);
      EXPECT_EQ(agent.GetValue(), path);
    }
    agent.InitializeAcquisition();
  }
  path->Release();
}

TEST_F(CommandTest, ACommandIsStartedByItsDictionaryName) {
  auto& dictionary = QARClassDictionary::Get();
  dictionary.AddNamedCreation("EngDictCommand",
                              [](void*) -> QARBaseUnknown* { return new ScriptedCommand("dict", nullptr); });
  // Creates an object that is not a command, to show that StartCommand by name checks what the
  // dictionary returns and gives null.
  dictionary.AddNamedCreation("EngDictNotACommand", [](void*) -> QARBaseUnknown* { return new EngNote; });
  EXPECT_NE(QARCommandSelector::Get().StartCommand("EngDictCommand"), nullptr);
  EXPECT_EQ(TakeLog(), (Strings{"dict.Activate:0"}));
  EXPECT_EQ(QARCommandSelector::Get().StartCommand("EngDictNotACommand"), nullptr);
  EXPECT_EQ(QARCommandSelector::Get().StartCommand("EngDictUnknown"), nullptr);
  // Still the first command: a start that fails does not interrupt what is running, whereas a
  // successful exclusive start would.
  EXPECT_EQ(QARCommandSelector::Get().GetRunningCommands().size(), 1u);
  // The dictionary is shared by the whole process, so the names are withdrawn to keep them from
  // other tests.
  dictionary.RemoveNamedCreation("EngDictCommand");
  dictionary.RemoveNamedCreation("EngDictNotACommand");
}

TEST_F(CommandTest, TheSessionResetInterruptsRunningCommandsAndForgetsTheRecords) {
  int destroyed = 0;
  auto* cmd = Start(MakeDefinition());
  cmd->destroyed = &destroyed;
  // Leaves a record while the command is still running, so that the reset has both a command to
  // interrupt and a record to forget.
  QARDPXProtocolCancel(cmd);
  TakeLog();
  QARResetSession();
  EXPECT_EQ(TakeLog(), (Strings{"def.Cancel:0"}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
  EXPECT_TRUE(QARGetDPXRecords().empty());
}

}  // namespace
}  // namespace enginetest
