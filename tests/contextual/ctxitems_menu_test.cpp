// The contextual category and items as the host's menu building sees them: made by class name,
// asked through their ties for texts and properties, their notification sent on each choice and
// the item let go when the menu closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/zvnctx.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// What the host reaches through the tie: made by class name, then asked for the interface; the
// tie holds the item from then on.
template <class Interface>
QARHandle<Interface> MakeByName(const char* className) {
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(className));
  if (!made) return nullptr;
  return QARHandle<Interface>(made.get());
}

struct ItemRow {
  const char* className;
  const char* name;
  const char* title;
  const char* icon;
  bool separatorBefore;
  const char* notification;
};

const std::vector<ItemRow>& Items() {
  static const std::vector<ItemRow> rows = {
      {"QAREKstVelmorClearAllCtxItem", "VelmorClearAllCtxMenu", "Clear Selection", "", true,
       "QARKstClearSelectionNotificationCtx"},
      {"QAREKstVelmorGetCurrentSolidCtxItem", "VelmorGetCurrentSolidCtxMenu", "Get Current Solid", "", true,
       "QARKstGetCurrentSolidNotificationCtx"},
      {"QAREKstVelmorPadCtxItem", "VelmorPadCtxMenu", "Pad", "I_Pad", true, "QARGuiCommandStackNotification"},
      {"QAREKstVelmorPocketCtxItem", "VelmorPocketCtxMenu", "Pocket", "I_Pocket", false,
       "QARGuiCommandStackNotification"},
      {"QAREKstVelmorShaftCtxItem", "VelmorShaftCtxMenu", "Shaft", "I_Shaft", true, "QARGuiCommandStackNotification"},
      {"QAREKstVelmorGrooveCtxItem", "VelmorGrooveCtxMenu", "Groove", "I_Groove", false,
       "QARGuiCommandStackNotification"},
      {"QAREKstVelmorHoleCtxItem", "VelmorHoleCtxMenu", "Hole", "I_Hole", true, "QARGuiCommandStackNotification"},
      {"QARPrtEditVariableValuesFilletCtxMenu", "KstEditVariableValuesCtxMenu", "Edit Values", "", true,
       "QARKstEditValuesNotificationCtx"},
      // The fillet and chamfer lists' items (the classic display's texts).
      {"QARPrtFilletClearAllBlendCtxMenu", "ClearAllBlendCtxMenu", "Clear All Blends", "", true,
       "QARKstClearAllBlendNotificationCtx"},
      {"QARPrtFilletClearAllLimitingCtxMenu", "ClearAllLimitingCtxMenu", "Clear All Limiting Elements", "", true,
       "QARKstClearAllLimitingEltNotificationCtx"},
      {"QARPrtFilletClearAllVariationPointCtxMenu", "ClearAllVariationPointCtxMenu", "Clear All Points", "", true,
       "QARKstClearAllVariationPointNotificationCtx"},
      {"QARPrtFilletCreateByEdgesCtxMenu", "CreateByEdgesCtxMenu", "Create by Edges", "", true,
       "QARPrtCreateBlendByEdgeNotification"},
      {"QARPrtFilletCreateByVertexCtxMenu", "CreateByVertexCtxMenu", "Create by Vertex", "", false,
       "QARPrtCreateBlendByVertexNotification"},
      {"QARPrtFilletEditBlendCtxMenu", "EditBlendCtxMenu", "Edit", "", false, "QARPrtEditBlendNotification"},
      {"QARPrtFilletReframeBlendCtxMenu", "ReframeBlendCtxMenu", "Reframe On", "", true,
       "QARPrtReframeOnBlendNotification"},
      {"QARPrtFilletRemoveBlendCtxMenu", "RemoveBlendCtxMenu", "Remove", "", false, "QARPrtRemoveBlendNotification"},
  };
  return rows;
}

// A command of the panel the menu belongs to: it counts what reaches it and which object it was.
class MenuOwner : public QARCommand {
 public:
  MenuOwner() : QARCommand(nullptr, "MenuOwner") {
    AddAnalyseNotificationCB(nullptr, QARNotification::ClassName(), &MenuOwner::Heard, nullptr);
  }
  std::vector<QARNotification*> heard;

 private:
  void Heard(QARCommand*, QARNotification* notification, void*) { heard.push_back(notification); }
};

class CtxItemsMenuTest : public QARSessionTest {};

