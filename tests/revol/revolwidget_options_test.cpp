// The options and selections of the shaft and groove widget: the plain and thin buttons as one
// choice, the neutral fibre and merged ends, each journalled; the axis reversed; the side of an
// open profile or of a groove reversed, and when the button is offered; the axis selector's text,
// menu and remove item; the profile selector and its menu; the selector clicks that start a
// selection; the Preview button.
#include <gtest/gtest.h>

#include <algorithm>

#include "qar/guimenus.h"
#include "revolwidget_fixture.h"

namespace revolwidgettest {
namespace {

// Recording starts once the base scene is built. Tests that compare the journal rely on it holding
// nothing but the widget's own actions, in order.
class OptionsTest : public RevolWidgetTest {
 protected:
  void SetUp() override {
    RevolWidgetTest::SetUp();
    QARMacroJournal::StartRecording();
  }
  // The methods of the journal's entries, in order.
  static Strings JournalMethods() {
    Strings methods;
    // Takes the text between the first dot and the next space or parenthesis. In "rev.put_IsThin
    // (1)" the dot is at 3 and the space at 14, which leaves 14 - 3 - 1 = 10 characters,
    // "put_IsThin". With neither after the dot, the rest of the line is taken; lines without a dot
    // are skipped.
    for (const std::string& line : QARMacroJournal::GetLines())
      if (const size_t dot = line.find('.'); dot != std::string::npos)
        methods.push_back(line.substr(dot + 1, line.find_first_of(" (", dot) - dot - 1));
    return methods;
  }
};

TEST_F(OptionsTest, ThePlainAndThinButtonsAreOneChoiceEachSwitchJournalled) {
  QARSpecObject* shaft = NewRevol();
  EditInWidget(shaft);
  struct Step {
    const char* click;
    bool simple, thick;
    int thin;
  };
  // The steps build on each other on one revolution, so their order matters. Each button is also
  // clicked while already checked, which must change nothing.
  const Step steps[] = {
      {"SimpleRevol", true, false, 0},  // the checked one: nothing happens
      {"ThickRevol", false, true, 1},
      {"ThickRevol", false, true, 1},
      {"SimpleRevol", true, false, 0},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(Button(step.click)->PerformClick());
    EXPECT_EQ(Checked("SimpleRevol"), step.simple) << step.click;
    EXPECT_EQ(Checked("ThickRevol"), step.thick) << step.click;
    EXPECT_EQ(Revol(shaft)->IsThin(), step.thin) << step.click;
  }
  // Four clicks give two entries: only the second and the fourth really switch the choice.
  EXPECT_EQ(JournalMethods(), (Strings{"put_IsThin", "put_IsThin"}));
}

TEST_F(OptionsTest, TheThinOptionBoxesToggleTheRevolutionAndTheNeutralFibreSharesTheThickness) {
  QARSpecObject* shaft = NewRevol();
  // Thin is set straight on the model, which leaves no journal entry: the list expected at the end
  // has no put_IsThin.
  Revol(shaft)->SetThin(1);
  EditInWidget(shaft);
  QARIQvoParm_var second = Revol(shaft)->GetThinThickness(2);
  // The second thickness has to be editable at the start, or its turning read-only below would
  // prove nothing.
  ASSERT_EQ(second->GetUserAccessMode(), QARParmAccessEditable);

  ASSERT_TRUE(Child<QARVidCtlCheckBox>("RevolCheckNeutral")->PerformClick());
  EXPECT_EQ(Revol(shaft)->IsNeutralFiber(), 1);
  // With the neutral fibre on, the second thickness can no longer be typed separately. The same
  // parameter object is read throughout, so its access mode must change in place and come back
  // when the box is cleared.
  EXPECT_EQ(second->GetUserAccessMode(), QARParmAccessReadOnly);
  ASSERT_TRUE(Child<QARVidCtlCheckBox>("RevolCheckMerge")->PerformClick());
  EXPECT_EQ(Revol(shaft)->IsMergeEnd(), 1);
  ASSERT_TRUE(Child<QARVidCtlCheckBox>("RevolCheckNeutral")->PerformClick());
  EXPECT_EQ(Revol(shaft)->IsNeutralFiber(), 0);
  EXPECT_EQ(second->GetUserAccessMode(), QARParmAccessEditable);

  EXPECT_EQ(JournalMethods(), (Strings{"put_NeutralFiber", "put_MergeEnd", "put_NeutralFiber"}));
}

TEST_F(OptionsTest, TheReverseDirectionButtonReversesTheAxis) {
  QARSpecObject* shaft = NewRevol();
  EditInWidget(shaft);
  QARMathLine before;
  ASSERT_EQ(QARIPrtRevol_var(shaft)->GetAxisLine(before), S_OK);
  ASSERT_TRUE(Visible("RevolRevDirection"));

  ASSERT_TRUE(Button("RevolRevDirection")->PerformClick());

  QARMathLine after;
  ASSERT_EQ(QARIPrtRevol_var(shaft)->GetAxisLine(after), S_OK);
  // The product of two unit directions is -1 only when they are exactly opposite, so a mere change
  // of direction would not pass.
  EXPECT_DOUBLE_EQ(after.GetDirection() * before.GetDirection(), -1.0);
}

// A profile and thin setting, with whether the reverse side button must show. The thin case
// differs from the first one in thin alone, which isolates its effect on an open profile.
struct SideCase {
  const char* name;
  int kind;
  bool open;  // the profile: an open polyline off the axis, else the closed Sketch.2
  int thin;
  bool shown;
};

TEST_F(OptionsTest, TheReverseSideButtonIsOfferedOnlyWhereThereIsASideToChoose) {
  const std::vector<SideCase> cases = {
      {"shaft on an open profile", kShaft, true, 0, true},
      {"thin shaft on an open profile", kShaft, true, 1, false},
      {"shaft on a closed profile", kShaft, false, 0, false},
      {"groove on a closed profile in an adding body", kGroove, false, 0, true},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* profile = c.open ? OpenSketch("Open", {{0, 5}, {10, 15}, {20, 5}}) : sketch;
    QARSpecObject* revol = NewRevol(c.kind, profile);
    // Thin is written before the edit opens, so the cases test the layout the widget opens with,
    // not its reaction to a click.
    Revol(revol)->SetThin(c.thin);
    EditInWidget(revol, c.kind);

    EXPECT_EQ(Visible("RevolRevSide"), c.shown);
    EXPECT_EQ(Visible("ColumnSpacingRevSide"), c.shown);
    // The profile's grid cell gives up rows to the button: it spans 1 row when the button shows
    // and 3 when it does not, together with the spacing column checked above.
    EXPECT_EQ(Widget()->GetProfileGridCst()->GetRowSpan(), c.shown ? 1 : 3);
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

// One button drives two different properties. On the open shaft profile it negates the side, for
// example 1 to -1; on the groove it swaps the outer-side flag between 0 and 1.
TEST_F(OptionsTest, TheReverseSideButtonFlipsTheSideOfAnOpenProfileAndTheOuterSideOfAGroove) {
  QARSpecObject* shaft = NewRevol(kShaft, OpenSketch("Open", {{0, 5}, {10, 15}, {20, 5}}));
  const int side = Revol(shaft)->GetSide();
  EditInWidget(shaft);
  ASSERT_TRUE(Button("RevolRevSide")->PerformClick());
  EXPECT_EQ(Revol(shaft)->GetSide(), -side);
  // This ends the shaft's edit before the groove's begins, as the fixture follows one definition
  // command at a time.
  EXPECT_TRUE(Dialog()->PressOK());

  QARSpecObject* groove = NewRevol(kGroove);
  const int outer = Revol(groove)->IsOuterSide();
  const int grooveSide = Revol(groove)->GetSide();
  EditInWidget(groove, kGroove);
  ASSERT_TRUE(Button("RevolRevSide")->PerformClick());
  EXPECT_EQ(Revol(groove)->IsOuterSide(), 1 - outer);
  // The groove's side must stay as it was, which proves that the click went to the outer-side flag
  // alone.
  EXPECT_EQ(Revol(groove)->GetSide(), grooveSide);
  EXPECT_TRUE(Dialog()->PressOK());
}

TEST_F(OptionsTest, TheAxisSelectorShowsTheSketchsAxisThenAPickedAxisWhichItsMenuRemoves) {
  EditInWidget(NewRevol());
  QARKstVidSelector* axisSelector = Selector("RevolAxisSelector");
  // The sketch's own axis is no selectable element, so the selector designates nothing and only
  // its text tells that an axis is in use.
  EXPECT_EQ(Shown(axisSelector), "<none>");
  EXPECT_EQ(axisSelector->GetText().str(), "Sketch axis");
  EXPECT_EQ(Items(axisSelector), kAxisItems);

  ASSERT_TRUE(axisSelector->ClickEditor());
  // The pick below counts as an axis only while the command waits in this state, which the click
  // on the selector brings about.
  ASSERT_EQ(State(), "AxisState");
  ASSERT_NE(PickCell(box.pad, "Bottom/Back"), nullptr);
  ASSERT_NE(axisSelector->GetFeatureInSelector(), nullptr);
  Strings withRemove = kAxisItems;
  withRemove.push_back("QARZVNRemoveMenu");
  EXPECT_EQ(Items(axisSelector), withRemove);

  // The remove item of the menu asks the command, up the selector's tree, to clear the field.
  ASSERT_TRUE(axisSelector->ClickEditor());
  axisSelector->SendNotification(axisSelector, new QARZVNUISelectorRemoveNotification);
  EXPECT_EQ(Shown(axisSelector), "<none>");
  EXPECT_EQ(Items(axisSelector), kAxisItems);
  // The sketch still carries its own axis after the removal, so there is still a direction to
  // reverse.
  EXPECT_TRUE(Visible("RevolRevDirection"));
}

// The counterpart of the sketch-axis case: the selector designates nothing in both, so the text,
// the hidden direction button and the disabled OK are what tell them apart.
TEST_F(OptionsTest, WithoutAnyAxisTheSelectorIsEmptyAndTheDirectionCannotBeReversed) {
  QARSpecObject* shaft = NewRevol(kShaft, bare);
  EditInWidget(shaft);
  QARKstVidSelector* axisSelector = Selector("RevolAxisSelector");

  EXPECT_EQ(Shown(axisSelector), "<none>");
  EXPECT_NE(axisSelector->GetText().str(), "Sketch axis");
  EXPECT_EQ(Items(axisSelector), kAxisItems);
  EXPECT_FALSE(Visible("RevolRevDirection"));
  EXPECT_FALSE(Visible("ColumnSpacingRevDirection"));
  EXPECT_FALSE(Dialog()->GetButtonEnableFlag(QARVidButtonOK));
}

TEST_F(OptionsTest, AFaceProfileShowsItsProfileFlaggedOnTheFaceWithoutTheProfileDefinitionItem) {
  const QARISpecObject_var face = Featurized("Top");
  QARSpecObject* shaft = NewRevol();
  // The face replaces the sketch that NewRevol gave as the profile.
  Revol(shaft)->SetProfileElement(face);
  EditInWidget(shaft);
  QARKstVidSelector* profileSelector = Selector("RevolProfileSelector");

  // Two objects are involved: the selector holds the revolution's profile, while its flag in the
  // view is attached to the face the profile was made from.
  EXPECT_EQ(profileSelector->GetFeatureInSelector(), Revol(shaft)->GetProfile().get());
  EXPECT_EQ(profileSelector->GetFlagObject(), face.get());
  const Strings items = Items(profileSelector);
  // The count guards the rest of the menu: the absence checked next would also hold for an empty
  // one.
  EXPECT_EQ(items.size(), 7u);
  EXPECT_EQ(std::count(items.begin(), items.end(), "QARZVNGoToProfileDefMenu"), 0);
}

TEST_F(OptionsTest, TheSelectorClicksLeadTheCommandToTheirSelection) {
  struct Case {
    const char* selector;
    bool indicator;
    const char* state;
  };
  // The profile selector is tried through both its editor and its indicator, which must lead to
  // the same state.
  const Case cases[] = {{"RevolProfileSelector", false, "ProfState"},
                        {"RevolProfileSelector", true, "ProfState"},
                        {"RevolAxisSelector", true, "AxisState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    // A fresh edit for each case keeps the state reached by one click from being taken for the
    // result of the next.
    EditInWidget(NewRevol());
    QARKstVidSelector* selector = Selector(c.selector);

    ASSERT_TRUE(c.indicator ? selector->ClickIndicator() : selector->ClickEditor());

    EXPECT_EQ(State(), c.state);
    // The focus must follow the command's state, so that the field shown as active is the one the
    // next pick fills.
    EXPECT_EQ(selector->GetHasFocus(), 1);
    EXPECT_TRUE(Dialog()->PressCancel());
  }
}

TEST_F(OptionsTest, ThePreviewButtonPreviewsTheRevolution) {
  revolpaneltest::SpyRevolCommand* edited = EditInWidget(NewRevol());
  // Entries logged while the edit opened would otherwise satisfy the search below without any
  // preview.
  edited->log.clear();

  ASSERT_TRUE(Dialog()->PressPreview());

  // Only the presence of UpdateShape is required; other entries may stand around it.
  EXPECT_NE(std::find(edited->log.begin(), edited->log.end(), "UpdateShape"), edited->log.end());
}

}  // namespace
}  // namespace revolwidgettest
