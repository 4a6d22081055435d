// Picks of the variable fillet that reach past its own objects: a point picked on an edge the
// tangency propagation reaches brings that edge into the fillet (and, with the setting that asks
// for it, takes it out again when the fillet turns constant); picks that leave the fillet's radius
// parameters as they are; the point and dimension picks around the last point of a fillet.
// Both panels give the same journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SeamedBoxVarFilletTest.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/env.h"
#include "qar/features/hole.h"
#include "qar/features/spec.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletPicksTest : public SeamedBoxVarFilletTest {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    SeamedBoxVarFilletTest::TearDown();
  }
  // A new session on the box, so that each panel's run names its fillet and references as the
  // first did; the variable fillet launcher started on the seamed top's front left edge (and the
  // box's edge of that label) and its points field clicked, the points the edges brought taken away.
  QARScriptedUser OpenOnSeamedEdge(bool widget, const char* boxEdge = nullptr) {
    Renew();
    Launch("QARPrtCreateVarFilletCommand", widget);
    QARScriptedUser user(box.part);
    QARPickInView(seamed, "Top/Front/Left");
    if (boxEdge) Pick(boxEdge);
    ClickPointsField(user, widget);
    EXPECT_EQ(State(), "SelVertexPoint");
    TakeAwayTheBroughtPoints();
    pointLinesFrom = QARMacroJournal::GetLines().size();
    return user;
  }
  // The launcher started in the part context as the host starts it, with the panel asked.
  static void Launch(const char* launcher, bool widget) {
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << launcher;
  }
  // A pick of the seamed top's front right edge, or of its far vertex (whose label the edge shares).
  void PickFrontRight(QARScriptedUser& user, bool vertex) const {
    if (!vertex) {
      user.PickCell("edge", "Top/Front/Right", "Seamed.1");
      return;
    }
    auto* body = dynamic_cast<QARBody*>(seamed->GetObject("Body"));
    QARVertex* far = static_cast<QAREdge*>(body->FindCell("Top/Front/Right"))->GetEndVertex();
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(seamed));
    path->AddChildElement(QARBRepDecode(seamed, far, body));
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // OK pressed, then the session's journal replayed on a new part of the same solids: the replayed
  // fillet fillets the same edges with as many points and of the same radius kind.
  void OKAndExpectTheReplayMakesTheSameFillet(QARScriptedUser& user) const {
    const std::string name = QARSpecObject::From(Definition()->GiveMyFeature().get())->GetName().str();
    user.OK();
    const QARIEdgeFillet_var made(box.part->FindByName(name.c_str()));
    ASSERT_TRUE(made);
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    const QARTestBoxPart fresh = QARBuildBoxPart();
    QARSceneBuilder::AddSeamedBox("Seamed.1", fresh.body, 100.0, 50.0, 20.0);
    QARSceneBuilder::AddCylinder("Cylinder.1", fresh.body, QARMathPoint(200, 0, 0), 10.0, 20.0);
    QARMacroScript::Renaming renamed;
    ASSERT_EQ(script.Replay(fresh.part, &renamed), "");
    // A switch of radius kind names the fillet anew: the last name is the fillet's.
    ASSERT_FALSE(renamed.empty());
    const QARIEdgeFillet_var replayed(fresh.part->FindByName(renamed.back().second.c_str()));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(Labels(replayed->GetEdges()), Labels(made->GetEdges()));
    EXPECT_EQ(replayed->GetVariationPoints().Size(), made->GetVariationPoints().Size());
    EXPECT_EQ(replayed->GetRadiusType(), made->GetRadiusType());
  }
  // The labels of the edges the fillet's "TemporaryList" holds.
  static Lines TemporaryLabels() {
    QARISpecAttrAccess_var access(Fillet().get());
    const QARSpecAttrKey key = access->GetAttrKey("TemporaryList");
    QARListValQARISpecObject_var held;
    for (int i = 1; !key.IsNull() && i <= access->GetListSize(key); ++i)
      held.Append(access->GetSpecObjectFromList(key, i));
    return Labels(held);
  }
  // The journal lines that name the fillet's points, since the points field was opened.
  Lines PointLines() const {
    Lines lines;
    const std::vector<std::string> all = QARMacroJournal::GetLines();
    for (size_t i = std::min(pointLinesFrom, all.size()); i < all.size(); ++i)
      if (all[i].find("ImposedVertex") != std::string::npos) lines.push_back(all[i]);
    return lines;
  }
  size_t pointLinesFrom = 0;
};

