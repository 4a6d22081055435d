// The corner setback panel as the corner setback command shows it: the rows of the setbacks of
// every blend corner of an edge fillet or a chamfer, the current setback moved by the user's
// selection, the value editor on the current setback's distance only, and the older layout of one
// editor per setback of the edited blend.
#include <string>
#include <vector>

#include "SetBackPanelFixture.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draftfillet.h"
#include "qar/features/events.h"
#include "qar/features/fillet.h"
#include "qar/layout.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// Corners of other setback counts than three label exactly their own rows.
TEST_F(FilletSetBackPanelTest, EverySetbackOfEveryCornerIsARowLabelledWithItsCorner) {
  struct Case {
    std::vector<int> setbacks;
    Texts corners;
  };
  const std::vector<Case> cases = {
      {{3, 2},
       {"Blend.1/SetBack.1.1", "Blend.1/SetBack.1.2", "Blend.1/SetBack.1.3", "Blend.2/SetBack.2.1",
        "Blend.2/SetBack.2.2"}},
      {{2, 4},
       {"Blend.1/SetBack.1.1", "Blend.1/SetBack.1.2", "Blend.2/SetBack.2.1", "Blend.2/SetBack.2.2",
        "Blend.2/SetBack.2.3", "Blend.2/SetBack.2.4"}},
  };
  for (const Case& c : cases) {
    fillet = EdgeFillet({"Top/Front"}, 3.0);
    AddTestBlends(QARSpecObject::From(fillet.get()), c.setbacks);
    Open(fillet, 2);
    EXPECT_EQ(panel->GetTitle().str(), "Corner Setback values");
    EXPECT_EQ(List()->GetColumnTitle(2).str(), "Setback Values");
    // The numbers and the values sort; the corners can be neither sorted nor typed in.
    EXPECT_EQ(List()->GetColumnSortOrder(0), 1);
    EXPECT_EQ(List()->GetColumnSortOrder(1), 0);
    EXPECT_EQ(List()->GetColumnSortOrder(2), 1);
    EXPECT_FALSE(List()->IsColumnEditable(1));
    EXPECT_EQ(Column(1), c.corners);
    EXPECT_EQ(Column(0).front(), "1");
    EXPECT_EQ(Column(0).back(), std::to_string(c.corners.size()));
    EXPECT_EQ(Column(2)[1], "2mm");
    ASSERT_NE(panel->GetValueEditor(), nullptr);
    // The editor starts on the edited blend's first setback.
    EXPECT_EQ(panel->GetValueEditor()->GetParameter().get(), Distance(c.setbacks[0] + 1).get());
  }
}

TEST_F(FilletSetBackPanelTest, TheCurrentSetbackFollowsASingleSelectionAndIsShownWithItsCorner) {
  AddTestBlends(QARSpecObject::From(fillet.get()), {2, 1});
  Open(fillet, 1);
  owner->Listen(QARPrtSelectSetBackNotification::ClassName());
  struct Click {
    int line;
    bool extend;
    int currentRow;
    Texts numbers;
    const char* shown;
  };
  const std::vector<Click> clicks = {
      {1, false, 2, {"1", "2*", "3"}, "Blend.1/SetBack.1.2"},
      {2, false, 3, {"1", "2", "3*"}, "Blend.2/SetBack.2.1"},
      {0, true, 3, {"1", "2", "3*"}, "Blend.2/SetBack.2.1"},  // two rows: the current row stays
  };
  int heard = 0;
  for (const Click& click : clicks) {
    ASSERT_TRUE(click.extend ? List()->AddLineToSelection(click.line) : List()->SelectLine(click.line));
    EXPECT_EQ(owner->heard, ++heard);
    EXPECT_EQ(panel->GetCurrentRow(), click.currentRow);
    EXPECT_EQ(Column(0), click.numbers);
    EXPECT_EQ(panel->GetValueEditor()->GetParameter().get(), Distance(click.currentRow).get());
    EXPECT_EQ(panel->GetCurrentRowSelector()->GetShownText().str(), click.shown);
  }
  int row = 0;
  QARIQvoParm_var parameter;
  panel->GiveCurrentCornerSpecAndIndex(row, parameter);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(parameter.get(), Distance(3).get());
}

TEST_F(FilletSetBackPanelTest, TwoSelectedRowsWithoutACurrentRowGiveNothing) {
  AddTestBlends(QARSpecObject::From(fillet.get()), {3});
  Open(fillet, 1);
  List()->SetSelect(std::vector<int>{0, 2}.data(), 2, 0);
  int row = -1;
  QARIQvoParm_var parameter;
  panel->GiveCurrentCornerSpecAndIndex(row, parameter);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(parameter, nullptr);

  QARListValQARIQvoParm_var parameters;
  QARRawCollint rows;
  panel->GiveListMultiSel(parameters, rows);
  ASSERT_EQ(rows.Size(), 2);
  EXPECT_EQ(rows[2], 3);
  ASSERT_EQ(parameters.Size(), 2);
  EXPECT_EQ(parameters[2].get(), Distance(3).get());

  QARRawCollint chosen;
  chosen.Append(1);
  chosen.Append(2);
  owner->Listen(QARPrtSelectSetBackNotification::ClassName());
  panel->SetSelectMultipleRows(chosen);
  EXPECT_EQ(owner->heard, 0);
  EXPECT_EQ(panel->GetCurrentRow(), 2);
  EXPECT_EQ(Column(0), (Texts{"1", "2*", "3"}));
}

