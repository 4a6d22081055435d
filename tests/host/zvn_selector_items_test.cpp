// What the shape-design selection fields do with the user's menu choices and lines: the removal
// item of a field's menu tells its command to clear the field only when the menu offers it, and a
// multi-column list keeps the objects its cells stand for while lines come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/dlgmultilist.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/zvnselector.h"
#include "testkit/QARSessionTest.h"

namespace {

// A command with a dialog box holding two fields; it logs the removals its fields ask for.
class FieldsOwner : public QARCommand {
 public:
  FieldsOwner() : QARCommand(nullptr, "Owner") {
    panel = new QARDlgDialog(this, "Panel", QARDlgWndBtnOK | QARDlgWndBtnCancel);
    withRemoval = new QARZVNUISelector(panel, "WithRemoval");
    withRemoval->SetContextualItem("QARZVNRemoveMenu", "");
    without = new QARZVNUISelector(panel, "Without");
    without->SetContextualItem("QARZVNPlaneMenu", "QARZVNWireframeCategory");
    panel->SetVisibility(QARDlgShow);
    for (QARCommand* field : {static_cast<QARCommand*>(withRemoval), static_cast<QARCommand*>(without)})
      AddAnalyseNotificationCB(field, QARZVNUISelectorRemoveNotification::ClassName(), &FieldsOwner::Heard, nullptr);
  }
  ~FieldsOwner() override { panel->RequestDelayedDestruction(); }
  void Heard(QARCommand* sender, QARNotification*, void*) { heard.push_back(sender->GetName()); }

  QARDlgDialog* panel;
  QARZVNUISelector* withRemoval;
  QARZVNUISelector* without;
  std::vector<std::string> heard;
};

class ZVNSelectorItemsTest : public QARSessionTest {};

TEST_F(ZVNSelectorItemsTest, TheRemovalItemAsksToClearOnlyAFieldThatOffersIt) {
  auto owner = QARHandle<FieldsOwner>::Adopt(new FieldsOwner);
  EXPECT_TRUE(owner->withRemoval->ChooseRemoveItem());
  EXPECT_FALSE(owner->without->ChooseRemoveItem());
  owner->withRemoval->SetSensitivity(QARDlgDisable);
  EXPECT_FALSE(owner->withRemoval->ChooseRemoveItem()) << "an insensitive field takes no choice";
  EXPECT_EQ(owner->heard, std::vector<std::string>{"WithRemoval"});
}

TEST_F(ZVNSelectorItemsTest, AMultiListKeepsItsCellsObjectsAcrossARemovedLine) {
  auto owner = QARHandle<FieldsOwner>::Adopt(new FieldsOwner);
  auto* list = new QARDlgMultiList(owner->panel, "Lines");
  const QARUnicodeString titles[2] = {"No.", "Element"};
  list->SetColumnTitles(2, titles);
  std::vector<QARSpecObject_var> elements;
  for (const char* name : {"First", "Second", "Third"}) {
    elements.push_back(QARSpecObject_var::Adopt(QARSpecObject::Create("SpecObject", name)));
    const int line = list->GetLineCount();
    list->SetColumnItem(0, QARUnicodeString(std::to_string(line + 1).c_str()), line, 0);
    list->SetColumnObject(1, line, elements.back().get());
  }
  const int selected[] = {2};
  list->SetSelect(selected, 1, 0);
  list->RemoveLine(1);
  ASSERT_EQ(list->GetLineCount(), 2);
  EXPECT_EQ(list->GetColumnObject(1, 0), elements[0].get());
  EXPECT_EQ(list->GetColumnObject(1, 1), elements[2].get()) << "the lines after it move up with their objects";
  EXPECT_EQ(list->GetColumnItem(0, 1).str(), "3");
  int line = -1;
  ASSERT_EQ(list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 1) << "the selection follows its line";
  EXPECT_EQ(list->GetColumnObject(1, 5), nullptr);
  list->RemoveLine(7);  // out of range: nothing
  EXPECT_EQ(list->GetLineCount(), 2);
  list->ClearLine();
  EXPECT_EQ(list->GetColumnObject(1, 0), nullptr);
}

}  // namespace
