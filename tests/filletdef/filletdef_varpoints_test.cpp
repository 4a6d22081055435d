// The variation points of the variable fillet picked in the points field of either panel: vertices
// in vertex mode, the refusals of picks that cannot carry a point (each with its key, the fillet
// unchanged), the constant fillet a pick makes variable and a refused pick leaves constant, and a
// dimension picked in the view that becomes the value edited. Both panels give the same journal.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/commandheader.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometricelements.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletPointsTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  // The box with a line in a geometrical set beside it, or with a cylinder standing beside it.
  void DressBox(const QARTestBoxPart& part) override {
    if (withCylinder) {
      cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", part.body, QARMathPoint(200, 0, 0), 10.0, 20.0);
      return;
    }
    QARSpecObject* set = QARAddTestFeature(part.part, "GeometricalSet", "Geometrical Set.1");
    QARSceneBuilder::AddLine("Line.1", set, QARMathPoint(0, 0, 30), QARMathPoint(100, 0, 30));
  }
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static QARSpecObject* FilletSpec() { return QARSpecObject::From(Fillet().get()); }
  static int StoredKind() { return QARIPrtEdgeFillet_var(Fillet().get())->GetVariationType(); }
  // A new session on the scene asked, so that each panel's run names its fillet and references as
  // the first did, the launcher started in the part context with the panel asked.
  void StartOn(bool cylinderScene, const char* launcher, bool widget) {
    withCylinder = cylinderScene;
    TearDown();
    SetUp();
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    EXPECT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << launcher;
  }
  // The box's Top/Front picked, then the points field clicked in the panel.
  QARScriptedUser OpenOnPoints(const char* launcher, bool widget) {
    StartOn(false, launcher, widget);
    QARScriptedUser user(box.part);
    QARPickInView(box.pad, "Top/Front");
    ClickPointsField(user, widget);
    EXPECT_EQ(State(), "SelVertexPoint");
    TakeAwayTheBroughtPoints();
    return user;
  }
  // The points the picked edges brought taken away; the journal's point lines are counted from
  // then on.
  void TakeAwayTheBroughtPoints() {
    EdgeFilletCommandTest::TakeAwayTheBroughtPoints();
    pointLinesFrom = QARMacroJournal::GetLines().size();
  }
  // The cylinder's top circle picked (and the box's Top/Front edge with alsoBoxEdge), then the
  // points field clicked in the panel.
  QARScriptedUser OpenOnCircle(bool widget, bool alsoBoxEdge = false) {
    StartOn(true, "QARPrtCreateVarFilletCommand", widget);
    QARScriptedUser user(box.part);
    QARPickInView(cylinder, "TopCircle");
    if (alsoBoxEdge) QARPickInView(box.pad, "Top/Front");
    ClickPointsField(user, widget);
    TakeAwayTheBroughtPoints();
    return user;
  }
  // A pick of the cylinder's top circle where the pointer met it.
  void PickCircleAt(const QARMathPoint& at) const { PickCellAt(cylinder, "TopCircle", at); }
  // The point of the top circle at the angle whose cosine and sine are given.
  static QARMathPoint OnCircle(double cosine, double sine) { return QARMathPoint(200 + 10 * cosine, 10 * sine, 20); }
  static double RatioOf(const QARISpecObject_var& point) {
    return QARIQvoParm_var(QARSpecObject::From(point.get())->GetObject("Ratio"))->GetRealValue();
  }
  // The journal lines that name the fillet's points.
  Lines PointLines() const {
    Lines lines;
    const std::vector<std::string> all = QARMacroJournal::GetLines();
    for (size_t i = std::min(pointLinesFrom, all.size()); i < all.size(); ++i)
      if (all[i].find("ImposedVertex") != std::string::npos) lines.push_back(all[i]);
    return lines;
  }

  size_t pointLinesFrom = 0;
  bool withCylinder = false;
  QARSpecObject* cylinder = nullptr;
};

// A pick that cannot carry a point is refused with its key in either panel: the fillet keeps its
// edges and no point, nothing is journaled, the points field stays current and takes the next pick.
struct Refusal {
  const char* name;
  const char* key;
  std::function<void(const QARTestBoxPart&)> prepare;  // what the fillet or the scene is made to hold
  std::function<void(QARScriptedUser&)> pick;
};

