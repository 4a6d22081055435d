// Handles and manipulators as the user drives them: a drag or a click reaches the command the
// handle serves, with the value read from the handle; manipulator events reach the owning agent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qar/manipulators.h"
#include "qar/visualization.h"
#include "testkit/QARSessionTest.h"

// A notification of the library's kind (external linkage: its meta-class accessors are used).
class HandleTestOwnNote : public QARNotification {
  QAR_DECLARE_CLASS(HandleTestOwnNote)
};
// The registered name is the string a listener subscribes with and the one IsA puts in the log, so
// it must match the name used in Listen.
QAR_IMPLEMENT_CLASS(HandleTestOwnNote, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHostTests")

namespace {

// A command that logs each handle or manipulator event it hears, with the value it reads then.
class ServedCommand : public QARCommand {
 public:
  ServedCommand() : QARCommand(nullptr, "Served") {}
  // Every class name is tied to the same callback, so the log keeps the events of several handles
  // in the order they arrive.
  void Listen(QARCommand* sender, std::initializer_list<const char*> classes) {
    for (const char* name : classes) AddAnalyseNotificationCB(sender, name, &ServedCommand::Heard, nullptr);
  }
  // The value is read from the sender during the callback, so an entry shows what a command would
  // see at that very moment. A translator gives its distance, a rotator its angle and a
  // manipulator the X of its translation. Senders of other kinds, such as invertors, leave the
  // bare class name. std::to_string writes six decimals, hence "13.000000" in the expected logs.
  void Heard(QARCommand* sender, QARNotification* notification, void*) {
    std::string entry = notification->IsA();
    if (auto* translator = dynamic_cast<QARAuiTranslator*>(sender))
      entry += "=" + std::to_string(translator->GetDistance());
    if (auto* rotator = dynamic_cast<QARAuiRotator*>(sender)) entry += "=" + std::to_string(rotator->GetAngle());
    if (auto* manipulator = dynamic_cast<QARManipulator*>(sender))
      entry += "=" + std::to_string(manipulator->GetTransformation().GetTranslation().GetX());
    log.push_back(entry);
  }
  std::vector<std::string> log;
};

// Gives each test a fresh command to act as father and listener. The handles are made by the
// tests, which release them before TearDown releases the command.
class HandleTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    command = new ServedCommand;
  }
  void TearDown() override {
    command->Release();
    QARSessionTest::TearDown();
  }
  ServedCommand* command = nullptr;
  using Log = std::vector<std::string>;
};

TEST_F(HandleTest, ADragReportsTheSnappedDistanceToTheCommandBetweenBeginAndEnd) {
  // The 2.0 scales the drag, so 1.6 becomes a distance of 3.2. The sum 13.2 is 26.4 steps of 0.5,
  // and the nearest whole count, 26, gives 13.0.
  auto* translator = new QARAuiTranslator("BottomAgent", 2.0, command);
  command->Listen(translator, {"QARBeginManipulate", "QARManipulate", "QAREndManipulate"});
  translator->SetTranslationDirection(QARMathDirection(0, 0, 1));
  // The command is already listening, so the three entries expected below also show that setting a
  // distance or a step sends none of these events.
  translator->SetAbsDistance(10.0);
  translator->SetStep(0.5);

  EXPECT_TRUE(translator->DragBy(1.6));  // 10 + 3.2, snapped to 13.0

  EXPECT_EQ(command->log,
            (Log{"QARBeginManipulate=10.000000", "QARManipulate=13.000000", "QAREndManipulate=13.000000"}));
  // The handle sits at its distance along its direction: 13 times (0, 0, 1) from the origin.
  EXPECT_EQ(translator->GetPosition(), QARMathPoint(0, 0, 13));
  translator->Release();
}

TEST_F(HandleTest, ARotatorStaysWithinItsRangeAndAFrozenOrHiddenHandleTakesNothing) {
  auto* rotator = new QARAuiRotator("Angle", command);
  command->Listen(rotator, {"QARManipulate"});
  rotator->SetAngleRange(0.0, 1.0);
  // A drag past the end of the range still succeeds; the angle stops at the limit, 1.0, and that
  // is the value reported.
  EXPECT_TRUE(rotator->DragBy(3.0));
  EXPECT_EQ(rotator->GetAngle(), 1.0);
  rotator->Freeze(0);
  EXPECT_FALSE(rotator->DragBy(-0.5));
  EXPECT_FALSE(rotator->Click());
  EXPECT_TRUE(rotator->RightClick()) << "a frozen handle still shows its menu";
  // The freeze is lifted first so that the refusals below come from the hidden state alone. Hiding
  // is the stricter of the two, as it refuses the right-click as well.
  rotator->UnFreeze(0);
  rotator->SetVisibility(0);
  EXPECT_FALSE(rotator->Click());
  EXPECT_FALSE(rotator->RightClick());
  // One entry for the whole test: the refused drag on the frozen rotator told the command nothing.
  EXPECT_EQ(command->log, (Log{"QARManipulate=1.000000"}));
  rotator->Release();
}