// A point picked on the edge that continues the fillet's edge, or on that edge's far vertex (which
// bounds no edge of the fillet), brings that edge into the fillet, listed in the edges field of
// either panel, journaled as the point alone; the replay of the journal makes the same fillet.
// With "FILLET_REMOVE_VAR_CREATED_EDGES" set the edge is also kept aside, and leaves the fillet
// again when the user turns it constant; without it the edge stays.
TEST_F(VarFilletPicksTest, APointOnAnEdgeThePropagationReachesBringsThatEdgeIntoTheFillet) {
  for (const bool vertex : {false, true})
    for (const bool removeCreated : {false, true}) {
      SCOPED_TRACE(std::string(vertex ? "far vertex" : "edge") +
                   (removeCreated ? ", created edges removed" : ", created edges kept"));
      Lines journals[2];
      for (const bool widget : {false, true}) {
        SCOPED_TRACE(widget ? "widget" : "classic");
        QARScriptedUser user = OpenOnSeamedEdge(widget);
        if (removeCreated) QARSetSessionEnv("FILLET_REMOVE_VAR_CREATED_EDGES", "");
        ASSERT_EQ(FilletEdges(), (Lines{"Top/Front/Left"}));
        PickFrontRight(user, vertex);
        EXPECT_EQ(ShownErrorKeys(), Lines{});
        ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
        if (vertex) {
          QARMathPoint at;
          ASSERT_TRUE(SUCCEEDED(QARIMfPointOnEdge_var(Fillet()->GetVariationPoints()[1].get())->Evaluate(at)));
          EXPECT_LT(at.DistanceTo(QARMathPoint(100, 0, 20)), 1e-9);
        }
        // The look for the edge the propagation reaches leaves the user's preselection alone.
        EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetPSO()->GetSize(), 0);
        EXPECT_EQ(FilletEdges(), (Lines{"Top/Front/Left", "Top/Front/Right"}));
        if (!widget) {
          EXPECT_EQ(ObjectsFieldLabels(), (Lines{"Top/Front/Left", "Top/Front/Right"}));
        }
        EXPECT_EQ(TemporaryLabels(), removeCreated ? Lines{"Top/Front/Right"} : Lines{});
        EXPECT_EQ(PointLines().size(), 1u);
        journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
        // In the widget the user turns the fillet constant before OK.
        if (widget) {
          user.Click("ConstantFilletBtn");
          EXPECT_EQ(Fillet()->GetRadiusType(), 0);
          EXPECT_EQ(FilletEdges(),
                    removeCreated ? Lines{"Top/Front/Left"} : (Lines{"Top/Front/Left", "Top/Front/Right"}));
          EXPECT_EQ(TemporaryLabels(), Lines{});
        }
        OKAndExpectTheReplayMakesTheSameFillet(user);
      }
      EXPECT_EQ(journals[1], journals[0]);
    }
}

