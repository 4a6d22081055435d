// The default pulling-direction entry of the widget panel's pulling-direction field: chosen by the
// user, its notification reaches the draft definition command, which lets the element go and keeps
// the direction; the entry itself answers the host the same way whatever the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"

namespace {

class DraftDefaultPullDirItemScenario : public DraftScenarioTest {
 protected:
  void SetUp() override {
    DraftScenarioTest::SetUp();
    QARSetVidDisplayRequired(true);
    if (!QARSessionRecordsOn()) QARStartSessionRecords();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    DraftScenarioTest::TearDown();
  }
  static QARIZVNCtxItem_var NewItem() {
    return QARIZVNCtxItem_var(
        QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtDraftDefaultPullDirCtxMenu")).get());
  }
};

// The user picks a face as pulling direction, then chooses the default entry in the field's menu:
// the command takes the item's notification, the element goes (journaled) and the direction stays.
TEST_F(DraftDefaultPullDirItemScenario, ChoosingTheEntryLetsThePullingElementGoAndKeepsTheDirection) {
  auto* launcher = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
  ASSERT_TRUE(launcher);
  auto* definition = dynamic_cast<QARPrtVidDraftModifyCom*>(launcher->GetDefinitionCommand());
  ASSERT_TRUE(definition && definition->GetWidget());
  user->PickCell("face", "Front");
  auto* field = dynamic_cast<QARKstVidSelector*>(definition->GetWidget()->RetrieveSypNamedObject("PullDirSelector"));
  ASSERT_TRUE(field && field->ClickEditor());
  user->PickCell("face", "Top");
  ASSERT_TRUE(Draft()->GetPullingDirectionElement(1));
  QARMathVector before;
  Draft()->GetPullingDirection(1, before);

  const size_t received = QARGetRecords(QARRecordKind::NotificationReceived).size();
  ASSERT_TRUE(QARChooseMenuItem(field, "QARPrtDraftDefaultPullDirCtxMenu"));
  const std::vector<QARRecord> records = QARGetRecords(QARRecordKind::NotificationReceived);
  size_t taken = 0;
  for (size_t i = received; i < records.size(); ++i)
    taken += records[i].name == "QARPrtPullDirAssociativityNotification";
  EXPECT_EQ(taken, 1u);
  EXPECT_FALSE(Draft()->GetPullingDirectionElement(1));
  QARMathVector after;
  Draft()->GetPullingDirection(1, after);
  EXPECT_NEAR(after.GetZ(), before.GetZ(), 1e-9);
  EXPECT_EQ(Journal().back(), "draft1.put_PullingDirectionElement Nothing");
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// The entry is offered for any selection, also an empty one; it is a plain entry with no icon and
// no separator, titled from the widget's catalog, and it hands out one notification each time.
TEST_F(DraftDefaultPullDirItemScenario, TheEntryAnswersTheHostTheSameForEverySelection) {
  QARIZVNCtxItem_var item = NewItem();
  ASSERT_TRUE(item);
  for (const bool empty : {true, false}) {
    QARListValQARISpecObject_var selection;
    if (!empty) selection.Append(QARISpecObject_var(box.pad));
    unsigned char available = 0;
    unsigned long reserved = 0;
    EXPECT_EQ(item->IsAvailable(available, reserved, selection), S_OK);
    EXPECT_TRUE(available) << (empty ? "empty selection" : "a feature selected");
  }
  QARString name;
  QARString icon("some");
  QARUnicodeString title;
  unsigned char separator = 1;
  QARIZVNCtxItem::QARZVNItemType type = QARIZVNCtxItem::QARZVNItemSubMenu;
  EXPECT_EQ(item->GetName(name), S_OK);
  EXPECT_EQ(std::string(name.CastToCharPtr()), "DraftDefaultPullDirCtxMenu");
  EXPECT_EQ(item->GetIconName(icon), S_OK);
  EXPECT_EQ(std::string(icon.CastToCharPtr()), "");
  EXPECT_EQ(item->IsSeparatorNeededBefore(separator), S_OK);
  EXPECT_FALSE(separator);
  EXPECT_EQ(item->GetItemType(type), S_OK);
  EXPECT_EQ(type, QARIZVNCtxItem::QARZVNItemNotification);
  EXPECT_EQ(item->GetTitle(title), S_OK);
  EXPECT_EQ(
      std::string(title.ConvertToChar()),
      std::string(QARMsgCatalog::BuildMessage("QARPrtDraftPanelVidWidget", "DraftDefaultPullDir").ConvertToChar()));

  QARNotification* first = nullptr;
  QARNotification* second = nullptr;
  ASSERT_EQ(item->GetNotification(first), S_OK);
  ASSERT_EQ(item->GetNotification(second), S_OK);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(first->IsAKindOf("QARPrtPullDirAssociativityNotification"));
  QARIZVNCtxCategory* category = reinterpret_cast<QARIZVNCtxCategory*>(1);
  EXPECT_EQ(item->GetCtxCategory(category), S_OK);
  EXPECT_EQ(category, nullptr) << "no category before the host sets one";
}

}  // namespace
