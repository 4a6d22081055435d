// Picks and cursor moves made in the viewer: the modifier keys they carry to the agent that takes
// them, and the prevaluation of the agents that are told what the cursor is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"

namespace {

using namespace enginetest;
using Strings = std::vector<std::string>;

class ViewerEventTest : public EngineTest {
 protected:
  // A command waiting in one state with one agent taking faces; each transition logs.
  QARPathElementAgent* StartWaiting(QARAgentBehavior behavior) {
    QARPathElementAgent* taken = nullptr;
    Start(new ScriptedCommand("cmd", [&taken, behavior](ScriptedCommand& c) {
      QARDialogState* s = c.GetInitialState("Waiting");
      auto* agent = new QARPathElementAgent("faces", behavior);
      agent->SetElementType("EngFace");
      s->AddDialogAgent(agent);
      c.AddTransition(s, s, c.IsOutputSetCondition(agent), c.Act("picked"));
      c.AddTransition(s, s, c.IsLastModifiedAgentCondition(agent), c.Act("over"));
      taken = agent;
      agent->Release();
    }));
    TakeLog();
    return taken;
  }
  static int ModifiersOf(QARDialogAgent* agent) {
    const auto* event = dynamic_cast<QARVueNotification*>(agent->GetCurrentNotification());
    return event ? event->GetViewerEvent()->GetDeviceEvent()->GetModifiers() : -1;
  }
};

TEST_F(ViewerEventTest, APickInTheViewerHandsItsModifierKeysToTheAgentThatTakesIt) {
  QARPathElementAgent* agent = StartWaiting(QARAgentBhvNewValue);
  for (int keys : {0, 0x1, 0x4, 0x5}) {
    SCOPED_TRACE(keys);
    QARPathElement* path = MakePath(new EngPart, new EngFace);
    EXPECT_EQ(QARCommandSelector::Get().OfferPick(path, keys), agent);
    path->Release();
    EXPECT_EQ(ModifiersOf(agent), keys);
    EXPECT_EQ(TakeLog(), Strings{"picked"});
  }
  QARPathElement* path = MakePath(new EngPart, new EngFace);
  QARCommandSelector::Get().OfferPick(path);
  path->Release();
  EXPECT_EQ(ModifiersOf(agent), -1) << "a pick from the tree carries no viewer event";
}

TEST_F(ViewerEventTest, TheCursorOverAnElementPrevaluesOnlyTheAgentsThatAskForIt) {
  QARPathElementAgent* plain = StartWaiting(QARAgentBhvNone);
  QARPathElement* path = MakePath(new EngPart, new EngFace);
  EXPECT_EQ(QARCommandSelector::Get().OfferPreselection(path, 0x4), nullptr);
  EXPECT_EQ(plain->GetValue(), nullptr);
  EXPECT_EQ(TakeLog(), Strings{});
  QARCommandSelector::Get().CancelInnermostCommand();

  QARPathElementAgent* agent = StartWaiting(QARAgentBhvPrevaluation);
  EXPECT_EQ(QARCommandSelector::Get().OfferPreselection(path, 0x4), agent);
  EXPECT_EQ(agent->GetValue(), path) << "the path under the cursor is its value";
  EXPECT_EQ(agent->IsOutputSet(), 0) << "but its output is not set";
  EXPECT_EQ(ModifiersOf(agent), 0x4);
  EXPECT_EQ(TakeLog(), Strings{"over"}) << "one try, with the agent modified last";

  QARPathElement* other = MakePath(new EngPart, new EngEdge);
  EXPECT_EQ(QARCommandSelector::Get().OfferPreselection(other, 0), nullptr) << "not of its types";
  other->Release();
  EXPECT_EQ(QARCommandSelector::Get().OfferPick(path, 0), agent);
  EXPECT_EQ(agent->IsOutputSet(), 1);
  EXPECT_EQ(TakeLog(), Strings{"picked"});
  EXPECT_EQ(QARCommandSelector::Get().OfferPreselection(path, 0), nullptr) << "a valued agent takes no more";
  path->Release();
}

}  // namespace
