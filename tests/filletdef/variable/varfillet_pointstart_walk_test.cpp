// The variable fillet's points when its edit starts, in either panel generation. An edit of a fillet of
// points opens on the last point's radius: the value editor shows it, the dimensions of the
// fillet's radii are highlighted, an edge picked then takes that radius at its vertices, and the
// values table opens on the rows of the highlighted dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "../LostInputScene.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletPointStartTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The parameter the value editor of the panel shown edits.
  static QARIQvoParm_var EditedParameter() {
    if (QARPrtEdgeFilletPanelVidWidget* widget = Widget()) return widget->GetVidCurrentValueParm();
    auto* classic = dynamic_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel());
    return classic ? classic->GetCurrentValueParm() : nullptr;
  }
  static bool Highlighted(const QARIQvoParm_var& parameter) {
    const std::vector<const QARBaseUnknown*> lit = HighlightedParameters();
    return std::count(lit.begin(), lit.end(), parameter->GetImpl()) == 1;
  }
  // A variable fillet of radius 5 on the pad's Top/Front with a point at its left end (radius 3)
  // and one at its middle (radius 6).
  QARSpecObject* FilletWithPoints() const {
    const QARISpecObject_var front = FeatureOf(box.pad, "Top/Front");
    QARSpecObject* fillet = VariableFilletOn(box, {front}, 5.0);
    const QARIEdgeFillet_var edge(fillet);
    edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(fillet), front, 0.0), 3.0);
    edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(fillet), front, 50.0), 6.0);
    return fillet;
  }
};

TEST_F(VarFilletPointStartTest, AnEditOfAFilletOfPointsStartsOnTheLastPointsRadiusAndGivesItToANewEdge) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARSpecObject* fillet = FilletWithPoints();
    const QARIEdgeFillet_var edge(fillet);
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 2);
    const QARIQvoParm_var last = edge->GetPointValueParameter(2);
    ASSERT_TRUE(EditedParameter());
    EXPECT_EQ(EditedParameter()->GetImpl(), last->GetImpl());
    EXPECT_TRUE(Highlighted(edge->GetPointValueParameter(1)));
    EXPECT_TRUE(Highlighted(last));
    // Top/Right's ends take the radius the editor shows.
    Pick("Top/Right");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    ASSERT_EQ(edge->GetVariationPoints().Size(), 4);
    for (int i = 3; i <= 4; ++i) EXPECT_DOUBLE_EQ(edge->GetPointValueParameter(i)->GetRealValue(), 6.0);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 4);
    QARScriptedUser(box.part).Cancel();
  }
}

// The first edge picked on a new variable fillet, in either panel generation, takes the panel's
// value at both its vertices: a point at each, journaled after the edge, with its handle shown and
// its dimension highlighted, listed in the points field; the value editor edits the last of them.
TEST_F(VarFilletPointStartTest, TheFirstEdgeOfANewVariableFilletGetsAPointWithItsHandleAtEachVertex) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    StartVarFillet(widget);
    ASSERT_TRUE(Definition());
    const double value = EditedParameter()->GetRealValue();
    Pick("Top/Front");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    const QARIEdgeFillet_var edge = Fillet();
    ASSERT_EQ(edge->GetVariationPoints().Size(), 2);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_DOUBLE_EQ(edge->GetPointValueParameter(i)->GetRealValue(), value) << i;
      EXPECT_TRUE(Highlighted(edge->GetPointValueParameter(i))) << i;
    }
    const QARRawCollPV& handles = Definition()->GetPointHandles();
    ASSERT_EQ(handles.Size(), 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(static_cast<QARPrtVarFilletPoint*>(handles[i])->GetVisibility(), 1) << i;
    EXPECT_EQ(EditedParameter()->GetImpl(), edge->GetPointValueParameter(2)->GetImpl());
    const Lines journal = Journal();
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[journal.size() - 3].rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u);
    for (size_t i = journal.size() - 2; i < journal.size(); ++i)
      EXPECT_EQ(journal[i].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << journal[i];
    if (widget) {
      auto* points = dynamic_cast<QARKstVidMultiSelector*>(Widget()->RetrieveSypNamedObject("VariablePointSelector"));
      ASSERT_TRUE(points);
      EXPECT_EQ(points->GetObjectList().Size(), 2);
    } else {
      auto* points = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("PointFrame"));
      ASSERT_TRUE(points);
      EXPECT_EQ(points->GetFeatureCount(), 2);
    }
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(VarFilletPointStartTest, TheValuesTableOfAnEditOfAFilletOfPointsOpensOnTheRowsOfItsPoints) {
  const int kept = prt_edit_variable_fillet;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    prt_edit_variable_fillet = 1;
    QARSpecObject* fillet = FilletWithPoints();
    ASSERT_TRUE(Edit(fillet));
    QARScriptedUser user(box.part);
    auto* values = OpenValuesTable(widget, user);
    ASSERT_TRUE(values);
    QARListValQARBaseUnknown_var selected;
    values->GiveSelectedPointDimensions(selected);
    EXPECT_EQ(selected.Size(), 2);
    CancelRunningCommands();
  }
  prt_edit_variable_fillet = kept;
}

}  // namespace
