// The intersect-edge listener of the edge fillet and chamfer commands: the mode it reads from the
// two settings, what the user's changes of the selection filter tell its command, and its writes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "testkit/QARSessionTest.h"

namespace {

using Mode = QARPrtUserFilterToolbarListener::BrepMode;

// The command that owns the listener: it keeps the modes of each notification it receives.
class ListenerOwner : public QARCommand {
 public:
  ListenerOwner() : QARCommand(nullptr, "EdgeFilletCommand") {}
  // Only what the listener sends after this call can land in heard, so it has to come before the
  // first change a test wants to see.
  void Listen(QARCommand* listener) {
    AddAnalyseNotificationCB(listener, QARPrtFilterToolbarNotification::ClassName(), &ListenerOwner::Heard, nullptr);
  }
  // The cast needs no check, because Listen registers this callback for that one notification
  // class. The modes are copied out as values, so the record does not depend on how long the
  // notification lives.
  void Heard(QARCommand*, QARNotification* notification, void*) {
    auto* change = static_cast<QARPrtFilterToolbarNotification*>(notification);
    heard.emplace_back(change->GetOldMode(), change->GetNewMode());
  }
  // One (old mode, new mode) pair per notification, oldest first.
  std::vector<std::pair<Mode, Mode>> heard;
};

class IntersectEdgeListenerTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
    // A fatal failure here leaves filter null. Google Test then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(
        QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw)),
        S_OK);
    filter = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
  }
  // The listener goes before the owner, which is its father, and the settings handle goes before
  // the session ends. The null checks cover a SetUp that failed and the test that has no owner and
  // releases its listener itself.
  void TearDown() override {
    if (listener) listener->Release();
    if (owner) owner->Release();
    filter = nullptr;
    QARSessionTest::TearDown();
  }
  // The user's selection filter with the two settings as given.
  void UserSets(bool intersection, bool c1) {
    // The intersection setting is written before the C1 setting, as two separate changes. A
    // listener that already exists hears them, so tests that compare heard call this before
    // MakeListener or not at all.
    intersection ? filter->SwitchOnIntersectEdgeSelection(2, true) : filter->SwitchOffIntersectEdgeSelection(true);
    c1 ? filter->SwitchOnC1IntersectEdgeSelection(2, true) : filter->SwitchOffC1IntersectEdgeSelection(true);
  }
  std::pair<int, int> Settings() {
    // The -1 is neither of the expected values 0 and 1, so a getter that wrote nothing would show
    // up in the comparison.
    int intersection = -1, c1 = -1;
    filter->GetIntersectEdgeSelection(intersection);
    filter->GetC1IntersectEdgeSelection(c1);
    return {intersection, c1};
  }
  // The listener records the mode of the settings as they stand when it is built, so a test that
  // needs a certain starting mode sets the filter first.
  void MakeListener() {
    owner = new ListenerOwner;
    listener = new QARPrtUserFilterToolbarListener(owner);
    owner->Listen(listener);
  }

  QARIMmiPartInfrastructurePreferencesAtt_var filter;
  // Both are raw pointers whose creation reference the fixture holds until TearDown.
  ListenerOwner* owner = nullptr;
  QARPrtUserFilterToolbarListener* listener = nullptr;
};

TEST_F(IntersectEdgeListenerTest, TheModeFollowsTheTwoSettingsIntersectionEdgesFirst) {
  struct Case {
    bool intersection, c1;
    Mode mode;
  };
  // The C1 setting counts only while the intersection setting is off: with both on, the mode is
  // IntersectionEdges and not C1IntersectionEdges.
  const Case cases[] = {{false, false, Mode::NoIntersectionEdges},
                        {false, true, Mode::C1IntersectionEdges},
                        {true, false, Mode::IntersectionEdges},
                        {true, true, Mode::IntersectionEdges}};
  MakeListener();
  for (const Case& c : cases) {
    UserSets(c.intersection, c.c1);
    EXPECT_EQ(listener->GetIntersectionMode(), c.mode) << c.intersection << c.c1;
  }
}

TEST_F(IntersectEdgeListenerTest, EachChangeOfASettingTellsTheOwnerTheRecordedAndTheNewMode) {
  MakeListener();
  EXPECT_EQ(listener->GetFather(), owner);
  EXPECT_STREQ(listener->GetName(), "UserFilterListener");
  filter->SwitchOnC1IntersectEdgeSelection(2, true);
  filter->SwitchOnIntersectEdgeSelection(2, true);
  // With intersection edges on, a change of the C1 setting leaves the mode as it was: still told.
  filter->SwitchOffC1IntersectEdgeSelection(true);
  filter->SwitchOffIntersectEdgeSelection(true);
  // The old mode of each pair is the new mode of the pair before it, since the listener records
  // the mode after each change it tells. The first starts from NoIntersectionEdges, both settings
  // being off.
  const std::vector<std::pair<Mode, Mode>> expected = {{Mode::NoIntersectionEdges, Mode::C1IntersectionEdges},
                                                       {Mode::C1IntersectionEdges, Mode::IntersectionEdges},
                                                       {Mode::IntersectionEdges, Mode::IntersectionEdges},
                                                       {Mode::IntersectionEdges, Mode::NoIntersectionEdges}};
  EXPECT_EQ(owner->heard, expected);
}

TEST_F(IntersectEdgeListenerTest, AListenerStartsFromTheSettingsAsTheyStand) {
  UserSets(true, false);
  MakeListener();
  filter->SwitchOffIntersectEdgeSelection(true);
  // The old mode shows the setting was read at construction: the listener was told of no change
  // before this one.
  const std::vector<std::pair<Mode, Mode>> expected = {{Mode::IntersectionEdges, Mode::NoIntersectionEdges}};
  EXPECT_EQ(owner->heard, expected);
}