// An edit whose fillet lost an input shows it among the unresolved elements; the edges and points
// the user picks then change what the user picked and nothing else: every other point keeps its
// radius parameter and value, in either panel, with the same journal.
TEST_F(VarFilletPicksTest, PicksWhileLostInputsAreShownLeaveThePointsRadiusParametersAlone) {
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = OpenOnSeamedEdge(false, "Top/Front");
    for (const char* vertex : {"Top/Front/Left", "Top/Front/Right"}) user.PickCell("vertex", vertex, "Pad.1");
    user.PickCell("edge", "Top/Front/Left", "Seamed.1");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    user.OK();
    // The seamed box is rebuilt without its cells: its edge and point no longer resolve.
    seamed->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    QARSetVidDisplayRequired(widget);
    ASSERT_TRUE(Edit(fillet));
    ASSERT_GT(Definition()->GetNumberOfUnresolved(), 0);
    const QARIEdgeFillet_var edited(fillet);
    std::vector<QARIQvoParm_var> parameters;
    for (int i = 1; i <= edited->GetVariationPoints().Size(); ++i)
      parameters.push_back(edited->GetPointValueParameter(i));
    ASSERT_GE(parameters.size(), 2u);
    Pick("Top/Back");
    EXPECT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Back"}));
    ClickPointsField(user, widget);
    user.PickCell("vertex", "Top/Back/Left", "Pad.1");
    // A fillet of points gives the edge it takes its radius at the edge's vertices: the new points
    // come after the kept ones.
    ASSERT_GT(edited->GetVariationPoints().Size(), static_cast<int>(parameters.size()));
    for (size_t i = 0; i < parameters.size(); ++i) {
      EXPECT_EQ(edited->GetPointValueParameter(static_cast<int>(i) + 1).get(), parameters[i].get()) << i;
      EXPECT_DOUBLE_EQ(parameters[i]->GetRealValue(), 2.0) << i;
    }
    journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// While an edit shows the inputs its fillet lost, an edge pick and a point pick take the dimensions
// of the fillet's radius parameters from the second on away from the fillet (they stand for points
// that no longer resolve) and leave the first one's; Cancel gives the fillet back with all of them,
// and with no lost input shown nothing takes them away. In either panel.
TEST_F(VarFilletPicksTest, LostInputsShownTakeTheLaterRadiusDimensionsAwayOnPicks) {
  enum class Action { Cancel, EdgePick, PointPick };
  struct Case {
    const char* name;
    bool lost;
    Action action;
  };
  const Case cases[] = {{"CancelWithLostInputs", true, Action::Cancel},
                        {"EdgePickWithLostInputs", true, Action::EdgePick},
                        {"PointPickWithLostInputs", true, Action::PointPick},
                        {"CancelWithoutLostInputs", false, Action::Cancel}};
  for (const Case& c : cases)
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? " widget" : " classic"));
      QARScriptedUser user = OpenOnSeamedEdge(false, "Top/Front");
      for (const char* vertex : {"Top/Front/Left", "Top/Front/Right"}) user.PickCell("vertex", vertex, "Pad.1");
      QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
      user.OK();
      if (c.lost) seamed->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
      QARSetVidDisplayRequired(widget);
      ASSERT_TRUE(Edit(fillet));
      ASSERT_EQ(Definition()->GetNumberOfUnresolved() > 0, c.lost);
      const QARIEdgeFillet_var edited(fillet);
      std::vector<QARIQvoParm_var> parameters{edited->GetRadiusParameter()};
      for (int i = 1; i <= edited->GetVariationPoints().Size(); ++i)
        parameters.push_back(edited->GetPointValueParameter(i));
      ASSERT_GE(parameters.size(), 3u);
      // The dimensions the edit shows, held so that one made anew is never taken for one kept.
      std::vector<QARHandle<QARSpecObject>> shown(parameters.size());
      for (const auto& child : fillet->GetChildren())
        for (size_t i = 0; i < parameters.size(); ++i)
          if (child->IsSubTypeOf("DimCst") && child->GetObject("Parameter") == parameters[i]->GetImpl())
            shown[i] = child;
      for (size_t i = 1; i < shown.size(); ++i) ASSERT_TRUE(shown[i]) << i;
      switch (c.action) {
        case Action::Cancel:
          user.Cancel();
          break;
        case Action::EdgePick:
          Pick("Top/Back");
          break;
        case Action::PointPick:
          ClickPointsField(user, widget);
          user.PickCell("vertex", "Top/Back/Left", "Pad.1");
          break;
      }
      const auto held = [&](const QARHandle<QARSpecObject>& dimension) {
        const auto& children = fillet->GetChildren();
        return std::find(children.begin(), children.end(), dimension) != children.end();
      };
      if (shown[0]) {
        EXPECT_TRUE(held(shown[0]));
      }
      // A cancelled edit gives the fillet back as it was, its dimensions with it.
      const bool kept = !c.lost || c.action == Action::Cancel;
      for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(held(shown[i]), kept) << i;
      CancelRunningCommands();
    }
}

