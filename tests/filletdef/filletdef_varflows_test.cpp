// Flows of the variable fillet command as a user plays them through the host, in either panel
// generation: a sharp face picked on a variable radius, and a lost edge replaced then cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "SheetSolid.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletFlowsTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand>,
                           public testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // What a replay must give the box's edge fillet again: its radius kinds, objects and point values.
  std::string FilletOfBox() const {
    for (const auto& child : box.body->GetChildren()) {
      const QARIEdgeFillet_var edge(child.get());
      if (!edge) continue;
      std::string text = "kind " + std::to_string(edge->GetRadiusType()) + " stored " +
                         std::to_string(QARIPrtEdgeFillet_var(edge.get())->GetVariationType()) + " objects";
      for (const std::string& label : Labels(edge->GetEdges())) text += " " + label;
      text += " points";
      for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i)
        text += " " + edge->GetPointValueParameter(i)->Show().str();
      return text;
    }
    return "no fillet";
  }
  // The values of the fillet's points, in order.
  static Lines PointValues(const QARIEdgeFillet_var& edge) {
    Lines values;
    for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i)
      values.push_back(edge->GetPointValueParameter(i)->Show().str());
    return values;
  }
  // The journal lines written since mark that name method.
  static Lines LinesOf(size_t mark, const char* method) {
    Lines found;
    for (const std::string& line : JournalSince(mark))
      if (line.find(std::string(".") + method + " ") != std::string::npos) found.push_back(line);
    return found;
  }
};

// A variable radius on an edge, then a sharp face picked: the fillet takes the face and becomes a
// constant radius that keeps its points; the face and every later edge are journaled as objects of
// a constant fillet, with no value. Entering the points field then makes it the variable radius
// the user asked for again, its points at the vertices of its edges, and an edge picked after is
// journaled with its value. Either way the replay of
// the session makes the same fillet, be it made as a constant radius switched to a variable one or
// as a variable radius.
TEST_P(VarFilletFlowsTest, ASharpFacePickedOnAVariableRadiusMakesItConstant) {
  struct Case {
    const char* name;
    const char* launcher;
    bool pointsField;  // the points field clicked before OK
    const char* made;
  };
  const Case cases[] = {
      {"constant launcher", "QARPrtCreateFilletCommand", false,
       "kind 0 stored 0 objects Top/Front Back Bottom/Left points 2mm 2mm"},
      {"variable launcher", "QARPrtCreateVarFilletCommand", false,
       "kind 0 stored 0 objects Top/Front Back Bottom/Left points 2mm 2mm"},
      {"constant launcher, points field", "QARPrtCreateFilletCommand", true,
       "kind 1 stored 1 objects Top/Front Back Bottom/Left Bottom/Right points 2mm 2mm 2mm 2mm 2mm 2mm"},
  };
  const bool widget = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew(widget);
    QARReplayOverAnUndo replay;
    QARScriptedUser user(box.part);
    ASSERT_TRUE(StartLauncher(widget, c.launcher));
    if (Fillet()->GetRadiusType() != 1) user.Click(kVariable.Named(widget));
    ASSERT_EQ(Fillet()->GetRadiusType(), 1);
    size_t mark = Journal().size();
    Pick("Top/Front");
    EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet").size(), 1u);
    ASSERT_EQ(Fillet()->GetRadiusType(), 1);

    mark = Journal().size();
    user.PickCell("face", "Back", "Pad.1");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    EXPECT_EQ(Fillet()->GetRadiusType(), 0);
    EXPECT_EQ(FilletEdges(), (Lines{"Top/Front", "Back"}));
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    Lines added = LinesOf(mark, "AddObjectToFillet");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].find(", "), std::string::npos) << added[0];
    EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet"), Lines{});

    mark = Journal().size();
    Pick("Bottom/Left");
    added = LinesOf(mark, "AddObjectToFillet");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].find(", "), std::string::npos) << added[0];
    EXPECT_EQ(Fillet()->GetRadiusType(), 0);
    if (c.pointsField) {
      ClickPanelField(user, widget, kPointsField.classic, kPointsField.widget);
      EXPECT_EQ(Fillet()->GetRadiusType(), 1);
      ClickPanelField(user, widget, kEdgesField.classic, kEdgesField.widget);
      mark = Journal().size();
      Pick("Bottom/Right");
      EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet").size(), 1u);
    }
    user.OK();

    const std::string made = FilletOfBox();
    EXPECT_EQ(made, c.made);
    replay.Undo(box.part);
    ASSERT_EQ(FilletOfBox(), "no fillet");
    ASSERT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(FilletOfBox(), made);
  }
}

