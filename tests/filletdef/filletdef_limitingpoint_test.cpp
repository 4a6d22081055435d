// A point on an edge of an edge fillet as its limiting element, asked by a pick of the edge in the
// limiting field of the variable fillet command: made where the pointer met the edge, with a
// clickable handle, journaled and replayed; refused with its key where no point can be; and taken
// away with the edge it lies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilletReplay.h"
#include "VarFilletLauncherFixture.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture over the variable fillet launcher. The helpers reach the fillet through Definition(),
// the command now open, so they serve only between StartLimiting and OK or Cancel. A test that
// looks at the fillet after OK keeps its QARSpecObject pointer beforehand.
class LimitingPointTest : public VarFilletLauncherTest {
 protected:
  void SetUp() override {
    // The inherited set-up goes first, as box, from which solid is taken, belongs to the base
    // fixture.
    VarFilletLauncherTest::SetUp();
    solid = box.pad;
  }
  // Asks the open command for its feature on each call, so a loop that starts a new launcher per
  // case gets that case's fillet.
  static QARIFillet_var Fillet() { return QARIFillet_var(Definition()->GiveMyFeature().get()); }
  // The variable fillet launcher with the given edges picked, its limiting field current.
  void StartLimiting(const Lines& edges) {
    // The helper returns void because an ASSERT_ macro returns from the function it stands in. A
    // failure here therefore ends this helper and not the calling test.
    ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
    // The edges are picked before the click on the limiting frame, while picks still go to the
    // fillet's edges. After the click the same pick would ask for a limiting point.
    for (const std::string& edge : edges) QARPickInView(solid, edge.c_str());
    ASSERT_TRUE(Definition());
    QARScriptedUser(box.part).Click("PartingObjectFrame");
    ASSERT_EQ(Definition()->GetCurrentStateName(), std::string("PartingState"));
  }
  // A pick of the edge where the pointer met it.
  void PickEdgeAt(const char* edge, const QARMathPoint& at) const {
    // The pick is put together by hand: the path down to the edge, with the intersection added
    // under it as a child. That child is what carries the pointer position to the command.
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(solid, edge));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    // The path goes straight to the selector without a view, so the test decides the exact point,
    // even one slightly off the edge.
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // Where each limiting element of fillet lies ("?" for one that is no point on an edge).
  static std::vector<QARMathPoint> LimitingPoints(const QARIFillet_var& fillet) {
    std::vector<QARMathPoint> points;
    const QARListValQARBaseUnknown_var limits = fillet->GetLimitingElements();
    // These lists count from 1, while the returned vector counts from 0: limits[1] ends up in
    // points[0].
    for (int i = 1; i <= limits.Size(); ++i) {
      QARIMfPointOnEdge_var onEdge(QARIPrtLimitingElement_var(limits[i].get())->GetElement().get());
      // An element that is no point on an edge keeps (-1, -1, -1), so the vector has one entry per
      // limiting element and its size counts them all. The points picked in these tests have no
      // negative coordinate, so the two can't be confused.
      QARMathPoint at(-1, -1, -1);
      if (onEdge) onEdge->Evaluate(at);
      points.push_back(at);
    }
    return points;
  }
  // A shape-design point of the part (or a zero-dimension result) picked in the tree; on the
  // featurized edge of solid when curve names one.
  void PickDesignPoint(QARSpecObject* part, const QARMathPoint& at, const char* curve = nullptr,
                       bool zeroDim = false) const {
    // Stays null when no curve is named, which makes a free point. A zero-dimension result is
    // created without the support in either case.
    QARISpecObject_var support;
    if (curve) {
      auto edge = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(solid, curve));
      support = QARIFeaturize_var(edge->GetLeafElement())->Featurize(MfTemporaryBody);
    }
    auto point = QARSpecObject_var::Adopt(
        zeroDim ? QARCreateZeroDimResult("Intersect.1", at.GetX(), at.GetY(), at.GetZ())
                : QARCreateShapeDesignPoint("Point.1", at.GetX(), at.GetY(), at.GetZ(), support));
    // The point joins the part before its path is built, since the pick designates it as a feature
    // of that part.
    part->InsertChild(point.get());
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(point.get()));
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // The cells the fillet's edges designate.
  static Lines FilletEdges() {
    // The labels come in the order the fillet holds its edges, and the tests compare them as
    // ordered lists. An edge that joins later is thus expected at the end.
    Lines edges;
    const QARListValQARISpecObject_var held = QARIEdgeFillet_var(Fillet().get())->GetEdges();
    for (int i = 1; i <= held.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      QARIMfBRep_var(held[i].get())->GetBRepElements(accesses);
      // Reads the first access only, so each edge held must yield at least one BRep element.
      edges.push_back(QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel());
    }
    return edges;
  }
  // The rows of the classic panel's edges field.
  static int EdgesFieldRows() {
    // The result is -1 when the panel has no such multi-selection field, which tells a missing
    // field from an empty one with 0 rows.
    auto* field = dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog("ObjectFrameMulti"));
    return field ? field->GetFeatureCount() : -1;
  }
  // Collects the limiting point handles among the command's child commands, leaving out hidden
  // ones. The pointers are borrowed from the command, so they must not be used once it has ended.
  static std::vector<QARPrtLimitingPointManipulator*> Handles() {
    std::vector<QARPrtLimitingPointManipulator*> handles;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* handle = dynamic_cast<QARPrtLimitingPointManipulator*>(child); handle && handle->GetVisibility())
        handles.push_back(handle);
    return handles;
  }

  // Starts as the fixture's pad. A test that builds its own scene sets it to the new box before
  // StartLimiting, because the pick helpers find their cells by name in this object.
  QARSpecObject* solid = nullptr;  // whose edges are picked
};