TEST_F(HandleTest, ClickingAnInvertorReversesItThenActivatesAndARightClickAsksForTheContext) {
  auto* invertor = new QARAuiInvertor(command, "Invertor", 8);
  auto* multi = new QARAuiMultiInvertor(command, "MultiInvertor");
  command->Listen(invertor, {"QARActivate", "QARContext", "QAREndContext"});
  command->Listen(multi, {"QARActivate"});
  invertor->SetDirection(QARMathDirection(1, 0, 0));
  // The arrows have to exist before one is addressed. They are numbered from 1, so 2 is the last
  // here and a click on 3 is refused.
  multi->SetNbPoints(2);
  multi->SetSubDirection(2, QARMathDirection(0, 1, 0));

  EXPECT_TRUE(invertor->Click());
  EXPECT_TRUE(invertor->RightClick());
  EXPECT_TRUE(multi->ClickSub(2));
  EXPECT_FALSE(multi->ClickSub(3));

  // The first three entries come from the invertor, the last from the multi-invertor. One
  // right-click sends both the context event and its end, and the refused click on arrow 3 leaves
  // no entry.
  EXPECT_EQ(command->log, (Log{"QARActivate", "QARContext", "QAREndContext", "QARActivate"}));
  EXPECT_EQ(invertor->GetDirection().GetX(), -1.0);
  // The element is the arrow last clicked with success; the refused click on 3 did not change it.
  EXPECT_EQ(multi->GetElement(), 2);
  EXPECT_EQ(multi->GetSubDirection(2).GetY(), -1.0);
  EXPECT_EQ(multi->GetSubDirection(1).GetX(), 1.0);  // the other arrow is untouched
  invertor->Release();
  multi->Release();
}

// The arrows of a multi-invertor are its sub-handles, in order: what is set on an arrow, or a click
// on it, is that sub-handle's; fewer points drop the last ones; the multi-invertor's own visibility
// is not theirs.
TEST_F(HandleTest, TheArrowsOfAMultiInvertorAreItsSubHandlesInOrder) {
  auto* multi = new QARAuiMultiInvertor(command, "MultiInvertor");
  multi->SetNbPoints(3);
  multi->SetSubPosition(2, QARMathPoint(1, 2, 3));
  multi->SetSubDirection(3, QARMathDirection(0, 0, 1));
  // This list counts from 0 while the numbered calls count from 1, so subs[1] is arrow 2 and
  // subs[2] is arrow 3.
  std::vector<QARAuiInvertor*> subs = multi->GetSubHandleList();
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[1]->GetPosition(), QARMathPoint(1, 2, 3));
  EXPECT_EQ(subs[2]->GetDirection(), QARMathDirection(0, 0, 1));
  // The click turns the arrow itself and not a copy, so the pointer taken earlier shows the new
  // direction.
  EXPECT_TRUE(multi->ClickSub(3));
  EXPECT_EQ(subs[2]->GetDirection(), QARMathDirection(0, 0, -1));
  multi->SetVisibility(0);
  for (QARAuiInvertor* sub : subs) EXPECT_EQ(sub->GetVisibility(), 1);
  multi->SetNbPoints(1);
  // The list is fetched again because the two last pointers in the old one stand for arrows that
  // were dropped.
  subs = multi->GetSubHandleList();
  ASSERT_EQ(subs.size(), 1u);
  // Arrow 1 was never given a direction, so this is the one an arrow starts with.
  EXPECT_EQ(subs[0]->GetDirection(), QARMathDirection(1, 0, 0));
  multi->Release();
}

// A handle of the library's kind: its own notification in place of the base's.
class LibraryActivator : public QARAuiActivator {
 public:
  explicit LibraryActivator(QARCommand* father) : QARAuiActivator(father, "NoManipHandle", 0, 64) {}
  // The base's callback is not called, so its own notification is not sent. SendAndDelete takes
  // over the new notification, which must not be deleted here.
  void ActivateCB(QARCommand*, QARNotification*, void*) override { SendAndDelete(new HandleTestOwnNote); }
};

