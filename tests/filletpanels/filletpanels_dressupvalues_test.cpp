// The dress-up values widget panel as the corner setback command shows it when the host asks for
// widget panels: its rows, the current row, clicks and value changes, the apply buttons, and the
// same applications as through the classic panel.
#include <string>
#include <vector>

#include "SetBackCommandFixture.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "testkit/QARUserGestures.h"

namespace {

using Texts = std::vector<std::string>;

class DressUpValuesPanelTest : public SetBackCommandFixture {
 protected:
  void SetUp() override {
    SetBackCommandFixture::SetUp();
    QARSetVidDisplayRequired(true);
  }
  // The command on the first blend of feature, its widget starting on the corner of row current.
  void StartOn(const QARISpecObject_var& feature, const char* kind, int current) {
    Start(feature, kind, Corners(feature)[current]);
    ASSERT_NE(Widget(), nullptr);
    ASSERT_NE(Table(), nullptr);
  }
  QARPrtDressUpValuesPanelVidWidget* Widget() const { return command->GetValuesWidget(); }
  QARKstVidGenericTable* Table() const { return Widget()->GetValuesTable(); }
  Texts Labels() const {
    Texts texts;
    for (int row = 1; row <= Table()->GetNumberOfRows(); ++row)
      texts.push_back(
          static_cast<QARKstVidSelector*>(Table()->GetItemAtRowWithProperty(row, "Geometric_Object"))->GetText().str());
    return texts;
  }
};

TEST_F(DressUpValuesPanelTest, EverySetbackIsARowLabelledWithItsCornerAndTheGivenOneIsCurrent) {
  StartOn(fillet, "FilletCom", 4);
  EXPECT_EQ(command->GetSetBackPanel(), nullptr);
  EXPECT_EQ(Labels(), (Texts{"Blend.1/SetBack.1.1", "Blend.1/SetBack.1.2", "Blend.1/SetBack.1.3", "Blend.2/SetBack.2.1",
                             "Blend.2/SetBack.2.2"}));
  EXPECT_EQ(Table()->GetWidgetListSize().y, 6 * 23.0f);
  EXPECT_EQ(Table()->GetWidgetListSize().x, 280.0f);
  EXPECT_EQ(Table()->GetColumnTitle("Geometric_Object").str(), "Corner");
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 4);
  EXPECT_EQ(Table()->GetCommentInAutoIndexCell(4).str(), "*");
  EXPECT_EQ(Widget()->GetApplyToAllButton()->GetEnableFlag(), 1);
  EXPECT_EQ(Widget()->GetApplyToAllButton()->GetLabel().str(), "Apply to All");
  EXPECT_EQ(command->GiveMyVidPanel()->GetTitle().str(),
            "Corner Setback values < " + QARIAlias_var(fillet)->GetAlias().str());
}

// The panel shows the icon of the feature whose corners it edits, none when the feature has none.
TEST_F(DressUpValuesPanelTest, ThePanelShowsTheIconOfTheCornersOwner) {
  ASSERT_EQ(QARIIcon_var(fillet)->SetIconName("I_FilletEdge"), S_OK);
  StartOn(fillet, "FilletCom", 1);
  EXPECT_EQ(std::string(command->GiveMyVidPanel()->GetIconName().CastToCharPtr()), "I_FilletEdge");
  command->PushCancelButton();
  QARProcessDelayedDestructions();
  StartOn(chamfer, "ChamferCom", 1);
  EXPECT_EQ(std::string(command->GiveMyVidPanel()->GetIconName().CastToCharPtr()), "");
}

// A corner's dimension picked in the view makes its row the current one, marked "*", the row
// selected before let go.
TEST_F(DressUpValuesPanelTest, APickedDimensionMakesItsCornersRowCurrent) {
  StartOn(fillet, "FilletCom", 1);
  ASSERT_TRUE(Table()->ClickCell(4, "Geometric_Object"));
  ASSERT_EQ(command->GetHighlightedDimensions().Size(), 1);
  const QARBaseUnknown_var dimension = command->GetHighlightedDimensions()[1];
  ASSERT_TRUE(Table()->ClickCell(2, "Geometric_Object"));
  ASSERT_EQ(Widget()->GetCurrentSelectedRow(), 2);
  auto* picked = dynamic_cast<QARPathElement*>(dimension.get());
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(QARPickInTree(QARSpecObject::From(picked->GetLeafElement())), command->GetDimensionAgent());
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 4);
  EXPECT_EQ(Table()->GetCommentInAutoIndexCell(4).str(), "*");
  EXPECT_EQ(Table()->GetCommentInAutoIndexCell(2).str(), "2");
  EXPECT_EQ(Table()->GetSelected().Size(), 1);
}

