// Handles in the two manners of manipulation, as the viewer drives them: which callbacks a click,
// a drag and a right-click call in each, what a drag step carries, the contextual menu a
// right-click shows and its items, and the rotator's degrees and full-turn window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qar/dlgmenus.h"
#include "qar/knowledge.h"
#include "qar/manipulators.h"
#include "testkit/QARSessionTest.h"

namespace {

using Log = std::vector<std::string>;

// A rotator that logs the callbacks it gets, what a drag step carries, and that adds one push item
// "Item" and one radio item "Radio" to each contextual menu it is given.
class LoggingRotator : public QARAuiRotator {
 public:
  explicit LoggingRotator(QARCommand* father) : QARAuiRotator(father, "Rotator", 1.0) {}
  void PressCB(QARCommand*, QARNotification*, void*) override { log.push_back("Press"); }
  void ActivateCB(QARCommand*, QARNotification*, void*) override { log.push_back("Activate"); }
  void BeginDragCB(QARCommand*, QARNotification*, void*) override { log.push_back("BeginDrag"); }
  // In this manner the step is read from the handle itself, which holds it only while the callback
  // runs.
  void RotateCB(QARCommand*, QARNotification*, void*) override {
    log.push_back("Rotate" + Turn(GetV3DTransformation()));
  }
  void EndDragCB(QARCommand*, QARNotification*, void*) override { log.push_back("EndDrag"); }
  void BeginManipulateCB(QARCommand*, QARNotification*, void*) override { log.push_back("BeginManipulate"); }
  // In this manner the step travels with the notification and is asked for by class name. The
  // answer is untyped, hence the cast, and "?" in the log marks a notification that carried none.
  void ManipulateCB(QARCommand*, QARNotification* notification, void*) override {
    auto* step = static_cast<QARTransformationNotification*>(
        SendCommandSpecificObject(QARTransformationNotification::ClassName(), notification));
    log.push_back("Manipulate" + (step ? Turn(step->GetTransformation()) : std::string("?")));
  }
  void EndManipulateCB(QARCommand*, QARNotification*, void*) override { log.push_back("EndManipulate"); }
  // The menu comes with the notification here, while RightClickCB gets it from the handle. If the
  // notification is of another kind the menu is null, and Fill then adds nothing.
  void ContextCB(QARCommand*, QARNotification* notification, void*) override {
    auto* context = dynamic_cast<QARContext*>(notification);
    log.push_back("Context");
    Fill(context ? context->GetContextualMenu() : nullptr);
  }
  void EndContextCB(QARCommand*, QARNotification*, void*) override { log.push_back("EndContext"); }
  void RightClickCB(QARCommand*, QARNotification*, void*) override {
    log.push_back("RightClick");
    Fill(GetViewerContextualMenu());
  }
  void EndRightClickCB(QARCommand*, QARNotification*, void*) override { log.push_back("EndRightClick"); }
  // Hears the menu items, not the handle. The sender's name leads the entry so that two items
  // sending the same notification can be told apart.
  void Heard(QARCommand* sender, QARNotification* notification, void*) {
    log.push_back(std::string(sender->GetName()) + ":" + notification->IsA());
  }

  Log log;

