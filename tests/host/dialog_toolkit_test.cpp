// The classic dialog toolkit as a user drives it: a control's action reaches its command's callback
// through the dialog tree, the notify flag of setters, a dialog box's standard buttons driving a
// panel command, the ownership of windows, attachments, and resource texts along the class chain.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "mmui_test_support.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "testkit/QARSessionTest.h"

namespace {

// A command that keeps a panel: a dialog box in the main window whose command father is the command,
// with a frame of controls. It logs every toolkit notification it hears, with the sender's name.
class PanelOwner : public QARCommand {
 public:
  // Builds the window tree first, the panel holding FrmMain, which holds the controls, with both
  // pages inside the tab container, and then registers Heard once for each sender. Registration
  // needs the sender's pointer, so it comes after the controls are made.
  PanelOwner() : QARCommand(nullptr, "Owner") {
    // The style has OK, Cancel and Preview but no Apply button; the test of insensitive controls
    // relies on PushApply being refused for that reason.
    panel = new QARDlgDialog(QARApplicationFrame::GetFrame()->GetMainWindow(), "Panel",
                             QARDlgWndBtnOK | QARDlgWndBtnCancel | QARDlgWndBtnPreview);
    // The panel's window parent is the main window, while its command father is this command. This
    // link carries a notification that climbs from a control past the panel on to the command.
    panel->SetFather(this);
    auto* frame = new QARDlgFrame(panel, "FrmMain");
    push = new QARDlgPushButton(frame, "Push");
    check = new QARDlgCheckButton(frame, "Check");
    // Both radio buttons are made in the same frame, and the tests expect that choosing Radio2
    // leaves Radio1 unchecked.
    radio1 = new QARDlgRadioButton(frame, "Radio1");
    radio2 = new QARDlgRadioButton(frame, "Radio2");
    combo = new QARDlgCombo(frame, "Combo");
    editor = new QARDlgEditor(frame, "Editor");
    spinner = new QARDlgSpinner(frame, "Spinner");
    list = new QARDlgSelectorList(frame, "List");
    tabs = new QARDlgTabContainer(frame, "TabCont");
    page1 = new QARDlgTabPage(tabs, "Page1");
    page2 = new QARDlgTabPage(tabs, "Page2");
    Listen(push, QARDlgPushButton::GetPushBActivateNotification());
    Listen(check, QARDlgCheckButton::GetChkBModifyNotification());
    Listen(radio1, QARDlgRadioButton::GetRadBModifyNotification());
    Listen(radio2, QARDlgRadioButton::GetRadBModifyNotification());
    Listen(combo, QARDlgCombo::GetComboSelectNotification());
    Listen(editor, QARDlgEditor::GetEditModifyNotification());
    Listen(spinner, QARDlgSpinner::GetSpinnerModifyNotification());
    Listen(list, QARDlgSelectorList::GetListSelectNotification());
    Listen(tabs, QARDlgTabContainer::GetTabSelectNotification());
    // The class is given by its name, the same text that IsA() returns and that ends up in the
    // log.
    Listen(panel, "QARDlgDiaOKNotification");
  }
  // The panel was made in the main window, so the end of the command does not by itself end the
  // panel. The request is only recorded here; QARProcessDelayedDestructions carries it out later.
  ~PanelOwner() override { panel->RequestDelayedDestruction(); }

  // Adds one entry made of the sender's name, a colon and the notification's class, such as
  // "Push:QARDlgPushBActivateNotification". The entries stand in the order in which the callbacks
  // ran.
  void Heard(QARCommand* sender, QARNotification* notification, void*) {
    heard.push_back(std::string(sender->GetName()) + ":" + notification->IsA());
  }

  // These are plain pointers. The controls go with the window they were made in, so none of them
  // may be used once the panel has been destroyed.
  QARDlgDialog* panel;
  QARDlgPushButton* push;
  QARDlgCheckButton* check;
  QARDlgRadioButton *radio1, *radio2;
  QARDlgCombo* combo;
  QARDlgEditor* editor;
  QARDlgSpinner* spinner;
  QARDlgSelectorList* list;
  QARDlgTabContainer* tabs;
  QARDlgTabPage *page1, *page2;
  // Grows until a test clears it, so a test that loops over cases has to empty it before each
  // action it checks.
  std::vector<std::string> heard;

