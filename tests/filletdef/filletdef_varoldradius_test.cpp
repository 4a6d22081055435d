// The radius values of a variable fillet's edges that no longer resolve, in either panel
// generation: the edit saves the points of a lost edge with their values and formula, the edge the
// user picks in its place gets them back (journaled, replayed on a new part), a saved point the new
// edge cannot carry gives its value to the whole edge, and Cancel gives the fillet back with its
// formula. A fillet edited with points imposes the panel's value at the vertices of every edge it
// takes, and tells the user, after the rest of the pick, of an edge whose vertex holds another value.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "LostInputScene.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// The scenes of the edits, built the same on the test's part and on the part a journal is replayed on.
struct Scene {
  QARSpecObject* fillet = nullptr;
  QARIQvoParm_var input;      // the input of the formula that drives the first point's radius
  QARIQvoParm_var driven;     // the parameter it drives
  QARISpecObject_var vertex;  // the vertex at the left end of the lost edge
};

// A variable fillet of radius 2 on the pad's Top/Front and on the Top/Front edge (40 long) of a box "Gone",
// with points on Gone's edge at 10 (radius 3, twice the input 1.5 by a formula) and at 30 (radius
// 4); Gone is then rebuilt without its cells.
Scene LostEdgeWithPoints(const QARTestBoxPart& part) {
  QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", part.body, 40.0, 20.0, 10.0);
  const QARISpecObject_var lost = FeatureOf(gone, "Top/Front");
  const QARISpecObject_var fillet(VariableFilletOn(part, {FeatureOf(part.pad, "Top/Front"), lost}, 2.0));
  QARIEdgeFillet_var edge(fillet.get());
  edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, lost, 10.0), 3.0);
  edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, lost, 30.0), 4.0);
  Scene scene;
  scene.fillet = QARSpecObject::From(fillet.get());
  scene.vertex = FeatureOf(gone, "Top/Front/Left");
  scene.input = QARIQvoParm_var::Adopt(QARCreateParameter("Input", QARParmLength, 1.5));
  scene.driven = edge->GetPointValueParameter(1);
  QARListValQARIQvoParm_var inputs;
  inputs.Append(scene.input);
  QARCreateRelation(scene.driven.get(), inputs, [](const std::vector<double>& v) { return 2.0 * v[0]; });
  TakeTheCellsAway(gone);
  return scene;
}

// A variable fillet of radius 5 on the pad's Top/Front with a point at its left end (radius 3) and
// one at its middle (radius 6); every input resolves.
Scene FilletWithPoints(const QARTestBoxPart& part) {
  const QARISpecObject_var front = FeatureOf(part.pad, "Top/Front");
  const QARISpecObject_var fillet(VariableFilletOn(part, {front}, 5.0));
  QARIEdgeFillet_var edge(fillet.get());
  edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, front, 0.0), 3.0);
  edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(fillet, front, 50.0), 6.0);
  Scene scene;
  scene.fillet = QARSpecObject::From(fillet.get());
  return scene;
}

class VarFilletOldRadiusTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static QARIEdgeFillet_var Of(QARSpecObject* fillet) { return QARIEdgeFillet_var(fillet); }
  // Each variation point as "<distance along its edge> <its edge's label> <radius>".
  static Lines Points(QARSpecObject* fillet) {
    Lines points;
    const QARListValQARISpecObject_var held = Of(fillet)->GetVariationPoints();
    for (int i = 1; i <= held.Size(); ++i) {
      QARSpecObject* point = QARSpecObject::From(held[i].get());
      const QARIQvoParm_var distance(point->GetObject("Distance"));
      QARListValQARISpecObject_var edge;
      edge.Append(QARIMfPointOnEdge_var(held[i].get())->GetSupport());
      char text[64];
      std::snprintf(text, sizeof text, "%g ", distance ? distance->GetRealValue() : -1.0);
      points.push_back(text + Labels(edge)[0] + " " +
                       std::to_string(Of(fillet)->GetPointValueParameter(i)->GetRealValue()));
    }
    return points;
  }
  static bool IsDriven(const QARIQvoParm_var& parameter) {
    const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
    return relations && relations->Size() == 1;
  }
  // The value of parameter once the formula driving it is evaluated again.
  static double Evaluated(const QARIQvoParm_var& parameter) {
    const std::unique_ptr<QARListValQARBaseUnknown_var> relations(parameter->ListRelations(kQARRelationsDrivingIt));
    if (relations && relations->Size() > 0) QARIQvoRelation_var((*relations)[1].get())->Evaluate();
    return parameter->GetRealValue();
  }
  static double PanelValue() {
    if (QARVidFraDialog* panel = Definition()->GiveMyVidPanel())
      if (auto* widget = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()))
        return widget->GetVidCurrentValue();
    auto* classic = dynamic_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel());
    return classic ? classic->GetCurrentValue() : 0.0;
  }
};

TEST_F(VarFilletOldRadiusTest, TheEdgePickedInPlaceOfALostOneGetsItsPointsValuesAndFormulaBackAndReplays) {
  const Lines handedBack = {"25 Top/Back 3.000000", "75 Top/Back 4.000000"};
  ExpectTheSameJournalFromBothPanels([&](bool /*widget*/) {
    const Scene scene = LostEdgeWithPoints(box);
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(scene.fillet));
    // The lost edge left with its points: the message counts the edge alone.
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    EXPECT_EQ(Points(scene.fillet), Lines{});
    Pick("Top/Back");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    EXPECT_EQ(Labels(Of(scene.fillet)->GetEdges()), (Lines{"Top/Front", "Top/Back"}));
    // The points stand where they stood along the lost edge, at the same ratio of the new one.
    EXPECT_EQ(Points(scene.fillet), handedBack);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 2);
    // The formula drives the new point's radius: the lost point's parameter is free again.
    const QARIQvoParm_var taken = Of(scene.fillet)->GetPointValueParameter(1);
    EXPECT_TRUE(IsDriven(taken));
    EXPECT_FALSE(IsDriven(scene.driven));
    scene.input->Valuate(2.5);
    EXPECT_DOUBLE_EQ(Evaluated(taken), 5.0);
    scene.input->Valuate(1.5);
    Evaluated(taken);
    // Another edge picked has no saved points left to take: a fillet edited with points gives it
    // the panel's value at its vertices.
    const std::string shown = std::to_string(PanelValue());
    Pick("Top/Left");
    EXPECT_EQ(Points(scene.fillet),
              (Lines{handedBack[0], handedBack[1], "0 Top/Left " + shown, "50 Top/Left " + shown}));
    QARScriptedUser(box.part).OK();
    EXPECT_FALSE(Definition());
    const Lines journal = JournalFrom(first);
    Lines imposed;
    for (const std::string& line : journal)
      if (line.find("AddImposedVertex") != std::string::npos) imposed.push_back(line);
    ASSERT_EQ(imposed.size(), 4u);
    // The edit's start withdraws the lost edge and its two points before the pick journals the
    // panel's propagation and law and adds the new edge.
    ASSERT_GE(journal.size(), 6u);
    EXPECT_EQ(journal[0].rfind("varRadEdgeFillet1.WithdrawEdgeToFillet ref(", 0), 0u) << journal[0];
    for (size_t i : {1u, 2u}) EXPECT_EQ(journal[i].rfind("varRadEdgeFillet1.WithdrawImposedVertex ", 0), 0u);
    EXPECT_EQ(journal[3], "varRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_EQ(journal[4], "varRadEdgeFillet1.put_FilletVariation 1");
    EXPECT_EQ(journal[5].rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u) << journal[5];
    KeepJournal(journal);
    // The journal rebuilds the same points on a new part where the edge was lost the same way.
    const QARMacroScript script = QARMacroScript::Capture(box.part, static_cast<int>(first));
    const QARTestBoxPart fresh = QARBuildBoxPart();
    const Scene replayed = LostEdgeWithPoints(fresh);
    ASSERT_EQ(script.Replay(fresh.part), "");
    // The edit's start takes the lost edge and its points off in the journal: the replay does too.
    EXPECT_EQ(Labels(Of(replayed.fillet)->GetEdges()), (Lines{"Top/Front", "Top/Back", "Top/Left"}));
    EXPECT_EQ(Points(replayed.fillet),
              (Lines{handedBack[0], handedBack[1], "0 Top/Left " + shown, "50 Top/Left " + shown}));
  });
}