// Follows one point all the way: pick, limiting element, handle, journal line, OK, and replay on a
// second part.
TEST_F(LimitingPointTest, AnEdgeOfTheFilletPickedInTheLimitingFieldLimitsItAtThePointerWithAHandleAndReplays) {
  StartLimiting({"Top/Front"});
  // The journal already holds lines from the start of the command, so the test counts from here:
  // the pick must add exactly one line, found at index before.
  const size_t before = QARMacroJournal::GetLines().size();
  // The pointer meets the edge a little off it: the point lies on the edge, nearest the pointer.
  PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.3, 19.8));
  ASSERT_EQ(LimitingPoints(Fillet()).size(), 1u);
  // The pointer was at (30, 0.3, 19.8). The edge runs along x at y = 0 and z = 20, so its nearest
  // point keeps x = 30 and gives (30, 0, 20).
  EXPECT_NEAR(LimitingPoints(Fillet())[0].DistanceTo(QARMathPoint(30, 0, 20)), 0.0, 1e-6);
  const std::vector<QARPrtLimitingPointManipulator*> handles = Handles();
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_NEAR(handles[0]->GetPosition().DistanceTo(QARMathPoint(30, 0, 20)), 0.0, 1e-6);
  EXPECT_EQ(handles[0]->GetMode(), 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
  const Lines journal = QARMacroJournal::GetLines();
  ASSERT_EQ(journal.size(), before + 1);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix. The reference after it is left open.
  EXPECT_EQ(journal[before].rfind("varRadEdgeFillet1.AddLimitingElement ref(", 0), 0u) << journal[before];
  // Taken before OK, which ends the command that Definition() stands for. The feature itself stays
  // in the part.
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  ASSERT_EQ(LimitingPoints(QARIFillet_var(fillet)).size(), 1u);

  QARTestBoxPart fresh{};
  // The replay works on a box of its own, so a point found there can come only from the script.
  QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
  ASSERT_TRUE(replayed);
  const std::vector<QARMathPoint> points = LimitingPoints(QARIFillet_var(replayed));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].DistanceTo(QARMathPoint(30, 0, 20)), 0.0, 1e-6);
}

