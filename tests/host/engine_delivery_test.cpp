// Delivery of notifications: up the father chain to the first command where something matches,
// sender filters, kind matching, callbacks before agents, run to completion, and who frees a
// notification (the delivery, the cleaner, or a holder).
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "qar/handles.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

// root <- mid <- leaf <- panel (the sender); other is outside the chain.
class DeliveryTest : public EngineTest {
 protected:
  // The order of these members matters. Each takes the address of one declared above it, and
  // destruction runs in reverse, so a child goes before its father.
  Receiver root{nullptr, "root"};
  Receiver mid{&root, "mid"};
  Receiver leaf{&mid, "leaf"};
  Receiver panel{&leaf, "panel"};
  Receiver other{nullptr, "other"};

  // Returns null for an unknown name. The test tables use the result without a check, so they must
  // keep to the names of these five receivers.
  Receiver* ByName(const std::string& name) {
    for (Receiver* r : {&root, &mid, &leaf, &panel, &other})
      if (name == r->GetName()) return r;
    return nullptr;
  }
};

struct Registration {
  const char* at;
  const char* sender;  // null: any sender
  const char* className;
  const char* label;
};
struct DeliveryCase {
  const char* name;
  std::vector<Registration> registrations;
  // The class to send: "EngNote", or any other text for the derived note.
  const char* sent;
  Strings expected;
};

TEST_F(DeliveryTest, GoesUpToTheFirstCommandWhereSomethingMatches) {
  // Each case is sent from panel to leaf, so the search starts at leaf and climbs to mid and root.
  // In the first case leaf has nothing, mid matches and logs "mid:a", and root's registration is
  // not reached.
  const std::vector<DeliveryCase> cases = {
      {"the nearest match wins",
       {{"mid", nullptr, "EngNote", "a"}, {"root", nullptr, "EngNote", "b"}},
       "EngNote",
       {"mid:a"}},
      {"another sender does not match, delivery goes on up",
       {{"mid", "other", "EngNote", "a"}, {"root", nullptr, "EngNote", "b"}},
       "EngNote",
       {"root:b"}},
      {"the sender itself matches", {{"mid", "panel", "EngNote", "a"}}, "EngNote", {"mid:a"}},
      {"a derived class matches its base's registration",
       {{"leaf", nullptr, "EngNote", "a"}},
       "EngDerivedNote",
       {"leaf:a"}},
      {"a base class does not match a derived registration",
       {{"mid", nullptr, "EngDerivedNote", "a"}, {"root", nullptr, "QARNotification", "b"}},
       "EngNote",
       {"root:b"}},
      {"an unrelated class matches nothing", {{"mid", nullptr, "EngOtherNote", "a"}}, "EngNote", {}},
      {"every match at one command runs, in registration order",
       {{"mid", nullptr, "EngNote", "a"}, {"mid", "panel", "EngDerivedNote", "b"}, {"root", nullptr, "EngNote", "c"}},
       "EngDerivedNote",
       {"mid:a", "mid:b"}},
      {"registrations on other commands play no part", {{"other", nullptr, "EngNote", "a"}}, "EngNote", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps each registration's id with its receiver. The receivers outlive the case, so what is
    // not removed at the end of the loop would also match in later cases.
    std::vector<std::pair<Receiver*, QARCallbackId>> made;
    for (const auto& r : c.registrations)
      made.emplace_back(ByName(r.at),
                        ByName(r.at)->Listen(r.sender ? ByName(r.sender) : nullptr, r.className, r.label));
    QARNotification* n =
        std::string(c.sent) == "EngNote" ? new EngNote : static_cast<QARNotification*>(new EngDerivedNote);
    Send(&panel, &leaf, n);
    EXPECT_EQ(TakeLog(), c.expected);
    for (auto& [receiver, id] : made) receiver->RemoveAnalyseNotificationCB(id);
  }
}

TEST_F(DeliveryTest, RemovalBySenderClassAndDataWithdrawsOnlyThatRegistration) {
  // Both registrations share the class and accept any sender, so the data pointer alone tells them
  // apart. The same pointer must be given to Listen and to the removal, hence the named variables.
  static const char* kept = "kept";
  static const char* gone = "gone";
  mid.Listen(nullptr, "EngNote", kept);
  mid.Listen(nullptr, "EngNote", gone);
  mid.RemoveAnalyseNotificationCB(nullptr, "EngNote", const_cast<char*>(gone));
  Send(&panel, &leaf, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"mid:kept"}));
}

// A state command in the chain: its current agents receive after its callbacks, and only while it
// runs and is not deactivated.
TEST_F(DeliveryTest, AtAStateCommandCallbacksRunBeforeItsAgents) {
  auto* command = Start(new ScriptedCommand("cmd", [](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Act("agent"));
  }));
  // Places the started command between root and mid, making the chain root, cmd, mid, leaf, panel.
  // The notification climbs from leaf to cmd, matches there and stops, so root's callback stays
  // silent.
  command->SetFather(&root);
  mid.SetFather(command);
  root.Listen(nullptr, "EngNote", "root");
  command->Listen(nullptr, "EngNote", "callback");
  TakeLog();
  Send(&panel, &leaf, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"cmd:callback", "agent"}));
}