  // Public so that a test can also listen to a window it makes itself, with the same Heard
  // callback and the same log.
  void Listen(QARCommand* sender, const char* className) {
    AddAnalyseNotificationCB(sender, className, &PanelOwner::Heard, nullptr);
  }
};

class DialogTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    // The constructor asks the application frame for its main window, so the owner is made after
    // the base has set up the session.
    owner = new PanelOwner;
    owner->combo->SetLine("Dimension");
    owner->combo->SetLine("Up to next");
    // Three lines, numbered from 0 to 2; the tests use 7 as a number that is no line.
    const QARUnicodeString lines[] = {"Sketch.1", "Sketch.2", "Sketch.3"};
    owner->list->SetLine(lines, 3);
    // The range 0 to 10 in 20 steps makes a step of 0.5, so Spin(3) from 0 arrives at 1.5.
    owner->spinner->SetRange(0.0, 10.0, 20);
  }
  void TearDown() override {
    // The order matters: the release ends the owner, whose destructor asks for the panel's
    // destruction; the next call carries that out; the base's TearDown comes last, when the panel
    // and its controls should be gone.
    owner->Release();
    QARProcessDelayedDestructions();
    QARSessionTest::TearDown();
  }
  PanelOwner* owner = nullptr;
};

// One action of the user. act returns whether the control took it, heard is the single log entry
// expected, and state looks at the control afterwards.
struct ActionCase {
  const char* name;
  std::function<bool(PanelOwner&)> act;
  std::string heard;
  std::function<bool(PanelOwner&)> state;  // what the control shows afterwards
};

TEST_F(DialogTest, EachUserActionSendsTheControlsNotificationUpTheDialogTreeToItsCommand) {
  // The cases share one owner, so a control keeps what an earlier case did to it. This does no
  // harm because each case acts on a different control.
  const std::vector<ActionCase> cases = {
      {"push", [](PanelOwner& o) { return o.push->Push(); }, "Push:QARDlgPushBActivateNotification",
       [](PanelOwner&) { return true; }},
      {"check", [](PanelOwner& o) { return o.check->Click(); }, "Check:QARDlgChkBModifyNotification",
       [](PanelOwner& o) { return o.check->GetState() == QARDlgCheck; }},
      {"radio", [](PanelOwner& o) { return o.radio2->Click(); }, "Radio2:QARDlgRadBModifyNotification",
       [](PanelOwner& o) { return o.radio2->GetState() == QARDlgCheck && o.radio1->GetState() == QARDlgUncheck; }},
      {"combo", [](PanelOwner& o) { return o.combo->SelectLine(1); }, "Combo:QARDlgComboSelectNotification",
       [](PanelOwner& o) { return o.combo->GetSelect() == 1 && o.combo->GetField() == "Up to next"; }},
      {"editor", [](PanelOwner& o) { return o.editor->Type("12.5"); }, "Editor:QARDlgEditModifyNotification",
       [](PanelOwner& o) { return o.editor->GetText() == "12.5"; }},
      {"spinner", [](PanelOwner& o) { return o.spinner->Spin(3); }, "Spinner:QARDlgSpinnerModifyNotification",
       [](PanelOwner& o) { return o.spinner->GetValue() == 1.5; }},
      {"list", [](PanelOwner& o) { return o.list->SelectLine(2); }, "List:QARDlgListSelectNotification",
       [](PanelOwner& o) {
         int line = -1;
         return o.list->GetSelectCount() == 1 && o.list->GetSelect(&line, 1) == 1 && line == 2;
       }},
      {"tab", [](PanelOwner& o) { return o.tabs->SelectPage(o.page2); }, "TabCont:QARDlgTabSelectNotification",
       [](PanelOwner& o) { return o.tabs->GetSelectedPage() == o.page2; }},
      {"OK", [](PanelOwner& o) { return o.panel->PushOK(); }, "Panel:QARDlgDiaOKNotification",
       [](PanelOwner&) { return true; }},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    owner->heard.clear();
    EXPECT_TRUE(c.act(*owner));
    // The whole log is compared, so the action must send exactly one notification. In the radio
    // case this also shows that Radio1, which is listened to as well, says nothing about being
    // unchecked.
    EXPECT_EQ(owner->heard, std::vector<std::string>{c.heard});
    EXPECT_TRUE(c.state(*owner));
  }
}

