// A neutral element taken out of the edited draft by its field's remove item, with either panel
// generation: the draft loses it, and the macro of the session loses it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "qar/kstselectors.h"
#include "qar/zvnselector.h"
#include "testkit/QARPanelGeneration.h"

namespace {

using Strings = std::vector<std::string>;

class DraftNeutralRemovalScenario : public DraftScenarioTest, public testing::WithParamInterface<bool> {
 protected:
  bool Widget() const { return GetParam(); }
  // The field's remove item on its first element, as the host plays it.
  void RemoveFirstNeutral(QARPrtDraftModifyCom* definition) {
    if (Widget()) {
      auto* selector = Child<QARKstVidMultiSelector>(definition, "NeutralSelector");
      ASSERT_TRUE(selector);
      QARRawCollint first;
      first.Append(1);
      EXPECT_TRUE(selector->ClickRemoveButton(first));
      return;
    }
    auto* panel = definition->GiveMyPanel();
    auto* selector = panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog("NeutralCont")) : nullptr;
    ASSERT_TRUE(selector);
    ASSERT_TRUE(selector->PushBag());
    selector->GetZVNSelectorList()->SelectLine(0);
    EXPECT_TRUE(selector->RemoveSelected());
    if (selector->IsListPanelOpen()) selector->PushClose();
  }
  // Draft.1 of the front face about the bottom, edited with the generation of the test.
  QARPrtDraftModifyCom* EditFrontDraft() {
    MakeFrontDraft();
    QARSetVidDisplayRequired(Widget());
    user->Edit("Draft.1");
    return Running();
  }
};

class DraftNeutralRemovalClassicScenario : public DraftScenarioTest {};

// Bottom, the first neutral face, removed: with Top picked after it, or held beside it before, the
// draft and its replay hold Top alone.
TEST_P(DraftNeutralRemovalScenario, ARemovedNeutralFaceLeavesTheReplayToo) {
  struct Case {
    bool topBefore;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.topBefore ? "Top held beside it" : "Top picked after it");
    Restart();
    QARPrtDraftModifyCom* definition = EditFrontDraft();
    ASSERT_TRUE(definition);
    const auto pickTop = [&] {
      ClickField(definition, "NeutralCont", "NeutralSelector", Widget());
      user->PickCell("face", "Top");
    };
    if (c.topBefore) pickTop();
    RemoveFirstNeutral(definition);
    EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), c.topBefore ? 1 : 0);
    if (!c.topBefore) pickTop();
    user->OK();
    ASSERT_FALSE(Running());
    EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Top"});
    ExpectJournalReplays();
  }
}

// The host's remove item of the classic neutral field clears the field: the draft and its replay
// hold the face picked after it alone.
TEST_F(DraftNeutralRemovalClassicScenario, AClearedNeutralFieldIsClearedInTheReplayToo) {
  MakeFrontDraft();
  user->Edit("Draft.1");
  QARPrtDraftModifyCom* definition = Running();
  ASSERT_TRUE(definition);
  auto* selector = dynamic_cast<QARZVNUISelector*>(definition->GiveMyPanel()->FindDialog("NeutralCont"));
  ASSERT_TRUE(selector);
  user->Select("NeutralCont/Editor", "0");
  ASSERT_TRUE(selector->ChooseRemoveItem());
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  user->PickCell("face", "Top");
  user->OK();
  ASSERT_FALSE(Running());
  EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Top"});
  ExpectJournalReplays();
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, DraftNeutralRemovalScenario, testing::Values(false, true),
                         GenerationNameOfWidgetFlag);

}  // namespace
