// Removing elements of a profile and giving them back: removal through the classic panel in both
// modes, OK keeping the result, the restoring Cancel, the three subscriptions to the profile's
// changes refreshing together, and the end of the command leaving no subscription behind.
#include <gtest/gtest.h>

#include <functional>

#include "profile_support.h"
#include "qar/features/events.h"
#include "testkit/QARModelFingerprint.h"

namespace profiletest {
namespace {

struct ModeCase {
  const char* name;
  int mode;
};
const std::vector<ModeCase> kModes = {{"whole geometry", 0}, {"sub-elements", 1}};

class ProfileRestoreTest : public ProfileTest {
 protected:
  // The profile as earlier commands left it: two elements of the mode's kind.
  void FillProfile(int mode) {
    QARIPrtProfile_var elements(profile);
    if (mode == 0) {
      elements->AddElement(QARISpecObject_var(box.sketch));
      elements->AddElement(QARISpecObject_var(sketch2));
    } else {
      elements->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
      elements->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.2").get()));
    }
  }
  int Subscribers() const { return QARIModelEvents_var(profile)->GetDispatcher()->GetCallbackCount(); }

  // In each mode, left by the panel's Cancel and by the user's Escape alike: the filled profile is
  // edited by edit, and then the profile and the whole model are as they were before.
  void EachEndingGivesTheModelBack(const std::function<void(const ModeCase&, const std::vector<std::string>&)>& edit) {
    for (const ModeCase& c : kModes)
      for (const bool escape : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (escape ? ", Escape" : ", Cancel"));
        SetUp();
        FillProfile(c.mode);
        const std::vector<std::string> before = Elements();
        const std::string model = QARModelFingerprint(box.part);
        Start();
        edit(c, before);

        if (escape)
          QARCommandSelector::Get().CancelInnermostCommand();
        else
          ASSERT_TRUE(Panel()->PushCancel());

        EXPECT_EQ(Elements(), before);
        EXPECT_EQ(QARModelFingerprint(box.part), model);
        EXPECT_FALSE(IsRunning(command));
        TearDown();
      }
  }
};

TEST_F(ProfileRestoreTest, RemovingTheSelectedLinesAndCancellingGivesTheProfileBackExactly) {
  EachEndingGivesTheModelBack([this](const ModeCase& c, const std::vector<std::string>&) {
    ASSERT_EQ(QARPrtModifyProfileCom::GetSubElementMode(), c.mode);

    ClickLine(0);
    ASSERT_TRUE(Panel()->GetList()->AddLineToSelection(1));
    ASSERT_TRUE(Panel()->GetRemoveButton()->Push());

    EXPECT_TRUE(Elements().empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Panel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
    EXPECT_EQ(command->GetPreviewAgent()->GetVisibility(), 0);
    EXPECT_EQ(State(), c.mode == 0 ? "ProfState" : "SubState");
  });
}

// The list is rebuilt over the element left in it: that one too comes back as it was.
TEST_F(ProfileRestoreTest, RemovingOneOfTwoLinesAndCancellingGivesTheModelBackExactly) {
  EachEndingGivesTheModelBack([this](const ModeCase&, const std::vector<std::string>& before) {
    ClickLine(0);
    ASSERT_TRUE(Panel()->GetRemoveButton()->Push());
    ASSERT_EQ(Elements(), std::vector<std::string>(before.begin() + 1, before.end()));
  });
}

TEST_F(ProfileRestoreTest, CancelTakesOutTheElementsAddedMeanwhile) {
  Start();
  PickEdge(box.sketch, "Line.1");
  ASSERT_TRUE(Panel()->GetAddButton()->Push());
  PickEdge(box.sketch, "Line.2");
  ASSERT_EQ(Elements().size(), 2u);

  ASSERT_TRUE(Panel()->PushCancel());

  EXPECT_TRUE(Elements().empty());
}

TEST_F(ProfileRestoreTest, AfterOKTheResultIsWhatCancelGivesBack) {
  FillProfile(0);
  Start();
  ClickLine(0);
  ASSERT_TRUE(Panel()->GetRemoveButton()->Push());
  ASSERT_TRUE(Panel()->PushOK());
  ASSERT_EQ(Elements(), (std::vector<std::string>{"Sketch.2"}));

  Start();
  ClickLine(0);
  ASSERT_TRUE(Panel()->GetRemoveButton()->Push());
  ASSERT_TRUE(Panel()->PushCancel());

  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.2"}));
}

TEST_F(ProfileRestoreTest, CancelOfAProfileThatWasEmptyForgetsItsSketch) {
  profile->SetAttribute("Sketch", QARBaseUnknown_var(box.sketch));
  Start();
  PickEdge(box.sketch, "Line.1");

  ASSERT_TRUE(Panel()->PushCancel());

  EXPECT_EQ(profile->GetObject("Sketch"), nullptr);
  EXPECT_TRUE(Elements().empty());
}

TEST_F(ProfileRestoreTest, CancelEndsWhenTheElementListCannotShrink) {
  FillProfile(0);
  Start();
  ClickLine(0);
  ASSERT_TRUE(Panel()->GetRemoveButton()->Push());
  // The element list no longer takes removals: the restoring loop must still end.
  QARSwitchInterfaceOff(profile, "QARISpecAttrAccess");

  ASSERT_TRUE(Panel()->PushCancel());

  EXPECT_FALSE(IsRunning(command));
  // The removal is taken back with the rest of the edition before the list is rebuilt.
  EXPECT_EQ(Elements(), (std::vector<std::string>{"Sketch.1", "Sketch.2"}));
}

TEST_F(ProfileRestoreTest, RemoveWithNothingSelectedTakesTheCommandBackWithoutChange) {
  FillProfile(1);
  Start();
  ASSERT_TRUE(Panel()->GetAddButton()->Push());
  ASSERT_EQ(State(), "SubState");

  ASSERT_TRUE(Panel()->GetRemoveButton()->Push());

  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(Elements().size(), 2u);
}

TEST_F(ProfileRestoreTest, TheCommandThePanelAndThePreviewRefreshTogetherAndUnsubscribeAtTheEnd) {
  const int before = Subscribers();
  FillProfile(1);
  Start();
  EXPECT_EQ(Subscribers(), before + 3);
  const int refreshes = pad->refreshes;

  // A removal made elsewhere reaches all three.
  QARSpecObjectList elements = profile->GetObjectList("Elements");
  elements.pop_back();
  profile->SetAttribute("Elements", elements);
  QARHandle<QARPrtModifyProfileNotification> event =
      QARHandle<QARPrtModifyProfileNotification>::Adopt(new QARPrtModifyProfileNotification(profile));
  QARInterfaceEvents::Dispatch(profile, event.get());

  EXPECT_EQ(Lines().size(), 1u);                           // the panel
  EXPECT_EQ(pad->refreshes, refreshes + 1);                // the command
  ASSERT_TRUE(command->GetPreviewAgent()->GetShownRep());  // the preview, drawn again
  EXPECT_FALSE(command->GetPreviewAgent()->GetShownRep()->GetChildren().empty());

  ASSERT_TRUE(Panel()->PushCancel());
  EXPECT_EQ(Subscribers(), before);
}

TEST_F(ProfileRestoreTest, ACommandDestroyedWithoutCancelLeavesNoSubscription) {
  const int before = Subscribers();
  auto* alone = new QARPrtModifyProfileCom(1, QARISpecObject_var(profile), QARCommandModeShared);
  alone->InitPanels();
  ASSERT_EQ(Subscribers(), before + 3);

  alone->Release();
  QARProcessDelayedDestructions();

  EXPECT_EQ(Subscribers(), before);
}

}  // namespace
}  // namespace profiletest
