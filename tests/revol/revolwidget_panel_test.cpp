// The shaft and groove widget panel as the user meets it: a shaft created through it from a
// preselected sketch, its angles typed in and validated with the dialog's OK; Cancel through the
// dialog giving the revolution back exactly; what the panel shows of a shaft, a groove and a thin
// revolution; the second limit's expander and the preference that remembers it; a style that
// lacks controls; the profile selector's place beside the reverse-side button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/commands/QARPrtEditCom.h"
#include "qar/kst.h"
#include "qar/mmui.h"
#include "qar/sypintrospection.h"
#include "qar/vidcheck.h"
#include "qar/vidstyles.h"
#include "revolwidget_fixture.h"

namespace revolwidgettest {
namespace {

using PanelTest = RevolWidgetTest;

// The definition command with an ear for the command-stack notifications that reach it.
class StackListeningCommand : public QARPrtModifyRevolCom {
 public:
  // The base is always built as a shaft's definition command, so revol must be a shaft. The
  // callback is registered here, before the command is started, so no notification can arrive
  // unheard.
  explicit StackListeningCommand(QARSpecObject* revol) : QARPrtModifyRevolCom(0, kShaft, QARISpecObject_var(revol)) {
    AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(), &StackListeningCommand::Record,
                             nullptr);
  }
  // The item and the feature of each one, in order.
  std::vector<std::pair<std::string, QARBaseUnknown*>> heard;

 private:
  // The cast is unchecked and relies on the registration above, which names this notification
  // class. A notification without info is still recorded, as an empty name and a null feature, so
  // the size of heard counts every call. The feature pointers are plain ones that keep nothing
  // alive: compare them only while the model is open.
  void Record(QARCommand*, QARNotification* notification, void*) {
    QARGuiCommandStackInfo* info = static_cast<QARGuiCommandStackNotification*>(notification)->GetInfo();
    heard.emplace_back(info ? info->GetItemName().str() : "", info ? info->GetFeature().get() : nullptr);
  }
};

TEST_F(PanelTest, ARevolutionIsCreatedThroughTheWidgetPanelAndKeptByTheDialogsOK) {
  struct Case {
    const char* command;
    const char* lateType;
  };
  // Both commands run through the same steps; only the type expected of the created feature
  // differs.
  for (const Case& c : {Case{"QARPrtCreateShaftCom", "Shaft"}, Case{"QARPrtCreateGrooveCom", "Groove"}}) {
    SCOPED_TRACE(c.command);
    ASSERT_NE(Create(c.command), nullptr);

    ASSERT_NE(Widget(), nullptr);
    // The command has its widget but no panel of the other kind: the two must not be open
    // together.
    EXPECT_EQ(definition->GetPanel(), nullptr);
    EXPECT_EQ(Dialog()->GetVisibleFlag(), 1);
    EXPECT_EQ(Dialog()->GetStandardButtons(), QARVidButtonOK | QARVidButtonCancel | QARVidButtonPreview);
    EXPECT_EQ(Shown(Selector("RevolProfileSelector")), "Sketch.2");
    EXPECT_EQ(Selector("RevolProfileSelector")->GetFlagObject(), nullptr);
    EXPECT_TRUE(Checked("SimpleRevol"));
    EXPECT_FALSE(Checked("ThickRevol"));
    EXPECT_EQ(Child<QARVidCtl>("FirstAngleParmCtrl")->HasFocus(), 1);
    EXPECT_TRUE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));

    ASSERT_TRUE(Type("FirstAngleParmCtrl", 270.0));
    ASSERT_TRUE(Type("SecondAngleParmCtrl", 30.0));
    // The feature is fetched while the command still runs, since OK ends it and the checks after
    // it need the pointer. Its null check can wait until then because nothing dereferences it
    // earlier.
    QARSpecObject* revol = QARSpecObject::From(definition->GiveMyFeature().get());
    ASSERT_TRUE(Dialog()->PressOK());

