// What the variable fillet definition command journals so that a replayed macro makes the fillet
// the user made: a variable kind stored by a refused point pick, several values switched back to a
// variable radius, the trim ribbon, the conic section checked while the values table is open,
// points on a closed edge and points imposed on the edges a vertex brings. Each session is played
// in the classic panel and in the widget, and its journal replayed on a new box gives a fillet
// with the same settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

const Control kTrimRibbon{"RelimitationMode", "TrimRibbonCheck"};

class VarFilletReplayTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  // The box with a cylinder standing beside it, whose top circle is a closed edge.
  void DressBox(const QARTestBoxPart& part) override {
    cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", part.body, QARMathPoint(200, 0, 0), 10.0, 20.0);
  }
  // A new box dressed as the test's is.
  QARTestBoxPart FreshBox() {
    QARTestBoxPart fresh = QARBuildBoxPart();
    QARSpecObject* kept = cylinder;
    DressBox(fresh);
    cylinder = kept;
    return fresh;
  }
  // A pick of the cylinder's top circle where the pointer met it.
  void PickCircleAt(const QARMathPoint& at) const { PickCellAt(cylinder, "TopCircle", at); }
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The launcher started in the part context with the panel asked.
  QARScriptedUser Open(bool widget, const char* launcher) {
    EXPECT_TRUE(StartLauncher(widget, launcher)) << launcher;
    return QARScriptedUser(box.part);
  }
  // The variable-radius launcher on the box's Top/Front edge, its points field clicked.
  QARScriptedUser OpenOnPoints(bool widget) {
    QARScriptedUser user = Open(widget, "QARPrtCreateVarFilletCommand");
    Pick("Top/Front");
    ClickPointsField(user, widget);
    TakeAwayTheBroughtPoints();
    return user;
  }
  // The values table opened from the fillet's panel: its button, or the widget's menu entry.
  static QARPrtModifyVarFilletEditValuesCom* OpenValues(QARScriptedUser& user, bool widget) {
    if (widget)
      Definition()->SendNotification(Definition(), new QARKstEditValuesNotificationCtx(0));
    else
      user.Click("EditValuesPanel");
    return dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
  }
  // The control of that name under command, at any depth (the panels of a command under a stacked
  // one stay where the user can reach them).
  static QARCommand* Named(QARCommand* command, const std::string& name) {
    if (!command || command->GetName() == name) return command;
    for (QARCommand* child : command->GetChildren())
      if (QARCommand* found = Named(child, name)) return found;
    return nullptr;
  }
  // The check box of that name in command's panel clicked; whether the click was taken.
  static bool ClickCheck(QARCommand* command, const Control& control, bool widget) {
    QARCommand* found = Named(command, control.Named(widget));
    if (auto* check = dynamic_cast<QARDlgCheckButton*>(found)) return check->Click();
    auto* button = dynamic_cast<QARVidCtlButton*>(found);
    EXPECT_TRUE(button) << control.Named(widget);
    return button && button->PerformClick();
  }
  static QARSpecObject* FilletOf(const QARTestBoxPart& part) {
    for (const auto& child : part.body->GetChildren())
      if (child->IsSubTypeOf("EdgeFillet")) return child.get();
    return nullptr;
  }
  // The settings of an edge fillet a replay must give back.
  static std::string Settings(QARBaseUnknown* fillet) {
    QARIEdgeFillet_var edge(fillet);
    QARIPrtEdgeFillet_var prt(fillet);
    if (!edge || !prt) return "no fillet";
    return "kind " + std::to_string(edge->GetRadiusType()) + " stored " + std::to_string(prt->GetVariationType()) +
           " points " + std::to_string(edge->GetVariationPoints().Size()) + " trim " +
           std::to_string(edge->GetTrimRibbon()) + " conic " + std::to_string(prt->GetConicMode());
  }
  // The session's fillet after OK, its journal and what its replay gives; the journal of each
  // panel is kept to compare.
  void ExpectReplayed(const std::string& made) {
    EXPECT_EQ(Settings(FilletOf(box)), made);
    journals.push_back(QARMacroJournal::GetLines());
    QARTestBoxPart fresh{};
    QARReplayJournalOnAFreshScene(box.part, [this, &fresh] {
      fresh = FreshBox();
      return fresh.part;
    });
    replayed = FilletOf(fresh);
    EXPECT_EQ(Settings(replayed), made);
  }
  // Each point of the fillet: its name, where it lies, its ratio and its type.
  static std::string Points(QARBaseUnknown* fillet) {
    QARIEdgeFillet_var edge(fillet);
    std::string text;
    const QARListValQARISpecObject_var points = edge ? edge->GetVariationPoints() : QARListValQARISpecObject_var();
    for (int i = 1; i <= points.Size(); ++i) {
      QARSpecObject* point = QARSpecObject::From(points[i].get());
      const QARIQvoParm_var ratio(point->GetObject("Ratio"));
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.2f", ratio ? ratio->GetRealValue() : -1.0);
      text += std::string(i > 1 ? ", " : "") + point->GetName().str() + " in " +
              point->GetFatherObject()->GetName().str() + " ratio " + shown + " type " +
              std::to_string(point->GetInteger("Type"));
    }
    return text;
  }

  std::vector<Lines> journals;
  QARSpecObject* cylinder = nullptr;
  QARSpecObject* replayed = nullptr;  // the fillet the last replay made
};

