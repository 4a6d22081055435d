// The values panel of a variable-radius edge fillet as its command shows it: the rows of the
// fillet's variation points, the current point moved by the user's selection, the value editor on
// the current point's parameter only, and the choices sent to the command.
#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

namespace {

// Shows a variable-radius fillet's points in the values panel and checks the rows, the current
// point, the value editor and what the owner hears. AddPoints comes before Open, because the panel
// is built on the fillet as it is then; the flag here is passed to each panel made. Two countings
// meet: lines and columns of the list start at 0, while rows and the fillet's points start at 1,
// with row 0 meaning that no point is current. A single selection moves the star, the edited
// parameter and the panel's subscription together.
constexpr int kValuesCommandMoreFlag = 0x2000000;

class FilletValuesPanelTest : public FilletPanelTest<QARPrtCreateVarFilletEditValuesPanel> {
 protected:
  void SetUp() override {
    FilletPanelTest::SetUp();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(false);
    owner->feature = fillet;
  }
  void TearDown() override {
    Close();
    fillet = nullptr;
    FilletPanelTest::TearDown();
  }
  // The fillet gets points Point.1.. with the values given.
  void AddPoints(std::initializer_list<double> values) {
    int n = 0;
    for (double value : values) {
      // The number in the name equals the point's index in the fillet, so the checks can tell a
      // point by its name.
      const std::string name = "Point." + std::to_string(++n);
      QARSpecObject* point = QARAddTestFeature(box.body, "GSMFeature", name.c_str());
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->AddVariationPoint(QARISpecObject_var(point), value), S_OK);
    }
  }
  void Open() {
    Adopt(new QARPrtCreateVarFilletEditValuesPanel("Edit Values", kValuesCommandMoreFlag, fillet))->Build();
  }
  QARDlgMultiList* List() const { return panel->GetRowList(); }
  // Reads the texts as shown, with the star in column 0 and the unit in column 2, since these are
  // part of what is checked.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int line = 0; line < List()->GetLineCount(); ++line)
      texts.push_back(List()->GetColumnItem(column, line).str());
    return texts;
  }
  QARIQvoParm_var Value(int row) const { return QARIEdgeFillet_var(fillet)->GetPointValueParameter(row); }
  // Counts the callbacks on the parameter of that point; 1 means that something, here the open
  // panel, follows its value.
  int Followers(int row) const { return QARIParmEvents_var(Value(row))->GetDispatcher()->GetCallbackCount(); }

  QARISpecObject_var fillet;
};

TEST_F(FilletValuesPanelTest, EveryPointIsARowWithItsNumberNameAndValue) {
  AddPoints({2.0, 3.5, 4.0});
  Open();
  EXPECT_EQ(List()->GetColumnCount(), 3);
  EXPECT_EQ(List()->GetColumnTitle(1).str(), "Point on Edge");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Point.1", "Point.2", "Point.3"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"2mm", "3.5mm", "4mm"}));
  ASSERT_NE(panel->GetValueEditor(), nullptr);
  // Before any selection the editor already holds the first point's parameter, although no row is
  // current yet.
  EXPECT_EQ(panel->GetValueEditor()->GetParameter().get(), Value(1).get());
  EXPECT_EQ(panel->GetCurrentRow(), 0);
}

TEST_F(FilletValuesPanelTest, AFilletWithoutPointsHasNoRowsNoEditorAndNoCurrentPoint) {
  Open();
  EXPECT_EQ(List()->GetLineCount(), 0);
  EXPECT_EQ(panel->GetValueEditor(), nullptr);
  // Neither -7 nor the pad could come from this panel, so finding them unchanged shows that
  // without a current point the results are left as the caller set them.
  int index = -7;
  QARISpecObject_var point(box.pad);
  panel->GiveCurrentPointSpecAndIndex(index, point);
  EXPECT_EQ(index, -7);
  EXPECT_EQ(QARSpecObject::From(point.get()), box.pad);
}

