// The intersected-features widget panel as the edge fillet command drives it: the title, the
// candidate rows (each feature once), a click that tells the command, the clicked row's feature
// read once, and the features shown read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandInFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Texts = std::vector<std::string>;
using IntersectWidget = QARPrtDressUpIntersectPanelVidWidget;

class DressUpIntersectPanelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    command = new StandInFilletCommand();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(0);
    pad = QARISpecObject_var(QARAddTestFeature(box.body, "Pad", "Pad.7"));
    pocket = QARISpecObject_var(QARAddTestFeature(box.body, "Pocket", "Pocket.3"));
  }
  void TearDown() override {
    // The panel goes first, since it was built on the command and shows the features; the
    // command's own reference, held since SetUp, is given up after both.
    panel = nullptr;
    fillet = pad = pocket = nullptr;
    command->Release();
    QARSessionTest::TearDown();
  }
  IntersectWidget* Open(const std::string& title) {
    // Adopt takes over the reference that new made, so no Release follows. A second Open in the
    // same test replaces the panel held here.
    panel = QARHandle<QARPrtDressUpIntersectPanelVid>::Adopt(new QARPrtDressUpIntersectPanelVid(command));
    panel->SetFatherCommand(command);
    panel->SetFeature(fillet);
    panel->SetDressUpPanelTitle(QARUnicodeString(title.c_str()));
    panel->InitializeWithOkCancel();
    panel->SetVisibleFlag(1);
    auto* widget = dynamic_cast<IntersectWidget*>(panel->GetApplicativeWidget());
    if (widget) {
      auto* handler = new QARSYPWRefMethEventHandler<StandInFilletCommand>(command, &StandInFilletCommand::OnEvent);
      widget->AddHandler(IntersectWidget::QARPrtDressUpIntersectClickInSelector(), handler, 0);
      // Only the local reference is dropped: the handler must outlive this call for later clicks
      // to reach the command.
      handler->Release();
    }
    // Null when the panel's widget is of another class; no handler is connected then.
    return widget;
  }
  // Duplicates are kept as given, which the test of repeated features relies on.
  QARListValQARISpecObject_var List(std::initializer_list<QARISpecObject_var> features) {
    QARListValQARISpecObject_var list;
    for (const QARISpecObject_var& feature : features) list.Append(feature);
    return list;
  }
  // Items count from 1, and each cell of the column must hold a selector, as the cast is not
  // checked.
  static std::vector<QARBaseUnknown*> Rows(const IntersectWidget* widget) {
    std::vector<QARBaseUnknown*> shown;
    const QARListPtr<QARVidWidget> items = widget->GetIntersectTable()->GetListOfItemForProperty("Intersect_Object");
    for (int i = 1; i <= items.Size(); ++i)
      shown.push_back(dynamic_cast<QARKstVidSelector*>(items[i])->GetFeatureInSelector());
    return shown;
  }
  using Shown = std::vector<QARBaseUnknown*>;

  QARTestBoxPart box;
  StandInFilletCommand* command = nullptr;
  QARISpecObject_var fillet, pad, pocket;
  QARHandle<QARPrtDressUpIntersectPanelVid> panel;
};

TEST_F(DressUpIntersectPanelTest, TheTableHasOneSelectorColumnAndTheTitleIsTheCommands) {
  IntersectWidget* widget = Open("Intersected features < EdgeFillet.1");
  ASSERT_NE(widget, nullptr);
  QARKstVidGenericTable* table = widget->GetIntersectTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetNumberOfColumns(), 1);
  EXPECT_EQ(table->GetColumnKind(1), QARKstVidGenericTable::SelectorColumn);
  EXPECT_EQ(table->GetColumnTitle("Intersect_Object").str(), "Features");
  EXPECT_EQ(table->GetColumnWidth("Intersect_Object"), 120);
  EXPECT_EQ(table->GetWidgetListSize().x, 120.0f);
  EXPECT_EQ(table->GetWidgetListSize().y, 138.0f);
  EXPECT_EQ(panel->GetTitle().str(), "Intersected features < EdgeFillet.1");
  EXPECT_EQ(panel->GetVerticallyCompactFlag(), 0);
}

