// Widget dialogs as the host frames a panel: standard buttons with their labels and flags, the
// user's presses dispatched as the dialog's events, Enter and Escape, closing from the frame, and
// the applicative widget the window holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/widgets.h"
#include "testkit/QARSessionTest.h"

namespace {

using Log = std::vector<std::string>;

// A command that takes its dialog's Preview button over and hears its closing, as a definition
// command does, and leaves the other buttons to the panel command's button agents.
class DialogOwner : public QARCommand {
 public:
  // Hooks the dialog up through both channels at once. Two events go to Heard and four classic
  // button notifications go to Got, and both append to the same log, so a test sees which channel
  // a press took and in what order.
  DialogOwner() : QARCommand(nullptr, "Owner") {
    dialog = new QARVidFraDialog(this, "Panel");
    // ApplyButton is the event the Preview button raises. Release gives up only the maker's
    // reference, since the dialog still needs the handler when the event fires later.
    for (QARSYPEvent* event : {QARVidFraDialog::ApplyButton(), QARVidFraWindow::Closed()}) {
      auto* handler = new QARSYPWRefMethEventHandler<DialogOwner>(this, &DialogOwner::Heard);
      dialog->AddHandler(event, handler, 0);
      handler->Release();
    }
    // Preview is listened for here as well, so a notification sent in spite of the event handler
    // would show up in the log. Each button's name travels as the callback's client data.
    for (const char* button : {"QARDlgDiaOKNotification", "QARDlgDiaCANCELNotification", "QARDlgDiaCLOSENotification",
                               "QARDlgDiaPREVIEWNotification"})
      AddAnalyseNotificationCB(dialog, button, &DialogOwner::Got, const_cast<char*>(button));
  }
  // The pointer is one of the string literals given at subscription, so it stays valid for the
  // whole run. The const_cast there only fits the void* parameter, and the text is never written
  // to.
  void Got(QARCommand*, QARNotification*, void* button) { log.push_back(static_cast<const char*>(button)); }
  ~DialogOwner() override { dialog->Release(); }
  void Heard(QARBaseUnknown*, QARSYPEventArgs* args) { log.push_back(args->GetEventName()); }

  // Owned through the reference the constructor got from new; the destructor gives it back.
  QARVidFraDialog* dialog;
  Log log;
};

class WidgetWindowTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    owner = new DialogOwner();
    // Borrowed from the owner without a reference of its own, so it must not be used once TearDown
    // has released the owner.
    dialog = owner->dialog;
  }
  void TearDown() override {
    // The command and its dialog go before the session they were made in, the reverse of SetUp.
    owner->Release();
    QARSessionTest::TearDown();
  }
  DialogOwner* owner = nullptr;
  QARVidFraDialog* dialog = nullptr;
};

TEST_F(WidgetWindowTest, AButtonWhoseEventNobodyTookTellsTheCommandAsAClassicButtonWould) {
  dialog->SetStandardButtons(QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview | QARVidButtonClose);
  // A new dialog is hidden and refuses presses, so it has to be shown first.
  dialog->SetVisibleFlag(1);
  EXPECT_TRUE(dialog->PressPreview());
  EXPECT_TRUE(dialog->PressOK());
  EXPECT_TRUE(dialog->PressCancel());
  EXPECT_TRUE(dialog->PressClose());
  // Preview was taken over through its event: no classic notification, so no second preview.
  EXPECT_EQ(owner->log, (Log{"ApplyButtonClicked", "QARDlgDiaOKNotification", "QARDlgDiaCANCELNotification",
                             "QARDlgDiaCLOSENotification"}));
  EXPECT_EQ(QARVidFraDialog::ApplyButton(), QARVidFraDialog::ApplyButtonClicked()) << "two names, one event";
}

TEST_F(WidgetWindowTest, APressIsRefusedWhenTheButtonCannotBeReached) {
  struct Case {
    const char* what;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*arrange)(QARVidFraDialog*);
  };
  const Case cases[] = {
      {"hidden dialog", [](QARVidFraDialog* d) { d->SetVisibleFlag(0); }},
      {"disabled dialog", [](QARVidFraDialog* d) { d->SetEnableFlag(0); }},
      {"no such button", [](QARVidFraDialog* d) { d->SetStandardButtons(QARVidButtonCancel); }},
      {"disabled button", [](QARVidFraDialog* d) { d->SetButtonEnableFlag(QARVidButtonOK, false); }},
      {"hidden button", [](QARVidFraDialog* d) { d->SetButtonVisibleFlag(QARVidButtonOK, false); }},
  };
  for (const Case& c : cases) {
    // These five calls undo whatever the previous case arranged. Without them a dialog left hidden
    // by the first case would refuse every later press for the wrong reason.
    dialog->SetStandardButtons(QARVidButtonOK | QARVidButtonCancel);
    dialog->SetVisibleFlag(1);
    dialog->SetEnableFlag(1);
    dialog->SetButtonEnableFlag(QARVidButtonOK, true);
    dialog->SetButtonVisibleFlag(QARVidButtonOK, true);
    c.arrange(dialog);
    EXPECT_FALSE(dialog->PressOK()) << c.what;
  }
  // A refused press must also stay silent: neither an event nor a notification reached the owner
  // in any case.
  EXPECT_TRUE(owner->log.empty());
}