// However the session with the lost edge's values ends, it leaves no object alive and Cancel gives
// the model back: the values given to the edge picked in its place, the edge picked away again, or
// no edge picked at all, then OK or Cancel, in either panel.
TEST_F(VarFilletOldRadiusTest, AnEditGivingALostEdgesValuesAwayLeavesNoObjectBehind) {
  enum class Pick { Replacement, ReplacementTwice, Nothing };
  struct Case {
    const char* name;
    Pick pick;
    bool ok;
  };
  const Case cases[] = {{"replaced, OK", Pick::Replacement, true},
                        {"replaced, Cancel", Pick::Replacement, false},
                        {"replaced and withdrawn, OK", Pick::ReplacementTwice, true},
                        {"replaced and withdrawn, Cancel", Pick::ReplacementTwice, false},
                        {"nothing picked, OK", Pick::Nothing, true},
                        {"nothing picked, Cancel", Pick::Nothing, false}};
  for (const Case& c : cases)
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew(widget);
      const Scene scene = LostEdgeWithPoints(box);
      const std::string before = QARModelFingerprint(box.part);
      ASSERT_TRUE(Edit(scene.fillet));
      if (c.pick != Pick::Nothing) {
        this->Pick("Top/Back");
        ASSERT_EQ(Points(scene.fillet).size(), 2u);
      }
      if (c.pick == Pick::ReplacementTwice) this->Pick("Top/Back");
      QARScriptedUser user(box.part);
      if (c.ok)
        user.OK();
      else
        user.Cancel();
      EXPECT_FALSE(Definition());
      if (!c.ok) {
        EXPECT_EQ(QARModelFingerprint(box.part), before);
      }
    }
}

TEST_F(VarFilletOldRadiusTest, CancelGivesTheFilletBackWithItsPointsAndItsFormula) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    const Scene scene = LostEdgeWithPoints(box);
    const std::string before = QARModelFingerprint(box.part);
    const Lines points = Points(scene.fillet);
    ASSERT_TRUE(Edit(scene.fillet));
    Pick("Top/Back");
    ASSERT_EQ(Points(scene.fillet).size(), 2u);
    QARScriptedUser(box.part).Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(Points(scene.fillet), points);
    // The formula drives the point's parameter again.
    ASSERT_TRUE(IsDriven(scene.driven));
    EXPECT_EQ(Of(scene.fillet)->GetPointValueParameter(1).get(), scene.driven.get());
    scene.input->Valuate(2.5);
    EXPECT_DOUBLE_EQ(Evaluated(scene.driven), 5.0);
  }
}