// Opened by the chamfer command, the rows are the chamfer's corners.
TEST_F(DressUpValuesPanelTest, TheChamfersCornersAreItsRows) {
  StartOn(chamfer, "ChamferCom", 1);
  EXPECT_EQ(Labels(), (Texts{"Blend.1/SetBack.1.1", "Blend.1/SetBack.1.2"}));
  ASSERT_TRUE(Table()->ClickCell(2, "Value_Object"));
  ASSERT_TRUE(Widget()->GetApplyToAllButton()->PerformClick());
  EXPECT_EQ(Distances(chamfer), (Values{2, 2}));
}

TEST_F(DressUpValuesPanelTest, AClickMakesItsRowCurrentAndApplyToAllThenFollowsValueChangesAgain) {
  StartOn(fillet, "FilletCom", 1);
  ASSERT_TRUE(Table()->ClickCell(2, "Geometric_Object"));
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 2);
  // The "*" marks the row clicked; the others show their number.
  EXPECT_EQ(Table()->GetCommentInAutoIndexCell(2).str(), "*");
  EXPECT_EQ(Table()->GetCommentInAutoIndexCell(1).str(), "1");
  EXPECT_EQ(command->GetHighlightedDimensions().Size(), 1);
  QARMacroJournal::StartRecording();
  const size_t journaled = QARMacroJournal::GetLines().size();
  ASSERT_TRUE(Widget()->GetApplyToAllButton()->PerformClick());
  EXPECT_EQ(Distances(fillet), (Values{2, 2, 2, 2, 2}));
  // The journal is the classic panel's for the same apply: one value line per corner written.
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  ASSERT_EQ(lines.size() - journaled, 4u);
  for (size_t i = journaled; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].find('.')), ".put_Value 2");
  // The command ended the apply: a value typed in row 5 makes it current.
  EXPECT_EQ(Widget()->GetApplyingFlag(), 0);
  ASSERT_EQ(Corners(fillet)[5]->Valuate(7.0), S_OK);
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 5);
}

// A setback without a distance has a row of its own but no value to follow: a value changed in
// a later row still makes that very row current.
TEST_F(DressUpValuesPanelTest, ARowWithoutADistanceLeavesTheRowsAfterItFollowingTheirOwnValues) {
  QARSpecObject* blend = QARSpecObject::From(QARIEdgeFillet_var(fillet)->GetBlends()[1].get());
  QARSpecObject::From(blend->GetObjectList("SetBacks")[1].get())->EraseAttribute("Distance");
  StartOn(fillet, "FilletCom", 1);
  ASSERT_EQ(Table()->GetNumberOfRows(), 5);
  const QARListValQARIQvoParm_var corners = Corners(fillet);
  ASSERT_EQ(corners.Size(), 5);
  ASSERT_FALSE(corners[2]);
  for (int row : {3, 5, 4}) {
    ASSERT_EQ(corners[row]->Valuate(6.0 + row), S_OK);
    EXPECT_EQ(Widget()->GetCurrentSelectedRow(), row);
  }
}

// A setback without alias is labelled with its corner alone, never with its neighbour's.
TEST_F(DressUpValuesPanelTest, ASetbackWithoutAliasIsLabelledWithItsCornerOnly) {
  QARSpecObject* blend = QARSpecObject::From(QARIEdgeFillet_var(fillet)->GetBlends()[1].get());
  QARSpecObject* unnamed = QARSpecObject::From(blend->GetObjectList("SetBacks")[1].get());
  QARSwitchInterfaceOff(unnamed, "QARIAlias");
  StartOn(fillet, "FilletCom", 1);
  EXPECT_EQ(Labels(), (Texts{"Blend.1/SetBack.1.1", "Blend.1/", "Blend.1/SetBack.1.3", "Blend.2/SetBack.2.1",
                             "Blend.2/SetBack.2.2"}));
  QARSwitchInterfaceOn(unnamed, "QARIAlias");
}