TEST_F(WidgetWindowTest, ButtonFlagsAndLabelsTakeSeveralButtonsAtOnce) {
  // 146 is 128 + 16 + 2, so three buttons are asked for in one mask. The checks below find Cancel
  // among them and Close not.
  dialog->SetStandardButtons(146);
  dialog->SetButtonEnableFlag(QARVidButtonOK | QARVidButtonPreview, false);
  EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonPreview));
  // Cancel was not in the mask passed above, so its flag must be untouched.
  EXPECT_TRUE(dialog->GetButtonEnableFlag(QARVidButtonCancel));
  dialog->SetButtonLabel(QARVidButtonPreview, "Analyze");
  EXPECT_EQ(dialog->GetButtonLabel(QARVidButtonPreview), QARUnicodeString("Analyze"));
  // A button that was given no label answers an empty string, and labelling Preview did not spill
  // over to it.
  EXPECT_EQ(dialog->GetButtonLabel(QARVidButtonOK), QARUnicodeString(""));
  EXPECT_TRUE(dialog->HasButton(QARVidButtonCancel));
  EXPECT_FALSE(dialog->HasButton(QARVidButtonClose));
}

TEST_F(WidgetWindowTest, EnterAndEscapePressTheDefaultAndEscapeButtons) {
  // 18 is 16 + 2. Both OK and Cancel must be in it, because the keys press those buttons below and
  // a missing button would refuse.
  dialog->SetStandardButtons(18);
  dialog->SetVisibleFlag(1);
  EXPECT_FALSE(dialog->PressEnter()) << "no default button yet";
  dialog->SetDefaultButton(QARVidButtonOK);
  dialog->SetEscapeButton(QARVidButtonCancel);
  EXPECT_TRUE(dialog->PressEnter());
  EXPECT_TRUE(dialog->PressEscape());
  EXPECT_EQ(owner->log, (Log{"QARDlgDiaOKNotification", "QARDlgDiaCANCELNotification"}));
}

TEST_F(WidgetWindowTest, ClosingFromTheFrameHidesTheWindowFirst) {
  EXPECT_FALSE(dialog->Close()) << "a new window is hidden, and a hidden window cannot be closed";
  dialog->SetVisibleFlag(1);
  ASSERT_TRUE(dialog->Close());
  EXPECT_EQ(dialog->GetVisibleFlag(), 0);
  // Close was called twice but there is one entry, so the refused close on the hidden window
  // raised no event.
  EXPECT_EQ(owner->log, (Log{"Closed"}));
}

TEST_F(WidgetWindowTest, TheWindowHoldsItsApplicativeWidgetAndReleasesTheOneReplaced) {
  // Taken once the owner and its dialog exist, so only the widgets made below change the count.
  const long before = QARLiveObjectCount();
  auto* first = new QARVidCtl(dialog, "First");
  dialog->SetApplicativeWidget(first);  // takes over the maker's reference
  // Setting the widget already held must neither add nor drop a reference. Releasing the old one
  // without this care would destroy the widget being set.
  dialog->SetApplicativeWidget(first);
  EXPECT_EQ(first->GetRefCount(), 1u);
  auto* second = new QARVidCtl(dialog, "Second");
  dialog->SetApplicativeWidget(second);
  EXPECT_EQ(dialog->GetApplicativeWidget(), second);
  // Two widgets were made and one is left: before + 2 - 1.
  EXPECT_EQ(QARLiveObjectCount(), before + 1) << "the first widget was released";
}

TEST_F(WidgetWindowTest, WidgetPanelsAreAskedForOnlyWhenTheSessionSaysSo) {
  EXPECT_FALSE(IsVidDisplayRequired());
  QARSetVidDisplayRequired(true);
  EXPECT_TRUE(IsVidDisplayRequired());
  // The requirement belongs to the session, so a reset brings back the default of false.
  QARResetSession();
  EXPECT_FALSE(IsVidDisplayRequired());
}

}  // namespace