// An edited edge fillet shows a handle on each of its limiting points as soon as it opens, whichever
// edge command edits it and in either panel; Cancel leaves the model as it was.
TEST_F(LimitingPointTest, AnEditedFilletShowsAHandleOnItsLimitingPointFromTheStart) {
  StartLimiting({"Top/Front"});
  PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser(box.part).OK();
  ASSERT_EQ(LimitingPoints(QARIFillet_var(fillet)).size(), 1u);
  // Taken after the fillet is finished, so it includes the limiting point. Each edit below must
  // lead back to exactly this state.
  const std::string before = QARModelFingerprint(box.part);
  // The switch is global and outlives the test, so its value is kept here and put back after the
  // loop.
  const int keptSwitch = force_old_cst_fillet_cmd;
  const struct {
    const char* name;
    int olderCommand;
    bool widget;
  } cases[] = {{"variable, classic", 0, false}, {"variable, widget", 0, true}, {"older, classic", 1, false}};
  for (const auto& c : cases) {
    // Both switches are set before Edit, so that they are in force when the command and its panel
    // are created.
    force_old_cst_fillet_cmd = c.olderCommand;
    QARSetVidDisplayRequired(c.widget);
    QARScriptedUser user(box.part);
    user.Edit(fillet->GetName().str());
    // The cast is to the edge fillet command, a type that must fit the variable and the older
    // command alike. The children are then read from this edition rather than through Handles(),
    // which goes by Definition().
    auto* edition = dynamic_cast<QARPrtModifyEdgeFilletCommand*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_TRUE(edition) << c.name;
    std::vector<QARPrtLimitingPointManipulator*> handles;
    for (QARCommand* child : edition->GetChildren())
      if (auto* handle = dynamic_cast<QARPrtLimitingPointManipulator*>(child); handle && handle->GetVisibility())
        handles.push_back(handle);
    ASSERT_EQ(handles.size(), 1u) << c.name;
    EXPECT_NEAR(handles[0]->GetPosition().DistanceTo(QARMathPoint(30, 0, 20)), 0.0, 1e-6) << c.name;
    // Compares identity, not position: the handle must hold the very element the fillet is limited
    // by, not a second point at the same place.
    EXPECT_EQ(handles[0]->GetElement().get(),
              QARIPrtLimitingElement_var(QARIFillet_var(fillet)->GetLimitingElements()[1].get())->GetElement().get())
        << c.name;
    user.Cancel();
    // Lets the cancelled command's delayed destructions finish before the model is compared and
    // the next case opens an edit.
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before) << c.name;
  }
  force_old_cst_fillet_cmd = keptSwitch;
  QARSetVidDisplayRequired(false);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// Each refusal must show exactly one key and leave no limiting element, no journal line, no handle
// and an unchanged model.
TEST_F(LimitingPointTest, AnEdgeThatCannotCarryALimitingPointIsRefusedWithItsKeyAndTheModelStaysAsItWas) {
  struct Case {
    const char* name;
    int propagation;
    const char* edge;  // picked in the limiting field
    const char* key;
    Lines chain;  // when given, one pick of these edges at once, the first the one met
  };
  // An empty chain means a single pick of edge. The last case leaves edge empty and uses the chain
  // instead.
  const Case cases[] = {
      {"an edge off the fillet's ribbons", 0, "Bottom/Back", "PrtFilletInp3", {}},
      {"a fillet along intersection edges", 8, "Top/Front", "PrtFilletInp52", {}},
      // The top's loop with the left front side: a closed chain whose only end is at the bottom.
      {"a closed chain of edges with a single end",
       0,
       "",
       "PrtFilletInp25",
       {"Top/Front", "Top/Right", "Top/Back", "Top/Left", "Front/Left"}},
  };
  for (const Case& c : cases) {
    StartLimiting({"Top/Front"});
    // The propagation is set before the fingerprint is taken, so this change does not count as one
    // made by the refused pick.
    QARIEdgeFillet_var(Fillet().get())->SetPropagation(c.propagation);
    // Error keys pile up over the cases. Only those after this count belong to the current pick:
    // with 1 key shown before, the comparison starts at index 1.
    const size_t shown = ShownErrorKeys().size();
    const std::string model = QARModelFingerprint(box.part);
    const size_t lines = QARMacroJournal::GetLines().size();
    if (c.chain.empty())
      PickEdgeAt(c.edge, QARMathPoint(30.0, 0.0, 20.0));
    else
      QARScriptedUser(box.part).PickEdgeChain(c.chain, "Pad.1");
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), Lines{c.key}) << c.name;
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), 0) << c.name;
    EXPECT_EQ(QARModelFingerprint(box.part), model) << c.name;
    EXPECT_EQ(QARMacroJournal::GetLines().size(), lines) << c.name;
    EXPECT_TRUE(Handles().empty()) << c.name;
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