TEST_F(DressUpValuesPanelTest, ApplyToSelectedWritesTheSelectedRowsFromTheCurrentOne) {
  StartOn(fillet, "FilletCom", 2);
  QARRawCollint rows;
  rows.Append(5);
  rows.Append(3);
  ASSERT_TRUE(Table()->SelectRows(rows));
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 2);
  ASSERT_TRUE(Widget()->GetApplyToSelectedButton()->PerformClick());
  EXPECT_EQ(Distances(fillet), (Values{1, 2, 2, 1, 2}));
}

TEST_F(DressUpValuesPanelTest, SeveralRowsSelectedKeepTheCurrentOneAmongThemOrTakeTheFirst) {
  StartOn(fillet, "FilletCom", 3);
  QARRawCollint rows;
  rows.Append(4);
  rows.Append(2);
  Widget()->SetVidSelectMultipleRows(rows);
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 4);
  int two = 2;
  Widget()->SetVidSelectRowInList(two);
  Widget()->SetVidSelectMultipleRows(rows);
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 2);
  Widget()->ResetPreviousSelectedLines();
  EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 0);
  EXPECT_EQ(Widget()->GetApplyToSelectedButton()->GetEnableFlag(), 0);
}

}  // namespace

namespace {

// The values at the points of a variable-radius fillet, as the values command shows them.
class PointValuesPanelTest : public FilletHandleTest {
 protected:
  void TearDown() override {
    if (dialog) dialog->RequestDelayedDestruction();
    QARProcessDelayedDestructions();
    FilletHandleTest::TearDown();
  }
  QARPrtDressUpValuesPanelVid* dialog = nullptr;
};

TEST_F(PointValuesPanelTest, EveryPointIsARowShowingThePointAndAnEditorOfItsValue) {
  QARISpecObject_var fillet = EdgeFillet({"Top/Front"}, 3.0);
  QARIEdgeFillet_var edgeFillet(fillet);
  std::vector<QARISpecObject_var> points;
  for (const char* name : {"Point.1", "Point.2", "Point.3"}) {
    points.emplace_back(QARAddTestFeature(box.body, "Point", name));
    ASSERT_EQ(edgeFillet->AddVariationPoint(points.back(), 4.0), S_OK);
  }
  dialog = new QARPrtDressUpValuesPanelVid(owner, 1, 1);
  QARListValQARUnicodeString titles;
  titles.Append(QARUnicodeString("No."));
  titles.Append(QARUnicodeString("Point"));  // two titles: none is shown
  dialog->SetDressUpPanelColumnTitle(titles);
  dialog->SetFeature(fillet);
  dialog->InitializeWithOkCancel();
  dialog->SetVisibleFlag(1);
  auto* widget = dynamic_cast<QARPrtDressUpValuesPanelVidWidget*>(dialog->GetApplicativeWidget());
  ASSERT_NE(widget, nullptr);
  QARKstVidGenericTable* table = widget->GetValuesTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetNumberOfRows(), 3);
  EXPECT_EQ(table->GetWidgetListSize().y, 4 * 23.0f);
  EXPECT_EQ(table->GetColumnTitle("Geometric_Object").str(), "");
  auto* selector = static_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(2, "Geometric_Object"));
  EXPECT_EQ(selector->GetFeatureInSelector(), points[1].get());
  QARIQvoParm_var value = edgeFillet->GetPointValueParameter(3);
  widget->InitializeCurrentRow(value);
  int index = 0;
  QARISpecObject_var object;
  widget->GiveVidCurrentPointSpecAndIndex(index, object);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(object.get(), points[2].get());
  // After a click on an apply button and before the command ends the apply, changes move nothing.
  ASSERT_TRUE(widget->GetApplyToAllButton()->PerformClick());
  ASSERT_EQ(edgeFillet->GetPointValueParameter(1)->Valuate(6.0), S_OK);
  EXPECT_EQ(widget->GetCurrentSelectedRow(), 3);
  widget->ResetApplyAllFlag();
  ASSERT_EQ(edgeFillet->GetPointValueParameter(1)->Valuate(7.0), S_OK);
  EXPECT_EQ(widget->GetCurrentSelectedRow(), 1);
}

}  // namespace
