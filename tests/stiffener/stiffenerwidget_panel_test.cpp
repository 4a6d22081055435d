// The stiffener's widget panel through the host: the same user actions on either panel give the
// same stiffener and journal; the widget opens on the stiffener's mode and options, keeps one mode
// button pressed, shows the invert-thickness button only from the side without neutral fibre and
// places the first thickness after it; the first profile picked moves the focus to the first
// thickness; a preview whose update fails says why.
#include <gtest/gtest.h>

#include "qar/dialog.h"
#include "qar/features/update.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/sypintrospection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "stiffener/QARPrtStiffenerPanelVidWidget.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

// Child, Checked, Visible and Thickness1Span dereference the widget and the control without a
// check, so a test asserts Widget() after opening the panel and before calling them. A control
// name that is misspelt or of another type gives a null pointer here, not a failed expectation.
class StiffenerWidgetTest : public StiffenerTest {
 protected:
  // Null when no command runs and also when the command runs with the classic panel, which is how
  // the first test tells the two generations apart.
  static QARPrtStiffenerPanelVidWidget* Widget() { return Definition() ? Definition()->GetWidget() : nullptr; }
  template <class Control>
  static Control* Child(const char* name) {
    return dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name));
  }
  static bool Checked(const char* name) { return Child<QARVidCtlButton>(name)->GetCheckState() == QARVidChecked; }
  static bool Visible(const char* name) { return Child<QARVidWidget>(name)->GetVisibleFlag() == 1; }
  static int Thickness1Span() { return Widget()->GetThickness1GridCst()->GetRowSpan(); }
  static Strings JournalSince(size_t mark) {
    const Strings lines = Journal();
    // The mark is clamped to the journal's present length, so a journal shorter than the mark
    // gives an empty list instead of an iterator past the end.
    return Strings(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
  // A stiffener from the side on Sketch.3, confirmed with the classic panel.
  QARSpecObject* MakeStiffener() {
    // The panel switch stays on classic after this returns, so a test that wants the widget must
    // set it to true again before its edit. The preselected sketch stands in for a pick of the
    // profile.
    QARSetVidDisplayRequired(false);
    QARPreselect(open);
    user.Start("QARPrtStiffenerCmd");
    user.OK();
    return Stiffener();
  }
};

TEST_F(StiffenerWidgetTest, TheSameActsGiveTheSameStiffenerAndJournalWithEitherPanel) {
  // What the user does, with the names of the controls of each panel generation; the classic
  // panel's check boxes are checked, every widget control is clicked.
  struct Act {
    const char* classic;
    bool classicCheck;
    const char* widget;
  };
  // The order matters: the thickness is inverted while the stiffener is still from the side
  // without neutral fibre, because either of the last two acts hides the widget's invert-thickness
  // button.
  const Act acts[] = {
      {"PshDepthDir", false, "StiffenerInvertDir"},
      {"PshThicknsDir", false, "StiffenerInvertThick"},
      {"ChkThicknsSym", true, "StiffenerCheckNeutral"},
      {"ComboTop", true, "FromTopStiffener"},
  };
  // Index 0 holds the classic run and index 1 the widget run, each as the model's fingerprint and
  // its journal lines.
  std::pair<std::string, Strings> played[2];
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget panel" : "classic panel");
    QARSetVidDisplayRequired(widget);
    // Taken before the command starts, so that the line creating the stiffener is part of what is
    // compared.
    const size_t mark = Journal().size();
    user.Start("QARPrtStiffenerCmd");
    ASSERT_EQ(Widget() != nullptr, widget);
    user.Pick("Sketch.3");
    for (const Act& act : acts) {
      if (widget)
        user.Click(act.widget);
      else if (act.classicCheck)
        user.Check(act.classic, true);
      else
        user.Click(act.classic);
    }
    user.OK();
    QARSpecObject* stiffener = Stiffener();
    ASSERT_TRUE(stiffener);
    // The journal names the second stiffener of the session after its rank.
    Strings lines;
    for (std::string line : JournalSince(mark)) {
      // Ten is the length of "stiffener2". The first run has no such name and passes unchanged; in
      // the second, "stiffener2.ReverseDepth" becomes "stiffener1.ReverseDepth".
      if (const size_t at = line.find("stiffener2"); at != std::string::npos) line.replace(at, 10, "stiffener1");
      lines.push_back(line);
    }
    played[widget ? 1 : 0] = {QARModelFingerprint(stiffener), lines};
    // The fingerprint is taken by now, so the stiffener can go. Removing it and making the pad
    // current again gives the second run the same starting model as the first.
    QARSpecObject::From(stiffener->GetFather().get())->RemoveChild(stiffener);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  EXPECT_EQ(played[1].first, played[0].first);
  EXPECT_EQ(played[1].second, played[0].second);
  // The two comparisons above would also hold if both panels were wrong in the same way; the
  // literal list pins what the acts must journal.
  EXPECT_EQ(played[0].second, (Strings{"stiffener1 = part1.AddNewStiffenerFromRef(Nothing)",
                                       "stiffener1.put_IsFromTop False", "stiffener1.SetProfileElement ref(sketch1)",
                                       "stiffener1.ReverseDepth", "stiffener1.ReverseThickness",
                                       "stiffener1.put_IsSymmetric True", "stiffener1.put_IsFromTop True"}));
}

TEST_F(StiffenerWidgetTest, TheInvertThicknessButtonShowsOnlyFromTheSideWithoutNeutralFibre) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  QARIStiffener_var stiffener(made);
  struct Case {
    int fromTop;
    int neutral;
    bool sideChecked, topChecked, invertShown;
    int thickness1Span;
  };
  // The span goes with the button: 1 while the invert button is shown, 3 once it is hidden. The
  // unknown mode 2 presses neither mode button, yet shows the invert button as the side mode does.
  const Case cases[] = {
      {0, 0, true, false, true, 1},
      {0, 1, true, false, false, 3},
      {1, 0, false, true, false, 3},
      {2, 0, false, false, true, 1},  // a mode the widget does not know
  };
  QARSetVidDisplayRequired(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from top " << c.fromTop << ", neutral " << c.neutral);
    // The model is changed before the edit because the case checks what the widget reads when it
    // opens. The Cancel at the end closes it, so the next case opens a new one.
    made->SetAttribute("FromTop", c.fromTop);
    stiffener->SetNeutralFiber(c.neutral);
    user.Edit(made->GetName().str());
    ASSERT_TRUE(Widget());
    EXPECT_EQ(Checked("FromSideStiffener"), c.sideChecked);
    EXPECT_EQ(Checked("FromTopStiffener"), c.topChecked);
    EXPECT_EQ(Checked("StiffenerCheckNeutral"), c.neutral == 1);
    EXPECT_EQ(Visible("StiffenerInvertThick"), c.invertShown);
    EXPECT_TRUE(Visible("StiffenerInvertDir"));
    EXPECT_EQ(Thickness1Span(), c.thickness1Span);
    user.Cancel();
  }
}