// The user clicks a line (extend: adds it to the selection); the star, the current point and the
// edited parameter follow a single selection only; the command hears every selection.
TEST_F(FilletValuesPanelTest, TheCurrentPointFollowsASingleSelection) {
  AddPoints({2.0, 3.0, 4.0});
  Open();
  owner->Listen(QARPrtSelectPointNotification::ClassName());
  struct Click {
    int line;
    bool extend;
    int currentRow;
    std::vector<std::string> numbers;
  };
  const std::vector<Click> clicks = {
      {0, false, 1, {"1*", "2", "3"}},
      {2, false, 3, {"1", "2", "3*"}},
      {1, true, 3, {"1", "2", "3*"}},  // two rows selected: the current row stays
      {1, false, 2, {"1", "2*", "3"}},
  };
  int heard = 0;
  for (const Click& click : clicks) {
    ASSERT_TRUE(click.extend ? List()->AddLineToSelection(click.line) : List()->SelectLine(click.line));
    // The expected count rises with each click, the extending one included, so the command hears a
    // selection even when the current row stays.
    EXPECT_EQ(owner->heard, ++heard);
    EXPECT_EQ(panel->GetCurrentRow(), click.currentRow);
    EXPECT_EQ(Column(0), click.numbers);
    EXPECT_EQ(panel->GetValueEditor()->GetParameter().get(), Value(click.currentRow).get());
    EXPECT_EQ(QARSpecObject::From(panel->GetCurrentRowSelector()->GetShownElement()),
              QARSpecObject::From(QARIEdgeFillet_var(fillet)->GetVariationPoints()[click.currentRow].get()));
  }
}

TEST_F(FilletValuesPanelTest, TheRowOfTheCurrentPointFollowsItsValueAndOnlyItsParameterIsFollowed) {
  AddPoints({2.0, 3.0, 4.0});
  Open();
  List()->SelectLine(0);
  // Selecting a second row after the first makes the subscription move: point 1 must end with no
  // follower and point 3 with one, not both with one.
  List()->SelectLine(2);
  EXPECT_EQ(Followers(1), 0);
  EXPECT_EQ(Followers(3), 1);
  EXPECT_NE(panel->GetSubscription(), 0u);

  ASSERT_TRUE(panel->GetValueEditor()->TypeValue(7.0));
  EXPECT_EQ(Column(2)[2], "7mm");
  Value(1)->Valuate(9.0);
  EXPECT_EQ(Column(2)[0], "2mm");  // not current: its row is not rewritten

  // Closing has to end the subscription, since a value changed afterwards would otherwise call
  // into a panel that is gone.
  Close();
  EXPECT_EQ(Followers(3), 0);
  Value(3)->Valuate(8.0);  // reaches no gone panel
}

TEST_F(FilletValuesPanelTest, TheCommandSelectsRowsAndReadsTheSelectedPoints) {
  AddPoints({2.0, 3.0, 4.0});
  Open();
  QARRawCollint rows;
  rows.Append(1);
  rows.Append(3);
  // Rows 1 and 3 chosen by the command leave the last one, 3, current, unlike a row the user adds
  // to a selection.
  panel->SetSelectMultipleRows(rows);
  EXPECT_EQ(panel->GetCurrentRow(), 3);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3*"}));

  QARRawCollint indexes;
  indexes.Append(2);  // kept: the selected rows are appended
  QARListValQARISpecObject_var points;
  panel->GiveListMultiSel(&points, indexes);
  // The preset 2 followed by the selected rows gives 2, 1, 3. The points match that whole list, so
  // the first is Point.2 although row 2 is not selected.
  ASSERT_EQ(indexes.Size(), 3);
  EXPECT_EQ(indexes[2], 1);
  EXPECT_EQ(indexes[3], 3);
  ASSERT_EQ(points.Size(), 3);
  EXPECT_EQ(points[1]->GetDisplayName().str(), "Point.2");

  // Selecting one row replaces the two selected before, and that row becomes the current point.
  panel->SetSelectRowInList(2);
  int index = 0;
  QARISpecObject_var point;
  panel->GiveCurrentPointSpecAndIndex(index, point);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(point->GetDisplayName().str(), "Point.2");
}

TEST_F(FilletValuesPanelTest, TheSetButtonsSendTheirChoicesToTheCommand) {
  AddPoints({2.0});
  Open();
  for (const auto& [button, notification] : std::vector<std::pair<const char*, const char*>>{
           {"SetAllPB", QARPrtApplyToAllNotification::ClassName()},
           {"SetSelectedPB", QARPrtApplyToSelectedNotification::ClassName()}}) {
    // The count is set back for each button, so 1 belongs to this push alone.
    owner->heard = 0;
    owner->Listen(notification);
    auto* pushButton = dynamic_cast<QARDlgPushButton*>(panel->FindDialog(button));
    ASSERT_NE(pushButton, nullptr) << button;
    pushButton->Push();
    EXPECT_EQ(owner->heard, 1) << button;
  }
}

}  // namespace
