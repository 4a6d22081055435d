// The values the variable fillet command writes into radius parameters besides the one the user
// typed in: the points a blend vertex brings take the value typed in the panel's value editor, and
// the value editor's own parameter takes the value of a new point. Each write is journaled, so the
// replay of the macro gives every point, and the fillet's radius, the value of the session; both
// panel generations write and journal alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "LostInputScene.h"
#include "PanelFieldClick.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;
using Values = std::vector<double>;

Values PointValues(const QARIEdgeFillet_var& fillet) {
  Values values;
  for (int i = 1; i <= fillet->GetVariationPoints().Size(); ++i)
    values.push_back(fillet->GetPointValueParameter(i)->GetRealValue());
  return values;
}

class VarFilletValueWritesTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    force_old_var_edges = savedOldVarEdges_;
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The variable fillet on Top/Front, then the pad's vertex Top/Front/Left picked in the blend
  // field with the older edge mode: its two other edges join the fillet with a point at their far
  // vertices, and those two points are edited together with the panel's value.
  QARScriptedUser StartWithBlendVertexPoints(bool widget) {
    force_old_var_edges = 1;
    QARScriptedUser user(box.part);
    EXPECT_TRUE(StartLauncher(widget));
    Pick("Top/Front");
    ClickPanelField(user, widget, "BlendObjectFrame", "BlendCornerSelector");
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    force_old_var_edges = savedOldVarEdges_;
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 4);
    return user;
  }
  // The parameter the panel's value editor shows.
  static QARIQvoParm_var EditorParameter(bool widget) {
    if (widget) {
      auto* shown =
          dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
      return shown ? shown->GetVidCurrentValueParm() : nullptr;
    }
    auto* editor = dynamic_cast<QARQvoParamFrame*>(Definition()->GiveMyPanel()->FindDialog("RadiusEditor"));
    return editor ? editor->GetParameter() : nullptr;
  }
  static const char* EditorName(bool widget) { return widget ? "CurrentRadiusParm" : "RadiusEditor"; }
  static bool IsEditor(bool widget, int index) {
    return Fillet()->GetPointValueParameter(index)->GetImpl() == EditorParameter(widget)->GetImpl();
  }

 private:
  int savedOldVarEdges_ = force_old_var_edges;
};

// A value typed in the panel's value editor reaches every point edited together with it (the two
// points the blend vertex brought) and no other; each copy is journaled as a typed value, the
// journal is the same in either panel, and its replay gives every point its value.
TEST_F(VarFilletValueWritesTest, AValueTypedInTheEditorReachesThePointsEditedTogetherJournaledAndReplayed) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = StartWithBlendVertexPoints(widget);
    ASSERT_TRUE(EditorParameter(widget));
    ASSERT_TRUE(IsEditor(widget, 3) || IsEditor(widget, 4));
    Values expected = PointValues(Fillet());
    ASSERT_NE(expected[2], 6.0);
    expected[2] = expected[3] = 6.0;
    const size_t mark = Journal().size();
    user.Type(EditorName(widget), "6");
    EXPECT_EQ(PointValues(Fillet()), expected);
    const Lines typed = JournalSince(mark);
    ASSERT_EQ(typed.size(), 2u);
    for (const std::string& line : typed) EXPECT_NE(line.find(".put_Value 6"), std::string::npos) << line;
    EXPECT_NE(typed[0], typed[1]);
    const QARIEdgeFillet_var fillet = Fillet();
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    KeepJournal();
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(PointValues(QARIEdgeFillet_var(replayed)), expected);
    EXPECT_EQ(PointValues(fillet), expected);
  });
}