// A point picked on a closed edge of a part that has no geometrical set is placed in one made for
// it under the part's next default name, in either panel; Cancel takes the set away with the point.
TEST_F(VarFilletPicksTest, AClosedEdgePointOfAPartWithoutGeometricalSetIsPlacedInANamedSetThatCancelTakesAway) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    const std::string before = QARModelFingerprint(box.part);
    ASSERT_NO_FATAL_FAILURE(Launch("QARPrtCreateVarFilletCommand", widget));
    QARScriptedUser user(box.part);
    QARPickInView(cylinder, "TopCircle");
    ClickPointsField(user, widget);
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(cylinder, "TopCircle"));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection({190, 0, 20}));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    QARSpecObject* set = QARSpecObject::From(points[1].get())->GetFatherObject();
    ASSERT_TRUE(set && set->IsSubTypeOf("GeometricalSet"));
    EXPECT_EQ(set->GetName().str(), "Geometrical Set.1");
    EXPECT_EQ(set->GetFatherObject(), box.part);
    user.Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

// A setback's dimension picked in the view while the points field is current becomes the value of
// the setback editor and is highlighted with the setbacks; the radius editor keeps the point it
// edits, and no radius dimension is highlighted for the pick.
TEST_F(VarFilletPicksTest, ASetbackDimensionPickedInThePointsFieldGoesToTheSetbackEditorNotTheRadiusEditor) {
  QARScriptedUser user = OpenOnSeamedEdge(false, "Top/Front");
  user.Click("BlendObjectFrame");
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  ClickPointsField(user, false);
  // Beside the points the blend's edges brought at their far vertices.
  const int before = Fillet()->GetVariationPoints().Size();
  user.PickCell("vertex", "Top/Front/Right", "Pad.1");
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), before + 1);
  const QARIQvoParm_var radius = Fillet()->GetPointValueParameter(before + 1);
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  QARIPrtEdgeFillet_var(Fillet().get())->GetSetBacks(1, setbacks, kind);
  ASSERT_GT(setbacks.Size(), 0);
  QARISpecObject_var at;
  QARIQvoParm_var setback;
  QARIPrtSetBack_var(setbacks[setbacks.Size()].get())->GetSetBack(at, setback);
  ASSERT_TRUE(setback);
  QARSpecObject* dimension = nullptr;
  for (const auto& child : QARSpecObject::From(Fillet().get())->GetChildren())
    if (child->IsSubTypeOf("DimCst") && child->GetObject("Parameter") == setback->GetImpl()) dimension = child.get();
  ASSERT_TRUE(dimension);
  ASSERT_TRUE(QARPickInTree(dimension));
  auto* panel = static_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel());
  EXPECT_DOUBLE_EQ(panel->GetSetbackValue(), setback->GetRealValue());
  EXPECT_EQ(panel->GetRadiusParameter().get(), radius.get());
  EXPECT_FALSE(Definition()->GetHighlightedDimension());
  bool lit = false;
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  for (int i = 1; i <= hso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
    lit = lit || (path && QARSpecObject::From(path->FindElement(QARIDimCst::ClassName())) == dimension);
  }
  EXPECT_TRUE(lit);
  EXPECT_EQ(State(), "SelVertexPoint");
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The last point of a variable fillet picked away leaves the fillet without points and OK disabled;
// the edges a blend brings then get the panel's value at their vertices, as they do without that
// round trip: a variable fillet's edges take the radius at their vertices from the start.
TEST_F(VarFilletPicksTest, AfterTheLastPointLeavesTheEdgesABlendBringsGetPointsAtTheirVertices) {
  for (const bool roundTrip : {false, true}) {
    SCOPED_TRACE(roundTrip ? "a point picked and picked away" : "no point picked");
    QARScriptedUser user = OpenOnSeamedEdge(false, "Top/Front");
    if (roundTrip) {
      user.PickCell("vertex", "Top/Front/Right", "Pad.1");
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
      user.PickCell("vertex", "Top/Front/Right", "Pad.1");
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 0);
      EXPECT_NE(Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
    }
    user.Click("BlendObjectFrame");
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(Fillet()->GetBlendCount(), 1);
    EXPECT_GT(Fillet()->GetVariationPoints().Size(), 0);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// A face a constant fillet holds becomes its sharp edges that the fillet does not hold yet when the
// user asks for several values, in either panel: the face leaves, the edges join, both journaled,
// and the replay of the journal fillets the same edges.
TEST_F(VarFilletPicksTest, AFaceOfTheFilletBecomesItsSharpEdgesWhenSeveralValuesAreAsked) {
  const int kept = prt_Constant_By_Pieces;
  const Lines edges{"Top/Front", "Front/Right", "Front/Left", "Bottom/Front"};
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    prt_Constant_By_Pieces = 1;
    ASSERT_NO_FATAL_FAILURE(Launch("QARPrtCreateFilletCommand", widget));
    QARScriptedUser user(box.part);
    Pick("Top/Front");
    Pick("Front");
    ASSERT_EQ(FilletEdges(), (Lines{"Top/Front", "Front"}));
    user.Click(widget ? "nValuesFilletBtn" : "pPiecesButton");
    EXPECT_EQ(Fillet()->GetRadiusType(), 2);
    Lines held = FilletEdges();
    std::sort(held.begin(), held.end());
    Lines wanted = edges;
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(held, wanted);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    OKAndExpectTheReplayMakesTheSameFillet(user);
    KeepJournal();
  });
  prt_Constant_By_Pieces = kept;
}

