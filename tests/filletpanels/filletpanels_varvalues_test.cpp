// The values command of a variable-radius edge fillet as the variable fillet command starts it:
// the current point's value copied to every point or to the selected ones in either panel, an
// apply with no current point, rows and dimensions selecting each other, the widget's texts, and
// the end of the command by OK or by a click on a point's handle.
#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "qar/dlgmultilist.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Values = std::vector<double>;

class VarValuesCommandTest : public FilletHandleTest {
 protected:
  void SetUp() override {
    FilletHandleTest::SetUp();
    fillet = QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(false);
    QARIEdgeFillet_var edge(fillet);
    QARListValQARISpecObject_var edges;
    edges.Append(Featurized("Top/Front"));
    edge->AddEdges(edges);
    for (int i = 1; i <= 4; ++i)
      edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, edges[1], 2.0 * i), i);
  }
  void TearDown() override {
    if (command && QARCommandSelector::Get().IsRunning(command)) command->PushCancelButton();
    command = nullptr;
    QARProcessDelayedDestructions();
    QARSetVidDisplayRequired(false);
    fillet = nullptr;
    FilletHandleTest::TearDown();
  }
  // Started as the variable fillet command starts it, with the widget's current parameter.
  void Start(const QARIQvoParm_var& current = nullptr) {
    command = new QARPrtModifyVarFilletEditValuesCom(1, fillet, current);
    QARCommandSelector::Get().StartCommand(command);
    ASSERT_TRUE(QARCommandSelector::Get().IsRunning(command));
  }
  Values PointValues() const {
    Values values;
    QARIEdgeFillet_var edge(fillet);
    for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i)
      values.push_back(edge->GetPointValueParameter(i)->GetRealValue());
    return values;
  }
  QARIQvoParm_var Value(int row) const { return QARIEdgeFillet_var(fillet)->GetPointValueParameter(row); }
  QARDlgMultiList* List() const { return command->GetValuesPanel()->GetRowList(); }
  void Push(const char* button) const {
    auto* pushButton = dynamic_cast<QARDlgPushButton*>(command->GetValuesPanel()->FindDialog(button));
    ASSERT_NE(pushButton, nullptr) << button;
    pushButton->Push();
  }

  QARISpecObject_var fillet;
  QARPrtModifyVarFilletEditValuesCom* command = nullptr;
};