 private:
  // The turn of a step, in whole degrees and signed by its line's sense along the rotator's.
  std::string Turn(const QARMathTransformation& step) const {
    double angle = 0.0;
    QARMathLine line;
    // A step that is no rotation, such as the identity, is logged as a turn of 0.
    if (!step.IsRotation(angle, line)) return "=0";
    // The angle comes out without a sign; the line's direction carries the sense. A turn of -30
    // about Z arrives as 30 about (0, 0, -1), the product with (0, 0, 1) is negative, and the
    // entry reads "=-30".
    const double sense = line.GetDirection() * GetGlobalRotationLine().GetDirection() > 0 ? 1.0 : -1.0;
    // Rounding absorbs the error of going through radians, so the logs can be compared as exact
    // text.
    return "=" + std::to_string(static_cast<int>(std::lround(sense * angle / QARDegreeToRadian)));
  }
  void Fill(QARDlgContextualMenu* menu) {
    if (!menu) return;
    // The items are of two types, and the list in the loop needs one, hence the casts to their
    // common base.
    for (QARDialog* item : {static_cast<QARDialog*>(new QARDlgPushItem(menu, "Item")),
                            static_cast<QARDialog*>(new QARDlgRadioItem(menu, "Radio"))}) {
      item->SetFather(this);
      // Subscribing to the base notification catches whatever kind an item sends, so the log shows
      // which one it was.
      AddAnalyseNotificationCB(item, "QARNotification", &LoggingRotator::Heard, nullptr);
    }
  }
};

// The parameter picks the manner: true keeps the 3D one the handle starts in, false turns it off.
// The rotator turns about Z through the origin, so signs in the logs are relative to (0, 0, 1).
// The rotator is released before its father.
class HandleMannerTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    father = new QARCommand(nullptr, "Father");
    rotator = new LoggingRotator(father);
    rotator->SetRotationLine(QARMathLine(QARMathPoint(), QARMathDirection(0, 0, 1)));
    if (!GetParam()) rotator->Disable3D();
  }
  void TearDown() override {
    rotator->Release();
    father->Release();
    QARSessionTest::TearDown();
  }
  QARCommand* father = nullptr;
  LoggingRotator* rotator = nullptr;
};

TEST_P(HandleMannerTest, EachMannerCallsItsOwnCallbacks) {
  const bool threeD = GetParam();
  EXPECT_EQ(rotator->Is3DEnabled(), threeD ? 1 : 0);

  ASSERT_TRUE(rotator->Click());
  ASSERT_TRUE(rotator->DragBy(-30));
  // Naming an item makes the right-click choose it too, so the item's notification falls between
  // the opening and closing callbacks.
  ASSERT_TRUE(rotator->RightClick("Item"));

  // The two sequences run in parallel, and neither manner may call a callback of the other. The
  // left click reaches ActivateCB in 3D and PressCB otherwise.
  const Log expected = threeD ? Log{"Activate",      "BeginManipulate", "Manipulate=-30",
                                    "EndManipulate", "Context",         "Item:QARDlgMenuIActivateNotification",
                                    "EndContext"}
                              : Log{"Press",        "BeginDrag",  "Rotate=-30",
                                    "EndDrag",      "RightClick", "Item:QARDlgMenuIActivateNotification",
                                    "EndRightClick"};
  EXPECT_EQ(rotator->log, expected);
  EXPECT_EQ(rotator->GetAngle(), -30);
  EXPECT_TRUE(rotator->GetV3DTransformation().IsIdentity()) << "only while the step is under way";
  EXPECT_EQ(rotator->GetViewerContextualMenu(), nullptr) << "only while the right-click lasts";
}

TEST_P(HandleMannerTest, ARadioItemUnchecksTheCheckedOneAndAnUnknownChoiceIsRefused) {
  ASSERT_TRUE(rotator->RightClick());
  // The menu can still be reached after the right-click has ended, which lets the test choose in
  // it directly.
  QARDlgContextualMenu* menu = rotator->GetLastContextualMenu();
  ASSERT_NE(menu, nullptr);
  auto* first = dynamic_cast<QARDlgRadioItem*>(menu->FindDialog("Radio"));
  auto* second = new QARDlgRadioItem(menu, "Other");
  second->SetFather(rotator);
  rotator->AddAnalyseNotificationCB(second, "QARNotification", &LoggingRotator::Heard, nullptr);
  second->SetState(QARDlgCheck);
  // Clearing the log drops the entries of the right-click and anything the check just set may have
  // sent, leaving only what the choices cause.
  rotator->log.clear();

  EXPECT_TRUE(menu->Choose("Radio"));
  EXPECT_TRUE(menu->Choose("Radio")) << "choosing the checked item changes nothing";
  EXPECT_FALSE(menu->Choose("Missing"));

  EXPECT_EQ(first->GetState(), QARDlgCheck);
  EXPECT_EQ(second->GetState(), QARDlgUncheck);
  // Three choices give two entries: the item losing its check reports first, then the one gaining
  // it. Choosing the checked item again and the unknown name add nothing.
  EXPECT_EQ(rotator->log, (Log{"Other:QARDlgRadItemModifyNotification", "Radio:QARDlgRadItemModifyNotification"}));
  // The next right-click shows a new menu, in which the choice must be found.
  EXPECT_FALSE(rotator->RightClick("Missing"));
  EXPECT_NE(rotator->GetLastContextualMenu(), menu);
}