TEST_F(StiffenerWidgetTest, TheModePairAndTheNeutralBoxMoveTheInvertButtonBeforeTheCommandActs) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  QARSetVidDisplayRequired(true);
  user.Edit(made->GetName().str());
  ASSERT_TRUE(Widget());
  auto* adapter = dynamic_cast<QARSYPIntrospectableAdapter*>(QARHandle<QARISYPIntrospectable>(Widget()).get());
  ASSERT_NE(adapter, nullptr);
  const size_t mark = Journal().size();
  // A baseline taken after opening, so that properties announced while the panel was being set up
  // do not count below.
  const size_t announced = adapter->GetModifiedProperties().size();

  // The pressed mode button stays pressed and changes nothing.
  user.Click("FromSideStiffener");
  EXPECT_TRUE(Checked("FromSideStiffener"));
  EXPECT_TRUE(JournalSince(mark).empty());

  user.Click("StiffenerCheckNeutral");
  EXPECT_FALSE(Visible("StiffenerInvertThick"));
  EXPECT_EQ(Thickness1Span(), 3);
  // Exactly one more announcement is expected for the whole click, and it names the thickness grid
  // constraints.
  EXPECT_EQ(adapter->GetModifiedProperties().size(), announced + 1);
  EXPECT_EQ(adapter->GetModifiedProperties().back().str(), "Thickness1GridCst");
  // The same place again is no change for the style.
  const QARVidLayGridConstraints wide(2, 4, 3, 1, 1, 1, 0, 0);
  // The constraints are a separate object with equal values, so the unchanged count shows that the
  // setter compares contents and not addresses.
  Widget()->SetThickness1GridCst(&wide);
  EXPECT_EQ(adapter->GetModifiedProperties().size(), announced + 1);

  user.Click("StiffenerCheckNeutral");
  EXPECT_TRUE(Visible("StiffenerInvertThick"));
  EXPECT_EQ(Thickness1Span(), 1);
  user.Click("FromTopStiffener");
  EXPECT_FALSE(Checked("FromSideStiffener"));
  EXPECT_FALSE(Visible("StiffenerInvertThick"));
  user.OK();
  // Both clicks on the neutral box are journaled although they cancel out, while the click on the
  // mode button already pressed leaves no line.
  EXPECT_EQ(JournalSince(mark), (Strings{"stiffener1.put_IsSymmetric True", "stiffener1.put_IsSymmetric False",
                                         "stiffener1.put_IsFromTop True"}));
  EXPECT_EQ(QARIStiffener_var(made)->IsFromTop(), 1);
}