TEST_F(DeliveryTest, AgentsOfACommandThatDoesNotRunReceiveNothing) {
  ScriptedCommand idle("idle", [](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    c.GetInitialState("S")->AddDialogAgent(agent);
  });
  // This command is put into the chain without being started. Its agent asks for the right class
  // but takes nothing, so the command counts as no match and the delivery goes on to root.
  idle.SetFather(&root);
  mid.SetFather(&idle);
  root.Listen(nullptr, "EngNote", "root");
  Send(&panel, &leaf, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"root:root"}));
}

// A panel built inside BuildGraph notifies its command before the command has a state: a host
// delivering at once would have found no state, so the agents never take it; callbacks do, and
// what is sent once the state is current is taken.
TEST_F(DeliveryTest, AgentsDoNotTakeWhatWasSentBeforeTheirCommandHadAState) {
  Start(new ScriptedCommand("cmd", [](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    agent->SetRepeatMode(1);
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Act("agent"));
    auto* panel = new Receiver(&c, "panel");
    // Three notes of the same class are sent in this command: this one, the next one and the one
    // in the enter action. The log holds a single "agent", which belongs to the last.
    panel->SendNotification(&c, new EngNote);
    c.SendNotification(&c, new EngNote);
    panel->Release();
    // The state is current once its enter action runs, so this note may be taken. It still waits
    // its turn: "entered" and the activation are logged before "agent".
    s->SetEnterAction(c.Do([&c] {
      c.SendNotification(&c, new EngNote);
      Log().push_back("entered");
      return true;
    }));
  }));
  EXPECT_EQ(TakeLog(), (Strings{"entered", "cmd.Activate:0", "agent"}))
      << "only what was sent once the state was current";

  // Starting this command interrupts the previous one, which explains the "cmd.Cancel:0" at the
  // head of the log. The note sent while building reaches the callback but not the agent.
  auto* late = Start(new ScriptedCommand("late", [](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    QARDialogState* s = c.GetInitialState("S");
    s->AddDialogAgent(agent);
    c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Act("late agent"));
    c.Listen(nullptr, "EngNote", "callback");
    c.SendNotification(&c, new EngNote);
  }));
  EXPECT_EQ(TakeLog(), (Strings{"cmd.Cancel:0", "late.Activate:0", "late:callback"})) << "callbacks still receive it";
  // The same agent does take a note sent now, which shows that it was the time of sending that
  // kept the earlier one from it.
  Send(&panel, late, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"late:callback", "late agent"}));
}

// A receiver that, on its first notification, sends a second one and logs around the send.
class Forwarder : public Receiver {
 public:
  using Receiver::Receiver;
  // Must be set before the first notification arrives; it is not owned.
  QARCommand* next = nullptr;
  void Forward(QARCommand*, QARNotification*, void*) {
    Log().push_back("forward begins");
    // Called during a delivery, this puts the notification in line and returns, so "forward ends"
    // is logged before the other receiver hears anything.
    SendNotification(next, new EngOtherNote);
    Log().push_back("forward ends");
  }
};

TEST_F(DeliveryTest, ANotificationSentDuringADeliveryIsDeliveredAfterIt) {
  Forwarder forwarder(nullptr, "forwarder");
  forwarder.next = &other;
  forwarder.AddAnalyseNotificationCB(nullptr, "EngNote", &Forwarder::Forward, nullptr);
  // A second callback on the same command for the same note. It runs before the forwarded note is
  // delivered, so the current delivery is finished completely first.
  forwarder.Listen(nullptr, "EngNote", "second callback");
  other.Listen(nullptr, "EngOtherNote", "forwarded");
  Send(&panel, &forwarder, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"forward begins", "forward ends", "forwarder:second callback", "other:forwarded"}));
}

TEST_F(DeliveryTest, ANotificationSentFromATransitionWaitsForTheTransitionToEnd) {
  auto* command = Start(new ScriptedCommand("cmd", [this](ScriptedCommand& c) {
    QARDialogAgent* agent = c.Agent("agent", "EngNote");
    QARDialogState* s = c.GetInitialState("S");
    QARDialogState* t = c.AddDialogState("T");
    s->AddDialogAgent(agent);
    s->SetLeaveAction(c.Act("leave S"));
    t->SetEnterAction(c.Act("enter T"));
    // The action runs first, then the leave action of S and the enter action of T. The note sent
    // here is delivered after all three, when the command is already in its new state.
    c.AddTransition(s, t, c.IsOutputSetCondition(agent), c.Do([this, &c] {
      c.SendNotification(&other, new EngOtherNote);
      Log().push_back("sent");
      return true;
    }));
  }));
  other.Listen(nullptr, "EngOtherNote", "delivered");
  TakeLog();
  Send(&panel, command, new EngNote);
  EXPECT_EQ(TakeLog(), (Strings{"sent", "leave S", "enter T", "other:delivered"}));
}