// Each test above runs once per manner; the generated name says which one failed.
INSTANTIATE_TEST_SUITE_P(Manners, HandleMannerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "In3D" : "InV3D"; });

using RotatorTest = QARSessionTest;

TEST_F(RotatorTest, AFullTurnWindowTakesTheAngleRoundWhereANarrowerRangeStopsIt) {
  auto rotator = QARHandle<QARAuiRotator>::Adopt(new QARAuiRotator("Rotator"));
  rotator->SetAngleRange(0, 360);
  rotator->SetAbsAngle(359);
  // 359 + 2 is 361, which a window of a full turn brings round to 1.
  ASSERT_TRUE(rotator->DragBy(2));
  EXPECT_DOUBLE_EQ(rotator->GetAngle(), 1);
  rotator->SetAngleRange(360, 720);
  EXPECT_DOUBLE_EQ(rotator->GetAngle(), 361) << "the new window shows the same direction";
  rotator->SetAngleRange(-720, -360);
  // The same direction is moved by whole turns into the window: 361 - 3 * 360 is -719.
  EXPECT_DOUBLE_EQ(rotator->GetAngle(), -719);
  rotator->SetAngleRange(0, 90);
  // A window of less than a full turn stops the angle at its nearest end. -719 lies below 0 and
  // gives 0, although the same direction taken round would be 1.
  EXPECT_DOUBLE_EQ(rotator->GetAngle(), 0);
}

TEST_F(RotatorTest, ARotationGivesItsAngleAndItsLineInTheSenseItTurns) {
  const QARMathLine line(QARMathPoint(1, 2, 0), QARMathDirection(0, 0, 1));
  // The half turn is here because either sense gives the same rotation; the line's own direction
  // is the one expected back.
  for (double degrees : {30.0, -30.0, 180.0}) {
    SCOPED_TRACE(degrees);
    double angle = 0.0;
    QARMathLine found;
    ASSERT_TRUE(QARMathTransformation::Rotation(line, degrees * QARDegreeToRadian).IsRotation(angle, found));
    // The angle is never negative: a turn of -30 comes back as 30 with the line's direction
    // reversed.
    EXPECT_NEAR(angle, std::fabs(degrees) * QARDegreeToRadian, 1e-12);
    EXPECT_NEAR(found.GetDirection().GetZ(), degrees < 0 ? -1.0 : 1.0, 1e-9);
    // The line may come back with another origin, so the test asks for the distance to a point
    // further along it, at height 5, and not for equal origins.
    EXPECT_NEAR(found.DistanceTo(QARMathPoint(1, 2, 5)), 0.0, 1e-9) << "the same line";
  }
}

TEST_F(RotatorTest, AParametersHandleStepIsKeptUntilItsSettingsAreReset) {
  auto settings = QARHandle<QARParmManipulator>::Adopt(new QARParmManipulator);
  EXPECT_EQ(settings->GetStep(), 0.0);
  EXPECT_EQ(settings->SetStep(5.0), S_OK);
  // A negative step is refused and the 5.0 set before stays in force.
  EXPECT_EQ(settings->SetStep(-1.0), E_INVALIDARG);
  EXPECT_EQ(settings->GetStep(), 5.0);
  settings->ResetSettings();
  EXPECT_EQ(settings->GetStep(), 0.0);
}

}  // namespace