TEST_F(CtxItemsMenuTest, EachItemAnswersItsTextsAndProperties) {
  QARTestBoxPart box = QARBuildBoxPart();
  for (const ItemRow& row : Items()) {
    SCOPED_TRACE(row.className);
    QARIZVNCtxItem_var item = MakeByName<QARIZVNCtxItem>(row.className);
    ASSERT_TRUE(item);
    QARString name, icon;
    QARUnicodeString title;
    EXPECT_EQ(item->GetName(name), S_OK);
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(item->GetTitle(title), S_OK);
    EXPECT_EQ(title.str(), row.title);
    EXPECT_EQ(item->GetIconName(icon), S_OK);
    EXPECT_EQ(icon, row.icon);
    unsigned char separator = 2;
    EXPECT_EQ(item->IsSeparatorNeededBefore(separator), S_OK);
    EXPECT_EQ(separator, row.separatorBefore ? 1 : 0);
    QARIZVNCtxItem::QARZVNItemType type = QARIZVNCtxItem::QARZVNItemSubMenu;
    EXPECT_EQ(item->GetItemType(type), S_OK);
    EXPECT_EQ(type, QARIZVNCtxItem::QARZVNItemNotification);

    // Offered whatever the selection, and the host's own word is left as it was.
    QARListValQARISpecObject_var none, some;
    some.Append(QARISpecObject_var(box.pad));
    some.Append(QARISpecObject_var(box.sketch));
    for (const auto& selection : {none, some}) {
      unsigned char available = 0;
      unsigned long reserved = 77;
      EXPECT_EQ(item->IsAvailable(available, reserved, selection), S_OK);
      EXPECT_EQ(available, 1);
      EXPECT_EQ(reserved, 77u);
    }

    QARNotification* first = nullptr;
    QARNotification* second = nullptr;
    EXPECT_EQ(item->GetNotification(first), S_OK);
    item->GetNotification(second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first->IsA(), row.notification);
  }
}

TEST_F(CtxItemsMenuTest, FeatureItemsNameTheCommandAndThemselvesToTheCommandStack) {
  const struct {
    const char* className;
    const char* command;
    const char* item;
  } rows[] = {
      {"QAREKstVelmorPadCtxItem", "Pad", "VelmorPadCtxMenu"},
      {"QAREKstVelmorPocketCtxItem", "Pocket", "VelmorPocketCtxMenu"},
      {"QAREKstVelmorShaftCtxItem", "Shaft", "VelmorShaftCtxMenu"},
      {"QAREKstVelmorGrooveCtxItem", "Groove", "VelmorGrooveCtxMenu"},
      {"QAREKstVelmorHoleCtxItem", "Hole", "VelmorHoleCtxMenu"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.className);
    QARIZVNCtxItem_var item = MakeByName<QARIZVNCtxItem>(row.className);
    QARNotification* notification = nullptr;
    item->GetNotification(notification);
    auto* stack = dynamic_cast<QARGuiCommandStackNotification*>(notification);
    ASSERT_NE(stack, nullptr);
    QARGuiCommandStackInfo* info = stack->GetInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetCreationMode(), 0);
    EXPECT_FALSE(info->GetFeature());
    EXPECT_EQ(info->GetStartUpName().str(), row.command);
    EXPECT_EQ(info->GetItemName().str(), row.item);
  }
}

// Chosen twice, the item's one notification reaches the panel's command each time; once the menu
// lets the item go, the notification is freed once (the fixture fails a leak, the sanitizer a
// second free).
TEST_F(CtxItemsMenuTest, TheNotificationIsSentOnEveryChoiceAndFreedOnceWithTheItem) {
  for (const ItemRow& row : Items()) {
    SCOPED_TRACE(row.className);
    auto owner = QARHandle<MenuOwner>::Adopt(new MenuOwner);
    QARIZVNCtxItem_var item = MakeByName<QARIZVNCtxItem>(row.className);
    QARNotification* chosen = nullptr;
    item->GetNotification(chosen);
    for (int choice = 0; choice < 2; ++choice) {
      QARNotification* notification = nullptr;
      item->GetNotification(notification);
      notification->AddRef();  // the item keeps owning it: each send gets a reference of its own
      owner->SendNotification(owner.get(), notification);
    }
    EXPECT_EQ(owner->heard, (std::vector<QARNotification*>{chosen, chosen}));
    {
      QARUserEvent menuClosed;
      item = nullptr;
    }
  }
}

TEST_F(CtxItemsMenuTest, TheFeatureCategoryNamesItselfAndItsSubmenu) {
  QARIZVNCtxCategory_var category = MakeByName<QARIZVNCtxCategory>("QAREKstFeatureCategoryCtx");
  ASSERT_TRUE(category);
  QARString name;
  QARUnicodeString title;
  EXPECT_EQ(category->GetName(name), S_OK);
  EXPECT_EQ(name, "QARKstFeatureCategory");
  EXPECT_EQ(category->GetTitle(title), S_OK);
  EXPECT_EQ(title.str(), "Insert Feature");
}

// The host hands the category over and lets its own reference go when it has built the menu; the
// item keeps the category alive until it is destroyed itself, and releases it once.
TEST_F(CtxItemsMenuTest, AnItemHoldsTheCategoryItWasGivenUntilItIsDestroyed) {
  QARIZVNCtxItem_var item = MakeByName<QARIZVNCtxItem>("QAREKstVelmorPadCtxItem");
  QARIZVNCtxItem_var neverGiven = MakeByName<QARIZVNCtxItem>("QAREKstVelmorHoleCtxItem");
  {
    QARIZVNCtxCategory_var category = MakeByName<QARIZVNCtxCategory>("QAREKstFeatureCategoryCtx");
    QARIZVNCtxCategory* given = category.get();
    EXPECT_EQ(item->SetCtxCategory(given), S_OK);
  }
  QARIZVNCtxCategory* kept = nullptr;
  EXPECT_EQ(item->GetCtxCategory(kept), S_OK);
  ASSERT_NE(kept, nullptr);
  QARString name;
  kept->GetName(name);
  EXPECT_EQ(name, "QARKstFeatureCategory");

  QARIZVNCtxCategory* none = kept;
  neverGiven->GetCtxCategory(none);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