// The picked edge is not yet one of the fillet's. With propagation 0 it is added and carries the
// point; with propagation 1 it is refused and the fillet keeps its single edge.
TEST_F(LimitingPointTest, AnEdgeTheFilletsRibbonRunsAlongJoinsItsEdgesAndCarriesThePoint) {
  const struct {
    int propagation;
    Lines edges;     // of the fillet after the pick
    size_t limits;   // limiting points
    Lines refusals;  // shown
  } cases[] = {{0, {"Top/Front/Left", "Top/Front/Right"}, 1, {}}, {1, {"Top/Front/Left"}, 0, {"PrtFilletInp3"}}};
  for (const auto& c : cases) {
    // The box's top is two faces meeting smoothly: the edge along the front continues across.
    QARSceneBuilder scene("Part2");
    // Each case gets a new part, since an accepted pick changes the fillet and is then confirmed
    // with OK.
    solid = QARSceneBuilder::AddSeamedBox("Box.1", scene.MainBody(), 100, 50, 20);
    QARFrmEditor::OpenEditor(scene.Part());
    StartLimiting({"Top/Front/Left"});
    QARIEdgeFillet_var(Fillet().get())->SetPropagation(c.propagation);
    const size_t shown = ShownErrorKeys().size();
    PickEdgeAt("Top/Front/Right", QARMathPoint(70.0, 0.0, 20.0));
    EXPECT_EQ(FilletEdges(), c.edges) << "propagation " << c.propagation;
    const std::vector<QARMathPoint> points = LimitingPoints(Fillet());
    ASSERT_EQ(points.size(), c.limits) << "propagation " << c.propagation;
    if (c.limits) {
      EXPECT_NEAR(points[0].DistanceTo(QARMathPoint(70, 0, 20)), 0.0, 1e-6);
    }
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), c.refusals);
    // A refused pick leaves nothing to replay, so the case ends here with Cancel.
    if (c.limits == 0) {
      QARScriptedUser(scene.Part()).Cancel();
      QARProcessDelayedDestructions();
      continue;
    }
    // The macro adds the edge before the point that lies on it.
    QARScriptedUser(scene.Part()).OK();
    const QARMacroScript script = QARMacroScript::Capture(scene.Part(), 1);
    QARSceneBuilder fresh("Part3");
    QARSceneBuilder::AddSeamedBox("Box.1", fresh.MainBody(), 100, 50, 20);
    // Receives the names given during the replay. The fillet is looked up by the second name of
    // the pair, the one it has in the fresh part.
    QARMacroScript::Renaming made;
    ASSERT_EQ(script.Replay(fresh.Part(), &made), "");
    ASSERT_EQ(made.size(), 1u);
    const QARIFillet_var replayed(fresh.Part()->FindByName(made[0].second.c_str()));
    ASSERT_TRUE(replayed);
    // Two edges after the replay show that the joined edge was recorded too, not just the point on
    // it.
    EXPECT_EQ(QARIEdgeFillet_var(replayed.get())->GetEdges().Size(), 2);
    ASSERT_EQ(LimitingPoints(replayed).size(), 1u);
    EXPECT_NEAR(LimitingPoints(replayed)[0].DistanceTo(QARMathPoint(70, 0, 20)), 0.0, 1e-6);
  }
}

// Unlike the refusals with a key, propagation 4 and 7 make the field ignore the edge: no limiting
// element and no error shown. Values 0 and 1 take the same pick.
TEST_F(LimitingPointTest, TheLimitingFieldTakesNoEdgeWhileTheFilletPropagatesOnFeatures) {
  const struct {
    int propagation;
    int limits;
  } cases[] = {{0, 1}, {1, 1}, {4, 0}, {7, 0}};
  for (const auto& c : cases) {
    StartLimiting({"Top/Front"});
    QARIEdgeFillet_var(Fillet().get())->SetPropagation(c.propagation);
    const size_t shown = ShownErrorKeys().size();
    PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), c.limits) << "propagation " << c.propagation;
    EXPECT_EQ(ShownErrorKeys().size(), shown) << "propagation " << c.propagation;
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

// The points are picked in the order front, back, front. The one that must survive lies in the
// middle, so removal has to go by the edge and not by position in the list.
TEST_F(LimitingPointTest, WithdrawingTheEdgeTakesAwayTheLimitingPointsOnItAndTheirHandles) {
  StartLimiting({"Top/Front", "Top/Back"});
  PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
  PickEdgeAt("Top/Back", QARMathPoint(60.0, 50.0, 20.0));
  // A second pick of an edge that already carries a point adds another point at the new position;
  // it does not withdraw the first.
  PickEdgeAt("Top/Front", QARMathPoint(70.0, 0.0, 20.0));
  ASSERT_EQ(LimitingPoints(Fillet()).size(), 3u);
  ASSERT_EQ(Handles().size(), 3u);
  // The edges field must be current again, because there a pick of an edge already held removes
  // it, while in the limiting field it would add a point.
  QARScriptedUser(box.part).Click("ObjectFrameMulti");
  QARPickInView(box.pad, "Top/Front");  // picked again: it leaves the fillet
  // The handles of the removed points may still await destruction, so this runs before they are
  // counted.
  QARProcessDelayedDestructions();
  const std::vector<QARMathPoint> points = LimitingPoints(Fillet());
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].DistanceTo(QARMathPoint(60, 50, 20)), 0.0, 1e-6);
  const std::vector<QARPrtLimitingPointManipulator*> handles = Handles();
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_NEAR(handles[0]->GetPosition().DistanceTo(QARMathPoint(60, 50, 20)), 0.0, 1e-6);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

