// Propagation of the faces to remove and the eight remove-face context items: the items the
// faces-to-remove field offers, the tangency item adding the faces that continue the selection
// across smooth edges, the items' names, titles and notifications; and edges to remove in the
// face/edge mode, taken in the shape context only.
#include <gtest/gtest.h>

#include <algorithm>

#include "RemoveFaceScenario.h"
#include "qar/catalogs.h"
#include "qar/zvnctx.h"

namespace {

// These scenarios' suite bears the name of an older suite of the area (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace propagation_scenarios {

class RemoveFacePropagationTest : public RemoveFaceScenarioTest {
 protected:
  static bool Offers(const Strings& menu, const char* item) {
    return std::find(menu.begin(), menu.end(), item) != menu.end();
  }
};

TEST_P(RemoveFacePropagationTest, TheRemoveFieldOffersPropagationOnlyOnceItHoldsFaces) {
  Start();
  EXPECT_FALSE(Offers(RemoveMenu(), "QARPrtRemoveFaceTanPropCtxMenu"));
  PickFace("Top");
  const Strings menu = RemoveMenu();
  EXPECT_TRUE(Offers(menu, "QARPrtRemoveFaceTanPropCtxMenu"));
  // Fillet propagation is offered only with its switch; edge items never for faces.
  EXPECT_FALSE(Offers(menu, "QARPrtRemoveFaceFilletPropCtxMenu"));
  EXPECT_FALSE(Offers(menu, "QARPrtRemoveFaceTanEdgPropCtxMenu"));
  EXPECT_FALSE(Offers(menu, "QARPrtRemoveFaceAutoPropCtxMenu"));
  PickFace("Top");
  EXPECT_FALSE(Offers(RemoveMenu(), "QARPrtRemoveFaceTanPropCtxMenu"));
}

TEST_P(RemoveFacePropagationTest, WithFilletPropagationOnTheRemoveFieldOffersBothFacePropagations) {
  prt_removeface_propagation = 1;
  Start();
  PickFace("Top");
  const Strings menu = RemoveMenu();
  EXPECT_TRUE(Offers(menu, "QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_TRUE(Offers(menu, "QARPrtRemoveFaceFilletPropCtxMenu"));
}

// The tangency item adds the faces that continue the faces to remove across smooth edges; the
// panel lists them; the user's own pick is journaled; choosing it again adds nothing more.
TEST_P(RemoveFacePropagationTest, TheTangencyItemAddsTheFacesThatContinueTheSelection) {
  MakeScene(true);
  Start();
  PickFace("TopLeft", "Solid");
  ASSERT_EQ(ToRemove(), Strings{"TopLeft"});
  ASSERT_TRUE(ChooseInRemoveMenu("QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  EXPECT_TRUE(OKOffered());
  const Strings calls = Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "AddNewRemoveFace");
  EXPECT_EQ(calls[1], "put_RemoveFace");
  // Chosen a second time, the item's notification reaches the command again and finds nothing new.
  ASSERT_TRUE(ChooseInRemoveMenu("QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
}

// A face with no smooth neighbour propagates to nothing.
TEST_P(RemoveFacePropagationTest, AFaceBetweenSharpEdgesPropagatesToNothing) {
  Start();
  PickFace("Front");
  ASSERT_TRUE(ChooseInRemoveMenu("QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_EQ(ToRemove(), Strings{"Front"});
  EXPECT_TRUE(ShownKeys().empty());
}

// In the face/edge mode an edge is taken in the shape context only: on a surface there it joins the
// elements to remove and toggles like a face, journaled; in the part context it is refused.
TEST_P(RemoveFacePropagationTest, InTheFaceEdgeModeAnEdgeIsTakenInTheShapeContext) {
  prt_removeedge = 1;
  Start("SHAPE");
  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  EXPECT_EQ(Listed(kRemoveField), 1);
  EXPECT_TRUE(OKOffered());
  PickEdge("Edge.2", "Surface.Cut");
  PickEdge("Edge.1", "Surface.Cut");
  EXPECT_EQ(ToRemove(), Strings{"Edge.2"});
  EXPECT_EQ(Calls(), (Strings{"AddNewRemoveFace", "put_RemoveFace", "put_RemoveFace", "remove_RemoveFace"}));
  // The edges' own propagation items replace the faces' ones.
  const Strings menu = RemoveMenu();
  EXPECT_TRUE(Offers(menu, "QARPrtRemoveFaceTanEdgPropCtxMenu"));
  EXPECT_TRUE(Offers(menu, "QARPrtRemoveFaceAutoPropCtxMenu"));
  EXPECT_FALSE(Offers(menu, "QARPrtRemoveFaceTanPropCtxMenu"));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(RemoveFacePropagationTest, InTheFaceEdgeModeAnEdgeOfThePartsSolidIsRefusedInThePartContext) {
  prt_removeedge = 1;
  Start();
  const std::string before = Fingerprint();
  PickEdge("Top/Front", "Pad.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtFilletInp7"});
  EXPECT_TRUE(ToRemove().empty());
  EXPECT_EQ(Fingerprint(), before);
  // Faces are still taken.
  PickFace("Top");
  EXPECT_EQ(ToRemove(), Strings{"Top"});
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFacePropagationTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

// ---------------------------------------------------------------------------------------------
// The context items, as the host makes them by name
// ---------------------------------------------------------------------------------------------

struct ItemRow {
  const char* className;
  const char* name;
  const char* titleKey;
  const char* notification;
};
const ItemRow kItems[] = {
    {"QARPrtRemoveFaceAutoPropCtxMenu", "AutoPropCtxMenu", "AutoPropagation", "QARPrtRemoveFaceAutoPropNotification"},
    {"QARPrtRemoveFaceClearAllCtxMenu", "ClearAllCtxMenu", "ClearAll", "QARPrtClearAllLimitiedFaceCTXNotif"},
    {"QARPrtRemoveFaceCreateCtxMenu", "CreateCtxMenu", "CreateLimitedFace", "QARPrtCreateLimitiedFaceCTXNotif"},
    {"QARPrtRemoveFaceEditCtxMenu", "EditCtxMenu", "EditLimitedFace", "QARPrtEditLimitiedFaceCTXNotif"},
    {"QARPrtRemoveFaceFilletPropCtxMenu", "FilletPropagation", "FilletPropagation",
     "QARPrtRemoveFaceFilletPropNotification"},
    {"QARPrtRemoveFaceRemoveCtxMenu", "RemoveCtxMenu", "RemoveLimitedFace", "QARPrtRemoveLimitiedFaceCTXNotif"},
    {"QARPrtRemoveFaceTanEdgPropCtxMenu", "TanEdgPropCtxMenu", "TangencyPropagation",
     "QARPrtRemoveFaceTanEdgPropNotification"},
    {"QARPrtRemoveFaceTanPropCtxMenu", "TanPropCtxMenu", "TangencyPropagation", "QARPrtRemoveFaceTanPropNotification"},
};

class RemoveFaceItemsTest : public RemoveFaceScene {
 protected:
  static QARIZVNCtxItem_var Make(const char* className) {
    return QARIZVNCtxItem_var(QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(className)).get());
  }
};

TEST_F(RemoveFaceItemsTest, EachItemNamesItselfTakesItsTitleFromThePanelsCatalogAndIsAlwaysOffered) {
  for (const ItemRow& row : kItems)
    QARSetSessionMessage("QARPrtCreateRemoveFacePanel", row.titleKey,
                         QARUnicodeString((std::string("<") + row.titleKey + ">").c_str()));
  for (const ItemRow& row : kItems) {
    SCOPED_TRACE(row.className);
    QARIZVNCtxItem_var item = Make(row.className);
    ASSERT_TRUE(item);
    QARString name;
    EXPECT_EQ(item->GetName(name), S_OK);
    EXPECT_EQ(name.str(), row.name);
    QARUnicodeString title;
    EXPECT_EQ(item->GetTitle(title), S_OK);
    EXPECT_EQ(title.str(), std::string("<") + row.titleKey + ">");
    QARString icon("unset");
    EXPECT_EQ(item->GetIconName(icon), S_OK);
    EXPECT_EQ(icon.str(), "");
    QARListValQARISpecObject_var none, some;
    some.Append(QARISpecObject_var(box.pad));
    for (const auto& selection : {none, some}) {
      unsigned char available = 0;
      unsigned long reserved = 7;
      EXPECT_EQ(item->IsAvailable(available, reserved, selection), S_OK);
      EXPECT_TRUE(available);
      EXPECT_EQ(reserved, 7ul);
    }
    unsigned char separator = 1;
    EXPECT_EQ(item->IsSeparatorNeededBefore(separator), S_OK);
    EXPECT_FALSE(separator);
    QARIZVNCtxItem::QARZVNItemType type = QARIZVNCtxItem::QARZVNItemSubMenu;
    EXPECT_EQ(item->GetItemType(type), S_OK);
    EXPECT_EQ(type, QARIZVNCtxItem::QARZVNItemNotification);
    QARNotification* notification = nullptr;
    EXPECT_EQ(item->GetNotification(notification), S_OK);
    ASSERT_NE(notification, nullptr);
    EXPECT_STREQ(notification->IsA(), row.notification);
  }
}

// Every item makes its own notification: two items, of one class or of two, never hand out the
// same object, so that a notification the host took for one menu is never sent again by another.
TEST_F(RemoveFaceItemsTest, EveryItemMakesItsOwnNotification) {
  std::set<QARNotification*> seen;
  std::vector<QARIZVNCtxItem_var> items;
  for (int copy = 0; copy < 2; ++copy)
    for (const ItemRow& row : kItems) {
      SCOPED_TRACE(row.className);
      items.push_back(Make(row.className));
      ASSERT_TRUE(items.back());
      QARNotification* notification = nullptr;
      items.back()->GetNotification(notification);
      ASSERT_NE(notification, nullptr);
      EXPECT_TRUE(seen.insert(notification).second) << "a notification handed out by another item";
    }
}

}  // namespace propagation_scenarios
}  // namespace