TEST_F(HandleTest, AnOverriddenCallbackSendsItsOwnNotificationInstead) {
  auto* activator = new LibraryActivator(command);
  // The base's event is listened for too; otherwise its absence from the log would show nothing.
  command->Listen(activator, {"QARActivate", "HandleTestOwnNote"});
  EXPECT_TRUE(activator->Click());
  EXPECT_EQ(command->log, (Log{"HandleTestOwnNote"}));
  activator->Release();
}

TEST_F(HandleTest, AManipulatorTellsItsFatherEveryEventOnlyOnceItHasARepresentation) {
  auto* manipulator = new QAR3DManipulator(command, "Manip", nullptr, QAR3DManipulator::DirectManipulation,
                                           QAR3DManipulator::NotManipulable);
  command->Listen(manipulator, {QARManipulator::GetQARPreactivate(), QARManipulator::GetQARActivate(),
                                QARManipulator::GetQARBeginManipulate(), QARManipulator::GetQARManipulate(),
                                QARManipulator::GetQAREndManipulate(), QARManipulator::GetQAREdit(),
                                QARManipulator::GetQAREndEdit(), QARManipulator::GetQARMove()});
  // Without a representation the click is refused, and as the command is already listening, the
  // log below also shows that it sent nothing.
  EXPECT_FALSE(manipulator->Click());
  QARHandle<QAR3DBagRep> bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  manipulator->AssociateToRep(bag.get());

  EXPECT_TRUE(manipulator->Preactivate());
  EXPECT_TRUE(manipulator->Click());
  // Each transformation is measured from the start of the drag, not from the step before: after 2
  // and 5 the X reported is 5, not 7.
  EXPECT_TRUE(manipulator->Drag(
      {QARMathTransformation(QARMathVector(2, 0, 0)), QARMathTransformation(QARMathVector(5, 0, 0))}));
  // A double-click gives both the edit event and its end. The value is back to 0 by then, as the
  // drag's transformation does not outlast the drag.
  EXPECT_TRUE(manipulator->DoubleClick());
  // A move leaves the manipulator's transformation alone, so QARMove reports 0 although the
  // point's X is 1.
  EXPECT_TRUE(manipulator->MoveTo(QARMathPoint(1, 2, 3)));

  EXPECT_EQ(command->log, (Log{"QARPreactivate=0.000000", "QARActivate=0.000000", "QARBeginManipulate=0.000000",
                               "QARManipulate=2.000000", "QARManipulate=5.000000", "QAREndManipulate=5.000000",
                               "QAREdit=0.000000", "QAREndEdit=0.000000", "QARMove=0.000000"}));
  manipulator->Release();
}

TEST_F(HandleTest, ADragInSeveralStepsPressesOnceMovesAtEachStepAndReleasesOnce) {
  struct Case {
    bool threeD;
    Log log;
  };
  const Case cases[] = {
      {true,
       {"QARBeginManipulate=10.000000", "QARManipulate=11.000000", "QARManipulate=13.000000",
        "QAREndManipulate=13.000000"}},
      {false,
       {"QARBeginManipulate=10.000000", "QARManipulate=11.000000", "QARManipulate=13.000000",
        "QAREndManipulate=13.000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threeD ? "3D" : "V3D");
    // Each case has its own command, so its log starts empty; the fixture's command takes no part.
    auto served = QARHandle<ServedCommand>::Adopt(new ServedCommand);
    auto* translator = new QARAuiTranslator("BottomAgent", 2.0, served.get());
    if (!c.threeD) translator->Disable3D();
    served->Listen(translator, {"QARBeginManipulate", "QARManipulate", "QAREndManipulate"});
    translator->SetTranslationDirection(QARMathDirection(0, 0, 1));
    translator->SetAbsDistance(10.0);

    ASSERT_TRUE(translator->BeginDrag());
    EXPECT_FALSE(translator->BeginDrag()) << "a drag under way is not pressed again";
    // Steps add up within one drag: 0.5 doubled takes 10 to 11, then 1.0 doubled takes 11 to 13.
    // Measuring from the start each time would give 12.
    translator->DragBy(0.5);
    translator->DragBy(1.0);
    translator->EndDrag();
    translator->EndDrag();  // no drag under way: nothing

    EXPECT_EQ(served->log, c.log);
    // The translator goes before the handle on its father gives up the command at the end of the
    // pass.
    translator->Release();
  }
}

}  // namespace
