// The pad and pocket widget panel as the host shows it: a pad created by its dictionary name and
// validated through the dialog's own OK, Cancel giving back exactly the part there was, the edit of
// an existing pad, and the panel framed and filled from the prism in place of the classic one.
#include <gtest/gtest.h>

#include "prismwidget_fixture.h"
#include "qar/vidstyles.h"

namespace prismwidgettest {
namespace {

// Starts a pad or pocket command with Create or Edit, works the dialog's controls by name, then
// reads the prism, the journal or the part's fingerprint to see what the command did. A choice in
// a control reaches the model while the dialog is still open, so OK has to keep it and Cancel has
// to undo it. Whatever shapes the panel, such as the display flag, the session style or a
// switched-off interface, is set before Edit.
class PrismWidgetPanelTest : public PrismWidgetTest {};

TEST_F(PrismWidgetPanelTest, APadMadeThroughTheWidgetPanelTakesTheTypedLengthOnOK) {
  QARMacroJournal::StartRecording();
  QARPrtCreatePrismCom* creation = Create("QARPrtCreatePrtPadCom");
  ASSERT_NE(creation, nullptr);
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_NE(Widget(), nullptr);
  EXPECT_EQ(command->GiveMyPanel(), nullptr) << "the widget panel replaces the classic one";
  EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
  EXPECT_EQ(Dialog()->GetStandardButtons(), QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview);
  EXPECT_EQ(Dialog()->GetApplicativeWidget(), Widget());
  QARSpecObject* pad = QARSpecObject::From(creation->GetCreatedFeature().get());
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(Selector("ProfileSelector")->GetFeatureInSelector(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(Combo(1)->GetSelectedIndex(), 0);
  EXPECT_EQ(Combo(1)->GetLineText(1).str(), "Up to next");
  EXPECT_EQ(Child<QARKstVidParameterFrame>("DepthTopParmCtrl")->GetEditorName().str(), "DepthTopParmCtrlEditor");
  EXPECT_EQ(Child<QARKstVidParameterFrame>("DepthTopParmCtrl")->HasFocus(), 1) << "the main editor has the focus";

  ASSERT_TRUE(Type("DepthTopParmCtrl", 35.0));
  EXPECT_TRUE(PressOK());

  EXPECT_FALSE(IsRunning());
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 35.0);
  ASSERT_FALSE(Journal().empty());
  // The creation line carries 20 although the pad ends at 35: the length typed afterwards does not
  // change this line.
  EXPECT_EQ(Journal()[0], "pad1 = part1.AddNewPad(sketch1, 20)") << "Pad.1 is current: no in-work object line";
}

TEST_F(PrismWidgetPanelTest, CancelThroughTheDialogGivesBackExactlyThePartThereWas) {
  struct Case {
    const char* command;
  };
  for (const Case& c : {Case{"QARPrtCreatePrtPadCom"}, Case{"QARPrtCreatePrtPocketCom"}}) {
    SCOPED_TRACE(c.command);
    // SetUp and TearDown enclose each case, so the pocket does not start from what the pad left;
    // they run in addition to the calls gtest makes around the test.
    SetUp();
    QARMacroJournal::StartRecording();
    const std::string before = QARModelFingerprint(box.part);
    ASSERT_NE(Create(c.command), nullptr);
    Type("DepthTopParmCtrl", 42.0);
    // With the typed 42, these gestures touch a length, the second limit, the thickness and the
    // direction, so Cancel has several kinds of change to take back.
    Combo(2)->SelectLine(2);
    Button("CheckThick")->PerformClick();
    Button("ReverseDirection")->PerformClick();

    EXPECT_TRUE(PressCancel());

    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(Journal(), Strings{});
    TearDown();
  }
}

TEST_F(PrismWidgetPanelTest, AnExistingPadIsEditedInTheWidgetPanelAndCancelUndoesTheEdition) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(2, PrtLimitUpToLast);
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const std::string before = QARModelFingerprint(box.part);
    Edit(pad);
    ASSERT_NE(Widget(), nullptr);
    EXPECT_EQ(Combo(2)->GetSelectedIndex(), 2) << "the second limit shows its kind";
    EXPECT_EQ(Child<QARVidCtlExpander>("SecondLimitExpander")->GetExpandedFlag(), 1);
    Combo(1)->SelectLine(1);
    EXPECT_EQ(Prism(pad)->GetLimitType(1), PrtLimitUpToNext);

    EXPECT_TRUE(ok ? PressOK() : PressCancel());

    EXPECT_FALSE(IsRunning());
    if (ok)
      EXPECT_EQ(Prism(pad)->GetLimitType(1), PrtLimitUpToNext);
    else
      EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(PrismWidgetPanelTest, WithoutWidgetPanelsAskedForTheClassicPanelIsShown) {
  QARSetVidDisplayRequired(false);
  Edit(NewPrism());
  EXPECT_NE(command->GiveMyPanel(), nullptr);
  EXPECT_EQ(command->GiveMyVidPanel(), nullptr);
  EXPECT_EQ(command->GetVidWidget(), nullptr);
  EXPECT_TRUE(PushOK());
}

TEST_F(PrismWidgetPanelTest, ThePreviewButtonPreviewsAndOKAndPreviewWaitForAMissingLimitingElement) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  EXPECT_TRUE(Dialog()->PressPreview());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(IsRunning());

  Combo(1)->SelectLine(3);
  EXPECT_TRUE(IsRunning());
  EXPECT_EQ(State(), "EndState");
  EXPECT_FALSE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_FALSE(Dialog()->GetButtonEnableFlag(QARVidButtonPreview));
  EXPECT_FALSE(PressOK());
  EXPECT_TRUE(IsRunning());
  EXPECT_TRUE(PressCancel());
}

TEST_F(PrismWidgetPanelTest, TheDialogMakesItsWidgetOnceAndTheWidgetIsItsOwnCatalog) {
  Edit(NewPrism());
  auto* dialog = dynamic_cast<QARKstMasterPanelVid*>(Dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GiveMyVidPanelWidget(), Widget());
  EXPECT_EQ(dialog->GiveMyVidPanelWidget(), Widget());
  EXPECT_EQ(Widget()->GetResourceFilename(0).str(), "QARPrtPrismPanelVidWidget");
  // The widget answers index 0 with its own name, which moves the base class's names up by one:
  // index 2 here is index 1 there. The qualified call bypasses the override to ask the base
  // directly.
  EXPECT_EQ(Widget()->GetResourceFilename(2).str(), Widget()->QARVidWidget::GetResourceFilename(1).str());
  PressCancel();
}

TEST_F(PrismWidgetPanelTest, AStyleWithoutSomeControlsStillGivesAWorkingPanel) {
  // Neither the first limit's combo nor the thin button: what needs them is skipped. (A frame
  // whose element selector is missing is skipped whole.)
  QARVidSetSessionStyle("QARPrtPrismPanelVidWidget.sypstyle",
                        "[Default]\n"
                        "ProfileSelector = QARKstVidSelector\n"
                        "LimitTopEltSelector = QARKstVidSelector\n"
                        "SimplePrism = QARVidCtlButton\n"
                        "DepthTopParmCtrl = QARKstVidParameterFrame\n"
                        "SimplePrism.Click -> OnClickSimpleButton\n");
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  ASSERT_NE(Widget(), nullptr);
  EXPECT_EQ(Combo(1), nullptr);
  // 7 is only a marker: finding it unchanged shows that the getter leaves its argument alone when
  // there is no combo to read.
  int line = 7;
  Widget()->GetFirstLimitComboIndex(line);
  EXPECT_EQ(line, 7);
  // Nothing is read back from this call or the next; they pass by returning normally without a
  // first limit combo.
  Widget()->SetFirstLimitComboIndex(2);
  command->UpdateVidLimitAfterCtxMenu(1, PrtLimitUpToLast);
  Button("SimplePrism")->PerformClick();
  EXPECT_EQ(Prism(pad)->IsThin(), 0);
  ASSERT_TRUE(Type("DepthTopParmCtrl", 12.0));
  EXPECT_TRUE(PressOK());
  EXPECT_DOUBLE_EQ(Prism(pad)->GetLength(1), 12.0);
}

TEST_F(PrismWidgetPanelTest, AFrameWhoseFeatureInterfaceIsMissingStaysAsTheStyleMadeIt) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(2, PrtLimitUpToLast);
  QARSwitchInterfaceOff(Prism(pad)->GetSecondLimit().get(), "QARIPrtSimpleLimit");
  QARSwitchInterfaceOff(pad, "QARIPrtPrism");
  Edit(pad);
  ASSERT_NE(Widget(), nullptr);
  // The second combo still gets its five lines; what it lacks is a selection, -1, where the first
  // limit, left intact, shows 0.
  EXPECT_EQ(Combo(2)->GetLineCount(), 5);
  EXPECT_EQ(Combo(2)->GetSelectedIndex(), -1) << "a limit without its simple view shows no type";
  EXPECT_EQ(Combo(1)->GetSelectedIndex(), 0);
  EXPECT_TRUE(Selector("DirectionEltSelector")->GetContextualMenu().IsEmpty());
  EXPECT_FALSE(Pressed("SimplePrism"));
  EXPECT_TRUE(PressCancel());
}

}  // namespace
}  // namespace prismwidgettest