// The dimension of the point the value editor shows, dragged while the blend vertex's points are
// edited together: the dragged value is the panel's, and the other point takes it too; the replay
// gives both the value where the drag ended.
TEST_F(VarFilletValueWritesTest, TheEditorsPointDraggedGivesItsValueToThePointsEditedTogether) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartWithBlendVertexPoints(widget);
    const QARIEdgeFillet_var fillet = Fillet();
    const int shown = IsEditor(widget, 3) ? 3 : 4;
    Values expected = PointValues(fillet);
    expected[2] = expected[3] = expected[shown - 1] + 2.5;
    {
      const QARIDimProvider_var provider(box.part);
      QARPathElement* path = nullptr;
      ASSERT_TRUE(provider &&
                  SUCCEEDED(provider->GetDimension(QARISpecObject_var(fillet.get()),
                                                   fillet->GetPointValueParameter(shown), &path)) &&
                  path);
      const QARHandle<QARPathElement> held = QARHandle<QARPathElement>::Adopt(path);
      QARDimensionDrag dimension(QARSpecObject::From(held->GetLeafElement()));
      const size_t mark = Journal().size();
      {
        QARScriptedUser::Drag<QARDimensionDrag> drag(dimension);
        drag.By(1.0);
        drag.By(1.5);
        // The moves journal nothing yet: the drag is journaled where it ends.
        EXPECT_EQ(JournalSince(mark), Lines{});
      }
      // The release journals the dragged value, then the other point's copy of it, once each.
      const Lines released = JournalSince(mark);
      ASSERT_EQ(released.size(), 2u);
      for (const std::string& line : released) EXPECT_NE(line.find(".put_Value "), std::string::npos) << line;
      EXPECT_NE(released[0], released[1]);
    }
    EXPECT_EQ(PointValues(fillet), expected);
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(PointValues(QARIEdgeFillet_var(replayed)), expected);
  }
}

// A point edited together whose radius a formula drives keeps the formula's value; the other
// takes the value typed, journaled once.
TEST_F(VarFilletValueWritesTest, APointEditedTogetherThatAFormulaDrivesKeepsItsValue) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartWithBlendVertexPoints(widget);
    const int other = IsEditor(widget, 3) ? 4 : 3;
    const QARIQvoParm_var driven = Fillet()->GetPointValueParameter(other);
    const QARIQvoParm_var input = QARIQvoParm_var::Adopt(QARCreateParameter("Input", QARParmLength, 4.5));
    QARListValQARIQvoParm_var inputs;
    inputs.Append(input);
    QARCreateRelation(driven.get(), inputs, [](const std::vector<double>& v) { return 2.0 * v[0]; });
    Values expected = PointValues(Fillet());
    expected[(other == 3 ? 4 : 3) - 1] = 6.0;
    const size_t mark = Journal().size();
    user.Type(EditorName(widget), "6");
    EXPECT_EQ(PointValues(Fillet()), expected);
    EXPECT_EQ(JournalSince(mark).size(), 1u);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// A variable fillet of radius 2 on the pad's Top/Front and on the Top/Front edge of a box "Gone",
// with a point of radius 7 at Gone's vertex Top/Front/Left; Gone is then rebuilt without its cells.
QARSpecObject* LostVertexPoint(const QARTestBoxPart& part) {
  QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", part.body, 40.0, 20.0, 10.0);
  QARSpecObject* fillet = VariableFilletOn(part, {FeatureOf(part.pad, "Top/Front"), FeatureOf(gone, "Top/Front")}, 2.0);
  QARIEdgeFillet_var(fillet)->AddVariationPoint(FeatureOf(gone, "Top/Front/Left"), 7.0);
  TakeTheCellsAway(gone);
  return fillet;
}

// After an edit start that withdrew a lost vertex point, the point picked in its place takes the
// point's value, and the next point the panel's: neither pick writes the fillet's radius, in either
// panel, and the replay of the edit gives the same radius and points.
TEST_F(VarFilletValueWritesTest, ThePointsPickedAfterALostVertexLeaveTheFilletsRadiusAsItWas) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARSpecObject* fillet = LostVertexPoint(box);
    const QARIEdgeFillet_var edge(fillet);
    const size_t first = Journal().size() + 1;
    ASSERT_TRUE(Edit(fillet));
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp16"});
    QARScriptedUser user(box.part);
    ClickPointsField(user, widget);
    user.PickCell("edge", "Top/Front");
    user.PickCell("vertex", "Top/Front/Right");
    ASSERT_EQ(edge->GetVariationPoints().Size(), 2);
    EXPECT_EQ(PointValues(edge), (Values{7.0, 7.0}));
    EXPECT_DOUBLE_EQ(edge->GetRadius(), 2.0);
    user.OK();
    EXPECT_FALSE(Definition());
    EXPECT_DOUBLE_EQ(edge->GetRadius(), 2.0);
    const Lines journal = JournalFrom(first);
    KeepJournal(journal);
    const QARMacroScript script = QARMacroScript::Capture(box.part, static_cast<int>(first));
    const QARTestBoxPart fresh = QARBuildBoxPart();
    const QARIEdgeFillet_var replayed(LostVertexPoint(fresh));
    ASSERT_EQ(script.Replay(fresh.part), "");
    EXPECT_DOUBLE_EQ(replayed->GetRadius(), edge->GetRadius());
    EXPECT_EQ(PointValues(replayed), PointValues(edge));
  });
}

}  // namespace