TEST_F(StiffenerWidgetTest, OnlyTheFirstProfilePickedMovesTheFocusToTheFirstThickness) {
  QARSetVidDisplayRequired(true);
  user.Start("QARPrtStiffenerCmd");
  ASSERT_TRUE(Widget());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  EXPECT_EQ(Child<QARKstVidSelector>("StiffenerProfileSelector")->GetHasFocus(), 1);
  // The refused OK must leave the command running, since the pick below still goes to it.
  EXPECT_THROW(user.OK(), ScriptFailure) << "OK waits for a profile";
  auto* thickness1 = Child<QARVidCtl>("StiffenerThickness1ParmCtrl");
  // The focus is cleared by hand so that the 1 expected after the pick can only come from the pick
  // itself.
  thickness1->SetFocus(0);

  user.Pick("Sketch.3");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "IdleState");
  EXPECT_EQ(Child<QARKstVidSelector>("StiffenerProfileSelector")->GetHasFocus(), 0);
  EXPECT_EQ(thickness1->HasFocus(), 1);
  EXPECT_EQ(QARSpecObject::From(Child<QARKstVidSelector>("StiffenerProfileSelector")->GetFeatureInSelector()), open);

  // Cleared again for the opposite check: the second pick, made after clicking back into the
  // selector, must leave the focus at 0.
  thickness1->SetFocus(0);
  Child<QARKstVidSelector>("StiffenerProfileSelector")->ClickEditor();
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfState");
  user.Pick("Sketch.3");
  EXPECT_EQ(thickness1->HasFocus(), 0);
  user.OK();
  EXPECT_TRUE(Stiffener());
}

TEST_F(StiffenerWidgetTest, APreviewWhoseUpdateFailsShowsTheUpdatesDiagnostic) {
  QARSpecObject* made = MakeStiffener();
  ASSERT_TRUE(made);
  QARSetVidDisplayRequired(true);
  user.Edit(made->GetName().str());
  // Armed once the edit is open, so the failure is there for the update that Apply asks for.
  QARMfUpdateControl::FailNextUpdates(made, QARUnicodeString("the stiffener cannot be built"));
  const size_t shown = QARShownMessages().size();
  user.Apply();
  const Strings messages = QARShownMessages();
  // Compared with the count taken just before Apply, so only one new message is accepted. Being an
  // assertion, it also stops the test before back() could read an empty list.
  ASSERT_EQ(messages.size(), shown + 1);
  EXPECT_EQ(messages.back(), "the stiffener cannot be built");
  user.Cancel();
}

}  // namespace
}  // namespace stiffenertest