// A point refused on a variable fillet without points leaves it storing the variable kind; the
// journal tells the replay so.
TEST_F(VarFilletReplayTest, AVariableKindStoredByARefusedPointPickIsReplayed) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = OpenOnPoints(widget);
    ASSERT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetVariationType(), 0);
    user.PickCell("vertex", "Bottom/Back/Left");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp3"});
    EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetVariationType(), 1);
    // A variable fillet waits for a point before OK.
    user.PickCell("vertex", "Top/Front/Left");
    user.OK();
    ExpectReplayed("kind 1 stored 1 points 1 trim 0 conic 0");
  }
  ASSERT_EQ(journals.size(), 2u);
  EXPECT_EQ(journals[1], journals[0]);
  // The kind the refused pick stored is journaled before the point picked after it.
  const Lines& journal = journals[0];
  const auto stored = std::find(journal.begin(), journal.end(), "varRadEdgeFillet1.put_VariationType 1");
  ASSERT_NE(stored, journal.end());
  ASSERT_NE(stored + 1, journal.end());
  EXPECT_EQ((stored + 1)->rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << *(stored + 1);
}

// Several values switched back to a variable radius journal the switch alone: the replayed switch
// takes the former points away as the command did, while the fillet is still a constant radius in
// automation.
TEST_F(VarFilletReplayTest, SeveralValuesSwitchedToAVariableRadiusAreReplayed) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    prt_Constant_By_Pieces = 1;
    QARScriptedUser user = Open(widget, "QARPrtCreateFilletCommand");
    Pick("Top/Front");
    user.Click(kSeveral.Named(widget));
    user.Click(kVariable.Named(widget));
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    ExpectReplayed("kind 1 stored 1 points 2 trim 0 conic 0");
  }
  ASSERT_EQ(journals.size(), 2u);
  EXPECT_EQ(journals[1], journals[0]);
  EXPECT_EQ(journals[0],
            (Lines{"constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantRadius(Nothing, 1, 2)",
                   "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
                   "constRadEdgeFillet1.put_RadiusType 2", "constRadEdgeFillet1.put_EdgePropagation 1",
                   "constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToVarFilletType()",
                   "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.put_FilletVariation 1"}));
}

// The trim ribbon is journaled each time the user changes it, in either panel and by the older
// constant-radius command too, and comes back in the replay.
TEST_F(VarFilletReplayTest, TheTrimRibbonIsJournaledAsItChangesAndReplayed) {
  struct Case {
    const char* name;
    bool older;
    bool widget;
  };
  const Case cases[] = {{"classic", false, false}, {"widget", false, true}, {"older command", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    force_old_cst_fillet_cmd = c.older ? 1 : 0;
    QARScriptedUser user = Open(c.widget, "QARPrtCreateFilletCommand");
    Pick("Top/Front");
    for (const bool on : {true, false, true}) user.Check(kTrimRibbon.Named(c.widget), on);
    user.OK();
    force_old_cst_fillet_cmd = 0;
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    ExpectReplayed("kind 0 stored 0 points 0 trim 1 conic 0");
  }
  ASSERT_EQ(journals.size(), 3u);
  EXPECT_EQ(journals[1], journals[0]);
  // The older command journals the same lines but its propagation, which it journals when it
  // changes.
  const auto withoutPropagation = [](Lines lines) {
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.find("put_EdgePropagation") != std::string::npos; }),
        lines.end());
    return lines;
  };
  EXPECT_EQ(withoutPropagation(journals[2]), withoutPropagation(journals[0]));
  EXPECT_EQ(Lines(journals[0].begin() + 3, journals[0].end()),
            (Lines{"constRadEdgeFillet1.put_TrimRibbon 1", "constRadEdgeFillet1.put_TrimRibbon 0",
                   "constRadEdgeFillet1.put_TrimRibbon 1"}));
}