// A point picked on one edge of a closed chain of edges, in either panel, lies where it was picked,
// at a ratio of the whole chain's length from the chain's extremum along (1, 2, 3): the seamed
// top's back right corner, a quarter of the top's width away round a chain of 300 mm.
TEST_F(VarFilletPicksTest, APointPickedOnAClosedChainLiesWherePickedAtARatioOfTheWholeChain) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    ASSERT_NO_FATAL_FAILURE(Launch("QARPrtCreateVarFilletCommand", widget));
    QARScriptedUser user(box.part);
    user.PickEdgeChain(
        {"Top/Right", "Top/Front/Right", "Top/Front/Left", "Top/Left", "Top/Back/Left", "Top/Back/Right"}, "Seamed.1");
    ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
    ClickPointsField(user, widget);
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(seamed, "Top/Right"));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection({100, 25, 20}));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp57"});
    const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
    ASSERT_EQ(points.Size(), 1);
    QARSpecObject* point = QARSpecObject::From(points[1].get());
    ASSERT_TRUE(point->IsSubTypeOf("GSMPointOnCurve"));
    QARMathPoint at;
    QARPoint_var(points[1].get())->GetCoordinates(at);
    EXPECT_LT(at.DistanceTo(QARMathPoint(100, 25, 20)), 1e-6);
    const double ratio = QARIQvoParm_var(point->GetObject("Ratio"))->GetRealValue();
    EXPECT_TRUE(std::fabs(ratio - 25.0 / 300) < 1e-6 || std::fabs(ratio - 275.0 / 300) < 1e-6) << ratio;
    KeepJournal();
  });
}

}  // namespace