TEST_F(VarValuesCommandTest, TheCurrentPointsValueGoesToAllOrToTheSelectedPointsAndEachWriteIsJournaled) {
  struct Case {
    const char* button;
    std::vector<int> lines;  // selected, the first becoming current
    Values expected;
    std::vector<int> written;
  };
  const std::vector<Case> cases = {
      {"SetAllPB", {1}, {2, 2, 2, 2}, {1, 3, 4}},
      {"SetSelectedPB", {2, 0, 3}, {3, 2, 3, 3}, {1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Start();
    EXPECT_STREQ(command->GetCurrentStateName(), "InitialState");
    ASSERT_TRUE(List()->SelectLine(c.lines[0]));
    for (size_t i = 1; i < c.lines.size(); ++i) ASSERT_TRUE(List()->AddLineToSelection(c.lines[i]));
    QARMacroJournal::StartRecording();
    const size_t journaled = QARMacroJournal::GetLines().size();
    Push(c.button);
    EXPECT_EQ(PointValues(), c.expected);
    EXPECT_EQ(command->GetAppliedTargetIndexes(), c.written);
    // The table shows what the fillet holds.
    for (int line = 0; line < 4; ++line)
      EXPECT_EQ(List()->GetColumnItem(2, line).str(), std::to_string(static_cast<int>(c.expected[line])) + "mm");
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    ASSERT_EQ(lines.size() - journaled, c.written.size());
    for (size_t i = journaled; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].substr(lines[i].find('.')),
                ".put_Value " + std::to_string(static_cast<int>(c.expected[c.lines[0]])));
    QARMacroJournal::StopRecording();
    ASSERT_TRUE(command->PushOKButton());
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
    EXPECT_EQ(PointValues(), c.expected);
    command = nullptr;
    QARProcessDelayedDestructions();
    for (int i = 1; i <= 4; ++i) Value(i)->Valuate(i);
  }
}

// With no row chosen there is no value to copy: nothing is applied, no message is shown, and the
// command goes on.
TEST_F(VarValuesCommandTest, AnApplyWithNoCurrentPointChangesNothing) {
  struct Case {
    const char* button;
    Values afterAChoice;  // row 4 current, row 1 selected too
  };
  for (const Case& c : std::vector<Case>{{"SetAllPB", {4, 4, 4, 4}}, {"SetSelectedPB", {4, 2, 3, 4}}}) {
    SCOPED_TRACE(c.button);
    Start();
    Push(c.button);
    EXPECT_EQ(PointValues(), (Values{1, 2, 3, 4}));
    EXPECT_TRUE(command->GetAppliedTargetIndexes().empty());
    EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
    // The agents were armed again: a later choice is taken.
    ASSERT_TRUE(List()->SelectLine(3));
    ASSERT_TRUE(List()->AddLineToSelection(0));
    Push(c.button);
    EXPECT_EQ(PointValues(), c.afterAChoice);
    ASSERT_TRUE(command->PushCancelButton());
    command = nullptr;
    QARProcessDelayedDestructions();
    for (int i = 1; i <= 4; ++i) Value(i)->Valuate(i);
  }
}

TEST_F(VarValuesCommandTest, SelectedRowsHighlightTheirDimensionsAndAPickedDimensionSelectsItsRow) {
  Start();
  ASSERT_TRUE(List()->SelectLine(0));
  ASSERT_TRUE(List()->AddLineToSelection(2));
  QARListValQARBaseUnknown_var dimensions;
  command->GiveSelectedPointDimensions(dimensions);
  ASSERT_EQ(dimensions.Size(), 2);
  // The dimension of row 3 picked in the view selects row 3 alone: its dimension and its point are
  // what stays highlighted.
  auto* picked = dynamic_cast<QARPathElement*>(dimensions[2].get());
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(QARPickInTree(QARSpecObject::From(picked->GetLeafElement())), command->GetDimensionAgent());
  int lines[4] = {};
  ASSERT_EQ(List()->GetSelect(lines, 4), 1);
  EXPECT_EQ(lines[0], 2);
  EXPECT_EQ(command->GetHSO()->GetSize(), 2);
  dimensions.RemoveAll();
  command->GiveSelectedPointDimensions(dimensions);
  EXPECT_EQ(dimensions.Size(), 1);
}

// Dimensions highlighted before the start select their rows; other highlighted objects are dropped:
// the rows' dimensions and points are what stays highlighted.
TEST_F(VarValuesCommandTest, DimensionsHighlightedBeforeTheStartSelectTheirRows) {
  const QARIDimProvider_var provider(box.part);
  ASSERT_TRUE(provider);
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  for (int row : {2, 4}) {
    QARPathElement* dimension = nullptr;
    ASSERT_EQ(provider->GetDimension(fillet, Value(row), &dimension), S_OK);
    hso->AddElement(dimension);
    dimension->Release();
  }
  QARPathElement* pad = QARPickPathOfFeature(box.pad);
  hso->AddElement(pad);
  pad->Release();
  Start();
  int lines[4] = {};
  ASSERT_EQ(List()->GetSelect(lines, 4), 2);
  EXPECT_EQ(lines[0], 1);
  EXPECT_EQ(lines[1], 3);
  EXPECT_EQ(hso->GetSize(), 4);
}

TEST_F(VarValuesCommandTest, AClickOnAPointsHandleEndsTheCommandWithTheValuesKept) {
  Start();
  ASSERT_TRUE(List()->SelectLine(1));
  Push("SetAllPB");
  command->SendNotification(command, command, new QARPrtPointManipulatorNotification(nullptr));
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_EQ(PointValues(), (Values{2, 2, 2, 2}));
  command = nullptr;
}

// The values button of the variable fillet command's panel starts the values command on the
// fillet the user defines, over that command; what it applies stays with the fillet's OK.
TEST_F(VarValuesCommandTest, TheVariableFilletsValuesButtonStartsTheValuesCommandOnItsFillet) {
  struct Switch {
    int saved = prt_edit_variable_fillet;
    Switch() { prt_edit_variable_fillet = 1; }
    ~Switch() { prt_edit_variable_fillet = saved; }
  } on;
  QARScriptedUser user(box.part);
  user.Start("QARPrtCreateVarFilletCommand");
  QARPickInView(box.pad, "Top/Front");
  const QARISpecObject_var defined = QARPrtModifyCmd::GetCurrent()->GiveMyFeature();
  QARIEdgeFillet_var edge(defined);
  user.Click("PointFrame");
  // The edge brought a point at each of its vertices.
  ASSERT_EQ(edge->GetVariationPoints().Size(), 2);
  edge->GetPointValueParameter(2)->Valuate(6.0);
  user.Click("EditValuesPanel");
  command = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(QARSpecObject::From(command->GiveMyFeature().get()), QARSpecObject::From(defined.get()));
  EXPECT_EQ(command->GetMode(), 1);
  EXPECT_EQ(List()->GetLineCount(), 2);
  ASSERT_TRUE(List()->SelectLine(1));
  Push("SetAllPB");
  ASSERT_TRUE(command->PushOKButton());
  command = nullptr;
  EXPECT_STREQ(dynamic_cast<QARStateCommand*>(QARPrtModifyCmd::GetCurrent())->GetCurrentStateName(), "SelVertexPoint");
  user.OK();
  EXPECT_EQ(edge->GetPointValueParameter(1)->GetRealValue(), 6.0);
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

class VarValuesWidgetTest : public VarValuesCommandTest {
 protected:
  void SetUp() override {
    VarValuesCommandTest::SetUp();
    QARSetVidDisplayRequired(true);
  }
  QARPrtDressUpValuesPanelVidWidget* Widget() const { return command->GetValuesWidget(); }
  QARKstVidGenericTable* Table() const { return Widget()->GetValuesTable(); }
  double Shown(int row) const {
    return GetNumericalValueInVidFrameParameter(
        static_cast<QARVidCtl*>(Table()->GetItemAtRowWithProperty(row, "Value_Object")));
  }
};

TEST_F(VarValuesWidgetTest, TheTitleAndColumnsNameTheRadiusOrTheChordalLength) {
  struct Case {
    int chordal;
    const char* title;
    const char* valueColumn;
  };
  for (const Case& c : std::vector<Case>{{0, "Variable Radius values < ", "Radius"},
                                         {1, "Variable Chordal Length values < ", "Chordal Length"}}) {
    SCOPED_TRACE(c.title);
    QARIPrtEdgeFillet_var(fillet)->SetChordal(c.chordal);
    Start(Value(3));
    ASSERT_NE(Widget(), nullptr);
    EXPECT_EQ(command->GetValuesPanel(), nullptr);
    EXPECT_EQ(command->GiveMyVidPanel()->GetTitle().str(), c.title + QARIAlias_var(fillet)->GetAlias().str());
    EXPECT_EQ(Table()->GetColumnTitle("Value_Object").str(), c.valueColumn);
    EXPECT_EQ(Table()->GetColumnTitle("Geometric_Object").str(), "Point");
    // The widget starts on the row of the parameter the fillet command's panel showed.
    EXPECT_EQ(Widget()->GetCurrentSelectedRow(), 3);
    ASSERT_TRUE(command->PushCancelButton());
    command = nullptr;
    QARProcessDelayedDestructions();
  }
}

TEST_F(VarValuesWidgetTest, TheApplyButtonsWriteThePointsAndTheTableShowsTheNewValues) {
  Start(Value(2));
  ASSERT_NE(Widget(), nullptr);
  ASSERT_TRUE(Widget()->GetApplyToAllButton()->PerformClick());
  EXPECT_EQ(PointValues(), (Values{2, 2, 2, 2}));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Shown(row), 2.0) << row;
  // The widget follows value changes again after the apply.
  EXPECT_EQ(Widget()->GetApplyingFlag(), 0);
  ASSERT_TRUE(Table()->ClickCell(4, "Geometric_Object"));
  ASSERT_TRUE(Value(4)->Valuate(7.0) == S_OK);
  ASSERT_TRUE(Widget()->GetApplyToSelectedButton()->PerformClick());
  EXPECT_EQ(PointValues(), (Values{2, 2, 2, 7}));
  EXPECT_EQ(Shown(4), 7.0);
}

}  // namespace
