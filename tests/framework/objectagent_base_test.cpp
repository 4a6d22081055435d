// The 3D object agent base as the host drives it: the user's actions on its manipulator reach the
// agent's callbacks once the viewer has asked for its representation, its notifications reach its
// father command and are freed by the transaction-end cleaner, its bag holds what the derived agent
// draws, placed by the editor, and its visualisation extension hands the viewer that bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/agents/QARPrtAxis1Agent.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/agents/QARPrtObjectExtAgent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/statecommand.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;

// An agent that records the manipulator events it hears and draws a custom rep and, on demand, an
// ornament; a click on it sends an anchor notification to its command.
class RecordingAgent : public QARPrtObjectAgent {
 public:
  // The overrides add their own name and do not call the base class, so the list holds the
  // callbacks in the order in which they arrived.
  void Preactivate(QARCommand*, QARNotification*, void*) override { heard.push_back("Preactivate"); }
  void EndPreactivate(QARCommand*, QARNotification*, void*) override { heard.push_back("EndPreactivate"); }
  void ActivateMan(QARCommand*, QARNotification*, void*) override {
    heard.push_back("Activate");
    // The notification is not deleted here. It is freed when the user event ends, whether or not a
    // father received it.
    Send(new QARPrtAnchorNotification);
  }
  void BeginManipulate(QARCommand*, QARNotification*, void*) override { heard.push_back("BeginManipulate"); }
  void Manipulate(QARCommand*, QARNotification*, void*) override { heard.push_back("Manipulate"); }
  void EndManipulate(QARCommand*, QARNotification*, void*) override { heard.push_back("EndManipulate"); }
  void Context(QARCommand*, QARNotification*, void*) override { heard.push_back("Context"); }
  void EndContext(QARCommand*, QARNotification*, void*) override { heard.push_back("EndContext"); }
  void Edit(QARCommand*, QARNotification*, void*) override { heard.push_back("Edit"); }
  void EndEdit(QARCommand*, QARNotification*, void*) override { heard.push_back("EndEdit"); }
  void Move(QARCommand*, QARNotification*, void*) override { heard.push_back("Move"); }

  // Returns a new representation whose reference passes to the bag; the agent keeps no pointer to
  // it.
  QAR3DRep* BuildSpec3DRep() override { return new QAR3DCustomRep; }
  QAR3DRep* BuildSpec3DOrnamentRep() override { return withOrnament ? new QAR3DCustomRep : nullptr; }

  // Read when a bag is built, so a change shows in the next bag and not in one that already
  // exists.
  bool withOrnament = false;
  Strings heard;
};

// A command that hears every notification of its children.
class RecordingFather : public QARCommand {
 public:
  RecordingFather() : QARCommand(nullptr, "Father") {
    // Registered for the base class of the notifications and with no particular sender, so that
    // derived classes such as the anchor notification arrive as well.
    AddAnalyseNotificationCB(nullptr, "QARNotification", &RecordingFather::Heard, nullptr);
  }
  // Records the actual class of the notification and whether the sender is the expected one, for
  // example "QARPrtAnchorNotification from agent".
  void Heard(QARCommand* sender, QARNotification* notification, void*) {
    heard.push_back(std::string(notification->IsA()) + (sender == expectedSender ? " from agent" : " from other"));
  }
  // Compared by address and not owned. Until a test sets it, a notification from a real sender is
  // recorded as "from other".
  QARCommand* expectedSender = nullptr;
  Strings heard;
};

// A command whose one state waits for the anchor notification of its arrow agent.
class ArrowCommand : public QARStateCommand {
 public:
  ArrowCommand() : QARStateCommand("ArrowCommand") {}
  // Both pointers are null until BuildGraph has run, so a command that was never started can be
  // destroyed too.
  ~ArrowCommand() override {
    if (arrow) arrow->RequestDelayedDestruction();
    if (anchor) anchor->RequestDelayedDestruction();
  }
  // The arrow has to exist before the anchor can listen to it. A click makes the arrow send its
  // notification, which sets the output of the anchor, which in turn makes the transition's
  // condition true. Both agents belong to the state, so they are active while it waits.
  void BuildGraph() override {
    arrow = new RecordingAgent;
    anchor = new QARDialogAgent("Anchor");
    anchor->AcceptOnNotify(arrow, QARPrtAnchorNotification::ClassName());
    QARDialogState* state = GetInitialState("Arrow");
    state->AddDialogAgent(arrow);
    state->AddDialogAgent(anchor);
    // A null target state ends the command instead of leading to another state.
    AddTransition(state, nullptr, IsOutputSetCondition(anchor));
  }
  RecordingAgent* arrow = nullptr;
  QARDialogAgent* anchor = nullptr;
};