// A fillet edited with points takes the panel's value at the vertices of each edge it takes; an
// edge whose vertex holds a point of another value joins the fillet without a radius of its own,
// and the user is told once the pick has done the rest.
TEST_F(VarFilletOldRadiusTest, AnEdgeJoiningAFilletOfPointsTakesThePanelsValueAtItsVerticesOrIsToldItCannot) {
  ExpectTheSameJournalFromBothPanels([&](bool /*widget*/) {
    const Scene scene = FilletWithPoints(box);
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(scene.fillet));
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    // The panel's value, or the fillet's radius while the panel shows none.
    const double value = PanelValue() > 0.0 ? PanelValue() : Of(scene.fillet)->GetRadius();
    ASSERT_NE(value, 3.0);
    // Top/Right's ends are free: each takes a point of the panel's value, with its handle.
    Pick("Top/Right");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    const QARListValQARISpecObject_var points = Of(scene.fillet)->GetVariationPoints();
    ASSERT_EQ(points.Size(), 4);
    for (int i = 3; i <= 4; ++i) EXPECT_DOUBLE_EQ(Of(scene.fillet)->GetPointValueParameter(i)->GetRealValue(), value);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 4);
    // Top/Left meets Top/Front where the point of radius 3 lies: the edge joins the fillet, then
    // the user is told it has no radius of its own.
    Pick("Top/Left");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp5"});
    EXPECT_EQ(Labels(Of(scene.fillet)->GetEdges()), (Lines{"Top/Front", "Top/Right", "Top/Left"}));
    EXPECT_EQ(Of(scene.fillet)->GetVariationPoints().Size(), 4);
    EXPECT_DOUBLE_EQ(Of(scene.fillet)->GetPointValueParameter(1)->GetRealValue(), 3.0);
    const Lines lines = JournalFrom(first);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u) << lines.back();
    QARScriptedUser(box.part).OK();
    KeepJournal(JournalFrom(first));
    // The journal rebuilds the points the value made.
    const QARMacroScript script = QARMacroScript::Capture(box.part, static_cast<int>(first));
    const QARTestBoxPart fresh = QARBuildBoxPart();
    const Scene replayed = FilletWithPoints(fresh);
    ASSERT_EQ(script.Replay(fresh.part), "");
    EXPECT_EQ(Points(replayed.fillet), Points(scene.fillet));
  });
}

// A vertex of the fillet's points lost with its edge is saved apart: the next point picked takes
// its value and its formula in place of the panel's value, the point after it the panel's again.
TEST_F(VarFilletOldRadiusTest, ThePointPickedAfterAVertexWasLostTakesTheVertexsValueAndFormula) {
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    Scene scene = LostEdgeWithPoints(box);
    // Gone's points are a vertex of its edge, of radius 7 (twice the input by the formula).
    QARIEdgeFillet_var edge(scene.fillet);
    for (int i = edge->GetVariationPoints().Size(); i >= 1; --i)
      edge->WithdrawVariationPoint(edge->GetVariationPoints()[i]);
    edge->AddVariationPoint(scene.vertex, 7.0);
    scene.driven = edge->GetPointValueParameter(1);
    QARListValQARIQvoParm_var inputs;
    inputs.Append(scene.input);
    QARCreateRelation(scene.driven.get(), inputs, [](const std::vector<double>& v) { return 2.0 * v[0]; });
    scene.input->Valuate(3.5);
    Evaluated(scene.driven);
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(scene.fillet));
    // The vertex counts once among the lost points.
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    ASSERT_FALSE(QARShownMessages().empty());
    EXPECT_NE(QARShownMessages().back().find("1 edge(s) and 1 point(s)"), std::string::npos)
        << QARShownMessages().back();
    EXPECT_EQ(edge->GetVariationPoints().Size(), 0);
    QARScriptedUser user(box.part);
    ClickPointsField(user, widget);
    user.PickCell("edge", "Top/Front");
    ASSERT_EQ(edge->GetVariationPoints().Size(), 1);
    const QARIQvoParm_var taken = edge->GetPointValueParameter(1);
    EXPECT_DOUBLE_EQ(taken->GetRealValue(), 7.0);
    EXPECT_TRUE(IsDriven(taken));
    EXPECT_FALSE(IsDriven(scene.driven));
    // The record is used up: the next point takes the panel's value (which the panels of either
    // generation take from the parameter each shows).
    const double shown = PanelValue() > 0.0 ? PanelValue() : edge->GetRadius();
    user.PickCell("vertex", "Top/Front/Right");
    ASSERT_EQ(edge->GetVariationPoints().Size(), 2);
    EXPECT_FALSE(IsDriven(edge->GetPointValueParameter(2)));
    EXPECT_DOUBLE_EQ(edge->GetPointValueParameter(2)->GetRealValue(), shown);
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    const Lines lines = JournalFrom(first);
    // The edit's start journals the lost edge and its vertex leaving the fillet.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("varRadEdgeFillet1.WithdrawEdgeToFillet ref(", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(", 7"), std::string::npos) << lines[2];
    user.Cancel();
    journals[widget ? 1 : 0] = lines;
  }
  EXPECT_EQ(journals[1][0], journals[0][0]);
}