    EXPECT_FALSE(IsRunning());
    ASSERT_NE(revol, nullptr);
    EXPECT_TRUE(revol->IsSubTypeOf(c.lateType));
    EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(1), 270.0);
    EXPECT_DOUBLE_EQ(Revol(revol)->GetAngle(2), 30.0);
    // The new feature must stand directly behind the pad in the body, not merely somewhere after
    // it.
    EXPECT_EQ(box.body->GetChildPosition(revol), box.body->GetChildPosition(box.pad) + 1);
    // The second command needs a fresh session, with no revolution left from the first. Tearing
    // down before setting up keeps the pairs balanced: the framework's own TearDown closes the
    // session opened by the last SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(PanelTest, CancelThroughTheDialogGivesTheRevolutionBackExactly) {
  SwitchOn upTo(prt_revol_upto);
  QARSpecObject* groove = NewRevol(kGroove);
  // Taken after the groove is made but before its edition starts, so that a change made merely by
  // opening the panel would count as a difference too.
  const std::string before = QARModelFingerprint(box.part);
  EditInWidget(groove, kGroove);
  ASSERT_NE(Widget(), nullptr);

  // The gestures touch different parts of the feature: the thin mode, the merged ends, the first
  // angle and the kind of the second limit. Cancel has to undo them together.
  ASSERT_TRUE(Button("ThickRevol")->PerformClick());
  ASSERT_TRUE(Child<QARVidCtlCheckBox>("RevolCheckMerge")->PerformClick());
  ASSERT_TRUE(Type("FirstAngleParmCtrl", 90.0));
  ASSERT_TRUE(Combo(2)->SelectLine(2));
  // Without this check the test would also pass if none of the gestures had reached the model, as
  // there would be nothing to give back.
  ASSERT_NE(QARModelFingerprint(box.part), before);
  ASSERT_TRUE(Dialog()->PressCancel());

  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(PanelTest, OnlyTheGroovesPlainButtonShowsTheGrooveIcon) {
  for (const int kind : {kShaft, kGroove}) {
    SCOPED_TRACE(kind);
    EditInWidget(NewRevol(kind), kind);
    // For a shaft the button is expected to name no icon at all, hence the empty string.
    EXPECT_EQ(Button("SimpleRevol")->GetIcon().str(), kind == kGroove ? "I_Groove.png" : "");
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

// The integers are written to the feature before the panel opens; the booleans are the checks then
// expected on the two buttons and the two boxes.
struct ThinCase {
  const char* name;
  int thin, neutral, merge;
  bool simple, thick, neutralBox, mergeBox;
};

TEST_F(PanelTest, TheButtonsAndBoxesOpenAsTheRevolutionIs) {
  // The plain case stores 1 for both the neutral fibre and the merged ends, yet expects both boxes
  // unchecked: these flags show only when the revolution is thin.
  const std::vector<ThinCase> cases = {
      {"plain", 0, 1, 1, true, false, false, false},
      {"thin", 1, 0, 0, false, true, false, false},
      {"thin, neutral fibre and merged ends", 1, 1, 1, false, true, true, true},
  };
  for (const ThinCase& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* shaft = NewRevol();
    Revol(shaft)->SetThin(c.thin);
    Revol(shaft)->SetNeutralFiber(c.neutral);
    Revol(shaft)->SetMergeEnd(c.merge);
    EditInWidget(shaft);

    EXPECT_EQ(Checked("SimpleRevol"), c.simple);
    EXPECT_EQ(Checked("ThickRevol"), c.thick);
    EXPECT_EQ(Checked("RevolCheckNeutral"), c.neutralBox);
    EXPECT_EQ(Checked("RevolCheckMerge"), c.mergeBox);
    EXPECT_EQ(Child<QARKstVidSeparator>("ThinSeparator")->GetText().str(), "Thin options");
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

struct ExpanderCase {
  const char* name;
  int secondKind;
  double secondAngle;
  int stored;  // -1: nothing stored
  bool recordingBelowLevel7;
  bool expanded;
};

// The cases fix an order of precedence. Recording below level 7 keeps the expander closed even
// over a stored 1. Otherwise a stored value decides, so 30 degrees with a stored 0 stays closed.
// With nothing stored, it opens for a nonzero angle or for a limit kind other than 0.
TEST_F(PanelTest, TheSecondLimitOpensByItsPreferenceElseByWhatItAdds) {
  const std::vector<ExpanderCase> cases = {
      {"a zero angle, nothing stored", 0, 0.0, -1, false, false},
      {"a zero angle, stored open", 0, 0.0, 1, false, true},
      {"an angle, stored closed", 0, 30.0, 0, false, false},
      {"an angle, nothing stored", 0, 30.0, -1, false, true},
      {"up to plane, nothing stored", 3, 0.0, -1, false, true},
      {"a zero angle stored open while the session is recorded", 0, 0.0, 1, true, false},
  };
  for (const ExpanderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The value -1 must not be written: it stands for a preference that does not exist, which
    // differs from a stored 0.
    if (c.stored >= 0) StoreExpanderState(c.stored);
    if (c.recordingBelowLevel7) QARSetSoftwareRecordLevelForVidPanelKst(5, 1);
    QARSpecObject* shaft = NewRevol();
    Revol(shaft)->SetAngle(2, c.secondAngle);
    Revol(shaft)->SetLimitType(2, c.secondKind);
    EditInWidget(shaft);

    EXPECT_EQ(Child<QARVidCtlExpander>("SecondAngleExpander")->GetExpandedFlag(), c.expanded ? 1 : 0);
    EXPECT_TRUE(Dialog()->PressCancel());
    // Each case starts from a session without stored preferences.
    TearDown();
    SetUp();
  }
}

TEST_F(PanelTest, OKRemembersTheSecondLimitAsTheUserLeftIt) {
  EditInWidget(NewRevol());
  auto* expander = Child<QARVidCtlExpander>("SecondAngleExpander");
  // Toggle only flips the state, so the expander must start closed for the 1 read at the end to
  // mean that it was opened.
  ASSERT_EQ(expander->GetExpandedFlag(), 0);

  ASSERT_TRUE(expander->Toggle());
  ASSERT_TRUE(Dialog()->PressOK());

  EXPECT_EQ(StoredExpanderState(), 1);
}

TEST_F(PanelTest, AStyleWithoutTheThinControlsStillOpensAndItsButtonsDoNothing) {
  // The style has to be set before the edition starts, since the panel is built from it. It
  // declares FirstAngleCombo as a label, so a control of that name exists but is not a combo.
  QARVidSetSessionStyle("QARPrtRevolPanelVidWidget.sypstyle",
                        "[Default]\n"
                        "SimpleRevol = QARVidCtlButton\n"
                        "RevolProfileSelector = QARKstVidSelector\n"
                        "RevolProfileLabel = QARVidGPLabel\n"
                        "FirstAngleCombo = QARVidGPLabel\n"
                        "SimpleRevol.Click -> OnClickSimpleButton\n");
  QARSpecObject* shaft = NewRevol();
  EditInWidget(shaft);
  ASSERT_NE(Widget(), nullptr);
  EXPECT_EQ(Shown(Selector("RevolProfileSelector")), "Sketch.2");

  // The plain button has no partner: its click changes nothing in the revolution.
  ASSERT_TRUE(Button("SimpleRevol")->PerformClick());
  EXPECT_EQ(Revol(shaft)->IsThin(), 0);
  // The 7 is a marker: the getter must leave its argument alone when there is no combo to read, so
  // the same 7 has to come back.
  int line = 7;
  Widget()->GetFirstAngleComboIndex(line);
  EXPECT_EQ(line, 7);
  EXPECT_TRUE(Dialog()->PressCancel());
}

TEST_F(PanelTest, TheProfileSelectorNarrowsBesideTheReverseSideButtonAndTellsTheStyleOnce) {
  EditInWidget(NewRevol());
  auto* adapter = dynamic_cast<QARSYPIntrospectableAdapter*>(QARHandle<QARISYPIntrospectable>(Widget()).get());
  ASSERT_NE(adapter, nullptr);
  // Opening the panel may already have announced properties, so the checks below count from here.
  const size_t announced = adapter->GetModifiedProperties().size();

  // The second call asks for what is already shown and must announce nothing: two calls add one
  // entry, not two.
  for (int call = 0; call < 2; ++call) Widget()->SetVisibilityReverseSide(1);

  EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), 1);
  EXPECT_EQ(adapter->GetModifiedProperties().size(), announced + 1);
  EXPECT_EQ(adapter->GetModifiedProperties().back().str(), "ProfileGridCst");
  EXPECT_TRUE(Visible("RevolRevSide"));
  EXPECT_TRUE(Visible("ColumnSpacingRevSide"));

  // The style writes the property through the widget's setter too.
  QARVidLayGridConstraints wide(2, 0, 3, 1, 1, 1, 0, 0);
  EXPECT_TRUE(adapter->SetProperty("ProfileGridCst", &wide));
  EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), 3);
  // One entry comes from the narrowing and one from this write, so a change made through the
  // property is announced as well.
  EXPECT_EQ(adapter->GetModifiedProperties().size(), announced + 2);
  EXPECT_TRUE(Dialog()->PressCancel());
}

