// The toolkit's controls as a user drives them: a click moves a button's check state before its
// handlers run, radio groups, combo lines and the choice of a line, expanders, and refusals on a
// hidden or disabled control. Handlers are added the way a panel adds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/layout.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"
#include "testkit/QARSessionTest.h"

namespace {

using Log = std::vector<std::string>;

// A panel widget that listens to its controls and logs, for each event, the control's state as
// the handler sees it.
class Panel : public QARVidCtl {
 public:
  // The panel has no father and becomes the father of the controls made in the tests, so its flags
  // count for them too.
  Panel() : QARVidCtl(nullptr, "Panel") {}
  // Once the control has the handler, the test's own reference is given back and the handler's
  // life is left to the control. The handler calls back into this panel, so the panel must outlive
  // the controls it listens to.
  void Listen(QARVidWidget* control, const QARSYPEvent* event) {
    auto* handler = new QARSYPWRefMethEventHandler<Panel>(this, &Panel::Heard);
    control->AddHandler(event, handler, 0);
    handler->Release();
  }
  // Writes "name:event" and, for a button or a combo, adds "=" and the state read at that moment,
  // as in "Box:Click=1". Because the state is read inside the handler, the log proves what had
  // already changed when the event arrived. Other controls, such as an expander, get no number.
  void Heard(QARBaseUnknown* sender, QARSYPEventArgs* args) {
    std::string entry = std::string(dynamic_cast<QARCommand*>(sender)->GetName()) + ":" + args->GetEventName();
    if (auto* button = dynamic_cast<QARVidCtlButton*>(sender)) entry += "=" + std::to_string(button->GetCheckState());
    if (auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(sender))
      entry += "=" + std::to_string(combo->GetSelectedIndex());
    log.push_back(entry);
  }
  // Shared by all controls of a test, so it also shows the order of events between them. Tests
  // clear it between steps.
  Log log;
};

class WidgetControlsTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    panel = new Panel();
  }
  // The controls go first, since the panel is their father and the target of their handlers. The
  // panel follows, and the session ends last.
  void TearDown() override {
    controls.clear();
    panel->Release();
    QARSessionTest::TearDown();
  }
  // Creates a control under the panel and leaves its ownership to the list of handles: new gives
  // one reference, the handle adds its own, and Release drops the first. The returned pointer is
  // for use during the test only and must not be released by it.
  template <class Control>
  Control* Make(const char* name) {
    auto* control = new Control(panel, name);
    controls.emplace_back(static_cast<QARVidWidget*>(control));
    control->Release();  // the handle keeps it until the test ends
    return control;
  }
  // Listens to both events, so the log can show that the change of state is reported before the
  // click.
  void ListenButton(QARVidCtlButton* button) {
    panel->Listen(button, QARVidCtlButton::CheckStateChanged());
    panel->Listen(button, QARVidCtlButton::Click());
  }
  Panel* panel = nullptr;
  // Keeps every control made in a test alive until TearDown clears it.
  std::vector<QARHandle<QARVidWidget>> controls;
};

TEST_F(WidgetControlsTest, AClickMovesTheCheckStateBeforeTheHandlersRun) {
  struct Case {
    int before;
    int after;
  };
  // A partially checked box becomes checked, not unchecked; the other two states swap.
  for (const Case& c : {Case{QARVidUnchecked, QARVidChecked}, Case{QARVidChecked, QARVidUnchecked},
                        Case{QARVidPartiallyChecked, QARVidChecked}}) {
    auto* box = Make<QARVidCtlCheckBox>("Box");
    ListenButton(box);
    // Set after the handlers are in place, so the empty log really shows that the setter is
    // silent.
    box->SetCheckState(c.before);
    EXPECT_TRUE(panel->log.empty()) << "a setter raises nothing";
    ASSERT_TRUE(box->PerformClick());
    const std::string state = std::to_string(c.after);
    EXPECT_EQ(panel->log, (Log{"Box:CheckStateChanged=" + state, "Box:Click=" + state})) << c.before;
    // All three rounds write to the same log.
    panel->log.clear();
  }
}