class ObjectAgentTest : public QARSessionTest {
 protected:
  // Hands the new object straight to a handle, so a test has nothing to delete.
  template <class T>
  static QARHandle<T> Make() {
    return QARHandle<T>::Adopt(new T);
  }
  // What the viewer does to show an agent.
  static QARHandle<QAR3DBagRep> BagOf(QARPrtObjectAgent* agent) {
    // More than a getter: a call builds a new bag and makes it the agent's current one, and the
    // first call also ties the manipulator to its bag. The caller holds the result.
    return QARHandle<QAR3DBagRep>::Adopt(agent->BuildSpec3DBagRep());
  }
};

TEST_F(ObjectAgentTest, TheMetaClassIsTheLibrarysOwnAndSharedByTheSimpleAgents) {
  auto agent = Make<QARPrtObjectAgent>();
  auto axis = Make<QARPrtAxis1Agent>();
  const QARMetaClass* meta = QARPrtObjectAgent::MetaObject();

  EXPECT_STREQ(QARPrtObjectAgent::ClassName(), "QARPrtObjectAgent");
  EXPECT_STREQ(agent->IsA(), "QARPrtObjectAgent");
  // The simple agent has no meta class of its own, so IsA cannot tell it from its base.
  EXPECT_STREQ(axis->IsA(), "QARPrtObjectAgent");
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Implementation);
  EXPECT_EQ(meta->GetBaseMetaClass(), QARBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "QARNull");
  EXPECT_STREQ(meta->GetFWname(), "VelmorUI");
  // The class cannot be instantiated through its meta class; agents are made with new.
  EXPECT_EQ(QARPrtObjectAgent::CreateItself(), nullptr);
}

TEST_F(ObjectAgentTest, TheDefaultAgentOwnsAManipulatorWithoutRepresentation) {
  auto agent = Make<QARPrtObjectAgent>();

  EXPECT_STREQ(agent->GetName(), "QARPrtObjectAgent");
  EXPECT_EQ(agent->GetBehavior(), QARAgentBhvNone);
  EXPECT_EQ(agent->QARCommand::GetMode(), QARCommandModeUndefined);
  // There is neither a bag nor a representation for the manipulator until the viewer asks for one.
  EXPECT_EQ(agent->GetBagRep(), nullptr);
  QAR3DManipulator* manipulator = agent->GetManipulator();
  ASSERT_NE(manipulator, nullptr);
  EXPECT_STREQ(manipulator->GetName(), "Manip");
  EXPECT_EQ(manipulator->GetFather(), agent.get());
  EXPECT_EQ(manipulator->GetAssociatedRep(), nullptr);
  EXPECT_EQ(manipulator->GetStyle(), QAR3DManipulator::DirectManipulation);
  EXPECT_EQ(manipulator->GetSecondStyle(), QAR3DManipulator::NotManipulable);

  // The two styles are the reverse of the defaults checked above, so the test would notice if the
  // constructor ignored them or mixed them up.
  auto named = QARHandle<QARPrtAxis1Agent>::Adopt(
      new QARPrtAxis1Agent(QARString("Arrow"), QAR3DManipulator::NotManipulable, QAR3DManipulator::DirectManipulation));
  EXPECT_STREQ(named->GetName(), "Arrow");
  EXPECT_EQ(named->GetManipulator()->GetStyle(), QAR3DManipulator::NotManipulable);
  EXPECT_EQ(named->GetManipulator()->GetSecondStyle(), QAR3DManipulator::DirectManipulation);
}