// A variable fillet whose edge on a solid the part rebuilt carried three points, edited: Yes to the
// change of shape makes the three points again on the new edge with their values, after the point
// that stayed, and Cancel gives the fillet back with each point's value as it was.
TEST_P(VarFilletFlowsTest, YesToTheChangeOfShapeThenCancelGivesEveryPointsValueBack) {
  const bool widget = GetParam();
  QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", box.body, 40.0, 20.0, 10.0);
  QARScriptedUser user(box.part);
  ASSERT_TRUE(StartLauncher(false, "QARPrtCreateVarFilletCommand"));
  Pick("Top/Front");
  QARPickInView(gone, "Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  // The part as the user left it: three points along the edge of "Gone", then "Gone" rebuilt.
  const QARIEdgeFillet_var edge(fillet);
  const QARISpecObject_var lost = edge->GetEdges()[2];
  edge->SetRadiusType(1);
  const QARListValQARISpecObject_var brought = edge->GetVariationPoints();
  for (int i = 1; i <= brought.Size(); ++i) edge->WithdrawVariationPoint(brought[i]);
  for (const auto& [along, value] : {std::pair{5.0, 3.0}, {20.0, 4.0}, {35.0, 5.0}})
    edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(fillet), lost, along),
                            value);
  // A last point on the pad's edge, which stays: its parameter is the one the edit shows first.
  edge->AddVariationPoint(
      QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(fillet), edge->GetEdges()[1], 50.0), 6.0);
  auto* body = dynamic_cast<QARBody*>(gone->GetObject("Body"));
  gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
  QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
  const std::string before = QARModelFingerprint(box.part);
  const Lines values{"3mm", "4mm", "5mm"};

  QARSetVidDisplayRequired(widget);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  ASSERT_TRUE(Edit(fillet));
  const Lines shown = ShownErrorKeys();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "ChangeShape"), 1);
  EXPECT_NE(edge->GetEdges()[2].get(), lost.get());
  Lines made = PointValues(edge);
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(Lines(made.begin() + 1, made.end()), values);
  user.Cancel();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(PointValues(edge), (Lines{"3mm", "4mm", "5mm", "6mm"}));
  EXPECT_FALSE(QARMfUpdateControl::IsInError(fillet));
  QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// With the creation by vertex on, a vertex in the selection the variable fillet starts on brings
// the sharp edges that meet there, each journaled once as a pick of it with its value; a sharp face
// picked after adds itself alone, the edges held before are not journaled again, and the replay of
// the session makes the same fillet.
TEST_P(VarFilletFlowsTest, APreselectedVertexBringsItsEdgesOnceAndAFacePickedAfterAddsOnlyItself) {
  const bool widget = GetParam();
  Renew(widget);
  prt_create_by_vertex = 1;
  QARReplayOverAnUndo replay;
  QARScriptedUser user(box.part);
  QARPreselectInView(box.pad, "Top/Front/Left");
  ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand"));
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  const int brought = Fillet()->GetEdges().Size();
  EXPECT_EQ(brought, 3);
  EXPECT_EQ(LinesOf(0, "AddEdgeToFillet").size(), static_cast<size_t>(brought));
  EXPECT_EQ(LinesOf(0, "AddObjectToFillet"), Lines{});

  size_t mark = Journal().size();
  Pick("Top/Back");
  EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet").size(), 1u);

  mark = Journal().size();
  user.PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  EXPECT_EQ(Fillet()->GetRadiusType(), 0);
  EXPECT_EQ(Fillet()->GetEdges().Size(), brought + 2);
  EXPECT_EQ(LinesOf(mark, "AddObjectToFillet").size(), 1u);
  EXPECT_EQ(LinesOf(mark, "AddEdgeToFillet"), Lines{});
  user.OK();
  prt_create_by_vertex = 0;

  const std::string made = FilletOfBox();
  replay.Undo(box.part);
  ASSERT_EQ(FilletOfBox(), "no fillet");
  ASSERT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(FilletOfBox(), made);
}