// Each rebuilt editor follows its own parameter alone; none is left on a gone panel.
TEST_F(FilletSetBackPanelTest, TheCurrentRowFollowsItsValueAndOnlyItsDistanceIsFollowed) {
  AddTestBlends(QARSpecObject::From(fillet.get()), {3});
  Open(fillet, 1);
  List()->SelectLine(0);
  List()->SelectLine(1);
  List()->SelectLine(2);
  EXPECT_EQ(Followers(1), 0);
  EXPECT_EQ(Followers(2), 0);
  EXPECT_EQ(Followers(3), 1);
  ASSERT_TRUE(panel->GetValueEditor()->TypeValue(7.0));
  EXPECT_EQ(Column(2), (Texts{"1mm", "2mm", "7mm"}));

  QARIQvoParm_var given = Distance(1);
  panel->UpdateValueColumn(1, given, 0);
  EXPECT_EQ(given.get(), Distance(3).get());  // the handle ends holding the last row's parameter

  Close();
  EXPECT_EQ(Followers(3), 0);
  Distance(3)->Valuate(8.0);  // reaches no gone panel
}

TEST_F(FilletSetBackPanelTest, ABlendWithoutSetbacksHasNoEditorAndAChamferItsOwnRows) {
  AddTestBlends(QARSpecObject::From(fillet.get()), {0});
  AddTestBlends(QARSpecObject::From(chamfer.get()), {2});
  Open(fillet, 1);
  EXPECT_EQ(List()->GetLineCount(), 0);
  EXPECT_EQ(panel->GetValueEditor(), nullptr);
  Open(chamfer, 1, "ChamferCom");
  EXPECT_EQ(Column(1), (Texts{"Blend.1/SetBack.1.1", "Blend.1/SetBack.1.2"}));
  ASSERT_NE(panel->GetValueEditor(), nullptr);
}

TEST_F(FilletSetBackPanelTest, TheOlderLayoutHasOneLabelledEditorPerSetbackOfAnEdgeFilletsBlend) {
  prt_create_by_vertex = 0;
  AddTestBlends(QARSpecObject::From(fillet.get()), {1, 2});
  AddTestBlends(QARSpecObject::From(chamfer.get()), {2});
  Open(fillet, 2);
  EXPECT_EQ(panel->GetRowList(), nullptr);
  std::vector<QARIQvoParm_var> edited;
  for (QARDialog* child : panel->GetMainFrame()->GetDialogChildren())
    if (auto* editor = dynamic_cast<QARQvoParamFrame*>(child)) edited.push_back(editor->GetParameter());
  ASSERT_EQ(edited.size(), 2u);
  EXPECT_EQ(edited[0].get(), Distance(2).get());
  EXPECT_EQ(edited[1].get(), Distance(3).get());
  ASSERT_NE(Distance(2)->GetManipulator(), nullptr);
  EXPECT_EQ(Distance(2)->GetManipulator()->Accepts(-1.0), 0);
  EXPECT_NE(panel->FindDialog("SetBack2:"), nullptr);

  Open(chamfer, 1, "ChamferCom");
  EXPECT_TRUE(panel->GetMainFrame()->GetDialogChildren().empty());
}

// The reframe item centres the view on the corner of the current setback, whatever owns it.
TEST_F(FilletSetBackPanelTest, TheReframeItemCentresTheViewOnTheCurrentSetbacksCorner) {
  QAR3DViewer* viewer = static_cast<QAR3DViewer*>(QARFrmLayout::GetCurrentLayout()->OpenWindow()->GetViewer());
  struct Case {
    QARISpecObject_var feature;
    const char* kind;
    double x;
  };
  const std::vector<Case> cases = {{fillet, "FilletCom", 10.0}, {chamfer, "ChamferCom", 30.0}};
  for (const Case& c : cases) {
    AddTestBlends(QARSpecObject::From(c.feature.get()), {1, 1});
    const QARListValQARISpecObject_var blends = QARIPrtChamfer_var(c.feature)
                                                    ? QARIPrtChamfer_var(c.feature)->GetBlends()
                                                    : QARIEdgeFillet_var(c.feature)->GetBlends();
    QARSpecObject* corner = QARSpecObject::From(blends[2].get());
    corner->SetAttribute("X", c.x);
    corner->SetAttribute("Y", 20.0);
    corner->SetAttribute("Z", 5.0);
    Open(c.feature, 1, c.kind);
    List()->SelectLine(1);
    panel->OnReframe(nullptr, nullptr, nullptr);
    const QAR3DBoundingSphere& framed = viewer->GetMain3DViewpoint().GetFramedSphere();
    EXPECT_FLOAT_EQ(framed.GetCenter().x, static_cast<float>(c.x)) << c.kind;
    EXPECT_FLOAT_EQ(framed.GetCenter().y, 20.0f) << c.kind;
    EXPECT_FLOAT_EQ(framed.GetRadius(), viewer->GetGlobalBoundingSphere().GetRadius()) << c.kind;
  }
}

}  // namespace
