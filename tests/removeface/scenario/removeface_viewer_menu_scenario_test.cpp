// The viewer's contextual menu on the elements to remove, with either panel: a right-click on a
// listed face offers its tangency and fillet propagations (with the fillet propagation switched
// on), on a listed edge its tangent and automatic propagations (in the face/edge mode); a
// right-click elsewhere offers none; the item chosen propagates the elements as the panel's items
// do.
#include <gtest/gtest.h>

#include <string>

#include "RemoveFaceScenario.h"
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"

namespace {

class RemoveFaceViewerMenuTest : public RemoveFaceScenarioTest {
 protected:
  // The user right-clicks the cell of feature in the viewer: the menu the viewer shows, or null.
  QARDlgContextualMenu* RightClick(const char* cell, const char* feature) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(Named(feature), cell));
    return QARCommandSelector::Get().OfferRightClick(path.get());
  }
  // The menu's items, by name, and each item's title, in order.
  static Strings Items(const QARDlgContextualMenu* menu) {
    Strings items;
    for (QARDialog* item : menu ? menu->GetDialogChildren() : std::vector<QARDialog*>())
      items.push_back(item->GetName());
    return items;
  }
  static Strings Titles(const QARDlgContextualMenu* menu) {
    Strings titles;
    for (QARDialog* item : menu ? menu->GetDialogChildren() : std::vector<QARDialog*>())
      titles.push_back(item->GetTitle().str());
    return titles;
  }
  // A separator, the tangency item and the item named second (whose title key is its name), each
  // titled from the panel's catalog.
  static void ExpectPropagationItems(const QARDlgContextualMenu* menu, const char* second) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Items(menu), (Strings{"Separator", "TangentPropagation", second}));
    EXPECT_EQ(Titles(menu)[1], "<TangencyPropagation>");
    EXPECT_EQ(Titles(menu)[2], std::string("<") + second + ">");
  }
  static void SetTitles() {
    for (const char* key : {"TangencyPropagation", "FilletPropagation", "AutoPropagation"})
      QARSetSessionMessage("QARPrtCreateRemoveFacePanel", key,
                           QARUnicodeString((std::string("<") + key + ">").c_str()));
  }
};

TEST_P(RemoveFaceViewerMenuTest, ARightClickOnAListedFaceOffersItsPropagations) {
  MakeScene(true);
  prt_removeface_propagation = 1;
  SetTitles();
  Start();
  PickFace("TopLeft", "Solid");
  ASSERT_EQ(ToRemove(), Strings{"TopLeft"});
  EXPECT_EQ(Items(RightClick("Front", "Solid")), Strings{}) << "a face not listed";
  QARDlgContextualMenu* menu = RightClick("TopLeft", "Solid");
  ASSERT_NO_FATAL_FAILURE(ExpectPropagationItems(menu, "FilletPropagation"));
  EXPECT_EQ(ToRemove(), Strings{"TopLeft"}) << "the right-click takes no face";

  ASSERT_TRUE(menu->Choose("TangentPropagation"));
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_EQ(Listed(kRemoveField), 2);
  EXPECT_TRUE(ShownKeys().empty());
  // The fillet item of a later right-click propagates too, and finds nothing more here.
  menu = RightClick("TopRight", "Solid");
  ASSERT_TRUE(menu && menu->Choose("FilletPropagation"));
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(ToRemove(), (Strings{"TopLeft", "TopRight"}));
}

TEST_P(RemoveFaceViewerMenuTest, WithoutTheFilletPropagationTheViewerOffersNoFaceMenu) {
  MakeScene(true);
  Start();
  PickFace("TopLeft", "Solid");
  EXPECT_EQ(RightClick("TopLeft", "Solid"), nullptr);
  EXPECT_EQ(ToRemove(), Strings{"TopLeft"});
  user->Cancel();
}

TEST_P(RemoveFaceViewerMenuTest, ARightClickOnAListedEdgeOffersItsPropagations) {
  prt_removeedge = 1;
  SetTitles();
  Start("SHAPE");
  PickEdge("Edge.1", "Surface.Cut");
  ASSERT_EQ(ToRemove(), Strings{"Edge.1"});
  EXPECT_EQ(Items(RightClick("Edge.2", "Surface.Cut")), Strings{}) << "an edge not listed";
  QARDlgContextualMenu* menu = RightClick("Edge.1", "Surface.Cut");
  ASSERT_NO_FATAL_FAILURE(ExpectPropagationItems(menu, "AutoPropagation"));
  EXPECT_EQ(ToRemove(), Strings{"Edge.1"});
  for (const char* item : {"TangentPropagation", "AutoPropagation"}) {
    SCOPED_TRACE(item);
    menu = RightClick("Edge.1", "Surface.Cut");
    ASSERT_TRUE(menu && menu->Choose(item));
    EXPECT_EQ(ToRemove().front(), "Edge.1");
    EXPECT_TRUE(ShownKeys().empty());
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, RemoveFaceViewerMenuTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