// The fillet's one object replaced by a chain of the box's Top/Front and Top/Left edges.
void FilletAlongChain(const QARTestBoxPart& box, bool older) {
  auto* body = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
  QARListPtrQARCell cells;
  for (const char* label : {"Top/Front", "Top/Left"}) cells.Append(body->FindCell(label));
  const QARISpecObject_var chain = QARFeaturizeEdgeChain(QARISpecObject_var(box.pad), cells);
  if (older) QARSetBRepVersion(chain.get(), QARGetModelerBRepVersion() - 1.0);
  QARListValQARISpecObject_var objects;
  objects.Append(chain);
  auto* running = dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  QARIEdgeFillet_var(running->GiveMyFeature().get())->SetEdges(objects);
}

TEST_F(VarFilletPointsTest, APickThatCannotCarryAPointIsRefusedWithItsKeyInEitherPanel) {
  const std::vector<Refusal> refusals = {
      {"a vertex of no body feature", "PrtFilletInp14", [](const QARTestBoxPart&) {},
       [](QARScriptedUser& user) { user.PickCell("vertex", "Start", "Line.1"); }},
      {"a vertex off the fillet's edges", "PrtFilletInp3", [](const QARTestBoxPart&) {},
       [](QARScriptedUser& user) { user.PickCell("vertex", "Bottom/Back/Left"); }},
      {"an edge of an object whose support no longer makes it", "PrtFilletInp43",
       [](const QARTestBoxPart& box) {
         QARSpecObject::From(Fillet()->GetEdges()[1].get())
             ->SetAttribute("Support", QARBaseUnknown_var(box.part->FindByName("Line.1")));
       },
       [](QARScriptedUser& user) { user.PickCell("edge", "Top/Front"); }},
      {"an edge of a chain an older modeler made", "PrtFilletInp13",
       [](const QARTestBoxPart& box) { FilletAlongChain(box, true); },
       [](QARScriptedUser& user) { user.PickCell("edge", "Top/Left"); }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Lines journals[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      QARScriptedUser user = OpenOnPoints("QARPrtCreateVarFilletCommand", widget);
      refusal.prepare(box);
      const QARListValQARISpecObject_var edges = Fillet()->GetEdges();
      refusal.pick(user);
      EXPECT_EQ(ShownErrorKeys(), Lines{refusal.key});
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 0);
      EXPECT_EQ(Definition()->GetPointHandles().Size(), 0);
      EXPECT_EQ(PointLines(), Lines{});
      ASSERT_EQ(Fillet()->GetEdges().Size(), edges.Size());
      for (int i = 1; i <= edges.Size(); ++i) EXPECT_EQ(Fillet()->GetEdges()[i].get(), edges[i].get());
      EXPECT_EQ(State(), "SelVertexPoint");
      // The look for an edge the propagation reaches leaves the user's preselection alone.
      EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetPSO()->GetSize(), 0);
      journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

// Along a chain of edges made by the current modeler a picked edge carries its point.
TEST_F(VarFilletPointsTest, AnEdgeOfAChainTheCurrentModelerMadeTakesItsPoint) {
  QARScriptedUser user = OpenOnPoints("QARPrtCreateVarFilletCommand", false);
  FilletAlongChain(box, false);
  user.PickCell("edge", "Top/Left");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 1);
  ASSERT_EQ(PointLines().size(), 1u);
}

// In vertex mode (the single sub-element selection on) with the corner blends switched on, a
// picked vertex becomes a vertex feature with a handle shown; outside vertex mode, or with the
// corner blends off, it becomes a point of the edge. Picked again it leaves the fillet. Both panels
// journal the same.
TEST_F(VarFilletPointsTest, APickedVertexIsAVertexFeatureInVertexModeWithCornerBlendsElseAPointOfTheEdge) {
  struct Case {
    bool vertexMode;
    int blendCorner;
    const char* pointType;
  };
  const Case cases[] = {{true, 1, "MfFVertex"}, {true, 0, "PointOnEdge"}, {false, 1, "PointOnEdge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("vertex mode ") + (c.vertexMode ? "on" : "off") + ", corner blends " +
                 std::to_string(c.blendCorner));
    Lines journals[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      QARScriptedUser user = OpenOnPoints("QARPrtCreateVarFilletCommand", widget);
      QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(c.vertexMode);
      prt_blend_corner = c.blendCorner;
      user.PickCell("vertex", "Top/Front/Left");
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
      EXPECT_TRUE(QARSpecObject::From(Fillet()->GetVariationPoints()[1].get())->IsSubTypeOf(c.pointType));
      ASSERT_EQ(Definition()->GetPointHandles().Size(), 1);
      EXPECT_EQ(static_cast<QARPrtVarFilletPoint*>(Definition()->GetPointHandles()[1])->GetVisibility(), 1);
      user.PickCell("vertex", "Top/Front/Left");
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 0);
      EXPECT_EQ(Definition()->GetPointHandles().Size(), 0);
      const Lines lines = PointLines();
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << lines[0];
      EXPECT_EQ(lines[1].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << lines[1];
      journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

// The points picked in vertex mode, a vertex feature and a point of an edge, replay from the
// journal to a fillet of the same points on a new box.
TEST_F(VarFilletPointsTest, PointsPickedInVertexModeReplayToTheSameFillet) {
  QARScriptedUser user = OpenOnPoints("QARPrtCreateVarFilletCommand", false);
  QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(true);
  prt_blend_corner = 1;
  user.PickCell("vertex", "Top/Front/Left");
  user.PickCell("edge", "Top/Front");
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  user.OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  const QARTestBoxPart fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  QARIEdgeFillet_var replayed(fresh.part->FindByName(made[0].second.c_str()));
  ASSERT_TRUE(replayed);
  const QARListValQARISpecObject_var points = replayed->GetVariationPoints();
  ASSERT_EQ(points.Size(), 2);
  EXPECT_TRUE(QARSpecObject::From(points[1].get())->IsSubTypeOf("MfFVertex"));
  EXPECT_TRUE(QARSpecObject::From(points[2].get())->IsSubTypeOf("PointOnEdge"));
}

// The points field is closed to a constant fillet in both panels, which leaves it constant; a
// variable fillet keeps its stored kind on a pick, and a refused pick on it without points stores
// it as variable.
TEST_F(VarFilletPointsTest, APickStoresTheFilletAsVariableAndARefusedPickGivesBackItsKind) {
  struct Case {
    const char* launcher;
    bool refused;
    int stored;
  };
  // The points field is a variable radius's: both panels close it to the constant radius of the
  // fillet launcher.
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "constant radius, widget" : "constant radius, classic");
    StartOn(false, "QARPrtCreateFilletCommand", widget);
    QARScriptedUser user(box.part);
    QARPickInView(box.pad, "Top/Front");
    if (widget) {
      auto* shown =
          dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
      auto* field =
          shown ? dynamic_cast<QARVidWidget*>(shown->RetrieveSypNamedObject("VariablePointSelector")) : nullptr;
      ASSERT_TRUE(field);
      EXPECT_EQ(field->GetVisibleFlag(), 0);
    } else {
      EXPECT_THROW(user.Click("PointFrame"), ScriptFailure);
    }
    EXPECT_NE(State(), "SelVertexPoint");
    EXPECT_EQ(StoredKind(), 0);
  }
  // A fillet that already answers a variable radius keeps its stored kind on a pick; a refused
  // pick stores it as variable.
  const Case cases[] = {{"QARPrtCreateVarFilletCommand", false, 0}, {"QARPrtCreateVarFilletCommand", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.launcher) + (c.refused ? ", refused pick" : ", pick"));
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      QARScriptedUser user = OpenOnPoints(c.launcher, widget);
      ASSERT_EQ(StoredKind(), 0);
      user.PickCell("vertex", c.refused ? "Bottom/Back/Left" : "Top/Front/Left");
      EXPECT_EQ(StoredKind(), c.stored);
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), c.refused ? 0 : 1);
      EXPECT_EQ(ShownErrorKeys(), c.refused ? Lines{"PrtFilletInp3"} : Lines{});
    }
  }
}