// A saved point the edge picked in place of its own cannot carry gives its value to the whole edge:
// the edge takes it at its vertices, without a message.
TEST_F(VarFilletOldRadiusTest, ASavedPointTheNewEdgeCannotCarryGivesItsValueToTheWholeEdge) {
  ExpectTheSameJournalFromBothPanels([&](bool /*widget*/) {
    // A fillet on the pad's Top/Front and Top/Left, with a shape-design point over the middle of
    // Top/Left (radius 6); the last update found Top/Left sick.
    const QARISpecObject_var sickEdge = FeatureOf(box.pad, "Top/Left");
    const QARISpecObject_var fillet(VariableFilletOn(box, {FeatureOf(box.pad, "Top/Front"), sickEdge}, 2.0));
    QARIEdgeFillet_var edge(fillet.get());
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSpecObject* point = QARCreateShapeDesignPoint("Point.1", 0.0, 25.0, 20.0, nullptr);
    set->InsertChild(point);
    point->Release();
    edge->AddVariationPoint(QARISpecObject_var(point), 6.0);
    auto sick = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
    sick->AddSickFeature(sickEdge.get());
    QARSpecObject::From(fillet.get())->SetUpdateState(false, sick.get());
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(QARSpecObject::From(fillet.get())));
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    EXPECT_EQ(edge->GetVariationPoints().Size(), 0);
    Pick("Top/Back");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    EXPECT_EQ(Labels(edge->GetEdges()), (Lines{"Top/Front", "Top/Back"}));
    EXPECT_EQ(Points(QARSpecObject::From(fillet.get())), (Lines{"0 Top/Back 6.000000", "100 Top/Back 6.000000"}));
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 2);
    const Lines lines = JournalFrom(first);
    // The pick journals the panel's propagation and law between the withdrawal and the addition.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("varRadEdgeFillet1.WithdrawEdgeToFillet ref(", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "varRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_EQ(lines[4].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << lines[4];
    QARScriptedUser(box.part).Cancel();
    KeepJournal(lines);
    QARSpecObject::From(fillet.get())->SetUpdateState(true, nullptr);
  });
}

// The edges a vertex picked in the blend field brings into a fillet of points take the panel's
// value at their vertices too, journaled so that the replay rebuilds their points.
TEST_F(VarFilletOldRadiusTest, TheEdgesAVertexBringsIntoAFilletOfPointsTakeThePanelsValueAndReplay) {
  const Scene scene = FilletWithPoints(box);
  const size_t first = Journal().size() + 1;
  ASSERT_TRUE(Edit(scene.fillet));
  QARScriptedUser user(box.part);
  user.Click("BlendObjectFrame");
  user.PickCell("vertex", "Top/Front/Right", "Pad.1");
  EXPECT_EQ(Labels(Of(scene.fillet)->GetEdges()).size(), 3u);
  // Top/Right takes a point at each end, Front/Right at its lower end only.
  EXPECT_EQ(Of(scene.fillet)->GetVariationPoints().Size(), 5);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  user.OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, static_cast<int>(first));
  const QARTestBoxPart fresh = QARBuildBoxPart();
  const Scene replayed = FilletWithPoints(fresh);
  ASSERT_EQ(script.Replay(fresh.part), "");
  EXPECT_EQ(Points(replayed.fillet), Points(scene.fillet));
}

}  // namespace
