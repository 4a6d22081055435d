// The user pattern's widget as its command opens it in a context and a creation mode: the menus
// of its objects and positions fields, the field that gets the focus, and its keep-specification
// box, which keeps the items' definitions in the part context only and journals each change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "qar/engine.h"
#include "qar/features/shape.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

namespace {

class UserPatternWidgetTest : public UserPatternTest {
 protected:
  // The command started on the pattern with the widget panel, in context with the creation flag.
  QARPrtUserPatternPanelVidWidget* Open(int context, int createFlag) {
    QARSetVidDisplayRequired(true);
    auto* command = new QARPrtModifyUserPatternCommand(createFlag, context);
    command->SetPattern(pattern);
    QARCommandSelector::Get().StartCommand(command);
    return command->GetWidget();
  }
  static size_t MenuSize(const QARKstVidSelectorBase* selector) {
    return selector->GetContextualMenu().GetItems().size();
  }
};

struct MenuCase {
  int context;
  size_t objects;
  size_t positions;
};

class UserPatternWidgetMenuTest : public UserPatternWidgetTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(UserPatternWidgetMenuTest, TheFieldsMenusFollowTheContext) {
  QARPrtUserPatternPanelVidWidget* widget = Open(GetParam().context, 0);
  ASSERT_TRUE(widget);
  EXPECT_EQ(MenuSize(widget->GetObjectsSelector()), GetParam().objects);
  EXPECT_EQ(MenuSize(widget->GetPositionsSelector()), GetParam().positions);
  QARCommandSelector::Get().CancelInnermostCommand();
}

// With 3D positions: the three sketch entries, point, axis system, axis system from robot, and
// the five view entries.
INSTANTIATE_TEST_SUITE_P(Contexts, UserPatternWidgetMenuTest,
                         testing::Values(MenuCase{0, 11, 11}, MenuCase{1, 7, 11}, MenuCase{2, 0, 11}, MenuCase{3, 0, 0},
                                         MenuCase{5, 6, 0}),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                           return "Context" + std::to_string(info.param.context);
                         });

TEST_F(UserPatternWidgetTest, TheAxisSystemRepetitionEntryComesWithItsSwitch) {
  prt_userpatt_axisrepeat = 1;
  QARPrtUserPatternPanelVidWidget* widget = Open(0, 0);
  ASSERT_TRUE(widget);
  EXPECT_EQ(MenuSize(widget->GetPositionsSelector()), 12u);
  QARCommandSelector::Get().CancelInnermostCommand();
}

struct FocusCase {
  int context;
  int createFlag;
  bool objects;
  bool positions;
};

class UserPatternWidgetFocusTest : public UserPatternWidgetTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(UserPatternWidgetFocusTest, TheFieldInFocusFollowsTheContextAndTheMode) {
  QARPrtUserPatternPanelVidWidget* widget = Open(GetParam().context, GetParam().createFlag);
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->GetObjectsSelector()->GetHasFocus() != 0, GetParam().objects);
  EXPECT_EQ(widget->GetPositionsSelector()->GetHasFocus() != 0, GetParam().positions);
  EXPECT_EQ(widget->GetAnchorSelector()->GetHasFocus(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
}

// The pattern has its item: a creation in the shape context goes on to the positions at once.
INSTANTIATE_TEST_SUITE_P(Modes, UserPatternWidgetFocusTest,
                         testing::Values(FocusCase{0, 0, false, true}, FocusCase{1, 0, false, true},
                                         FocusCase{0, 1, false, true}, FocusCase{5, 1, false, true}),
                         [](const testing::TestParamInfo<FocusCase>& info) {
                           return "Context" + std::to_string(info.param.context) + "Create" +
                                  std::to_string(info.param.createFlag);
                         });

TEST_F(UserPatternWidgetTest, TheKeepSpecificationBoxKeepsThemInThePartContextAndJournalsIt) {
  // The pad works on the shape before it: it may be copied with its own definition.
  QARIShapeFeatureProperties_var(sample.pad)->SetContextualFeature(1);
  QARMacroJournal::StartRecording();
  QARPrtUserPatternPanelVidWidget* widget = Open(0, 0);
  ASSERT_TRUE(widget);
  ASSERT_TRUE(widget->GetKeepSpecCheck());
  ASSERT_TRUE(widget->GetKeepSpecCheck()->PerformClick());
  EXPECT_EQ(User()->GetDesignIntent(), 1);
  ASSERT_TRUE(widget->GetKeepSpecCheck()->PerformClick());
  EXPECT_EQ(User()->GetDesignIntent(), 0);
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{"userPattern1.put_KeepSpecification 1", "userPattern1.put_KeepSpecification 0"}));
  QARCommandSelector::Get().CancelInnermostCommand();
}

TEST_F(UserPatternWidgetTest, InTheShapeContextTheBoxIsClearedAgainAtOnce) {
  QARPrtUserPatternPanelVidWidget* widget = Open(1, 0);
  ASSERT_TRUE(widget);
  widget->GetKeepSpecCheck()->PerformClick();
  EXPECT_EQ(widget->GetKeepSpecCheck()->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(User()->GetDesignIntent(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
}

TEST_F(UserPatternWidgetTest, AClickInThePositionsFieldForgetsThePositionToReplace) {
  QARPrtUserPatternPanelVidWidget* widget = Open(0, 0);
  ASSERT_TRUE(widget);
  auto* command = dynamic_cast<QARPrtModifyUserPatternCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(command);
  ASSERT_TRUE(widget->GetPositionsSelector()->ClickReplaceButton(1));
  EXPECT_EQ(command->GetPositionToReplace().get(), QARISpecObject_var(corners).get());
  // The replaced position leaves as the new one comes.
  user->Pick("Point.A");
  EXPECT_EQ(PositionNames(), std::vector<std::string>{"Point.A"});
  ASSERT_TRUE(widget->GetPositionsSelector()->ClickReplaceButton(1));
  ASSERT_TRUE(widget->GetPositionsSelector()->ClickEditor());
  EXPECT_FALSE(command->GetPositionToReplace());
  QARCommandSelector::Get().CancelInnermostCommand();
}

}  // namespace