TEST_F(ObjectAgentTest, EveryUserActionOnTheShownAgentReachesItsCallback) {
  auto agent = Make<RecordingAgent>();
  QAR3DManipulator* manipulator = agent->GetManipulator();
  // The manipulator has no representation yet, so the click is refused and nothing is added to the
  // agent's list.
  EXPECT_FALSE(manipulator->Click()) << "nothing to click before the viewer shows the agent";

  // Building the bag gives the manipulator its representation. The handle is kept so that the bag
  // lives through the actions below.
  auto bag = BagOf(agent);
  EXPECT_EQ(manipulator->GetAssociatedRep(), bag.get());
  manipulator->Preactivate();
  manipulator->EndPreactivate();
  manipulator->Click();
  // Two positions make one drag: a single BeginManipulate, a Manipulate for each position and a
  // single EndManipulate. With the pairs from the right click and the double click, the seven
  // actions give twelve callbacks.
  manipulator->Drag({QARMathTransformation(QARMathVector(1, 0, 0)), QARMathTransformation(QARMathVector(2, 0, 0))});
  manipulator->RightClick();
  manipulator->DoubleClick();
  manipulator->MoveTo(QARMathPoint(1, 2, 3));

  EXPECT_EQ(agent->heard, (Strings{"Preactivate", "EndPreactivate", "Activate", "BeginManipulate", "Manipulate",
                                   "Manipulate", "EndManipulate", "Context", "EndContext", "Edit", "EndEdit", "Move"}));
}

TEST_F(ObjectAgentTest, TheManipulatorStaysWithTheFirstBagAndIsHeardOnce) {
  auto agent = Make<RecordingAgent>();
  auto first = BagOf(agent);
  auto second = BagOf(agent);
  // A direct call on top of the two builds. If the callbacks were registered again on such a call,
  // the one click below would be heard several times.
  agent->AddManip(second);

  EXPECT_NE(first.get(), second.get());
  // The two references part here: the agent's bag is the latest one built, while the manipulator
  // keeps the first.
  EXPECT_EQ(agent->GetBagRep(), second.get());
  EXPECT_EQ(agent->GetManipulator()->GetAssociatedRep(), first.get());
  agent->GetManipulator()->Click();
  EXPECT_EQ(agent->heard, (Strings{"Activate"}));
}

TEST_F(ObjectAgentTest, AClickOnTheArrowEndsTheCommandWaitingForItsNotification) {
  // Held by the test too: the selector lets the command go once it has ended.
  QARHandle<ArrowCommand> command(static_cast<ArrowCommand*>(QARCommandSelector::Get().StartCommand(new ArrowCommand)));
  ASSERT_TRUE(command->IsRunning());
  // Takes the place of the viewer: without a bag the manipulator has no representation and the
  // click would do nothing.
  auto bag = BagOf(command->arrow);

  // The click calls ActivateMan, which sends the anchor notification. The dialog agent accepts it
  // from the arrow, its output is set, and the transition to the null state ends the command.
  command->arrow->GetManipulator()->Click();

  EXPECT_FALSE(command->IsRunning());
  ASSERT_NE(command->GetLastNotification(), nullptr);
  EXPECT_STREQ(command->GetLastNotification()->IsA(), "QARPrtAnchorNotification");
}

TEST_F(ObjectAgentTest, ASentNotificationReachesTheFatherAndLivesUntilTheUserEventEnds) {
  auto father = QARHandle<RecordingFather>::Adopt(new RecordingFather);
  auto agent = Make<QARPrtObjectAgent>();
  agent->SetFather(father);
  father->expectedSender = agent;
  // Counted after the father and the agent have been made, so the difference is the notification
  // alone.
  const long before = QARLiveObjectCount();
  {
    // Its scope is the user event: the cleaner runs when the object is destroyed at the closing
    // brace, so the live count is back to its first value right after it.
    QARUserEvent event;
    agent->Send(new QARPrtAnchorNotification);
    EXPECT_EQ(father->heard, (Strings{"QARPrtAnchorNotification from agent"}));
    EXPECT_EQ(QARLiveObjectCount(), before + 1) << "the cleaner, not the delivery, frees it";
  }
  EXPECT_EQ(QARLiveObjectCount(), before);
  // Removes the link while both objects are still alive; their handles let go at the end of the
  // test.
  agent->SetFather(nullptr);
}

TEST_F(ObjectAgentTest, WithoutAFatherNothingIsSentAndTheNotificationIsStillFreed) {
  auto agent = Make<QARPrtObjectAgent>();
  const long before = QARLiveObjectCount();
  {
    QARUserEvent event;
    // Send owns the notification from the moment of the call. It has to hand it to the cleaner
    // even when there is nobody to deliver it to, or the live count would stay one higher.
    agent->Send(new QARPrtAnchorNotification);
  }
  EXPECT_EQ(QARLiveObjectCount(), before);
}

