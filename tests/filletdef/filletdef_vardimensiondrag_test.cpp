// A variation point's radius dimension dragged in the view while the variable fillet is defined:
// the host writes each move into the point's parameter, and the command, its panels and the values
// table follow; the release is journaled as a value typed on the dimension is, so that the replay
// gives the point the dragged radius, and Cancel gives the radius back. Both panels alike.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/ksttable.h"
#include "qar/objectmodeler.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;
using Values = std::vector<double>;

class VarFilletDimensionDragTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // A new session with the variable fillet launcher on the box's Top/Front edge, which brings a
  // point on each of its vertices: the second point is the one the panel's value editor shows. The
  // classic panel offers its values button when asked.
  QARScriptedUser StartWithTwoPoints(bool widget, bool valuesButton = false) {
    Renew();
    if (valuesButton) prt_edit_variable_fillet = 1;
    QARScriptedUser user(box.part);
    EXPECT_TRUE(StartLauncher(widget));
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    Pick("Top/Front");
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    return user;
  }
  static Values PointValues(const QARIEdgeFillet_var& fillet) {
    Values values;
    for (int i = 1; i <= fillet->GetVariationPoints().Size(); ++i)
      values.push_back(fillet->GetPointValueParameter(i)->GetRealValue());
    return values;
  }
  // The dimension the part shows of the radius of the fillet's point index.
  static QARSpecObject* DimensionOfPoint(const QARIEdgeFillet_var& edge, int index) {
    const QARISpecObject_var fillet(edge.get());
    const QARIDimProvider_var provider(QARIPrtContainer_var(fillet->GetFeatContainer())->GetPart());
    QARPathElement* path = nullptr;
    if (!provider || FAILED(provider->GetDimension(fillet, edge->GetPointValueParameter(index), &path)) || !path)
      return nullptr;
    const QARHandle<QARPathElement> held = QARHandle<QARPathElement>::Adopt(path);
    return QARSpecObject::From(held->GetLeafElement());
  }
  // The user presses the radius dimension of the fillet's point index, moves by each step, releases.
  static void DragPointDimension(const QARIEdgeFillet_var& fillet, int index, std::initializer_list<double> steps) {
    QARSpecObject* shown = DimensionOfPoint(fillet, index);
    ASSERT_TRUE(shown);
    QARDimensionDrag dimension(shown);
    QARScriptedUser::Drag<QARDimensionDrag> drag(dimension);
    for (const double step : steps) drag.By(step);
  }
  // What the fillet panel's value editor shows.
  static double EditorValue(bool widget) {
    if (widget) {
      auto* shown =
          dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
      return shown ? shown->GetVidCurrentValue() : -1.0;
    }
    auto* editor = dynamic_cast<QARQvoParamFrame*>(Definition()->GiveMyPanel()->FindDialog("RadiusEditor"));
    return editor && editor->GetParameter() ? editor->GetParameter()->GetRealValue() : -1.0;
  }
  static void SetPreviewSensitive(bool sensitive) {
    if (QARVidFraDialog* vid = Definition()->GiveMyVidPanel()) vid->SetButtonEnableFlag(QARVidButtonPreview, sensitive);
    if (QARDlgDialog* panel = Definition()->GiveMyPanel())
      panel->SetPREVIEWSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
  }
  static bool PreviewSensitive() {
    if (QARVidFraDialog* vid = Definition()->GiveMyVidPanel()) return vid->GetButtonEnableFlag(QARVidButtonPreview);
    return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview) == QARDlgEnable;
  }
  // What the values table shows in the value cell of row.
  static std::string TableValue(QARPrtModifyVarFilletEditValuesCom* values, int row) {
    if (QARPrtDressUpValuesPanelVidWidget* widget = values->GetValuesWidget()) {
      auto* cell = static_cast<QARVidCtl*>(widget->GetValuesTable()->GetItemAtRowWithProperty(row, "Value_Object"));
      return cell ? std::to_string(static_cast<int>(GetNumericalValueInVidFrameParameter(cell))) + "mm" : "no cell";
    }
    return values->GetValuesPanel()->GetRowList()->GetColumnItem(2, row - 1).str();
  }
  // The row of the values table the user makes current.
  static void SelectRow(QARPrtModifyVarFilletEditValuesCom* values, int row) {
    if (QARPrtDressUpValuesPanelVidWidget* widget = values->GetValuesWidget()) {
      ASSERT_TRUE(widget->GetValuesTable()->ClickCell(row, "Geometric_Object"));
    } else {
      ASSERT_TRUE(values->GetValuesPanel()->GetRowList()->SelectLine(row - 1));
    }
  }
};