TEST_F(WidgetControlsTest, ARadioButtonChecksItselfAndUnchecksItsGroup) {
  auto* whole = Make<QARVidCtlRadioButton>("Whole");
  auto* sub = Make<QARVidCtlRadioButton>("Sub");
  auto* plain = Make<QARVidCtlCheckBox>("Plain");
  plain->SetCheckState(QARVidChecked);
  ListenButton(whole);
  ListenButton(sub);
  // The setter raises no event, so the log below starts with the click on the other button.
  whole->SetCheckState(QARVidChecked);

  ASSERT_TRUE(sub->PerformClick());
  EXPECT_EQ(whole->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(plain->GetCheckState(), QARVidChecked) << "only radio buttons form the group";
  // The first button loses its check without any entry here, although its events are listened to
  // as well: only the clicked button reports.
  EXPECT_EQ(panel->log, (Log{"Sub:CheckStateChanged=1", "Sub:Click=1"}));

  panel->log.clear();
  ASSERT_TRUE(sub->PerformClick());
  EXPECT_EQ(panel->log, (Log{"Sub:Click=1"})) << "clicking the checked one changes no state";
}

TEST_F(WidgetControlsTest, AHiddenOrDisabledControlRefusesTheUser) {
  auto* button = Make<QARVidCtlButton>("Button");
  auto* combo = Make<QARVidCtlSimpleCombo>("Combo");
  auto* expander = Make<QARVidCtlExpander>("Expander");
  ListenButton(button);
  combo->SetLine("Blind");
  button->SetEnableFlag(0);
  combo->SetVisibleFlag(0);
  // The expander's own flags are left alone; its father's flag is enough to make it refuse.
  panel->SetEnableFlag(0);
  EXPECT_FALSE(button->PerformClick());
  EXPECT_FALSE(combo->SelectLine(0));
  EXPECT_FALSE(expander->Toggle()) << "its father panel is disabled";
  EXPECT_EQ(button->GetCheckState(), QARVidUnchecked);
  // -1 stands for no chosen line.
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  EXPECT_EQ(expander->GetExpandedFlag(), 0);
  EXPECT_TRUE(panel->log.empty());
}

TEST_F(WidgetControlsTest, ComboLinesAreAppendedOrReplacedAndTheUserChoiceIsDispatched) {
  auto* combo = Make<QARVidCtlSimpleCombo>("Combo");
  panel->Listen(combo, QARVidCtlBaseCombo::ComboSelect());
  auto* picture = new QARVidGPLabel(nullptr, "Picture");  // any object can stand for a picture
  combo->SetLine("Blind", picture);
  picture->Release();
  QARListValQARUnicodeString more;
  more.Append("UpToNext");
  more.Append("UpToLast");
  combo->AddItems(more);
  combo->SetLine("UpToPlane", nullptr, 5);  // past the end: appended
  combo->SetLine("Dimension", nullptr, 0);  // replaces line 0 and its picture

  EXPECT_EQ(combo->GetLineCount(), 4);
  EXPECT_EQ(combo->GetLineText(0), QARUnicodeString("Dimension"));
  EXPECT_EQ(combo->GetLineImage(0), nullptr);
  EXPECT_EQ(combo->GetLineText(3), QARUnicodeString("UpToPlane"));
  EXPECT_EQ(combo->GetLineText(9), QARUnicodeString(""));

  // Lines count from 0, unlike positions in the host lists, so 4 is one past the last and is
  // refused.
  EXPECT_FALSE(combo->SelectLine(4));
  ASSERT_TRUE(combo->SelectLine(2));
  EXPECT_EQ(combo->GetSelectedText(), QARUnicodeString("UpToLast"));
  ASSERT_TRUE(combo->SelectLine(2));
  EXPECT_EQ(panel->log, (Log{"Combo:ComboSelect=2", "Combo:ComboSelect=2"})) << "choosing the same line again too";

  combo->SetSelectedIndex(7);
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  // A valid choice is made first, so that the -1 below can only come from removing the lines.
  combo->SetSelectedIndex(1);
  combo->RemoveAllLines();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(combo->GetSelectedIndex(), -1);
  EXPECT_EQ(panel->log.size(), 2u) << "setters raise nothing";
}

TEST_F(WidgetControlsTest, AnExpanderFlipsAndTellsWhichWay) {
  auto* expander = Make<QARVidCtlExpander>("SecondLimitExp");
  // The two directions are separate events, so the log tells them apart without a state number.
  panel->Listen(expander, QARVidCtlExpander::Expand());
  panel->Listen(expander, QARVidCtlExpander::Collapse());
  expander->SetLabel("Second limit");
  ASSERT_TRUE(expander->Toggle());
  EXPECT_EQ(expander->GetExpandedFlag(), 1);
  ASSERT_TRUE(expander->Toggle());
  EXPECT_EQ(expander->GetExpandedFlag(), 0);
  EXPECT_EQ(panel->log, (Log{"SecondLimitExp:Expand", "SecondLimitExp:Collapse"}));
}

TEST_F(WidgetControlsTest, AProgressBarKeepsItsValueWithinItsRange) {
  auto* bar = Make<QARVidCtlProgressBar>("Progress");
  struct Case {
    int minimum, maximum, value, expected;
  };
  // The value is brought to the nearer end of the range: 140 in 0..100 gives 100, and 5 in 10..20
  // gives 10. In the last case the maximum of 20 is set after the minimum of 50; the later call
  // wins and the minimum gives way, so 30 reads as 20.
  for (const Case& c : {Case{0, 100, 40, 40}, Case{0, 100, 140, 100}, Case{10, 20, 5, 10}, Case{50, 20, 30, 20}}) {
    // The one bar goes through all cases, so each range is set over the one before it. The minimum
    // of 50, for example, arrives while the maximum is still 20.
    bar->SetMinimum(c.minimum);
    bar->SetMaximum(c.maximum);
    bar->SetValue(c.value);
    EXPECT_EQ(bar->GetValue(), c.expected) << c.minimum << ".." << c.maximum << " <- " << c.value;
    EXPECT_LE(bar->GetMinimum(), bar->GetMaximum());
  }
}

TEST_F(WidgetControlsTest, TheFocusOfAWindowIsHeldByOneWidget) {
  auto* first = Make<QARVidCtlEditor>("First");
  auto* second = Make<QARVidCtlEditor>("Second");
  first->SetFocus(1);
  // Takes the focus away from the first editor without a call on it.
  second->SetFocus(1);
  EXPECT_EQ(first->HasFocus(), 0);
  EXPECT_EQ(second->HasFocus(), 1);
}

TEST_F(WidgetControlsTest, A2DViewerHoldsTheRepresentationsItShows) {
  auto* viewer = Make<QARVidCtl2DViewer>("Viewer");
  auto* rep = new QAR2DAnnotationTextRep(QARMathPoint2Df{1, 2}, "R5", QARAnchorPoint{}, 10.0f, 0);
  viewer->AddRep(rep, 1);
  // Adding the same representation again changes nothing: there is one entry and, once the test
  // has released its own, one reference.
  viewer->AddRep(rep, 1);
  rep->Release();  // the viewer keeps it alive
  ASSERT_EQ(viewer->GetReps().size(), 1u);
  EXPECT_EQ(viewer->GetReps()[0]->GetRefCount(), 1u);
  auto* other = new QAR2DAnnotationTextRep(QARMathPoint2Df{}, "R6", QARAnchorPoint{}, 10.0f, 0);
  viewer->AddRep(other);
  viewer->RemoveRep(other, 1, 1);
  // Removal gave back the viewer's reference, so only the test's own is left to release.
  EXPECT_EQ(other->GetRefCount(), 1u);
  other->Release();
  viewer->DrawRequest();
  // Exactly 1, so adding and removing with the arguments used above did not count as draw
  // requests.
  EXPECT_EQ(viewer->GetDrawRequestCount(), 1);
  viewer->RemoveAll(1);
  EXPECT_TRUE(viewer->GetReps().empty());
}

// The graphic viewer behind a 2D viewer comes with the graphic window the host gives it; the
// editor of its main viewpoint keeps the moves that are locked.
TEST_F(WidgetControlsTest, A2DViewerHasItsHiddenViewerOnceItHasAGraphicWindow) {
  auto* viewer = Make<QARVidCtl2DViewer>("Viewer");
  EXPECT_FALSE(viewer->GetHiddenViewer()) << "no graphic window yet";
  viewer->SwapGraphicWindow();
  QARVizViewer* hidden = viewer->GetHiddenViewer();
  ASSERT_TRUE(hidden);
  EXPECT_EQ(viewer->GetHiddenViewer(), hidden) << "the same for the control's life";
  QARViewpointEditor* editor = hidden->GetViewpointEditor(hidden->GetMain3DViewpoint());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->GetTransformationsEventsLocks(), 0);
  editor->SetTransformationsEventsLocks(0x1555);
  // The editor is fetched again to show that the locks stay with the viewer and are not lost with
  // one caller's pointer.
  EXPECT_EQ(hidden->GetViewpointEditor(hidden->GetMain3DViewpoint())->GetTransformationsEventsLocks(), 0x1555);
  QAR3DViewpoint other;
  EXPECT_FALSE(hidden->GetViewpointEditor(other)) << "only the main viewpoint has an editor";
}