// The window keeps the host's title when the command gave none; one character is a title.
TEST_F(DressUpIntersectPanelTest, OnlyATitleWithCharactersReplacesTheWindowsOwn) {
  Open("");
  // The host's title is not compared with a fixed text; it only has to differ from "x", so that
  // the second Open is seen to change it.
  const std::string framed = panel->GetTitle().str();
  Open("x");
  EXPECT_EQ(panel->GetTitle().str(), "x");
  EXPECT_NE(framed, "x");
}

TEST_F(DressUpIntersectPanelTest, AFeatureListedTwiceIsOneRowAndAFillingReplacesTheRows) {
  IntersectWidget* widget = Open("t");
  // The pad stands at places 1 and 3: its first place decides the row order, pad then pocket, and
  // the repeat adds nothing.
  QARListValQARISpecObject_var given = List({pad, pocket, pad});
  widget->AddVidFeatureInIntersectPanel(given);
  EXPECT_EQ(Rows(widget), (Shown{pad.get(), pocket.get()}));
  // Dropping the repeat leaves the caller's list alone, still three long.
  EXPECT_EQ(given.Size(), 3);
  const auto* row =
      dynamic_cast<QARKstVidSelector*>(widget->GetIntersectTable()->GetItemAtRowWithProperty(1, "Intersect_Object"));
  EXPECT_EQ(row->GetContextualMenu().GetItems().size(), 5u);
  // The pocket already has a row, so a filling that only added new features would leave two rows
  // instead of one.
  QARListValQARISpecObject_var again = List({pocket});
  widget->AddVidFeatureInIntersectPanel(again);
  EXPECT_EQ(Rows(widget), (Shown{pocket.get()}));
  QARListValQARISpecObject_var* stored = nullptr;
  // The list is handed over through the pointer and belongs to the caller, who deletes it after
  // each reading. An emptied panel still gives a list, of size 0, not null.
  widget->GetVidStoredSpecs(stored);
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->Size(), 1);
  EXPECT_EQ((*stored)[1], pocket);
  delete stored;
  widget->EmptyVidFeatureInIntersectPanel();
  widget->GetVidStoredSpecs(stored);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Size(), 0);
  delete stored;
}

// A plain click tells the command; a right click only remembers the row. The row clicked serves
// once when the table has no current item any more.
TEST_F(DressUpIntersectPanelTest, AClickTellsTheCommandAndItsRowIsReadOnce) {
  IntersectWidget* widget = Open("t");
  QARListValQARISpecObject_var given = List({pad, pocket});
  widget->AddVidFeatureInIntersectPanel(given);
  QARKstVidGenericTable* table = widget->GetIntersectTable();
  // The right click on row 2 comes first, so the plain click on row 1 must replace the remembered
  // row: the pad is read below, not the pocket.
  ASSERT_TRUE(table->ClickCell(2, "Intersect_Object", QARUnicodeString("RightClick")));
  EXPECT_TRUE(command->events.empty());
  ASSERT_TRUE(table->ClickCell(1, "Intersect_Object"));
  EXPECT_EQ(command->events, (Texts{"QARPrtDressUpIntersectClickInSelector"}));
  QARISpecObject_var chosen;
  widget->GetVidSelectedFeature(chosen);
  EXPECT_EQ(chosen, pad);
  // Without a current item the answer can only come from the remembered row, which the reading
  // before, made with a current item, has not used up.
  table->SetCurrentItem(nullptr);
  chosen = nullptr;
  widget->GetVidSelectedFeature(chosen);
  EXPECT_EQ(chosen, pad);
  // Preset to the pocket to show that the third reading writes nothing: a row served twice would
  // turn it into the pad.
  chosen = pocket;
  widget->GetVidSelectedFeature(chosen);
  EXPECT_EQ(chosen, pocket);
}

}  // namespace
