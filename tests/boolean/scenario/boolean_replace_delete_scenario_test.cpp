// The small commands around boolean operations: the replace command, which turns the selected
// booleans into another operation in their place and ends at once; the delete in context, which
// takes only a boolean of a hybrid body picked under an ordered set; and the swap-operands item
// that the panels put in their operand fields' menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooleanScenario.h"
#include "qar/zvnctx.h"

namespace {

class BooleanReplaceScenarioTest : public BooleanScene {
 protected:
  // The replace command started on what the user selected, with the name of the new operation as
  // the header's argument.
  QARCommand* StartReplace(const char* newOperation) {
    replacement_ = QARString(newOperation);
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARBoolReplaceCom", &replacement_));
    EXPECT_NE(made, nullptr) << "the dictionary makes no QARBoolReplaceCom";
    command = made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
    return command;
  }
  // An add of a body made from the tree, followed in the main body by a boss, so that the main
  // body does not rest on the add.
  QARSpecObject* AddFollowedByABoss(QARSpecObject* body) {
    QARSpecObject* add = MakeFromTree(kAdd, body);
    QARSceneBuilder::AddCylinder("Boss", mainBody, QARMathPoint(20, 25, 20), 5, 10);
    return add;
  }

 private:
  QARString replacement_;
};

TEST_F(BooleanReplaceScenarioTest, TheSelectedAddBecomesARemoveInItsPlaceAndTheCommandEnds) {
  QARSpecObject* add = AddFollowedByABoss(body2);
  ASSERT_NE(add, nullptr);
  QARSpecObject* father = add->GetFatherObject();
  const int position = father->GetChildPosition(add);
  QARPreselect(add);
  StartReplace("RemoveOperation");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans("Add").empty());
  const std::vector<QARSpecObject*> removes = Booleans("Remove");
  ASSERT_EQ(removes.size(), 1u);
  EXPECT_EQ(removes.front()->GetFatherObject(), father);
  EXPECT_EQ(father->GetChildPosition(removes.front()), position);
  EXPECT_EQ(removes.front()->IsUpToDate(), 1);
  EXPECT_TRUE(ShownKeys().empty());
}

// Both booleans selected are replaced, each in its place, and nothing is shown. Before each
// selection the user clears what the last OK left selected.
TEST_F(BooleanReplaceScenarioTest, TwoSelectedBooleansAreBothReplaced) {
  QARCSO* selection = QARFrmEditor::GetCurrentEditor()->GetCSO();
  ASSERT_NE(MakeFromTree(kAdd, body2), nullptr);
  selection->Empty();
  ASSERT_NE(AddFollowedByABoss(body3), nullptr);
  selection->Empty();
  const std::vector<QARSpecObject*> adds = Booleans("Add");
  ASSERT_EQ(adds.size(), 2u);
  std::vector<int> positions;
  for (QARSpecObject* add : adds) {
    positions.push_back(mainBody->GetChildPosition(add));
    QARPreselect(add);
  }
  StartReplace("RemoveOperation");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans("Add").empty());
  const std::vector<QARSpecObject*> removes = Booleans("Remove");
  ASSERT_EQ(removes.size(), 2u);
  for (size_t i = 0; i < removes.size(); ++i) {
    EXPECT_EQ(removes[i]->GetFatherObject(), mainBody);
    EXPECT_EQ(mainBody->GetChildPosition(removes[i]), positions[i]);
  }
  EXPECT_TRUE(ShownKeys().empty());
}

// The main body rests on its last feature: that add cannot become a remove, which would leave the
// body nothing to remove from. The user is told why and nothing changes.
TEST_F(BooleanReplaceScenarioTest, TheAddTheMainBodyRestsOnIsNotTurnedIntoARemove) {
  QARSpecObject* add = MakeFromTree(kAdd, body2);
  ASSERT_NE(add, nullptr);
  ASSERT_EQ(mainBody->GetChildren().back().get(), add) << "the add goes after Pad.1, the main body's last feature";
  const std::string before = Fingerprint();
  QARPreselect(add);
  StartReplace("RemoveOperation");
  EXPECT_FALSE(Running());
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp25"});
  EXPECT_EQ(ErrorIdOf("PrtBooleanInp25"), 0x200025);
  EXPECT_EQ(WindowOf("PrtBooleanInp25"), "Error Panel");
  EXPECT_EQ(Booleans(), std::vector<QARSpecObject*>{add});
  EXPECT_EQ(Fingerprint(), before);
}

TEST_F(BooleanReplaceScenarioTest, WithNoBooleanSelectedNothingChanges) {
  for (const bool padSelected : {false, true}) {
    SCOPED_TRACE(padSelected ? "a pad selected" : "nothing selected");
    MakeScene(Scene::ThreeBodies);
    const std::string before = Fingerprint();
    if (padSelected) QARPreselect(pad2);
    StartReplace("RemoveOperation");
    EXPECT_FALSE(Running());
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_TRUE(ShownKeys().empty());
  }
}

// A boolean between solid bodies is no boolean in context: the delete in context does not take
// it, and keeps waiting for one it may delete.
TEST_F(BooleanReplaceScenarioTest, TheDeleteInContextTakesNoBooleanBetweenSolidBodies) {
  QARSpecObject* add = MakeFromTree(kAdd, body2);
  ASSERT_NE(add, nullptr);
  const std::string before = Fingerprint();
  // Selected before the command, then picked in the tree.
  QARPreselect(add);
  command = user->Start("QARPrtBoolDeleteInContextCom");
  EXPECT_TRUE(Running());
  EXPECT_EQ(user->Pick(Name(add)), nullptr);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Booleans(), std::vector<QARSpecObject*>{add});
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(ShownKeys().empty());
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
}

// The swap-operands item, as the host's menus make it by its name.
TEST_F(BooleanScene, TheSwapItemIsAlwaysAvailableAndHandsOutItsOneNotification) {
  QARSetSessionMessage("QARPrtBoolPanel", "SwapOperands", QARUnicodeString("<SwapOperands>"));
  QARIZVNCtxItem_var item(
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtBoolSwapOperandsCtxMenu")).get());
  ASSERT_TRUE(item);
  QARString name;
  EXPECT_EQ(item->GetName(name), S_OK);
  EXPECT_EQ(name.str(), "SwapOperandsCtxMenu");
  QARUnicodeString title;
  EXPECT_EQ(item->GetTitle(title), S_OK);
  EXPECT_EQ(title.str(), "<SwapOperands>");
  QARString icon("unset");
  EXPECT_EQ(item->GetIconName(icon), S_OK);
  EXPECT_EQ(icon.str(), "");
  unsigned char available = 0;
  unsigned long reserved = 7;
  EXPECT_EQ(item->IsAvailable(available, reserved, QARListValQARISpecObject_var()), S_OK);
  EXPECT_TRUE(available);
  EXPECT_EQ(reserved, 7ul);
  QARNotification* first = nullptr;
  QARNotification* second = nullptr;
  EXPECT_EQ(item->GetNotification(first), S_OK);
  EXPECT_EQ(item->GetNotification(second), S_OK);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first->IsA(), "QARPrtSwapOperandNotification");
  unsigned char separator = 0;
  EXPECT_EQ(item->IsSeparatorNeededBefore(separator), S_OK);
  EXPECT_TRUE(separator);
  QARIZVNCtxItem::QARZVNItemType type = QARIZVNCtxItem::QARZVNItemSubMenu;
  EXPECT_EQ(item->GetItemType(type), S_OK);
  EXPECT_EQ(type, QARIZVNCtxItem::QARZVNItemNotification);
}

}  // namespace