TEST_F(ObjectAgentTest, TheBagHoldsTheAgentsRepresentationThenItsOrnament) {
  auto agent = Make<RecordingAgent>();
  // The base agent draws nothing, and the viewer still gets a bag, just an empty one.
  EXPECT_TRUE(BagOf(Make<QARPrtObjectAgent>())->GetChildren().empty());

  auto alone = BagOf(agent);
  ASSERT_EQ(alone->GetChildren().size(), 1u);
  // The reference the agent received on creating the representation is given up once the bag holds
  // it. A count of 2 would mean that the representation outlives the bag.
  EXPECT_EQ(alone->GetChildren()[0]->GetRefCount(), 1u) << "the bag alone holds its children";

  // The ornament comes on top of the agent's own representation, so the next bag holds two
  // children.
  agent->withOrnament = true;
  EXPECT_EQ(BagOf(agent)->GetChildren().size(), 2u);
}

TEST_F(ObjectAgentTest, TheBagIsPlacedByTheEditorsModelMatrix) {
  auto agent = Make<QARPrtObjectAgent>();
  EXPECT_FLOAT_EQ(BagOf(agent)->GetMatrix().Get(0, 3), 0.0f) << "no editor: the identity";

  QARTestBoxPart box = QARBuildBoxPart();
  // The editor is not passed to the agent, which finds the open one by itself when it builds a
  // bag.
  QARFrmEditor* editor = QARFrmEditor::OpenEditor(box.part);
  const QARMathTransformation turned =
      QARMathTransformation::Rotation(QARMathLine(QARMathPoint(), QARMathDirection(0, 0, 1)), 90.0 * QARDegreeToRadian);
  // The rotation is applied first, then the translation: (1, 0, 0) turns into (0, 1, 0) and moves
  // to (5, 7, 7). In the other order the point would end at (-6, 6, 7).
  editor->SetModelMatrix(QARMathTransformation(QARMathVector(5, 6, 7)) * turned);

  auto bag = BagOf(agent);
  const QARMathPointf moved = bag->GetMatrix().Apply(QARMathPointf(1, 0, 0));
  // The bag's matrix is in single precision, so the coordinates are compared with a tolerance.
  EXPECT_NEAR(moved.x, 5.0f, 1e-5);
  EXPECT_NEAR(moved.y, 7.0f, 1e-5);
  EXPECT_NEAR(moved.z, 7.0f, 1e-5);
}

TEST_F(ObjectAgentTest, TheExtensionGivesTheViewerTheExtendedAgentsBag) {
  auto agent = Make<RecordingAgent>();
  auto extension =
      QARHandle<QARPrtObjectExtAgent>::Adopt(static_cast<QARPrtObjectExtAgent*>(QARPrtObjectExtAgent::CreateItself()));
  EXPECT_EQ(extension->BuildRep(), nullptr) << "no agent extended yet";
  extension->SetImpl(agent);
  // The viewer knows the interface and not the extension class, so the call goes through the tie
  // that links the two.
  auto tie = QARHandle<QARI3DGeoVisu>::Adopt(new TIEQARI3DGeoVisuQARPrtObjectExtAgent(extension));

  auto rep = QARHandle<QARRep>::Adopt(tie->BuildRep());

  // The same object and not a copy: the extension leaves the building to the agent, which keeps
  // the bag as its current one and ties its manipulator to it.
  EXPECT_EQ(rep.get(), agent->GetBagRep());
  EXPECT_EQ(agent->GetManipulator()->GetAssociatedRep(), rep.get());
  const QARMetaClass* meta = QARPrtObjectExtAgent::MetaObject();
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_DataExtension);
  EXPECT_EQ(meta->GetBaseMetaClass(), QARExtIVisu::MetaObject());
  // For an extension the late type names the class it extends, here the agent, whereas the agent's
  // own meta class has none.
  EXPECT_STREQ(meta->GetLateType(), "QARPrtObjectAgent");
  EXPECT_STREQ(meta->GetFWname(), "VelmorUI");
}

}  // namespace
