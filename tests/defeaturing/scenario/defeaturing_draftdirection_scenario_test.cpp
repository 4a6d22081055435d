// The draft filter's pulling direction: the user clicks its field, picks a plane, and the filter
// keeps it; a clear takes it away; a cancelled edit leaves nothing highlighted. A filter panel
// makes way for a command started over it and comes back when that command is escaped.
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"
#include "qar/selection.h"
#include "testkit/QARStackedCommand.h"

namespace {

// Scenarios on a draft filter's pulling direction, played on both panel generations. The scene
// adds one plane to the box part as the element to pick, and the readers below hide which
// generation's control is asked.
class DefeaturingDraftDirectionTest : public DefeaturingScenarioTest {
 protected:
  void SetUp() override {
    DefeaturingScenarioTest::SetUp();
    prt_defeaturing_draft_angle_filter = 1;
    QARSpecObject* set = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                                 ->CreateGeometricalSet("References", QARISpecObject_var(box.part), -1)
                                                 .get());
    QARSceneBuilder::AddPlane("Plane.Pull", set, QARMathPlane());
    // The pad becomes current again once the set and its plane exist, so the defeaturing starts
    // from the box and not from the reference geometry.
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  const char* DirectionField() const { return Widget() ? "PullingDirSelectorSyp" : "PullDirSel"; }
  // The element the pulling-direction field shows, null for none.
  QARBaseUnknown* ShownDirection() const {
    // Null stands for an empty field and also for a missing one, so a null says something about
    // the direction only while the draft panel is shown.
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>(DirectionField());
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>(DirectionField());
    return field ? field->GetShownElement() : nullptr;
  }
  // Gives -1 without an editor or highlight set, which keeps that case apart from an empty set, 0.
  static int Highlighted() {
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    return editor && editor->GetHSO() ? editor->GetHSO()->GetSize() : -1;
  }
};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingDraftDirectionTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

TEST_P(DefeaturingDraftDirectionTest, APickedPlaneBecomesThePullingDirectionAndStays) {
  StartCreation();
  AddFilter(kDraft);
  ASSERT_EQ(InnermostClass(), FilterCommandOf(kDraft));
  EXPECT_EQ(ShownDirection(), nullptr);
  user->Click(DirectionField());
  user->Pick("Plane.Pull");
  EXPECT_NE(ShownDirection(), nullptr);
  user->OK();
  ASSERT_FALSE(FilterEditRunning());
  // Opening row 1 starts a new edit after the first was confirmed, so the direction shown next
  // comes from what the filter kept.
  EditFilter(1);
  ASSERT_EQ(InnermostClass(), FilterCommandOf(kDraft));
  EXPECT_NE(ShownDirection(), nullptr);
  user->Cancel();
  user->Cancel();
}

TEST_P(DefeaturingDraftDirectionTest, ACancelledDraftEditLeavesNoDirectionHighlighted) {
  // The count is taken before any command starts, so the later comparison holds whatever was
  // highlighted already.
  const int before = Highlighted();
  StartCreation();
  AddFilter(kDraft);
  user->Click(DirectionField());
  user->Pick("Plane.Pull");
  user->Cancel();
  EXPECT_FALSE(FilterEditRunning());
  EXPECT_EQ(Highlighted(), before);
  user->Cancel();
}

TEST_P(DefeaturingDraftDirectionTest, AClearedDirectionIsGoneFromTheFilter) {
  if (Widget()) GTEST_SKIP() << "the clear is the classic field's remove item";
  StartCreation();
  AddFilter(kDraft);
  user->Click(DirectionField());
  user->Pick("Plane.Pull");
  // Without a direction shown here, the null after the remove item would prove nothing.
  ASSERT_NE(ShownDirection(), nullptr);
  auto* field = ClassicControl<QARZVNUISelector>(DirectionField());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->ChooseRemoveItem());
  EXPECT_EQ(ShownDirection(), nullptr);
  user->OK();
  EditFilter(1);
  EXPECT_EQ(ShownDirection(), nullptr);
  user->Cancel();
  user->Cancel();
}

class DefeaturingStackedTest : public DefeaturingScenarioTest {};
INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingStackedTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

TEST_P(DefeaturingStackedTest, AFilterPanelMakesWayForACommandStartedOverIt) {
  StartCreation();
  AddFilter(kHole);
  ASSERT_EQ(InnermostClass(), FilterCommandOf(kHole));
  QARCommand* filterEdit = Innermost();
  ASSERT_EQ(ShownPanelTitle(), TitleOf(kHole));
  QARStackedCommand::StartOverRunning();
  // The title is searched from the innermost command outwards among visible panels only, so a
  // filter panel still shown would be found here through the fathers of the stacked command.
  EXPECT_NE(ShownPanelTitle(), TitleOf(kHole));
  QARCommandSelector::Get().CancelInnermostCommand();
  // The pointer kept from before the interruption shows that the same edit survived, not that
  // another one was started.
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(filterEdit));
  EXPECT_EQ(ShownPanelTitle(), TitleOf(kHole));
  // The edit goes on: OK keeps the new filter.
  user->OK();
  EXPECT_EQ(ListedFilters().size(), 1u);
  user->Cancel();
}

TEST_P(DefeaturingStackedTest, TheMainPanelMakesWayForACommandStartedOverIt) {
  StartCreation();
  ASSERT_TRUE(MainPanelShown());
  QARStackedCommand::StartOverRunning();
  EXPECT_FALSE(MainPanelShown());
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(MainPanelShown());
  // Asks about the command StartCreation stored, so the panel's return is tied to the original
  // command.
  EXPECT_TRUE(Running());
  user->Cancel();
}

}  // namespace