// Ownership: who frees a notification, and when.
class Keeper : public Receiver {
 public:
  using Receiver::Receiver;
  QARCommand* passOnTo = nullptr;
  // Sends on the very object being delivered, without adding a reference; the engine has to keep
  // it alive until the second delivery is over.
  void PassOn(QARCommand*, QARNotification* n, void*) { SendNotification(passOnTo, n); }
};

TEST_F(DeliveryTest, TheDeliveryFreesANotificationOnceItsReceiversHaveRun) {
  int destroyed = 0;
  mid.Listen(nullptr, "EngNote", "got");
  {
    QARUserEvent event;
    Send(&panel, &leaf, new EngNote(&destroyed));
    // Checked inside the user event: the delivery frees the note as soon as its receivers have
    // run, without waiting for the event to end. The check after the block shows that the end does
    // not free it again.
    EXPECT_EQ(destroyed, 1);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST_F(DeliveryTest, ANotificationHandedToTheCleanerLivesUntilTheUserEventEnds) {
  int destroyed = 0;
  mid.Listen(nullptr, "EngNote", "got");
  {
    QARUserEvent event;
    auto* n = new EngNote(&destroyed);
    // Registered before the first send. Without this the first delivery would free the note, and
    // the second Send would use a destroyed object.
    QARCleaner::DeleteOnTransactionEnd(n);
    Send(&panel, &leaf, n);
    Send(&panel, &leaf, n);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(TakeLog(), (Strings{"mid:got", "mid:got"}));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(DeliveryTest, ANotificationPassedOnUnchangedIsFreedOnceAfterBothDeliveries) {
  int destroyed = 0;
  Keeper keeper(&root, "keeper");
  keeper.passOnTo = &other;
  keeper.AddAnalyseNotificationCB(nullptr, "EngNote", &Keeper::PassOn, nullptr);
  other.Listen(nullptr, "EngNote", "passed on");
  Send(&panel, &keeper, new EngNote(&destroyed));
  EXPECT_EQ(TakeLog(), (Strings{"other:passed on"}));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(DeliveryTest, AHolderThatKeepsItsNotificationGivesEachSendAReference) {
  int destroyed = 0;
  auto* held = new EngNote(&destroyed);  // as a contextual item holds its notification
  mid.Listen(nullptr, "EngNote", "got");
  for (int i = 0; i < 2; ++i) {
    // Each delivery gives up one reference. The count goes from 1 to 2 here and back to 1 after
    // the Send, in both rounds, so the holder's own reference is still there after the loop.
    held->AddRef();
    Send(&panel, &leaf, held);
  }
  EXPECT_EQ(destroyed, 0);
  // Registering does not free anything by itself. The empty user event opened next is there for
  // its end, which is when the cleaner does its work.
  QARCleaner::DeleteOnTransactionEnd(held);  // the holder lets it go
  { QARUserEvent event; }
  EXPECT_EQ(TakeLog(), (Strings{"mid:got", "mid:got"}));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(DeliveryTest, AHandleSendsToItsFatherAndTheNotificationIsFreedAfterDelivery) {
  int destroyed = 0;
  QARAuiBasicHandle handle(&mid, "handle");
  // The sender filter names the handle, so the logged line proves both that the note went to the
  // handle's father and that the handle counts as its sender.
  mid.Listen(&handle, "EngNote", "from the handle");
  handle.SendAndDelete(new EngNote(&destroyed));
  EXPECT_EQ(TakeLog(), (Strings{"mid:from the handle"}));
  EXPECT_EQ(destroyed, 1);

  QARAuiBasicHandle orphan(nullptr, "orphan");
  // With no father there is nobody to receive the note, yet it is still freed: the count goes from
  // 1 to 2.
  orphan.SendAndDelete(new EngNote(&destroyed));
  EXPECT_EQ(destroyed, 2);
}

TEST_F(DeliveryTest, TheTreeUnlinksACommandThatIsDestroyed) {
  auto* child = new Receiver(&mid, "child");
  auto* grandChild = new Receiver(child, "grandchild");
  EXPECT_EQ(mid.GetChildren().back(), child);
  // Drops the last reference and destroys the middle command. It is unlinked on both sides: mid
  // loses it as a child, and the grandchild stays alive with a null father.
  child->Release();
  EXPECT_EQ(grandChild->GetFather(), nullptr);
  EXPECT_EQ(mid.GetChildren(), (std::vector<QARCommand*>{&leaf}));
  mid.SetFather(&panel);  // would make a cycle: refused
  EXPECT_EQ(mid.GetFather(), &root);
  grandChild->Release();
}

}  // namespace
}  // namespace enginetest