TEST_F(WidgetControlsTest, GridConstraintsCompareByTheirEightValues) {
  const QARVidLayGridConstraints reference(2, 0, 3, 1, 1, 1, 0, 0);
  struct Case {
    QARVidLayGridConstraints other;
    bool equal;
  };
  // Each unequal case differs from the reference in a single value: the third, the second, the
  // eighth and the fifth. A comparison that left out one of these would fail here.
  const Case cases[] = {{{2, 0, 3, 1, 1, 1, 0, 0}, true},
                        {{2, 0, 1, 1, 1, 1, 0, 0}, false},
                        {{2, 1, 3, 1, 1, 1, 0, 0}, false},
                        {{2, 0, 3, 1, 1, 1, 0, 1}, false},
                        {{2, 0, 3, 1, 0, 1, 0, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(reference == c.other, c.equal) << c.other.GetRowSpan() << " " << int(c.other.GetFlag(4));
  QARVidLayGridConstraints copy(reference);
  EXPECT_TRUE(copy == reference);
  // Assignment must replace the values the copy already had: its row span goes from 3 to 1.
  copy = cases[1].other;
  EXPECT_EQ(copy.GetRowSpan(), 1);

  auto* grid = Make<QARVidLayGrid>("HoleSpecGrid");
  auto* editor = Make<QARVidCtlEditor>("Diameter");
  grid->SetIndexedConstraints(editor, reference);
  // The second call for the same widget replaces the first, so the grid answers with the copy and
  // not with the reference.
  grid->SetIndexedConstraints(editor, copy);
  ASSERT_NE(grid->GetIndexedConstraints(editor), nullptr);
  EXPECT_TRUE(*grid->GetIndexedConstraints(editor) == copy);
  // A widget that was given no constraints in the grid has none to return, so the answer is null.
  EXPECT_EQ(grid->GetIndexedConstraints(grid), nullptr);
}

}  // namespace
