// The draft's widget panel as the user fills a standard draft through its creation command: the
// element fields each offer the menu of their state and take the focus alone when clicked, and the
// "More" part's state is kept at OK for the next draft and not at Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kViewGroup{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                         "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"};

class DraftWidgetFieldsScenario : public DraftScenarioTest {
 protected:
  void SetUp() override {
    DraftScenarioTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  void Start() {
    auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
    ASSERT_TRUE(launcher);
    auto* definition = dynamic_cast<QARPrtVidDraftModifyCom*>(launcher->GetDefinitionCommand());
    ASSERT_TRUE(definition);
    widget = definition->GetWidget();
    ASSERT_TRUE(widget);
  }
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name));
  }
  Strings Menu(const char* selector) const {
    Strings items;
    for (const auto& entry : Child<QARKstVidSelectorBase>(selector)->GetContextualMenu().GetEntries())
      items.push_back(entry.item);
    return items;
  }
  static Strings Head(const Strings& items, size_t count) {
    return Strings(items.begin(), items.begin() + static_cast<long>(std::min(count, items.size())));
  }
  // The fields whose selector has the focus, by child name.
  Strings Focused() const {
    Strings focused;
    for (const char* name : {"FaceToDraftSelectorSyp", "NeutralSelector", "PullDirSelector", "PartingSelector",
                             "LimitingSelector", "PointsSelectorSyp"})
      if (Child<QARKstVidSelectorBase>(name)->GetHasFocus()) focused.push_back(name);
    return focused;
  }
  void ClickField(const char* name) {
    if (auto* multi = Child<QARKstVidMultiSelector>(name)) {
      EXPECT_TRUE(multi->ClickEditor()) << name;
    } else {
      EXPECT_TRUE(Child<QARKstVidSelector>(name)->ClickEditor()) << name;
    }
  }

  QARPrtDraftPanelVidWidget* widget = nullptr;
};

// Each field offers its creation menu while empty and the view group first once filled; the
// pulling direction offers the default entry, not a removal; the parting element's creation menu
// ends with the plane browser.
TEST_F(DraftWidgetFieldsScenario, EachFieldOffersTheMenuOfItsStateAsTheUserFillsTheDraft) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Menu("NeutralSelector").front(), "QARZVNExtractMenu") << "empty: the creation menu";
  EXPECT_EQ(Menu("LimitingSelector").front(), "QARZVNPlaneMenu");
  EXPECT_EQ(Menu("PartingSelector").back(), "QARZVNRefPlaneBrowserMenu");

  user->PickCell("face", "Front");
  ASSERT_EQ(Child<QARKstVidMultiSelector>("FaceToDraftSelectorSyp")->GetObjectList().Size(), 1);
  Strings expected = kViewGroup;
  expected.push_back("QARZVNRemoveMenu");
  EXPECT_EQ(Menu("FaceToDraftSelectorSyp"), expected);

  ClickField("NeutralSelector");
  user->PickCell("face", "Bottom");
  ASSERT_EQ(Child<QARKstVidMultiSelector>("NeutralSelector")->GetObjectList().Size(), 1);
  const Strings neutral = Menu("NeutralSelector");
  EXPECT_EQ(Head(neutral, 6), expected);
  EXPECT_EQ(neutral.at(6), "QARZVNExtractMenu") << "then the creation menu";

  auto* pullDir = Child<QARKstVidSelector>("PullDirSelector");
  ASSERT_FALSE(pullDir->GetFeatureInSelector()) << "no pulling element yet";
  EXPECT_EQ(Menu("PullDirSelector").front(), "QARZVNLineMenu") << "empty: the direction creation menu";
  EXPECT_EQ(pullDir->GetSelectorTextOpacity(), 255);
  ClickField("PullDirSelector");
  user->PickCell("face", "Top");
  ASSERT_TRUE(pullDir->GetFeatureInSelector());
  const Strings pull = Menu("PullDirSelector");
  Strings filled = kViewGroup;
  filled.insert(filled.end(), {"QARPrtDraftDefaultPullDirCtxMenu", "QARZVNRemoveUnusedCtxFeatsMenu", "QARZVNLineMenu"});
  EXPECT_EQ(Head(pull, 8), filled);
  EXPECT_EQ(std::count(pull.begin(), pull.end(), "QARZVNRemoveMenu"), 0) << "the direction is not removed";
  user->Cancel();
}

// A click on a field gives it the focus, and it alone.
TEST_F(DraftWidgetFieldsScenario, AClickedFieldTakesTheFocusAlone) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Focused(), Strings{"FaceToDraftSelectorSyp"}) << "the faces field starts with the focus";
  for (const char* field : {"NeutralSelector", "PullDirSelector", "PartingSelector", "LimitingSelector",
                            "FaceToDraftSelectorSyp", "NeutralSelector"}) {
    ClickField(field);
    EXPECT_EQ(Focused(), Strings{field});
  }
  user->Cancel();
}

// The type buttons: the one of the draft's type is checked; a standard draft offers three parting
// options, a variable-angle one two. Clicking the checked button keeps it checked.
TEST_F(DraftWidgetFieldsScenario, TheTypeButtonsCheckTheDraftsTypeAndSetItsPartingOptions) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->PickCell("face", "Front");
  ClickField("NeutralSelector");
  user->PickCell("face", "Bottom");
  struct Step {
    const char* button;
    int partingOptions;
  };
  auto* parting = Child<QARVidCtlSimpleCombo>("ComboPartingOption");
  ASSERT_TRUE(parting);
  EXPECT_EQ(parting->GetLineCount(), 3);
  for (const Step& step :
       {Step{"SimpleDraft", 3}, Step{"VariableDraft", 2}, Step{"VariableDraft", 2}, Step{"SimpleDraft", 3}}) {
    SCOPED_TRACE(step.button);
    auto* button = Child<QARVidCtlButton>(step.button);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetEnableFlag());
    user->Click(step.button);
    EXPECT_EQ(button->GetCheckState(), 1);
    EXPECT_EQ(parting->GetLineCount(), step.partingOptions);
  }
  user->Cancel();
}

// The "More" part's state is kept when the draft ends with OK, and the next draft opens with it;
// a Cancel keeps nothing.
TEST_F(DraftWidgetFieldsScenario, TheMorePartIsKeptAtOKForTheNextDraft) {
  for (const int expanded : {1, 0}) {
    SCOPED_TRACE(expanded);
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* more = Child<QARVidCtlExpander>("MoreExpander");
    ASSERT_TRUE(more);
    more->SetExpandedFlag(expanded);
    user->PickCell("face", "Front");
    ClickField("NeutralSelector");
    user->PickCell("face", "Bottom");
    user->OK();
    int saved = -1;
    EXPECT_EQ(QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->ReadSetting("Draft_MoreExp", saved),
              S_OK);
    EXPECT_EQ(saved, expanded);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Child<QARVidCtlExpander>("MoreExpander")->GetExpandedFlag(), expanded);
    Child<QARVidCtlExpander>("MoreExpander")->SetExpandedFlag(1 - expanded);
    user->Cancel();
    saved = -1;
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->ReadSetting("Draft_MoreExp", saved);
    EXPECT_EQ(saved, expanded) << "a Cancel keeps nothing";
  }
}

}  // namespace