// A refusal must show twice: the action returns false, and the log is still empty at the end.
TEST_F(DialogTest, AnInsensitiveControlOrButtonTakesNoActionAndSendsNothing) {
  owner->push->SetSensitivity(QARDlgDisable);
  owner->combo->SetSensitivity(QARDlgDisable);
  owner->panel->SetOKSensitivity(QARDlgDisable);
  EXPECT_FALSE(owner->push->Push());
  EXPECT_FALSE(owner->combo->SelectLine(0));
  EXPECT_FALSE(owner->panel->PushOK());
  EXPECT_FALSE(owner->panel->PushApply());  // the style has no Apply button
  // Flag 0 checks the button silently. The click below then finds it already on, and the log stays
  // empty although this line did change the control.
  owner->radio1->SetState(QARDlgCheck, 0);
  EXPECT_FALSE(owner->radio1->Click());  // already checked: no change
  // -1 stands for no selection. SetUp adds lines without selecting one, so a 0 here would mean
  // that the refused SelectLine(0) had taken effect.
  EXPECT_EQ(owner->combo->GetSelect(), -1);
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(DialogTest, ANotifyWindowShownWithoutBlockingTakesTheUsersOKOnlyWhileShownWithAnOKButton) {
  // taken is both the expected return of PushOK and the choice between one log entry and none.
  struct Case {
    const char* name;
    QARDlgStyle style;
    int visibility;
    bool taken;
  };
  // The first case meets both conditions and each of the others drops one: the second is hidden,
  // the third is shown but has Yes and No instead of OK.
  const Case cases[] = {
      {"shown with OK", QARDlgNfyOKButton, QARDlgShow, true},
      {"hidden", QARDlgNfyOKButton, QARDlgHide, false},
      {"asking Yes or No", QARDlgNfyYesNoButtons, QARDlgShow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->heard.clear();
    auto* notify = new QARFrmNotify(QARApplicationFrame::GetFrame()->GetMainWindow(), "Warning", c.style);
    // The father and the callback are set before the window is shown and pressed, so that an
    // accepted OK has a command to reach.
    notify->SetFather(owner);
    owner->Listen(notify, "QARDlgDiaOKNotification");
    // Showing the window returns at once, which lets the test go on and press the button itself.
    notify->SetVisibility(c.visibility);
    EXPECT_EQ(notify->PushOK(), c.taken);
    EXPECT_EQ(owner->heard,
              c.taken ? std::vector<std::string>{"Warning:QARDlgDiaOKNotification"} : std::vector<std::string>{});
    // Ends this case's window before the next one of the same name is made. The request alone
    // would leave it waiting; the call that follows destroys it.
    notify->RequestDelayedDestruction();
    QARProcessDelayedDestructions();
  }
}

TEST_F(DialogTest, AControlInAnInsensitiveFrameTakesNoActionUntilTheFrameIsSensitiveAgain) {
  // A control's father is the window it was made in, so the list leads to FrmMain, which holds the
  // check button too.
  auto* frame = dynamic_cast<QARDlgFrame*>(owner->list->GetFather());
  ASSERT_NE(frame, nullptr);
  // Only the frame's own setting changes. The list and the check button are never made insensitive
  // themselves, yet both must refuse.
  frame->SetSensitivity(QARDlgDisable);
  EXPECT_FALSE(owner->list->SelectLine(1));
  EXPECT_FALSE(owner->check->Click());
  EXPECT_TRUE(owner->heard.empty());
  frame->SetSensitivity(QARDlgEnable);
  EXPECT_TRUE(owner->list->SelectLine(1));
  // One entry, from the second SelectLine: the actions refused earlier were dropped, not kept
  // until the frame became sensitive again.
  EXPECT_EQ(owner->heard, std::vector<std::string>{"List:QARDlgListSelectNotification"});
}

TEST_F(DialogTest, SettersRunTheControlsCallbackOnlyWithNotifyFlagOne) {
  owner->check->SetState(QARDlgCheck, 0);
  owner->combo->SetSelect(0, 0);
  owner->spinner->SetValue(4.0, 0);
  EXPECT_TRUE(owner->heard.empty());
  // Flag 0 silences the callback only; the new state is in place all the same.
  EXPECT_EQ(owner->check->GetState(), QARDlgCheck);

  owner->check->SetState(QARDlgUncheck, 1);
  owner->combo->SetSelect(1, 1);
  owner->spinner->SetValue(40.0, 1);  // brought into the range
  EXPECT_EQ(owner->heard,
            (std::vector<std::string>{"Check:QARDlgChkBModifyNotification", "Combo:QARDlgComboSelectNotification",
                                      "Spinner:QARDlgSpinnerModifyNotification"}));
  // 40 lies above the maximum, so the spinner stops at 10.
  EXPECT_EQ(owner->spinner->GetValue(), 10.0);
}

// A panel being opened sets its controls from the model with notification; a set that leaves the
// control as it was raises nothing, while the user's same choice is still heard.
struct UnchangedCase {
  // A case runs in this order: prepare, clearing the log, setAgain with silence expected, and then
  // userAgain if there is one.
  const char* name;
  std::function<void(PanelOwner&)> prepare;  // silently
  // Sets with notify flag 1 a value that leaves the control as prepare left it.
  std::function<void(PanelOwner&)> setAgain;
  std::function<bool(PanelOwner&)> userAgain;  // null: the user cannot repeat it
  // Read only when userAgain is not null, so the other cases leave it empty.
  std::string heardFromUser;
};

TEST_F(DialogTest, ASetterWithNotificationRaisesNothingWhenTheControlDoesNotChange) {
  static const int lines[] = {2, 0};
  // What counts is the state reached, not the argument passed. SetSelect(7, 1) on a combo of two
  // lines leaves nothing selected, as before, and SetValue(40.0, 1) ends at the maximum of 10,
  // where the spinner already stands; both stay silent.
  const std::vector<UnchangedCase> cases = {
      {"check", [](PanelOwner& o) { o.check->SetState(QARDlgCheck, 0); },
       [](PanelOwner& o) { o.check->SetState(QARDlgCheck, 1); }, nullptr, ""},
      {"radio", [](PanelOwner& o) { o.radio2->SetState(QARDlgCheck, 0); },
       [](PanelOwner& o) { o.radio2->SetState(QARDlgCheck, 1); }, nullptr, ""},
      {"combo", [](PanelOwner& o) { o.combo->SetSelect(1, 0); }, [](PanelOwner& o) { o.combo->SetSelect(1, 1); },
       [](PanelOwner& o) { return o.combo->SelectLine(1); }, "Combo:QARDlgComboSelectNotification"},
      {"combo, out of range and nothing selected", [](PanelOwner& o) { o.combo->ClearSelect(); },
       [](PanelOwner& o) { o.combo->SetSelect(7, 1); }, nullptr, ""},
      {"spinner, brought into the range where it is", [](PanelOwner& o) { o.spinner->SetValue(10.0, 0); },
       [](PanelOwner& o) { o.spinner->SetValue(40.0, 1); }, nullptr, ""},
      {"list, the same lines in another order", [](PanelOwner& o) { o.list->SetSelect(lines, 2, 0); },
       [](PanelOwner& o) {
         const int again[] = {0, 2, 2};
         o.list->SetSelect(again, 3, 1);
       },
       nullptr, ""},
      {"list, one line", [](PanelOwner& o) { o.list->SetSelect(lines, 1, 0); },
       [](PanelOwner& o) { o.list->SetSelect(lines, 1, 1); }, [](PanelOwner& o) { return o.list->SelectLine(2); },
       "List:QARDlgListSelectNotification"},
      {"tab, the first page shown at first", [](PanelOwner&) {},
       [](PanelOwner& o) { o.tabs->SetSelectedPage(o.page1, 1); },
       [](PanelOwner& o) { return o.tabs->SelectPage(o.page1); }, "TabCont:QARDlgTabSelectNotification"},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(*owner);
    // Also drops the entry that the user's action of the previous case left behind.
    owner->heard.clear();
    c.setAgain(*owner);
    EXPECT_TRUE(owner->heard.empty());
    if (!c.userAgain) continue;
    EXPECT_TRUE(c.userAgain(*owner));
    EXPECT_EQ(owner->heard, std::vector<std::string>{c.heardFromUser});
  }
}

// A frame that answers its own button, as a panel's More button is answered by the panel.
class AnsweringFrame : public QARDlgFrame {
 public:
  // The frame is both the window the button lies in and a listener to it, so a notification on its
  // way up from the button meets this callback before it can reach the panel's command.
  explicit AnsweringFrame(QARDialog* parent) : QARDlgFrame(parent, "Answering") {
    button = new QARDlgPushButton(this, "Own");
    AddAnalyseNotificationCB(button, QARDlgPushButton::GetPushBActivateNotification(), &AnsweringFrame::On, nullptr);
  }
  // Only counts the call. Having a callback for the notification is enough to end its climb;
  // nothing is passed on from here.
  void On(QARCommand*, QARNotification*, void*) { ++answered; }
  QARDlgPushButton* button;
  int answered = 0;
};

TEST_F(DialogTest, AWindowThatAnswersItsControlStopsTheNotificationBeforeTheCommand) {
  auto* frame = new AnsweringFrame(owner->panel);
  // The owner registers for the same button and the same notification. Without this the empty log
  // would prove nothing, since nobody further up would have been listening.
  owner->AddAnalyseNotificationCB(frame->button, QARDlgPushButton::GetPushBActivateNotification(), &PanelOwner::Heard,
                                  nullptr);
  EXPECT_TRUE(frame->button->Push());
  EXPECT_EQ(frame->answered, 1);
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(DialogTest, ComboAndListLinesAreAppendedReplacedOrInsertedAsAsked) {
  QARDlgCombo* combo = owner->combo;
  // A line is selected first, so that the -1 at the end of the test comes from a combo that once
  // had a selection.
  combo->SetSelect(1, 0);
  const QARUnicodeString fresh[] = {"A", "B"};
  combo->SetLine(fresh, 2, -1, 0);  // replaces every line
  ASSERT_EQ(combo->GetLineCount(), 2);
  combo->SetLine("b", 1);  // replaces line 1
  // The lines are "A", "b" before this and "first", "A", "b" after it, which is why "b" is then
  // read at index 2.
  combo->InsertLine("first", 0);
  QARUnicodeString line;
  combo->GetLine(line, 0);
  EXPECT_EQ(line, "first");
  combo->GetLine(line, 2);
  EXPECT_EQ(line, "b");
  combo->ClearLine();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(combo->GetSelect(), -1);
  const int rows[] = {2, 7, 0};
  owner->list->SetSelect(rows, 3, 0);  // 7 is no line
  int selected[3] = {};
  // Three lines were asked for and two are selected. They come back in ascending order, 0 and then
  // 2, not in the order in which they were given.
  ASSERT_EQ(owner->list->GetSelect(selected, 3), 2);
  EXPECT_EQ(selected[0], 0);
  EXPECT_EQ(selected[1], 2);
}

TEST_F(DialogTest, AttachmentsAreRecordedAndInsertionFollowsTheReferenceOnEveryTab) {
  QARDlgDialog* panel = owner->panel;
  // Both frames are made in the panel itself and not in FrmMain, because the attachments below are
  // the panel's and place its own children.
  auto* root = new QARDlgFrame(panel, "FrmRoot", 0xc0000);
  auto* more = new QARDlgFrame(panel, "FrmMore", 0xc0000);
  panel->SetHorizontalAttachment(0, QARDlgTopOrLeft, {root});
  panel->SetHorizontalAttachment(1, QARDlgRightOrBottom, {root, nullptr, more});  // null ends the list
  panel->SetVerticalAttachment(1, QARDlgRightOrBottom, {root});

  // No tab is named, so the insertion covers both horizontal tabs that hold root. On each of them
  // more takes over root's side: QARDlgTopOrLeft on tab 0 and QARDlgRightOrBottom on tab 1.
  panel->InsertAlongHorizontalTab(more, root, QARDlgInsertAfter);
  // Takes root off vertical tab 1, so the attachment that follows leaves more as its single entry.
  panel->RemoveAlongVerticalTab(root, 1);
  panel->SetVerticalAttachment(1, QARDlgKeepLayout, {more});

  using T = QARDlgWindow::Tabulation;
  EXPECT_EQ(panel->GetHorizontalTab(0), (T{{root, QARDlgTopOrLeft}, {more, QARDlgTopOrLeft}}));
  EXPECT_EQ(panel->GetHorizontalTab(1), (T{{root, QARDlgRightOrBottom}, {more, QARDlgRightOrBottom}}));
  EXPECT_EQ(panel->GetVerticalTab(1), (T{{more, QARDlgKeepLayout}}));
  // This removal also names no tab; tab 0 is left with root alone.
  panel->RemoveAlongHorizontalTab(more);
  EXPECT_EQ(panel->GetHorizontalTab(0), (T{{root, QARDlgTopOrLeft}}));
  // The fifth argument is the one that comes back as the justification.
  root->SetGridConstraints(0, 0, 1, 1, 30);
  EXPECT_EQ(root->GetGridConstraints().justification, 30);
  // A window lays its other children down a column until told to lay them along a row.
  EXPECT_EQ(root->GetDefaultOrientation(), 1);
  root->SetDefaultOrientation(0);
  EXPECT_EQ(root->GetDefaultOrientation(), 0);
}

TEST_F(DialogTest, WindowsBelongToTheWindowTheyWereMadeInAndAChildMayEndFirst) {
  auto* frame = dynamic_cast<QARDlgFrame*>(owner->panel->FindDialog("FrmMain"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(owner->push->GetDialogParent(), frame);
  // The search by name goes below the direct children: Page2 lies in the tab container, which lies
  // in FrmMain.
  EXPECT_EQ(owner->panel->FindDialog("Page2"), owner->page2);
  auto* extra = new QARDlgFrame(frame, "Extra");
  // The child is ended while its parent frame lives on. Afterwards the search from the panel must
  // no longer find it, so the frame has let go of it.
  extra->RequestDelayedDestruction();
  extra->RequestDelayedDestruction();  // asked twice: released once
  QARProcessDelayedDestructions();
  EXPECT_EQ(owner->panel->FindDialog("Extra"), nullptr);
  // The rest goes with the panel when the owner ends (the fixture's leak check).
}

// A panel whose resource chain is its own catalog, then its base's.
class ChainedPanel : public QARFrmDialog {
 public:
  // No command father is set for this panel, so the tests that make one must ask for its
  // destruction themselves.
  ChainedPanel() : QARFrmDialog(QARApplicationFrame::GetFrame()->GetMainWindow(), "Chained", 0) {}
  QARString GetResourceFilename(int index) const override {
    if (index <= 0) return "DlgTestPanel";
    if (index == 1) return "DlgTestPanelBase";
    // Moves on to the base class's own chain, whose count starts again at 0: index 2 here is index
    // 0 there. Another level added above must raise both the last test and this offset.
    return QARFrmDialog::GetResourceFilename(index - 2);
  }
};

TEST_F(DialogTest, ResourceTextsComeFromTheFirstCatalogOfTheChainThatHoldsTheKey) {
  QARSetSessionMessage("DlgTestPanel", "OKTitle", "Validate");
  // OKTitle stands in both catalogs, so the first lookup shows which one wins, while MORETitle
  // stands in the base's alone and shows the step to the next level.
  QARSetSessionMessage("DlgTestPanelBase", "OKTitle", "OK from the base");
  QARSetSessionMessage("DlgTestPanelBase", "MORETitle", "More");
  auto* panel = new ChainedPanel;
  QARUnicodeString value = "unchanged";
  EXPECT_EQ(panel->GetResourceValueFromKey("OKTitle", value), 1);
  EXPECT_EQ(value, "Validate");
  EXPECT_EQ(panel->GetResourceValueFromKey("MORETitle", value), 1);
  EXPECT_EQ(value, "More");
  // Reset to a known text, so that the lookup of a missing key can be seen to return 0 and to
  // leave the caller's value alone.
  value = "unchanged";
  EXPECT_EQ(panel->GetResourceValueFromKey("LESSTitle", value), 0);
  EXPECT_EQ(value, "unchanged");
  panel->RequestDelayedDestruction();
  QARProcessDelayedDestructions();
}

// Each file of the chain is its resources, then its messages: a resource value of a level wins
// over the message of the same key there, and a level without the key passes to the next.
TEST_F(DialogTest, AResourceFileIsItsResourceCatalogThenItsMessageCatalog) {
  QARSetSessionResource("DlgTestPanel", "PanelTitle", "The panel's resource");
  QARSetSessionMessage("DlgTestPanel", "PanelTitle", "The frame's message");
  QARSetSessionMessage("DlgTestPanel", "FrameTitle", "A message");
  QARSetSessionResource("DlgTestPanelBase", "BaseTitle", "The base's resource");
  auto* panel = new ChainedPanel;
  // The three keys are found one step later each: in the resources of the first level, in its
  // messages, and in the resources of the second level.
  const std::pair<const char*, const char*> found[] = {
      {"PanelTitle", "The panel's resource"}, {"FrameTitle", "A message"}, {"BaseTitle", "The base's resource"}};
  for (const auto& [key, text] : found) {
    // A fresh value for each key, so that a text found for one key cannot pass as the answer for
    // the next.
    QARUnicodeString value;
    EXPECT_EQ(panel->GetResourceValueFromKey(key, value), 1) << key;
    EXPECT_EQ(value, text) << key;
  }
  panel->RequestDelayedDestruction();
  QARProcessDelayedDestructions();
}

}  // namespace

namespace mmuitest {
namespace {

// The panel command of the tests with a classic panel of its own: a dialog box whose command
// father is the command.
class ClassicPanelCommand : public TestPanelCommand {
 public:
  // The base receives the feature and this class adds the window. Unlike PanelOwner's panel, this
  // one has an Apply button, which the test of the standard buttons presses.
  explicit ClassicPanelCommand(QARSpecObject* feature) : TestPanelCommand(feature) {
    panel_ = new QARFrmDialog(QARApplicationFrame::GetFrame()->GetMainWindow(), "TestPanel",
                              QARDlgWndBtnOK | QARDlgWndBtnCancel | QARDlgWndBtnApply | QARDlgWndBtnPreview);
    // Makes the command the father of the panel, so that the panel's buttons are answered by the
    // command.
    panel_->SetFather(this);
  }
  // The panel lies in the main window and not in the command, so the command has to ask for its
  // end.
  ~ClassicPanelCommand() override { panel_->RequestDelayedDestruction(); }
  QARDlgDialog* GiveMyPanel() override { return panel_; }

 private:
  QARFrmDialog* panel_;
};

class ClassicPanelTest : public EditorTest {};

TEST_F(ClassicPanelTest, TheStandardButtonsOfThePanelDriveTheCommandsButtons) {
  auto* command = new ClassicPanelCommand(box.pad);
  QARCommandSelector::Get().StartCommand(command);
  QARDlgDialog* panel = command->GiveMyPanel();
  // Drops what starting the command logged; the comparisons below then hold the effects of the
  // buttons alone.
  Log().clear();

  EXPECT_TRUE(panel->PushApply());
  EXPECT_TRUE(panel->PushPreview());
  // Apply and Preview each run one action and leave the command running, so OK can still be
  // pressed afterwards.
  EXPECT_EQ(Log(), (std::vector<std::string>{"ApplyAction", "PreviewAction"}));
  Log().clear();
  EXPECT_TRUE(panel->PushOK());
  // OK runs its action, then the update, and then ends the command, so the entry for the cancel
  // comes last.
  EXPECT_EQ(Log(), (std::vector<std::string>{"OkAction", "UpdateOKAction", "Cancel:2"}));
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

TEST_F(ClassicPanelTest, ThePanelsCancelButtonCancelsTheCommand) {
  auto* command = new ClassicPanelCommand(box.pad);
  QARCommandSelector::Get().StartCommand(command);
  Log().clear();
  EXPECT_TRUE(command->GiveMyPanel()->PushCancel());
  // The Cancel button runs neither OkAction nor UpdateOKAction, and the command ends with
  // "Cancel:1" where OK ends it with "Cancel:2".
  EXPECT_EQ(Log(), (std::vector<std::string>{"CancelAction", "Cancel:1"}));
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

}  // namespace
}  // namespace mmuitest

namespace {

// A spinner brings what the user types into its range; NaN is no number to bring there, so the
// spinner keeps its value and says nothing.
TEST_F(DialogTest, ASpinnerKeepsItsValueWhenNotANumberIsTyped) {
  owner->spinner->SetValue(4.0, 0);
  // The typing itself counts as taken, so the return is true although the value stays at 4.
  EXPECT_TRUE(owner->spinner->TypeValue(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(owner->spinner->GetValue(), 4.0);
  // Huge but finite, so it is brought to the maximum like 40 or 11 would be.
  EXPECT_TRUE(owner->spinner->TypeValue(1e308));
  EXPECT_EQ(owner->spinner->GetValue(), owner->spinner->GetMaximum());
  // The single entry belongs to the second typing, which moved the spinner from 4 to 10; the first
  // one sent nothing.
  EXPECT_EQ(owner->heard, std::vector<std::string>{"Spinner:QARDlgSpinnerModifyNotification"});
}

}  // namespace