// The current point's dimension dragged: the panel's value editor follows each move, the preview
// is offered again, the point takes the value where the drag ended, and so does the other point
// the first edge brought with it, as the two are edited together; the journal is the one a value typed in the editor
// gives, and its replay gives the point the dragged radius. The same journal in either panel.
TEST_F(VarFilletDimensionDragTest, TheCurrentPointsDraggedRadiusIsFollowedJournaledAsTypedAndReplayed) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    StartWithTwoPoints(widget);
    const Values before = PointValues(Fillet());
    SetPreviewSensitive(false);
    {
      QARDimensionDrag dimension(DimensionOfPoint(Fillet(), 2));
      QARScriptedUser::Drag<QARDimensionDrag> drag(dimension);
      drag.By(2.0);
      EXPECT_DOUBLE_EQ(EditorValue(widget), before[1] + 2.0);
      EXPECT_TRUE(PreviewSensitive());
      drag.By(1.5);
    }
    EXPECT_EQ(PointValues(Fillet()), (Values{before[1] + 3.5, before[1] + 3.5}));
    EXPECT_DOUBLE_EQ(EditorValue(widget), before[1] + 3.5);
    const Lines dragged = Journal();
    QARScriptedUser user(box.part);
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(PointValues(QARIEdgeFillet_var(replayed)), (Values{before[1] + 3.5, before[1] + 3.5}));
    journals.push_back(dragged);

    // The same session with the value typed in the editor journals the same lines.
    QARScriptedUser typing = StartWithTwoPoints(widget);
    typing.Type(widget ? "CurrentRadiusParm" : "RadiusEditor", std::to_string(before[1] + 3.5));
    EXPECT_EQ(Journal(), dragged);
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// The dimension of a point the editor does not show, dragged: that point alone takes the value,
// the editor still shows its own point, and the preview is offered again.
TEST_F(VarFilletDimensionDragTest, AnotherPointsDraggedRadiusIsThatPointsAlone) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    StartWithTwoPoints(widget);
    const Values before = PointValues(Fillet());
    SetPreviewSensitive(false);
    DragPointDimension(Fillet(), 1, {1.0, 1.0});
    EXPECT_EQ(PointValues(Fillet()), (Values{before[0] + 2.0, before[1]}));
    EXPECT_DOUBLE_EQ(EditorValue(widget), before[1]);
    EXPECT_TRUE(PreviewSensitive());
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// While the values table is open, the dimension of its current row dragged: the row shows the new
// value in either table, and OK of both commands keeps it; the journals of both panels are alike.
TEST_F(VarFilletDimensionDragTest, TheValuesTablesCurrentRowFollowsItsDraggedDimension) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = StartWithTwoPoints(widget, true);
    const QARIEdgeFillet_var fillet = Fillet();
    const Values before = PointValues(fillet);
    auto* values = OpenValuesTable(widget, user);
    ASSERT_TRUE(values);
    SelectRow(values, 1);
    DragPointDimension(fillet, 1, {3.0, 1.0});
    EXPECT_EQ(PointValues(fillet), (Values{before[0] + 4.0, before[1]}));
    EXPECT_EQ(TableValue(values, 1), std::to_string(static_cast<int>(before[0] + 4.0)) + "mm");
    EXPECT_EQ(TableValue(values, 2), std::to_string(static_cast<int>(before[1])) + "mm");
    user.OK();
    ASSERT_TRUE(Definition());
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    journals.push_back(Journal());
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// An edited fillet whose point radius is dragged gives the radius back with Cancel: the model is
// the one before the edit, and the point's later changes reach no command.
TEST_F(VarFilletDimensionDragTest, CancelOfTheEditGivesTheDraggedRadiusBack) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = StartWithTwoPoints(widget);
    user.OK();
    ASSERT_EQ(ShownErrorKeys(), Lines{});
    QARSpecObject* fillet = nullptr;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("EdgeFillet")) fillet = child.get();
    ASSERT_TRUE(fillet);
    const std::string model = QARModelFingerprintWithoutDisplay(box.part);
    const QARIQvoParm_var first = QARIEdgeFillet_var(fillet)->GetPointValueParameter(1);
    const double kept = first->GetRealValue();
    QARNotificationDispatcher* heard = QARIParmEvents_var(first)->GetDispatcher();
    const int subscribers = heard->GetCallbackCount();
    ASSERT_TRUE(Edit(fillet));
    ASSERT_TRUE(Definition());
    DragPointDimension(QARIEdgeFillet_var(fillet), 1, {2.0, 2.0});
    EXPECT_DOUBLE_EQ(first->GetRealValue(), kept + 4.0);
    user.Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_DOUBLE_EQ(first->GetRealValue(), kept);
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), model);
    QARProcessDelayedDestructions();
    EXPECT_EQ(heard->GetCallbackCount(), subscribers);
    EXPECT_EQ(first->Valuate(kept + 1.0), S_OK);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The points a blend vertex brings are edited together with the panel's value; the dimension of
// one the editor does not show, dragged, keeps the dragged value: the editor's value is not spread
// back over it, and the other points keep theirs.
TEST_F(VarFilletDimensionDragTest, ADraggedPointEditedTogetherKeepsItsDraggedValue) {
  const int saved = force_old_var_edges;
  force_old_var_edges = 1;
  QARScriptedUser user(box.part);
  ASSERT_TRUE(StartLauncher(false));
  Pick("Top/Front");
  user.Click("BlendObjectFrame");
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  force_old_var_edges = saved;
  const QARIEdgeFillet_var fillet = Fillet();
  ASSERT_EQ(fillet->GetVariationPoints().Size(), 4);
  auto* editor = dynamic_cast<QARQvoParamFrame*>(Definition()->GiveMyPanel()->FindDialog("RadiusEditor"));
  ASSERT_TRUE(editor && editor->GetParameter());
  int dragged = 0;
  for (const int index : {3, 4})
    if (fillet->GetPointValueParameter(index).get() != editor->GetParameter().get()) dragged = index;
  ASSERT_NE(dragged, 0);
  Values expected = PointValues(fillet);
  expected[dragged - 1] += 2.0;
  DragPointDimension(fillet, dragged, {2.0});
  EXPECT_EQ(PointValues(fillet), expected);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

}  // namespace
