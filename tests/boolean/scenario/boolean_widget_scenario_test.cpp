// The widget panel of a boolean operation between bodies as the user sees it: the icon of each
// operation, the field that waits for the next pick holding the focus, the list of operating
// bodies opened when it holds several, the view items of the operand fields while creating and
// while editing, the read-only After field, the simplification box of an add and its two panel
// buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BooleanScenario.h"

namespace {

class BooleanWidgetScenarioTest : public BooleanScene {
 protected:
  void SetUp() override {
    generation = Generation::Widget;
    BooleanScene::SetUp();
  }
  static std::vector<std::string> MenuItems(const char* field) {
    std::vector<std::string> items;
    if (auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field))
      for (const auto& [category, item] : selector->GetContextualMenu().GetItems()) items.push_back(item);
    return items;
  }
  static bool Focused(const char* field) {
    auto* selector = QARWidgetControl<QARKstVidSelectorBase>(field);
    return selector && (selector->GetHasFocus() || selector->HasFocus());
  }
  static std::string Icon() {
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    return dialog ? dialog->GetIconName().str() : "<no panel>";
  }
};

const std::vector<std::string> kViewItems{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                                          "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"};
const std::vector<std::string> kShapeEditingItems{"QARZVNRemodixMenu", "QARZVNRemodixBased"};

TEST_F(BooleanWidgetScenarioTest, EachOperationShowsItsIconWhenCreatedAndWhenEdited) {
  struct Case {
    const Operation* operation;
    const char* icon;
  };
  const Case cases[] = {{&kAdd, "I_Add.png"},
                        {&kRemove, "I_Remove_Kst_Panel.png"},
                        {&kIntersect, "I_Intersect.png"},
                        {&kAssemble, "I_Assemble.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation->name);
    MakeScene(Scene::ThreeBodies);
    ASSERT_NE(Start(c.operation->name), nullptr);
    EXPECT_EQ(Icon(), c.icon);
    user->Pick("Body.2");
    user->OK();
    ASSERT_EQ(Booleans(c.operation->lateType).size(), 1u);
    Edit(Booleans(c.operation->lateType).front());
    EXPECT_EQ(Icon(), c.icon);
    user->Cancel();
  }
}

// Operation names are exact: "add" is not "ADD", and its panel shows no operation's icon.
TEST_F(BooleanWidgetScenarioTest, AnUnknownOperationNameShowsNoIcon) {
  if (Start("add") && Running()) {
    EXPECT_EQ(Icon(), "");
    user->Cancel();
  }
  EXPECT_TRUE(Booleans().empty());
}

// The field that waits for the user's pick holds the focus: the operating bodies first, then,
// once they are chosen, the body operated on; a click in a field gives it the focus.
TEST_F(BooleanWidgetScenarioTest, TheFieldThatWaitsForThePickHoldsTheFocus) {
  Start(kAdd.name);
  EXPECT_TRUE(Focused(OperandsField()));
  EXPECT_FALSE(Focused(FirstOperandField()));
  EXPECT_FALSE(Focused(AfterField()));
  user->Pick("Body.2");
  EXPECT_TRUE(Focused(FirstOperandField()));
  EXPECT_FALSE(Focused(OperandsField()));
  user->Click(OperandsField());
  EXPECT_TRUE(Focused(OperandsField()));
  EXPECT_FALSE(Focused(FirstOperandField()));
  EXPECT_FALSE(Focused(AfterField()));
  user->Cancel();
}

TEST_F(BooleanWidgetScenarioTest, TheListOfOperatingBodiesOpensWhenItHoldsSeveral) {
  struct Case {
    std::vector<const char*> selected;
    int expanded;
  };
  const Case cases[] = {{{"Body.2"}, 0}, {{"Body.2", "Body.3"}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.size());
    MakeScene(Scene::ThreeBodies);
    for (const char* name : c.selected) QARPreselect(part->FindByName(name));
    ASSERT_NE(Start(kAdd.name), nullptr);
    auto* list = QARWidgetControl<QARKstVidMultiSelector>(OperandsField());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<size_t>(list->GetObjectList().Size()), c.selected.size());
    EXPECT_EQ(list->GetExpandCollapseFlag(), c.expanded);
    user->Cancel();
  }
}

// While creating, the operand fields offer the two shape-editing items only; while editing, the
// five view items before them. The After field offers nothing. Choosing operands keeps the menus.
TEST_F(BooleanWidgetScenarioTest, TheOperandFieldsOfferTheViewItemsWhileEditing) {
  const std::vector<std::string> editing = [] {
    std::vector<std::string> items = kViewItems;
    items.insert(items.end(), kShapeEditingItems.begin(), kShapeEditingItems.end());
    return items;
  }();
  Start(kRemove.name);
  EXPECT_EQ(MenuItems(OperandsField()), kShapeEditingItems);
  EXPECT_EQ(MenuItems(FirstOperandField()), kShapeEditingItems);
  user->Pick("Body.2");
  EXPECT_EQ(MenuItems(OperandsField()), kShapeEditingItems);
  EXPECT_EQ(MenuItems(FirstOperandField()), kShapeEditingItems);
  auto* after = QARWidgetControl<QARKstVidSelectorBase>(AfterField());
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->GetContextualMenu().IsEmpty());
  user->OK();
  ASSERT_EQ(Booleans("Remove").size(), 1u);

  Edit(Booleans("Remove").front());
  EXPECT_EQ(MenuItems(OperandsField()), editing);
  EXPECT_EQ(MenuItems(FirstOperandField()), editing);
  // Between solid bodies the operands are not offered for a swap.
  for (const char* field : {OperandsField(), FirstOperandField()})
    for (const std::string& item : MenuItems(field)) EXPECT_NE(item, "QARPrtBoolSwapOperandsCtxMenu") << field;
  user->Cancel();
}

// Between volumes the operand fields offer nothing until the volume operated on is shown: its
// field then offers the view items.
TEST_F(BooleanWidgetScenarioTest, BetweenVolumesTheFieldOfTheVolumeOperatedOnOffersTheViewItemsOnceFilled) {
  MakeScene(Scene::Volumes);
  ASSERT_NE(Start(kAdd.name), nullptr);
  EXPECT_EQ(Icon(), "I_AddVolume.png");
  EXPECT_TRUE(MenuItems("BooleanFirstFieldSelector").empty());
  EXPECT_TRUE(MenuItems("BooleanSecondFieldSelector").empty());
  user->Pick("Volume.1");
  EXPECT_EQ(MenuItems("BooleanFirstFieldSelector"), kViewItems);
  EXPECT_TRUE(MenuItems("BooleanSecondFieldSelector").empty());
  user->Cancel();
}

// An add between solid bodies shows its simplification box.
TEST_F(BooleanWidgetScenarioTest, AnAddShowsItsSimplificationBox) {
  Start(kAdd.name);
  auto* box = QARWidgetControl<QARVidCtlCheckBox>(SimplifyBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetVisibleFlag(), 1);
  EXPECT_EQ(box->GetCheckState(), QARVidChecked);
  user->Cancel();
}

// OK and Preview are offered together, once both operands are chosen.
TEST_F(BooleanWidgetScenarioTest, OKAndPreviewAreOfferedOnceBothOperandsAreChosen) {
  Start(kIntersect.name);
  QARVidFraDialog* dialog = QARShownWidgetPanel();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonPreview));
  user->Pick("Body.3");
  EXPECT_TRUE(dialog->GetButtonEnableFlag(QARVidButtonOK));
  EXPECT_TRUE(dialog->GetButtonEnableFlag(QARVidButtonPreview));
  user->Cancel();
}

}  // namespace