TEST_F(IntersectEdgeListenerTest, AWriteGivesTheSettingsOfTheModeAsked) {
  struct Case {
    bool intersection, c1;
    Mode asked;
    std::pair<int, int> settings;
  };
  // The mode alone does not fix both settings. From (off, on), asking for IntersectionEdges gives
  // {1, 0}, switching C1 off. From (on, on) that mode is already there, so nothing is written and
  // C1 stays at 1.
  const Case cases[] = {
      {false, false, Mode::IntersectionEdges, {1, 0}},  {false, false, Mode::C1IntersectionEdges, {0, 1}},
      {true, false, Mode::NoIntersectionEdges, {0, 0}}, {true, false, Mode::C1IntersectionEdges, {0, 1}},
      {false, true, Mode::IntersectionEdges, {1, 0}},   {true, true, Mode::NoIntersectionEdges, {0, 0}},
      {true, true, Mode::IntersectionEdges, {1, 1}}};
  MakeListener();
  for (const Case& c : cases) {
    for (const unsigned char notify : {0, 1}) {
      // Every pass sets the starting point again, because the write of the pass before has moved
      // the settings. The same result is expected with and without notification.
      UserSets(c.intersection, c.c1);
      listener->SetIntersectionMode(c.asked, notify);
      // The unary plus turns the unsigned char into an int, so the message shows a number and not
      // a control character.
      EXPECT_EQ(Settings(), c.settings) << c.intersection << c.c1 << " asked " << c.asked << " notify " << +notify;
      EXPECT_EQ(listener->GetIntersectionMode(), c.asked);
    }
  }
}

TEST_F(IntersectEdgeListenerTest, AWriteWithoutNotificationReachesNobodyAndKeepsTheRecordedMode) {
  UserSets(true, false);
  MakeListener();
  const Mode none = Mode::NoIntersectionEdges;
  listener->SetIntersectionMode(none, 0);
  EXPECT_TRUE(owner->heard.empty());
  EXPECT_EQ(Settings(), std::make_pair(0, 0));
  // Still subscribed afterwards, once to each setting; the recorded mode waited for this change.
  EXPECT_EQ(QARIMmiPartInfrastructurePreferencesAtt::CountCallbacks("QARIntersectEdgeSelectionChanged"), 1);
  EXPECT_EQ(QARIMmiPartInfrastructurePreferencesAtt::CountCallbacks("QARC1IntersectEdgeSelectionChanged"), 1);
  // The silent write took the settings from IntersectionEdges to NoIntersectionEdges, but the
  // recorded mode stayed at IntersectionEdges. The pair told for this change therefore skips the
  // step between.
  filter->SwitchOnC1IntersectEdgeSelection(2, true);
  const std::vector<std::pair<Mode, Mode>> expected = {{Mode::IntersectionEdges, Mode::C1IntersectionEdges}};
  EXPECT_EQ(owner->heard, expected);
}

TEST_F(IntersectEdgeListenerTest, ASecondWriteWithoutNotificationIsNotSkipped) {
  MakeListener();
  const Mode on = Mode::IntersectionEdges, off = Mode::NoIntersectionEdges;
  listener->SetIntersectionMode(on, 0);
  // The recorded mode is still NoIntersectionEdges here, since the first silent write did not
  // touch it. Comparing the request with that record would take this write for one already done
  // and leave the setting on, so the comparison has to be with the settings themselves.
  listener->SetIntersectionMode(off, 0);
  EXPECT_EQ(Settings(), std::make_pair(0, 0));
  listener->SetIntersectionMode(on, 0);
  EXPECT_EQ(Settings(), std::make_pair(1, 0));
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(IntersectEdgeListenerTest, AWriteWithNotificationIsHeardAndTheModeAlreadyThereWritesNothing) {
  MakeListener();
  const Mode c1 = Mode::C1IntersectionEdges;
  listener->SetIntersectionMode(c1, 1);
  // The first call already brought the settings to this mode, so the second one sends nothing and
  // a single pair is heard.
  listener->SetIntersectionMode(c1, 1);
  const std::vector<std::pair<Mode, Mode>> expected = {{Mode::NoIntersectionEdges, Mode::C1IntersectionEdges}};
  EXPECT_EQ(owner->heard, expected);
}

TEST_F(IntersectEdgeListenerTest, WithoutAnOwnerChangesAreHeardButNothingIsSentAndTheListenerLeavesNoSubscription) {
  // MakeListener is not used, as it would create an owner. Changes must still be followed, without
  // a command to send them to.
  listener = new QARPrtUserFilterToolbarListener(nullptr);
  UserSets(true, true);
  EXPECT_EQ(listener->GetIntersectionMode(), Mode::IntersectionEdges);
  EXPECT_TRUE(QARGetRecords(QARRecordKind::NotificationSent).empty());
  listener->Release();
  // Cleared so that TearDown does not release the listener a second time.
  listener = nullptr;
  EXPECT_EQ(QARIMmiPartInfrastructurePreferencesAtt::CountCallbacks("QARIntersectEdgeSelectionChanged"), 0);
  EXPECT_EQ(QARIMmiPartInfrastructurePreferencesAtt::CountCallbacks("QARC1IntersectEdgeSelectionChanged"), 0);
  // With both counts at zero, these changes have no released listener left to call.
  UserSets(false, false);
}

}  // namespace
