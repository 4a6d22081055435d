// How the user pattern's command takes what reaches it, with either panel: an object to copy that
// has no shape or is inactive is reported when the edit opens and the command goes on (a pattern of
// a list it starts leaves the list, as its journal replays); objects taken out of a list are
// journaled; the widget
// panel's notifications come from any sender while the classic panel's come from the panel alone,
// and a step notification reaches neither; the current solid cannot replace a list of objects.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/shape.h"
#include "testkit/QARReplayOverAnUndo.h"

namespace {

using UserPatternCommandScenarioTest = UserPatternScenarioTest;

// The object copied is checked when the edit opens: without a shape, or inactive, it is reported
// with "PrtPattInp1", and the command goes on with its panel.
TEST_P(UserPatternCommandScenarioTest, AnObjectWithoutShapeOrInactiveIsReported) {
  for (const bool inactive : {false, true}) {
    SCOPED_TRACE(inactive ? "inactive" : "no shape");
    MakeScene(true);
    if (inactive)
      QARIMechanicalProperties_var(box.pad)->InActivate();
    else
      QARIGeometricalElement_var(box.pad)->ResetResult();
    OpenEdit();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp1"});
    EXPECT_TRUE(EditRunning());
    EXPECT_TRUE(Widget() ? WidgetDialog() != nullptr : ClassicPanel() != nullptr);
    user->Cancel();
    EXPECT_FALSE(EditRunning());
  }
}

// A pattern of a list whose first object has no shape, or is inactive, leaves its list with the
// report: it copies the current solid until the user picks an object, and the journal of the edit,
// replayed on the pattern as the edit found it, makes the same pattern.
TEST_P(UserPatternCommandScenarioTest, AListWhoseFirstObjectHasNoShapeIsLeftAsTheJournalReplaysIt) {
  for (const bool inactive : {false, true}) {
    SCOPED_TRACE(inactive ? "inactive" : "no shape");
    MakeScene(true);
    const QARIPrtPattern_var common(pattern);
    QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
    common->ToggleItem(QARISpecObject_var(Named("Boss.1")));
    ASSERT_EQ(common->GetItems().Size(), 2);
    if (inactive)
      QARIMechanicalProperties_var(box.pad)->InActivate();
    else
      QARIGeometricalElement_var(box.pad)->ResetResult();
    QARReplayOverAnUndo replay;
    OpenEdit();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp1"});
    EXPECT_FALSE(common->IsListMode());
    EXPECT_FALSE(common->GetItemToCopy());
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_FALSE(OKSensitive());
    user->Click(ObjectsFieldName());
    user->Pick("Boss.1");
    ASSERT_TRUE(OKSensitive());
    user->OK();
    ASSERT_FALSE(EditRunning());
    EXPECT_FALSE(common->IsListMode());
    EXPECT_EQ(common->GetItemToCopy().get(), QARISpecObject_var(Named("Boss.1")).get());
    const std::string made = QARModelFingerprint(pattern);
    replay.Undo(box.part);
    ASSERT_TRUE(common->IsListMode());
    EXPECT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(QARModelFingerprint(pattern), made);
  }
}

// Objects taken out of the list of objects again, with the objects field's remove, are journaled:
// the edit's journal, replayed on the pattern as the edit found it, makes the same pattern.
TEST_P(UserPatternCommandScenarioTest, AnObjectRemovedFromTheListIsRemovedByTheReplayToo) {
  const QARIPrtPattern_var common(pattern);
  QARReplayOverAnUndo replay;
  const std::string found = QARModelFingerprint(pattern);
  OpenEdit();
  QARZVNUISelectorMulti* classic = Widget() ? nullptr : ClassicControl<QARZVNUISelectorMulti>("FraItem");
  user->Click(ObjectsFieldName());
  if (classic) {
    ASSERT_TRUE(classic->PushBag());
  }
  user->Pick("Boss.1");
  ASSERT_EQ(ShownItems(), NamedList({"Pad.1", "Boss.1"}));
  if (classic) {
    ASSERT_TRUE(classic->GetZVNSelectorList()->SelectLine(0));
    ASSERT_TRUE(classic->RemoveSelected());
    if (classic->IsListPanelOpen()) classic->PushClose();
  } else {
    auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
    ASSERT_NE(field, nullptr);
    QARRawCollint first;
    first.Append(1);
    ASSERT_TRUE(field->ClickRemoveButton(first));
  }
  EXPECT_EQ(ShownItems(), NamedList({"Boss.1"}));
  user->OK();
  ASSERT_FALSE(EditRunning());
  const std::string made = QARModelFingerprint(pattern);
  ASSERT_NE(made, found);
  replay.Undo(box.part);
  ASSERT_EQ(QARModelFingerprint(pattern), found);
  EXPECT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(QARModelFingerprint(pattern), made);
  EXPECT_EQ(common->GetItems().Size(), 1);
}

// A notification of the anchor field sent by another than the panel: the widget's command takes it
// (its handlers send the notifications to the command itself), the classic one waits for its panel.
TEST_P(UserPatternCommandScenarioTest, TheWidgetsCommandTakesItsNotificationsFromAnySender) {
  OpenEdit();
  QARPrtModifyCmd* definition = Definition();
  ASSERT_NE(definition, nullptr);
  {
    QARUserEvent event;
    definition->SendNotification(definition, new QARPrtAnchorNotification());
  }
  user->Pick("Point.A");
  EXPECT_EQ(ShownAnchor(), Widget() ? Named("Point.A") : nullptr);
  user->Cancel();
}

// No panel sends the step notification: sent all the same, it leaves the command where it was, and
// the next pick is a position.
TEST_P(UserPatternCommandScenarioTest, AStepNotificationChangesNothing) {
  OpenEdit();
  QARPrtModifyCmd* definition = Definition();
  ASSERT_NE(definition, nullptr);
  const std::string before = QARModelFingerprint(box.part);
  {
    QARUserEvent event;
    definition->SendNotification(definition, new QARPrtStepNotification());
  }
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  PickPosition("Points.2");
  EXPECT_EQ(ShownPositions(), NamedList({"Points.2"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternCommandScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// The widget's objects field holds a list: the current solid cannot replace a list of two objects.
class UserPatternWidgetListScenarioTest : public UserPatternScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    UserPatternScene::SetUp();
  }
};

TEST_F(UserPatternWidgetListScenarioTest, TheCurrentSolidCannotReplaceAListOfObjects) {
  OpenEdit();
  user->Click("ObjToPattSelector");
  user->Pick("Boss.1");
  ASSERT_EQ(ShownItems().size(), 2u);
  auto* field = WidgetChild<QARKstVidMultiSelector>("ObjToPattSelector");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(QARChooseMenuItem(field, "QAREKstVelmorGetCurrentSolidCtxItem"));
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtInt2"});
  EXPECT_EQ(ShownItems().size(), 2u);
  EXPECT_TRUE(EditRunning());
  user->Cancel();
}

}  // namespace