TEST_F(PanelTest, TheFocusGoesOnlyToTheFourSelectors) {
  EditInWidget(NewRevol());
  const char* const selectors[] = {"RevolProfileSelector", "RevolAxisSelector", "FirstAngleSelector",
                                   "SecondAngleSelector"};
  // 0 and 5 lie just outside the valid range of 1 to 4 and must leave every selector without
  // focus.
  for (int which : {0, 5}) Widget()->ManageSelectorFocus(which, 1);
  for (const char* name : selectors) EXPECT_EQ(Selector(name)->GetHasFocus(), 0) << name;

  for (int which = 1; which <= 4; ++which) {
    Widget()->ManageSelectorFocus(which, 1);
    // The numbers start at 1 and the array at 0: 1 is the profile selector, 4 the second angle's.
    EXPECT_EQ(Selector(selectors[which - 1])->GetHasFocus(), 1) << which;
  }
  EXPECT_TRUE(Dialog()->PressCancel());
}

TEST_F(PanelTest, TheCommandStacksRequestsReachTheCommandThroughTheWidget) {
  QARSpecObject* shaft = NewRevol();
  // The edition is started by hand because the edit command has to run this listening command. The
  // fixture's definition member is then set to match.
  auto* listening = new StackListeningCommand(shaft);
  QARCommandSelector::Get().StartCommand(new QARPrtEditCom(QARISpecObject_var(shaft), listening));
  definition = listening;
  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(
      new QARGuiCommandStackInfo(0, QARISpecObject_var(), "ZVNLineCmd", "QARZVNLineMenu"));

  Widget()->SendNotification(Widget(), new QARGuiCommandStackNotification(info.get()));
  Widget()->SendNotification(Widget(), new QARGuiCommandStackGoToProfileNotification);

  // This one must stop the test, as the lines below index both entries.
  ASSERT_EQ(listening->heard.size(), 2u);
  // The info was built on an empty feature, so a null pointer is expected with the name.
  EXPECT_EQ(listening->heard[0], std::make_pair(std::string("QARZVNLineMenu"), static_cast<QARBaseUnknown*>(nullptr)));
  EXPECT_EQ(listening->heard[1].first, "ItemGoToProfileDef");
  // The request itself carries no feature; the one heard is the shaft's own profile.
  EXPECT_EQ(listening->heard[1].second, Revol(shaft)->GetProfile().get());
  EXPECT_TRUE(Dialog()->PressCancel());
}

