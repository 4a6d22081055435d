// The classic hole analysis list's contextual menu: its two view items, titled and drawn as the
// workbench's headers of the same role, usable only when opened on a selected row, where each
// starts its header's command and the rows selected stay those the view highlights.
#include <gtest/gtest.h>

#include "HoleAnalysisScenario.h"
#include "qar/commandheader.h"
#include "qar/dlgmenus.h"

namespace {

using Strings = std::vector<std::string>;

struct ViewItem {
  const char* item;
  const char* header;
  const char* title;
  const char* icon;
};
const ViewItem kViewItems[] = {
    {"CenterGraphItem", "CenterGraph", "Center Graph", "I_CenterGraph"},
    {"ReframeOnItem", "ReframeOnHSO", "Reframe On", "I_ReframeOn"},
};

class HoleAnalysisMenuTest : public HoleAnalysisScenarioTest {
 protected:
  // The workbench's view headers, as it declares them before any panel is built.
  static void DeclareViewHeaders() {
    for (const ViewItem& view : kViewItems) {
      QARCommandHeader* header = QARCommandHeader::Declare(view.header);
      header->SetTitle(QARUnicodeString(view.title));
      header->SetIconName(QARString(view.icon));
    }
  }
  static QARDlgContextualMenu* Menu() { return QARDlgContextualMenu::Of(ClassicList(), "ContextualMenu"); }
  static QARDlgPushItem* Item(const char* name) {
    QARDlgContextualMenu* menu = Menu();
    return menu ? dynamic_cast<QARDlgPushItem*>(menu->FindDialog(name)) : nullptr;
  }
  static bool Usable(const char* name) {
    QARDlgPushItem* item = Item(name);
    return item && item->GetSensitivity() != QARDlgDisable;
  }
  static int Starts(const char* header) { return QARCommandHeader::GetHeaderFromList(header)->GetStartCount(); }
  // The user right-clicks the row of a hole.
  void OpenMenuOn(const std::string& hole) {
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(Menu()->Open(RowOf(hole)));
  }
};

TEST_P(HoleAnalysisMenuTest, TheListsMenuOffersTheTwoViewItemsTitledAndDrawnAsTheirHeaders) {
  DeclareViewHeaders();
  Start();
  ASSERT_NE(Menu(), nullptr);
  for (const ViewItem& view : kViewItems) {
    SCOPED_TRACE(view.item);
    QARDlgPushItem* item = Item(view.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTitle().str(), view.title);
    EXPECT_EQ(std::string(item->GetIconName().CastToCharPtr()), view.icon);
  }
}

TEST_P(HoleAnalysisMenuTest, AnItemChosenOnASelectedRowStartsItsHeadersCommandOnTheRowsSelected) {
  for (const ViewItem& view : kViewItems) {
    SCOPED_TRACE(view.item);
    Open(HolesOfScene());
    DeclareViewHeaders();
    Start();
    Analyze();
    PickRow("Hole.3");
    OpenMenuOn("Hole.3");
    EXPECT_TRUE(Usable(view.item));
    EXPECT_TRUE(Menu()->Choose(view.item));
    for (const ViewItem& other : kViewItems) EXPECT_EQ(Starts(other.header), &other == &view ? 1 : 0) << other.header;
    EXPECT_EQ(Highlighted(), (Strings{"Hole.3"}));
    EXPECT_TRUE(Running());
  }
}

TEST_P(HoleAnalysisMenuTest, OpenedOnARowThatIsNotSelectedTheMenusItemsAreInsensitiveAndNothingIsSent) {
  DeclareViewHeaders();
  Start();
  Analyze();
  PickRow("Hole.1");
  const Strings highlighted = Highlighted();
  OpenMenuOn("Hole.4");
  for (const ViewItem& view : kViewItems) {
    SCOPED_TRACE(view.item);
    EXPECT_FALSE(Usable(view.item));
    EXPECT_FALSE(Menu()->Choose(view.item));
    EXPECT_EQ(Starts(view.header), 0);
  }
  EXPECT_EQ(Highlighted(), highlighted) << "no selection sent";
}

INSTANTIATE_TEST_SUITE_P(Generations, HoleAnalysisMenuTest, ::testing::Values(false), GenerationNameOfWidgetFlag);

}  // namespace