// A point's radius dimension picked in the view becomes the value the panel edits, its dimension
// alone highlighted, in either panel.
TEST_F(VarFilletPointsTest, APointsDimensionPickedInTheViewIsTheValueEditedAndHighlightedAlone) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = OpenOnPoints("QARPrtCreateVarFilletCommand", widget);
    user.PickCell("vertex", "Top/Front/Left");
    user.PickCell("vertex", "Top/Front/Right");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    const QARIQvoParm_var first = Fillet()->GetPointValueParameter(1);
    QARSpecObject* dimension = nullptr;
    for (const auto& child : FilletSpec()->GetChildren())
      if (child->IsSubTypeOf("DimCst") && QARIQvoParm_var(child->GetObject("Parameter")).get() == first.get())
        dimension = child.get();
    ASSERT_TRUE(dimension);
    ASSERT_TRUE(QARPickInTree(dimension));
    QARPathElement* highlighted = Definition()->GetHighlightedDimension();
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(QARSpecObject::From(highlighted->FindElement(QARIDimCst::ClassName())), dimension);
    EXPECT_EQ(Definition()->GetHighlightedDimensionCount(), 0);
    EXPECT_TRUE(QARFrmEditor::GetCurrentEditor()->GetHSO()->IsPresent(highlighted));
    const QARIQvoParm_var edited =
        widget ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget())
                     ->GetVidCurrentValueParm()
               : static_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel())->GetRadiusParameter();
    EXPECT_EQ(edited.get(), first.get());
    EXPECT_EQ(State(), "SelVertexPoint");
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// A point picked on a closed edge of the fillet, in either panel, is a point at a ratio of the
// edge's length from the edge's extremum along (1, 2, 3): half-way round for the point opposite
// it. It lies in a geometrical set made for it, and the user is told once in the run that the
// edge is closed; an open edge picked after it takes a plain point. Both panels journal the same.
TEST_F(VarFilletPointsTest, APointPickedOnAClosedEdgeIsAtARatioFromItsExtremumInEitherPanel) {
  const double s5 = std::sqrt(5.0);
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    OpenOnCircle(widget, true);
    ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
    PickCircleAt(OnCircle(-1 / s5, -2 / s5));
    PickCircleAt(OnCircle(-2 / s5, 1 / s5));
    QARScriptedUser(box.part).PickCell("edge", "Top/Front");
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp57"});
    const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
    ASSERT_EQ(points.Size(), 3);
    EXPECT_TRUE(QARSpecObject::From(points[3].get())->IsSubTypeOf("PointOnEdge"));
    for (int i = 1; i <= 2; ++i) {
      QARSpecObject* point = QARSpecObject::From(points[i].get());
      EXPECT_TRUE(point->IsSubTypeOf("GSMPointOnCurve"));
      EXPECT_EQ(point->GetInteger("Type"), 2);
      ASSERT_TRUE(point->GetFatherObject());
      EXPECT_TRUE(point->GetFatherObject()->IsSubTypeOf("GeometricalSet"));
      EXPECT_EQ(point->GetFatherObject()->GetName().str(), "Geometrical Set.1");
    }
    EXPECT_NEAR(RatioOf(points[1]), 0.5, 1e-6);
    const double quarter = RatioOf(points[2]);
    EXPECT_TRUE(std::fabs(quarter - 0.25) < 1e-6 || std::fabs(quarter - 0.75) < 1e-6) << quarter;
    EXPECT_EQ(PointLines().size(), 3u);
    journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// The plain point a closed edge held becomes a ratio point when the edge is picked: it leaves the
// fillet journaled and its place is taken by a point at the same place.
TEST_F(VarFilletPointsTest, APlainPointOfAClosedEdgeBecomesARatioPointWhenTheEdgeIsPicked) {
  OpenOnCircle(false);
  const QARISpecObject_var edge = Fillet()->GetEdges()[1];
  auto* body = dynamic_cast<QARBody*>(cylinder->GetObject("Body"));
  const double quarterRound = static_cast<QAREdge*>(body->FindCell("TopCircle"))->GetLength() / 4;
  const QARISpecObject_var plain =
      QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(FilletSpec()), edge, quarterRound);
  ASSERT_TRUE(plain);
  Fillet()->AddVariationPoint(plain, 3.0);
  QARScriptedUser(box.part).OK();
  QARMacroJournal::StartRecording();
  ASSERT_TRUE(Edit(box.part->FindByName("VarRadEdgeFillet.1")));
  QARScriptedUser user(box.part);
  ClickPointsField(user, false);
  ASSERT_EQ(Definition()->GetPointHandles().Size(), 1);
  QARMathPoint plainAt;
  QARIMfPointOnEdge_var(plain.get())->Evaluate(plainAt);
  PickCircleAt(OnCircle(-1, 0));
  const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
  ASSERT_EQ(points.Size(), 2);
  for (int i = 1; i <= points.Size(); ++i)
    EXPECT_TRUE(QARSpecObject::From(points[i].get())->IsSubTypeOf("GSMPointOnCurve")) << i;
  QARMathPoint replacedAt;
  QARPoint_var(points[1].get())->GetCoordinates(replacedAt);
  EXPECT_LT(replacedAt.DistanceTo(plainAt), 1e-6);
  const Lines lines = PointLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("varRadEdgeFillet1.WithdrawImposedVertex ref(", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << lines[2];
}

}  // namespace