TEST_F(PanelTest, EveryTextOfThePanelComesFromItsCatalog) {
  EditInWidget(NewRevol());
  std::vector<std::pair<std::string, std::string>> texts;
  for (const char* label :
       {"RevolProfileLabel", "RevolAxisLabel", "FirstAngleComboLabel", "FirstAngleLabel", "FirstAngleSelectorLabel",
        "FirstAngleOffsetLabel", "SecondAngleComboLabel", "SecondAngleLabel", "SecondAngleSelectorLabel",
        "SecondAngleOffsetLabel", "RevolThinThickness1", "RevolThinThickness2"})
    texts.emplace_back(label, Child<QARVidGPLabel>(label)->GetText().str());
  for (const char* box : {"RevolCheckNeutral", "RevolCheckMerge"})
    texts.emplace_back(box, Button(box)->GetLabel().str());
  for (const char* selector :
       {"RevolProfileSelector", "RevolAxisSelector", "FirstAngleSelector", "SecondAngleSelector"})
    texts.emplace_back(selector, Selector(selector)->GetFlagLabel().str());
  for (int line = 0; line < Combo(2)->GetLineCount(); ++line)
    texts.emplace_back("SecondAngleCombo", Combo(2)->GetLineText(line).str());
  texts.emplace_back("ThinSeparator", Child<QARKstVidSeparator>("ThinSeparator")->GetText().str());
  texts.emplace_back("RevolAxisSelector text", Selector("RevolAxisSelector")->GetText().str());

  // Twelve labels, two boxes, four selectors, the separator and the axis selector's text make 20;
  // the other 5 are the lines of the second limit's combo. A control added to the lists changes
  // this total.
  ASSERT_EQ(texts.size(), 25u);
  for (const auto& [control, text] : texts) {
    EXPECT_FALSE(text.empty()) << control;
    // A leading bracket is taken as the sign of a text that the catalog did not supply.
    EXPECT_NE(text.front(), '[') << control << ": " << text;
  }
  EXPECT_TRUE(Dialog()->PressCancel());
}

}  // namespace
}  // namespace revolwidgettest
