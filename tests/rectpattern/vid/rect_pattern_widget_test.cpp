// The rectangular pattern widget: its remove button tells the command the list's selection first,
// its keep-specification state is raised as a click even without the box, its tabs and layout
// options as the style and the preferences give them, and its catalog.
#include <gtest/gtest.h>

#include <string>

#include "../panels/RectPatternPanelScene.h"
#include "qar/kst.h"
#include "qar/preferences.h"
#include "qar/records.h"
#include "qar/vidstyles.h"

namespace {

// Fixture for the widget's own behaviour: a test takes a mark with WidgetEvents(), acts on the
// panel, then reads what was raised since through WidgetEventsSince().
class RectPatternWidgetTest : public RectPatternPanelScene {
 protected:
  // The mark is a count of records, so it is also the index of the first event raised after it:
  // with 5 events recorded before the action, reading starts at index 5. This holds only while the
  // records are not cleared in between. When nothing was raised the list is empty.
  std::vector<std::string> WidgetEventsSince(size_t mark) const {
    std::vector<std::string> names;
    const std::vector<QARRecord> events = QARGetRecords(QARRecordKind::WidgetEvent);
    for (size_t i = mark; i < events.size(); ++i) names.push_back(events[i].name);
    return names;
  }
  size_t WidgetEvents() const { return QARGetRecords(QARRecordKind::WidgetEvent).size(); }
};

TEST_P(RectPatternWidgetTest, ARemoveClickRaisesTheActivationBeforeTheRemoval) {
  Edit();
  QARKstVidMultiSelector* objects = WidgetPanel()->GetObjectsSelector();
  ASSERT_NE(objects, nullptr);
  // Taken once the panel is open, so that events raised by opening it are not mistaken for those
  // of the click.
  const size_t mark = WidgetEvents();
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(objects->ClickRemoveButton(first));
  std::vector<std::string> events = WidgetEventsSince(mark);
  const auto activation = std::find(events.begin(), events.end(), "QARObjToPatternClickEditorEvent");
  const auto removal = std::find(events.begin(), events.end(), "QARPrtMultiSelectorRemoveButtonClick");
  // Both events must be found before their order is compared: a missing removal would be end(),
  // and any activation found would then pass as coming before it.
  ASSERT_NE(activation, events.end());
  ASSERT_NE(removal, events.end());
  EXPECT_LT(activation, removal);
  QARISpecObject_var removed;
  // The command's side of the click: the feature handed out must be the pad, the object at
  // position 1 of the list.
  WidgetPanel()->GetFeatureToRemove(removed);
  EXPECT_EQ(removed.get(), QARISpecObject_var(sample.pad).get());
  user->Cancel();
}

TEST_P(RectPatternWidgetTest, TheKeepSpecificationStateIsRaisedAsAClickEvenWithoutTheBox) {
  // This style names the tabs alone, which leaves the panel without its check box. It is set
  // before Edit() because the panel takes its style when it opens.
  QARVidSetSessionStyle("QARPrtRectPatternPanelVidWidget.sypstyle", "[Default]\nTabs = QARVidCtlTab\n");
  Edit();
  ASSERT_EQ(WidgetPanel()->GetKeepSpecCheck(), nullptr);
  const size_t mark = WidgetEvents();
  WidgetPanel()->SetDesignIntentState(1);
  const std::vector<std::string> events = WidgetEventsSince(mark);
  EXPECT_NE(std::find(events.begin(), events.end(), "QARPrtClickCheckBoxEvent"), events.end());
  user->Cancel();
}

TEST_P(RectPatternWidgetTest, WithoutTabsTheSelectedPageIsMinusOne) {
  // The reverse of the style above: the check box is named and the tabs are not.
  QARVidSetSessionStyle("QARPrtRectPatternPanelVidWidget.sypstyle", "[Default]\nKeepSpec = QARVidCtlCheckBox\n");
  Edit();
  EXPECT_EQ(WidgetPanel()->GetSelectedPage(), -1);
  user->Cancel();
}

TEST_P(RectPatternWidgetTest, TheWarningButtonTakesItsTooltipOnlyWhenShown) {
  Edit();
  auto* warning = WidgetPanel()->GetChild<QARVidCtlButton>(QARPrtRectPatternPanelVidWidget::WarningBtn);
  ASSERT_NE(warning, nullptr);
  // Hiding comes first, since the missing tooltip can only be observed before the button has been
  // shown once.
  WidgetPanel()->ManageIconForWarning(0);
  EXPECT_EQ(warning->GetVisibleFlag(), 0);
  EXPECT_TRUE(warning->GetTooltipShortHelp().IsNull());
  WidgetPanel()->ManageIconForWarning(1);
  EXPECT_EQ(warning->GetVisibleFlag(), 1);
  EXPECT_FALSE(warning->GetTooltipShortHelp().IsNull());
  user->Cancel();
}

// The stored state of the layout options, and whether the host records the session, by case.
struct ExpanderCase {
  const char* name;
  int stored;
  int level;
  unsigned char recording;
  bool expanded;
};

// The test parameter is the case itself, so the generation cannot come from it and Widget()
// answers true for every case.
class RectPatternExpanderTest : public RectPatternPanelBase, public testing::WithParamInterface<ExpanderCase> {
 protected:
  bool Widget() const override { return true; }
};

TEST_P(RectPatternExpanderTest, TheLayoutOptionsOpenAsTheirPreferenceAllows) {
  const ExpanderCase& c = GetParam();
  // The preference, the record level and the display requirement are all in place before the edit
  // opens the panel, whose expander is then read as it opened.
  QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("RectPattern_LayoutOptions", c.stored);
  QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
  QARSetVidDisplayRequired(true);
  ASSERT_NE(user->Edit(pattern->GetName().ConvertToChar()), nullptr);
  auto* dialog = dynamic_cast<QARPrtRectPatternPanelVid*>(Definition()->GiveMyVidPanel());
  auto* expander =
      dialog->GetWidget()->GetChild<QARVidCtlExpander>(QARPrtRectPatternPanelVidWidget::OptionsExpanderSyp);
  ASSERT_NE(expander, nullptr);
  EXPECT_EQ(expander->GetExpandedFlag() != 0, c.expanded);
  user->Cancel();
}

// A stored 1 opens the options and a stored 2 does not, so being nonzero is not enough. While the
// session is recorded, a stored 1 opens them at level 7 but not at level 6; without recording,
// level 0 does not hold them closed.
INSTANTIATE_TEST_SUITE_P(Cases, RectPatternExpanderTest,
                         testing::Values(ExpanderCase{"StoredExpanded", 1, 0, 0, true},
                                         ExpanderCase{"StoredTwo", 2, 0, 0, false},
                                         ExpanderCase{"RecordingBelowSeven", 1, 6, 1, false},
                                         ExpanderCase{"RecordingAtSeven", 1, 7, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RectPatternWidgetTest, TheWidgetsCatalogIsItsOwnThenTheToolkits) {
  Edit();
  EXPECT_EQ(WidgetPanel()->GetResourceFilename(0), QARString("QARPrtRectPatternPanelVidWidget"));
  // The qualified call bypasses the widget's override, so index 1 of the widget is compared with
  // index 0 of its base class.
  EXPECT_EQ(WidgetPanel()->GetResourceFilename(1), WidgetPanel()->QARVidWidget::GetResourceFilename(0));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Widget, RectPatternWidgetTest, testing::Values(true), GenerationNameOfWidgetFlag);

}  // namespace