// With the creation by vertex on, a vertex preselected beside an element the fillet refuses: the
// start shows the refusal once and leaves the fillet as it was, holding none of the vertex's edges
// and journaling none; whether the user then ends by OK after an edge of his own or by Cancel, the
// replay of the session makes the same part.
TEST_P(VarFilletFlowsTest, APreselectedVertexBesideARefusedElementLeavesTheFilletAsItWas) {
  struct Case {
    const char* name;
    const char* refused;
    bool onSheet;  // the refused element is the sheet's face, else the seamed box's seam
    const char* key;
    bool ok;  // the session ends by OK after Top/Back picked, else by Cancel
  };
  const Case cases[] = {
      {"seam, OK", "Top/Seam", false, "PrtFilletInp1", true},
      {"seam, Cancel", "Top/Seam", false, "PrtFilletInp1", false},
      {"sheet, OK", "Sheet", true, "PrtFilletInp2", true},
      {"sheet, Cancel", "Sheet", true, "PrtFilletInp2", false},
  };
  const bool widget = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew(widget);
    prt_create_by_vertex = 1;
    QARSpecObject* other =
        c.onSheet ? AddSheet(box.body, box.pad) : QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
    QARReplayOverAnUndo replay;
    QARScriptedUser user(box.part);
    QARPreselectInView(box.pad, "Top/Front/Left");
    QARPreselectInView(other, c.refused);
    ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand"));
    ASSERT_TRUE(Definition());
    EXPECT_EQ(ShownErrorKeys(), Lines{c.key});
    EXPECT_EQ(FilletEdges(), Lines{});
    EXPECT_EQ(LinesOf(0, "AddEdgeToFillet"), Lines{});
    EXPECT_EQ(LinesOf(0, "AddObjectToFillet"), Lines{});
    if (c.ok) {
      Pick("Top/Back");
      EXPECT_EQ(FilletEdges(), Lines{"Top/Back"});
      user.OK();
    } else {
      user.Cancel();
    }
    prt_create_by_vertex = 0;
    EXPECT_FALSE(Definition());

    const std::string made = FilletOfBox();
    EXPECT_EQ(made == "no fillet", !c.ok) << made;
    replay.Undo(box.part);
    ASSERT_EQ(FilletOfBox(), "no fillet");
    ASSERT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(FilletOfBox(), made);
  }
}

// A sharp face picked on a variable radius makes it constant; entering the points field then makes
// it the variable radius the user asked for again, its points imposed at the vertices of its edges:
// a variable fillet with points, which OK and Preview take at once, with no object to add first.
TEST_P(VarFilletFlowsTest, ThePointsFieldAfterASharpFaceGivesAVariableRadiusThatOKTakes) {
  const bool widget = GetParam();
  const auto okOffered = [widget] {
    if (widget) return Definition()->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK);
    return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  };
  struct Case {
    const char* name;
    bool edit;  // an edit of a variable fillet, else a new one made variable by its button
  };
  for (const Case& c : {Case{"new", false}, Case{"edit", true}}) {
    SCOPED_TRACE(c.name);
    Renew(widget);
    QARScriptedUser user(box.part);
    if (c.edit) {
      ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand"));
      Pick("Top/Front");
      QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
      user.OK();
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetRadiusType(), 1);
      ASSERT_TRUE(Edit(fillet));
    } else {
      ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateFilletCommand"));
      user.Click(kVariable.Named(widget));
      Pick("Top/Front");
    }
    QARReplayOverAnUndo replay;
    ASSERT_EQ(Fillet()->GetRadiusType(), 1);
    user.PickCell("face", "Back", "Pad.1");
    ASSERT_EQ(Fillet()->GetRadiusType(), 0);
    EXPECT_TRUE(okOffered());

    ClickPanelField(user, widget, kPointsField.classic, kPointsField.widget);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    EXPECT_EQ(Fillet()->GetRadiusType(), 1);
    EXPECT_GT(Fillet()->GetVariationPoints().Size(), 0);
    EXPECT_TRUE(okOffered());
    EXPECT_EQ(Definition()->GetPREVIEWSensitivity(), QARDlgEnable);
    user.OK();
    EXPECT_FALSE(Definition());
    const std::string made = FilletOfBox();
    EXPECT_EQ(made.rfind("kind 1 stored 1 objects Top/Front Back points", 0), 0u) << made;
    replay.Undo(box.part);
    ASSERT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(FilletOfBox(), made);
  }
}

// A new fillet started by the variable fillet's launcher asks for no radius kind of its own: a
// sharp face picked makes it constant, and entering the points field leaves it so (it is no switch
// of kind), journaling no switch; OK makes the constant fillet that the replay makes again.
TEST_P(VarFilletFlowsTest, ANewFilletFromTheVariableLauncherStaysConstantInThePointsFieldAfterASharpFace) {
  const bool widget = GetParam();
  Renew(widget);
  QARReplayOverAnUndo replay;
  QARScriptedUser user(box.part);
  ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand"));
  ASSERT_EQ(Fillet()->GetRadiusType(), 1);
  Pick("Top/Front");
  user.PickCell("face", "Back", "Pad.1");
  ASSERT_EQ(Fillet()->GetRadiusType(), 0);
  const size_t mark = Journal().size();
  ClickPanelField(user, widget, kPointsField.classic, kPointsField.widget);
  EXPECT_EQ(Definition()->GetCurrentStateName(), std::string(kPointsField.state));
  EXPECT_EQ(Fillet()->GetRadiusType(), 0);
  EXPECT_EQ(LinesOf(mark, "SwitchToVarFilletType"), Lines{});
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  user.OK();
  const std::string made = FilletOfBox();
  EXPECT_EQ(made.rfind("kind 0 stored 0 objects Top/Front Back points", 0), 0u) << made;
  replay.Undo(box.part);
  ASSERT_EQ(replay.Replay(box.part), "");
  EXPECT_EQ(FilletOfBox(), made);
}

INSTANTIATE_TEST_SUITE_P(Generations, VarFilletFlowsTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