// Two outcomes without a limiting element are told apart: a free point at level 4 is passed over
// silently, while at level 8 a point off the ribbons is refused with a key.
TEST_F(LimitingPointTest, AShapeDesignPointLimitsTheFilletWhereItLiesOnARibbonAtTheLevelsThatKnowIt) {
  const struct {
    const char* name;
    int level;          // of the fillet
    const char* curve;  // the point is placed on, or none
    QARMathPoint at;
    bool zeroDim;    // a zero-dimension result rather than a point
    int limits;      // limiting elements after the pick
    Lines refusals;  // shown
  } cases[] = {
      {"on a curve, older level", 4, "Top/Front", {30, 0, 20}, false, 1, {}},
      {"on a curve, newer level", 8, "Top/Front", {30, 0, 20}, false, 1, {}},
      {"free point, newer level", 8, nullptr, {30, 0, 20}, false, 1, {}},
      {"free point, older level: not offered", 4, nullptr, {30, 0, 20}, false, 0, {}},
      {"zero-dimension result, older level", 4, nullptr, {30, 0, 20}, true, 1, {}},
      {"off the fillet's ribbons", 8, nullptr, {30, 50, 0}, false, 0, {"PrtFilletInp3"}},
      {"zero-dimension result in the air", 8, nullptr, {30, 25, 40}, true, 0, {"PrtFilletInp3"}},
  };
  for (const auto& c : cases) {
    StartLimiting({"Top/Front"});
    // The level is written on the fillet before the pick, as it decides which kinds of point the
    // field accepts. At level 4 a free point at (30, 0, 20) gives 0 elements, a zero-dimension
    // result there gives 1.
    QARSpecObject::From(Fillet()->GetImpl())->SetAttribute("CreationLevel.ModifFillet1", c.level);
    const size_t shown = ShownErrorKeys().size();
    PickDesignPoint(box.part, c.at, c.curve, c.zeroDim);
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), c.limits) << c.name;
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), c.refusals) << c.name;
    // Holds for accepted and refused points alike: none of these picks may add an edge to the
    // fillet.
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"}) << c.name;
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

// Both ways of asking for a point at (70, 0, 20) must bring in the edge Top/Front/Right, which the
// fillet did not hold.
TEST_F(LimitingPointTest, AnEdgeJoiningTheFilletForALimitingPointIsShownInTheEdgesFieldAndJournaledBeforeIt) {
  const struct {
    const char* name;
    bool designPoint;  // a shape-design point on the continuing edge, else a pick of that edge
  } cases[] = {{"shape-design point", true}, {"point on the picked edge", false}};
  for (const auto& c : cases) {
    QARSceneBuilder scene("Part2");
    solid = QARSceneBuilder::AddSeamedBox("Box.1", scene.MainBody(), 100, 50, 20);
    QARFrmEditor::OpenEditor(scene.Part());
    StartLimiting({"Top/Front/Left"});
    QARSpecObject::From(Fillet()->GetImpl())->SetAttribute("CreationLevel", 8);
    QARScriptedUser user(scene.Part());
    ASSERT_EQ(EdgesFieldRows(), 1) << c.name;
    const size_t before = QARMacroJournal::GetLines().size();
    if (c.designPoint)
      PickDesignPoint(scene.Part(), QARMathPoint(70, 0, 20));
    else
      PickEdgeAt("Top/Front/Right", QARMathPoint(70.0, 0.0, 20.0));
    EXPECT_EQ(FilletEdges(), (Lines{"Top/Front/Left", "Top/Front/Right"})) << c.name;
    // The panel is checked apart from the model: the field went from 1 row to 2 although the pick
    // was made in the limiting field.
    EXPECT_EQ(EdgesFieldRows(), 2) << c.name;
    const Lines journal = QARMacroJournal::GetLines();
    // One pick writes two lines, the edge at index before and the point at before + 1. A replay
    // needs that order, as the point lies on the edge added first.
    ASSERT_EQ(journal.size(), before + 2) << c.name;
    EXPECT_NE(journal[before].find(".AddEdgeToFillet ref("), std::string::npos) << journal[before];
    EXPECT_NE(journal[before + 1].find(".AddLimitingElement ref("), std::string::npos) << journal[before + 1];
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), 1) << c.name;
    EXPECT_TRUE(ShownErrorKeys().empty()) << c.name;
    user.Cancel();
    QARProcessDelayedDestructions();
  }
}