// The conic section checked in the classic fillet panel while the values table is open over it is
// journaled and comes back in the replay; the widget panel is out of the user's reach meanwhile, so
// that the fillet keeps no conic section either.
TEST_F(VarFilletReplayTest, AConicSectionCheckedWhileTheValuesTableIsOpenIsReplayed) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    prt_edit_variable_fillet = 1;
    QARScriptedUser user = OpenOnPoints(widget);
    user.PickCell("vertex", "Top/Front/Left");
    QARPrtModifyVarFilletCommand* definition = Definition();
    ASSERT_TRUE(OpenValues(user, widget));
    EXPECT_EQ(ClickCheck(definition, kConic, widget), !widget);
    user.OK();
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    ExpectReplayed(widget ? "kind 1 stored 0 points 1 trim 0 conic 0" : "kind 1 stored 0 points 1 trim 0 conic 1");
  }
  ASSERT_EQ(journals.size(), 2u);
  EXPECT_EQ(journals[0].back(), "varRadEdgeFillet1.put_Conic 1");
  EXPECT_EQ(Lines(journals[0].begin(), journals[0].end() - 1), journals[1]);
}

// Points picked on a closed edge, at a ratio of its length from its extremum in a geometrical set
// of the part, replay as they were made: the set made with the first, the next found in it, in a
// creation and in an edit that follows it.
TEST_F(VarFilletReplayTest, PointsPickedOnAClosedEdgeReplayInTheirGeometricalSet) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open(widget, "QARPrtCreateVarFilletCommand");
    QARPickInView(cylinder, "TopCircle");
    ClickPointsField(user, widget);
    PickCircleAt(QARMathPoint(190, 0, 20));
    user.OK();
    user.Edit("VarRadEdgeFillet.1");
    ClickPointsField(user, widget);
    PickCircleAt(QARMathPoint(200, 10, 20));
    user.OK();
    const std::string made = Points(FilletOf(box));
    EXPECT_EQ(made,
              "GSMPointOnCurve.1 in Geometrical Set.1 ratio 0.32 type 2, "
              "GSMPointOnCurve.2 in Geometrical Set.1 ratio 0.07 type 2");
    ExpectReplayed("kind 1 stored 0 points 2 trim 0 conic 0");
    EXPECT_EQ(Points(replayed), made);
  }
  ASSERT_EQ(journals.size(), 2u);
  EXPECT_EQ(journals[1], journals[0]);
}

// A fillet left without points takes the radius at the vertices of the edges it gets later: the
// points a vertex's edges are given are journaled with the edges, so that the replay has them too.
TEST_F(VarFilletReplayTest, PointsImposedOnTheEdgesAVertexBringsAreReplayed) {
  std::vector<Lines> points;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = OpenOnPoints(widget);
    user.PickCell("vertex", "Top/Front/Left");
    user.OK();
    user.Edit("VarRadEdgeFillet.1");
    ClickPointsField(user, widget);
    Definition()->RemovePoints(Fillet()->GetVariationPoints());
    if (widget)
      Definition()->SendNotification(Definition(), new QARPrtCreateBlendByEdgeNotification());
    else
      user.Click("BlendObjectFrame");
    user.PickCell("vertex", "Top/Back/Right");
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    ExpectReplayed("kind 1 stored 0 points 4 trim 0 conic 0");
    points.emplace_back();
    for (const std::string& line : journals.back())
      if (line.find("ImposedVertex") != std::string::npos) points.back().push_back(line);
  }
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1], points[0]);
  // Beside the two the edge brought and their withdrawal.
  EXPECT_EQ(points[0].size(), 10u);
}

// A point picked on a constant fillet makes it store the variable kind, and a refused pick stores
// back the constant one; the journal tells the replay each (a constant radius journals no point).
TEST_F(VarFilletReplayTest, TheKindAPointPickOnAConstantFilletStoresIsReplayed) {
  struct Case {
    const char* vertex;
    int stored;
  };
  for (const Case& c : {Case{"Top/Front/Left", 1}, Case{"Bottom/Back/Left", 0}}) {
    SCOPED_TRACE(c.vertex);
    Renew();
    QARScriptedUser user = Open(false, "QARPrtCreateFilletCommand");
    Pick("Top/Front");
    user.OK();
    user.Edit("ConstRadEdgeFillet.1");
    QARCommand* panel = Definition()->GiveMyPanel();
    panel->SendNotification(panel, new QARPrtSelectElementNotification());
    user.PickCell("vertex", c.vertex);
    EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetVariationType(), c.stored);
    user.OK();
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    const QARTestBoxPart fresh = FreshBox();
    EXPECT_EQ(script.Replay(fresh.part), "");
    EXPECT_EQ(QARIPrtEdgeFillet_var(FilletOf(fresh))->GetVariationType(), c.stored);
  }
}

}  // namespace