// The edge belongs to the fillet in all four cases; only the ribbon differs. The key is therefore
// another one than for an edge or point off the ribbons.
TEST_F(LimitingPointTest, AnEdgeOfTheFilletTheResultHoldsNoRibbonAlongIsRefusedWithItsKey) {
  const struct {
    const char* name;
    bool ribbon;       // the result holds the ribbon along the fillet's edge
    bool designPoint;  // a shape-design point on the edge, else a pick of the edge
    int limits;
    Lines refusals;
  } cases[] = {
      {"edge picked, no ribbon along it yet", false, false, 0, {"PrtFilletInp43"}},
      {"point on the edge, no ribbon along it yet", false, true, 0, {"PrtFilletInp43"}},
      {"edge picked on the ribbon", true, false, 1, {}},
      {"point on the ribbon", true, true, 1, {}},
  };
  for (const auto& c : cases) {
    StartLimiting({"Top/Front"});
    // Left empty, the list says that the result has no ribbon along the fillet's edge. Otherwise
    // it holds that edge's own cell, found in the body of solid.
    QARListPtrQARCell ribbon;
    if (c.ribbon) ribbon.Append(dynamic_cast<QARBody*>(solid->GetObject("Body"))->FindCell("Top/Front"));
    // Set after the fillet has its edge and before the pick, which is judged by this list.
    QARFilletRibbonControl::SetRibbonEdges(QARIEdgeFillet_var(Fillet().get())->GetEdges()[1], ribbon);
    const size_t shown = ShownErrorKeys().size();
    const size_t lines = QARMacroJournal::GetLines().size();
    if (c.designPoint)
      PickDesignPoint(box.part, QARMathPoint(30, 0, 20), "Top/Front");
    else
      PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), c.limits) << c.name;
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), c.refusals) << c.name;
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"}) << c.name;
    if (c.limits == 0) {
      EXPECT_EQ(QARMacroJournal::GetLines().size(), lines) << c.name;
      EXPECT_TRUE(Handles().empty()) << c.name;
    }
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

// The same face is picked in both cases. With a used path the limiting element is the solid
// itself, without it some other element.
TEST_F(LimitingPointTest, AFaceWhosePathIsAlreadyUsedLimitsTheFilletWithItsFatherElement) {
  const struct {
    const char* name;
    bool used;  // the host reports the picked path already used
  } cases[] = {{"path already used", true}, {"path not used", false}};
  for (const auto& c : cases) {
    StartLimiting({"Top/Front"});
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(solid, "Back"));
    // The mark belongs to this path object, so it is made before the pick is offered, and once
    // more on the new path of the second pick.
    if (c.used) QARPathElementAgent::MarkPathUsed(path.get());
    QARCommandSelector::Get().OfferPick(path.get());
    ASSERT_EQ(Fillet()->GetLimitingElements().Size(), 1) << c.name;
    const QARISpecObject_var limit = QARIPrtLimitingElement_var(Fillet()->GetLimitingElements()[1].get())->GetElement();
    // Compares the outcome with the flag, so it checks both directions: solid is the limit when
    // the path is used, and must not be when it isn't.
    EXPECT_EQ(QARSpecObject::From(limit.get()) == solid, c.used) << c.name;
    EXPECT_TRUE(ShownErrorKeys().empty()) << c.name;
    // Picked again, it is withdrawn.
    auto again = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(solid, "Back"));
    if (c.used) QARPathElementAgent::MarkPathUsed(again.get());
    QARCommandSelector::Get().OfferPick(again.get());
    // The second pick must lead to the same element as the first. If it led to another, the list
    // would grow to 2 rather than become empty.
    EXPECT_EQ(Fillet()->GetLimitingElements().Size(), 0) << c.name;
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

}  // namespace
