// The edge fillet command base with blends at vertices: a picked vertex brings its edges and a
// blend with a handle per setback, the setback typed or dragged, intersection edges brought by a
// vertex and standing for their edges, the setback dimensions highlighted, and blends whose
// setback edges no longer resolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EdgeFilletDefinitionTest.h"
#include "TestFilletDefinition.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/services/BlendCornerServices.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/updateui.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = std::vector<std::string>;

// The texts and places of the indicators the viewer shows.
std::vector<std::pair<std::string, QARMathPoint>> Indicators() {
  std::vector<std::pair<std::string, QARMathPoint>> shown;
  for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols()) {
    // A symbol is kept when its element yields a body of exactly one vertex. Other symbols are
    // passed over, so the counts the tests compare are of point indicators and not of whatever
    // else the ISO shows.
    QARIGeometricalElement_var point(symbol->GetElement());
    QARBody_var body = point ? point->GetBodyResult() : QARBody_var();
    if (body && body->GetVertices().size() == 1u)
      shown.emplace_back(symbol->GetText().str(), body->GetVertices()[0]->GetPoint());
  }
  return shown;
}

// Gives the edges in the order the fillet holds them, so a comparison with a list checks the order
// too. What follows the first colon of the name is the label: "Intersect:Top/Front" gives
// "Top/Front". A name without a colon is kept whole, since npos + 1 wraps to 0.
Lines EdgeLabels(QARSpecObject* fillet) {
  Lines labels;
  const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
  // These lists count from 1 and run up to Size() included, unlike the standard vectors used
  // beside them.
  for (int i = 1; i <= edges.Size(); ++i) {
    const std::string name = QARSpecObject::From(edges[i].get())->GetName().str();
    labels.push_back(name.substr(name.find(':') + 1));
  }
  return labels;
}

}  // namespace

TEST_F(EdgeFilletDefinitionTest, APickedVertexBringsItsEdgesAndABlendWithAHandlePerSetbackAndCancelUndoesIt) {
  // byVertex goes into the global switch and inBlendField into the command; blends is the count
  // expected from the two together. The pairs (0, 0) and (1, 1) give one blend and (1, 0) gives
  // none, so the blend field matters once creation by vertex is on.
  struct Case {
    const char* name;
    int byVertex;
    int inBlendField;
    int blends;
  };
  const std::vector<Case> cases = {
      {"a vertex makes a blend", 0, 0, 1},
      {"creation by vertex outside the blend field only adds edges", 1, 0, 0},
      {"creation by vertex in the blend field makes a blend", 1, 1, 1},
  };
  const int saved = prt_create_by_vertex;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prt_create_by_vertex = c.byVertex;
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    // The 3.0 given here is the distance at which the handles are expected from the corner further
    // down; the two numbers have to change together.
    fillet->SetAttribute("SetbackParameter",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
    // Taken after the fillet has its edge, radius and setback parameter but before the edit
    // starts, so Cancel is measured against the state the command found.
    const std::string before = QARModelFingerprint(box.part);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // Has to come before the pick, because the case is about which field is active at the moment
    // the vertex arrives.
    command->SetInBlendSelection(c.inBlendField);
    QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");

    // The edges are the same in the three cases. Three edges meet at the vertex and the fillet
    // holds Top/Front already, so that one stays first without being doubled and the other two
    // join behind it.
    EXPECT_EQ(EdgeLabels(fillet), (Lines{"Top/Front", "Top/Left", "Front/Left"}));
    ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), c.blends);
    const QARMathPoint corner = box.box->FindCell("Top/Front/Left")->GetPoint();
    if (c.blends == 0) {
      EXPECT_TRUE(command->SetbackHandles().empty());
      EXPECT_TRUE(Indicators().empty());
    } else {
      // One handle per setback, 3 mm along its edge from the corner.
      ASSERT_EQ(command->SetbackHandles().size(), 3u);
      for (QARPrtSetbackPointManipulator* handle : command->SetbackHandles()) {
        EXPECT_NEAR((handle->GetPosition() - corner).Norm(), 3.0, 1e-9);
        EXPECT_EQ(handle->GetVisibility(), 1);
      }
      const auto shown = Indicators();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].first, "Blend.1") << "labelled with the blend's alias";
      EXPECT_NEAR((shown[0].second - corner).Norm(), 0.0, 1e-9);
    }
    QARScriptedUser(box.part).Cancel();
    // Destructions still waiting are carried out before the model is compared, so objects the
    // command has dropped but not yet destroyed do not count as a difference.
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_TRUE(Indicators().empty());
  }
  prt_create_by_vertex = saved;
}

TEST_F(EdgeFilletDefinitionTest, AFifthBlendWithoutTheBlendCornerInterfaceRemovesEveryBlend) {
  // The same pick is made under both values of the switch. With 0 the fillet ends with no blend
  // and one error; with 1 it keeps eight blends and shows no error.
  struct Case {
    int cornerUi;
    int blends;
    Lines errors;
  };
  const int saved = prt_blend_corner_ui;
  for (const Case& c : {Case{0, 0, {"PrtFilletInp23"}}, Case{1, 8, {}}}) {
    SCOPED_TRACE(c.cornerUi);
    prt_blend_corner_ui = c.cornerUi;
    // Every edge of the box: a blend at each of its eight corners.
    QARSpecObject* fillet =
        EdgeFillet({"Top/Front", "Top/Back", "Top/Left", "Top/Right", "Bottom/Front", "Bottom/Back", "Bottom/Left",
                    "Bottom/Right", "Front/Left", "Front/Right", "Back/Left", "Back/Right"},
                   2.0);
    fillet->SetAttribute("SetbackParameter",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    // Messages are read from this count on, so one shown while the fillet was built or the command
    // started is not taken for an effect of the pick.
    const size_t shownBefore = QARShownMessageCount();
    // The three edges of this corner are held already, so the pick brings no new edge. It still
    // leads to blends at the other corners: one pick leaves 8 blends with the switch at 1.
    QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");

    EXPECT_EQ(QARShownMessageKeysSince(shownBefore), c.errors);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), c.blends);
    // Three edges meet at a box corner and a setback runs along each: 8 blends give 3 * 8 = 24
    // handles, and 0 blends give none.
    EXPECT_EQ(command->SetbackHandles().size(), static_cast<size_t>(3 * c.blends));
    EXPECT_EQ(Indicators().size(), static_cast<size_t>(c.blends));
    // The blend count alone would not show a blend feature left under the fillet after its
    // removal, so the direct children are counted as well.
    QARListValQARISpecObject_var left;
    QARIDescendants_var(fillet)->GetDirectChildren("Blend", left);
    EXPECT_EQ(left.Size(), c.blends) << "a removed blend leaves no feature behind";
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
  prt_blend_corner_ui = saved;
}

TEST_F(EdgeFilletDefinitionTest, ASetbackValueTypedInThePanelMovesEverySetbackAndItsHandleButNeverBeyondItsEdge) {
  // A setback is limited by the length of its own edge, not by the shortest of the three. Typing 5
  // fits them all; typing 30 fits the 100 mm and 50 mm edges but stops at 20 on the 20 mm edge,
  // which gives 30, 30, 20.
  struct Case {
    double typed;
    std::vector<double> placed;  // along Top/Front (100 mm), Top/Left (50 mm), Front/Left (20 mm)
  };
  for (const Case& c : {Case{5.0, {5.0, 5.0, 5.0}}, Case{30.0, {30.0, 30.0, 20.0}}}) {
    SCOPED_TRACE(c.typed);
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    fillet->SetAttribute("SetbackParameter",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
    const std::string before = QARModelFingerprint(box.part);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(command->SetbackHandles().size(), 3u);
    // The panel's setback editor shows the setback of the longest edge; the user types in it.
    QARPrtSetbackPointManipulator* longest = command->SetbackHandles()[0];
    ASSERT_TRUE(longest->GetParm());
    // This is the one value the test sets. The other two setbacks and the three handles have to
    // follow through the command's reaction to the change of this parameter.
    longest->GetParm()->Valuate(c.typed);

    const QARMathPoint corner = box.box->FindCell("Top/Front/Left")->GetPoint();
    // The distance is read twice, from the parameter and from where the handle stands, because a
    // parameter could take the new value while its handle remained at the old place.
    std::vector<double> placed, handles;
    for (QARPrtSetbackPointManipulator* handle : command->SetbackHandles()) {
      placed.push_back(handle->GetParm()->GetRealValue());
      handles.push_back((handle->GetPosition() - corner).Norm());
    }
    ASSERT_EQ(placed.size(), c.placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(placed[i], c.placed[i], 1e-9) << i;
      EXPECT_NEAR(handles[i], c.placed[i], 1e-9) << i;
    }
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(EdgeFilletDefinitionTest, SelectedVerticesBringTheirEdgesOnlyWithCreationByVertex) {
  // read is the answer expected from ActReadCSOForVertexSel and selectionLeft the number of
  // elements then left in the CSO. Without creation by vertex the selection keeps its three
  // elements; with it the selection is emptied, the face included, though the face brings no edge.
  struct Case {
    int byVertex;
    bool read;
    Lines edges;
    int selectionLeft;
  };
  const std::vector<Case> cases = {
      {0, false, {"Top/Front"}, 3},
      {1, true, {"Top/Front", "Top/Left", "Front/Left", "Top/Right", "Front/Right"}, 0},
  };
  const int saved = prt_create_by_vertex;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byVertex);
    prt_create_by_vertex = c.byVertex;
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
    // Starts from an empty selection, so the sizes 3 and 0 in the cases count just the elements
    // added below.
    cso->Empty();
    // Two vertices and a face: the face brings nothing.
    for (const char* cell : {"Top/Front/Left", "Top", "Top/Front/Right"}) {
      auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, cell));
      cso->AddElement(path.get());
    }
    EXPECT_EQ(command->ActReadCSOForVertexSel(), c.read);
    // With the switch on, Top/Front/Left adds Top/Left and Front/Left, then Top/Front/Right adds
    // Top/Right and Front/Right. Top/Front ends at both vertices and is held from the start, so it
    // appears once: five edges, in the order of the selection.
    EXPECT_EQ(EdgeLabels(fillet), c.edges);
    EXPECT_EQ(cso->GetSize(), c.selectionLeft);
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 0) << "a preselection makes no blend";
    QARScriptedUser(box.part).Cancel();
    // In the first case the three elements are still selected after Cancel; they are cleared here
    // so that they do not reach the next case or test.
    cso->Empty();
  }
  prt_create_by_vertex = saved;
}

TEST_F(EdgeFilletDefinitionTest, ASmoothEdgeAtThePickedVertexIsDroppedWithAWarning) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed.1", box.body, 100.0, 50.0, 20.0);
  // The fillet starts on Bottom/Front of the seamed box, an edge that does not touch the vertex
  // picked later. Both halves of the top front edge therefore have to come from the pick.
  QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  QARPathElement* cell = QARPickPathOfCell(seamed, "Bottom/Front");
  QARListValQARISpecObject_var edges;
  edges.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
  // The path is released once the edge has been made from its leaf element; from here on the
  // fillet is built from the feature in the list and not from the path.
  cell->Release();
  QARIEdgeFillet_var(fillet)->SetEdges(edges);
  QARIEdgeFillet_var(fillet)->SetRadius(2.0);
  QARSpecObject* made = QARSpecObject::From(fillet.get());
  made->SetAttribute("CreationLevel", 8);
  TestEdgeFilletDefinition* command = Edit(made);
  ASSERT_TRUE(command);
  const size_t shownBefore = QARShownMessageCount();
  QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Seam", "Seamed.1");

  // Three edges meet at the picked vertex: the two halves of the top front edge and the seam. The
  // halves join behind the edge held before, and the smooth seam is left out with the warning
  // checked next.
  EXPECT_EQ(EdgeLabels(made), (Lines{"Bottom/Front", "Top/Front/Left", "Top/Front/Right"}));
  EXPECT_EQ(QARShownMessageKeysSince(shownBefore), Lines{"NotASharpEdge"});
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 0) << "two edges meet there: no corner to blend";
  QARScriptedUser(box.part).Cancel();
}

TEST_F(EdgeFilletDefinitionTest, RemovingAMadeBlendTakesItsHandlesAndIndicatorAway) {
  const int savedCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;  // the blend field's context menu removes the blends
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  fillet->SetAttribute("SetbackParameter",
                       QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  // Two corners give 2 blends and 6 handles, so the removal below has something to spare: a
  // command that took every blend away would fail the checks that follow.
  QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");
  QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Right");
  ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 2);
  ASSERT_EQ(command->SetbackHandles().size(), 6u);
  auto* field = dynamic_cast<QARZVNUISelectorList*>(command->Panel()->FindDialog("BlendObjectFrame"));
  ASSERT_TRUE(field);
  // Rows of the field count from 0, so this selects the blend of the vertex picked first,
  // Top/Front/Left. The selection has to stand before the notification is sent, as the
  // notification itself names no blend.
  int first = 0;
  field->GetEditor()->SetSelect(&first, 1, 0);
  command->SendNotification(command->Panel(), new QARPrtRemoveBlendNotification());

  ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 1);
  EXPECT_EQ(command->SetbackHandles().size(), 3u);
  const auto shown = Indicators();
  ASSERT_EQ(shown.size(), 1u);
  // A count of one would not tell which blend is gone. The indicator left stands at
  // Top/Front/Right, which shows that the selected blend was the one removed.
  EXPECT_NEAR((shown[0].second - box.box->FindCell("Top/Front/Right")->GetPoint()).Norm(), 0.0, 1e-9);
  QARScriptedUser(box.part).Cancel();
  QARProcessDelayedDestructions();
  prt_blend_corner_ui = savedCornerUi;
}

namespace {

// Runs over the edges in the same order as EdgeLabels, so entry i of both lists speaks of the same
// edge; the replacement test pairs them by index.
Lines EdgeTypes(QARSpecObject* fillet) {
  Lines types;
  const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
  for (int i = 1; i <= edges.Size(); ++i) types.push_back(QARSpecObject::From(edges[i].get())->GetType().str());
  return types;
}

// Restores the intersection switches a case set.
struct IntersectionSwitches {
  // The values are read when the object is built, so it has to be declared before the test sets
  // any of these switches. Its destructor then gives them back on each way out of the test, an
  // ASSERT that returns early included.
  int blendCorner = prt_blend_corner;
  int ziv = prt_ZIV;
  int c1 = force_old_filter_C1;
  ~IntersectionSwitches() {
    prt_blend_corner = blendCorner;
    prt_ZIV = ziv;
    force_old_filter_C1 = c1;
  }
};

}  // namespace

TEST_F(EdgeFilletDefinitionTest, WithBlendCornersAVertexBringsIntersectionEdgesThatReplaceTheEdgeTheyContinue) {
  // The vertex at the seam continues Top/Front/Left into Top/Front/Right. With blend corners the
  // second half comes as an intersection edge: with radius type 1 it replaces the half held
  // before, with radius type 0 both stay. Without blend corners the second half comes as a plain
  // edge and both stay.
  struct Case {
    const char* name;
    int blendCorner;
    int radiusType;
    Lines labels;
    const char* addedType;
  };
  const std::vector<Case> cases = {
      {"the intersection edge covers the variable fillet's edge", 1, 1, {"Top/Front/Right"}, "MfIntersectionEdge"},
      {"a constant radius keeps its edge", 1, 0, {"Top/Front/Left", "Top/Front/Right"}, "MfIntersectionEdge"},
      {"without blend corners plain edges join", 0, 1, {"Top/Front/Left", "Top/Front/Right"}, "MfREdge"},
  };
  const IntersectionSwitches saved;
  force_old_filter_C1 = 1;
  // One seamed box serves the three cases. Each case adds a fillet of its own and takes its
  // fingerprint afterwards, so what earlier cases left in the part is on both sides of the
  // comparison.
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed.1", box.body, 100.0, 50.0, 20.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prt_blend_corner = c.blendCorner;
    QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    QARPathElement* cell = QARPickPathOfCell(seamed, "Top/Front/Left");
    QARListValQARISpecObject_var edges;
    edges.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
    cell->Release();
    QARIEdgeFillet_var(fillet)->SetEdges(edges);
    QARIEdgeFillet_var(fillet)->SetRadius(2.0);
    QARIEdgeFillet_var(fillet)->SetRadiusType(c.radiusType);
    QARSpecObject* made = QARSpecObject::From(fillet.get());
    made->SetAttribute("CreationLevel", 8);
    const std::string before = QARModelFingerprint(box.part);
    TestEdgeFilletDefinition* command = Edit(made);
    ASSERT_TRUE(command);
    const size_t shownBefore = QARShownMessageCount();
    QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Seam", "Seamed.1");

    EXPECT_EQ(EdgeLabels(made), c.labels);
    // The edge that came with the vertex is last in the list. In the first case it is also the
    // sole edge, so its type shows that the label left belongs to the replacement and not to the
    // edge held at the start.
    EXPECT_EQ(EdgeTypes(made).back(), c.addedType);
    EXPECT_EQ(QARShownMessageKeysSince(shownBefore), Lines{"NotASharpEdge"}) << "the smooth seam is dropped";
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(EdgeFilletDefinitionTest, AVertexOfAnEdgeAnIntersectionEdgeStandsForDoesNotBringThatEdgeAgain) {
  const IntersectionSwitches saved;
  prt_blend_corner = 1;
  QARSpecObject* fillet = EdgeFillet({}, 2.0);
  QARSpecObject* intersection = QARAddTestFeature(box.body, "MfIntersectionEdge", "Intersect:Top/Front");
  QARPathElement* cell = QARPickPathOfCell(box.pad, "Top/Front");
  // The intersection edge takes over the cells of the plain Top/Front edge. These shared cells are
  // what ties the two features together, since they are separate objects with different types and
  // names.
  intersection->SetAttribute(
      "Cells",
      QARSpecObject::From(QARIFeaturize_var(cell->GetLeafElement())->Featurize().get())->GetObjectList("Cells"));
  cell->Release();
  QARIMfIntersectionEdge_var(intersection)->SetIntersectionKind(1);
  QARListValQARISpecObject_var held;
  held.Append(QARISpecObject_var(intersection));
  QARIEdgeFillet_var(fillet)->SetEdges(held);
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  QARPathElement* edgePath = QARPickPathOfCell(box.pad, "Top/Front");
  QARPathElement* otherPath = QARPickPathOfCell(box.pad, "Top/Left");
  // The answer follows the edge designated: 1 for the edge whose cells were copied, 0 for a
  // neighbour on the same solid, and 0 when there is no intersection edge at all.
  EXPECT_EQ(command->IsSame(QARIMfIntersectionEdge_var(intersection), QARIREdge_var(edgePath->GetLeafElement())), 1);
  EXPECT_EQ(command->IsSame(QARIMfIntersectionEdge_var(intersection), QARIREdge_var(otherPath->GetLeafElement())), 0);
  EXPECT_EQ(command->IsSame(QARIMfIntersectionEdge_var(), QARIREdge_var(edgePath->GetLeafElement())), 0);
  edgePath->Release();
  otherPath->Release();

  // Top/Front ends at this vertex too. If the command did not see that the intersection edge
  // stands for it, the plain edge would join as well and the list would have four entries instead
  // of three.
  QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(EdgeLabels(fillet), (Lines{"Top/Front", "Top/Left", "Front/Left"}))
      << "the intersection edge stays, the two other edges join";
  QARScriptedUser(box.part).Cancel();
}

TEST_F(EdgeFilletDefinitionTest, IntersectionEdgesStandingForTheirEdgesGiveTheirInitialEdgesWithOneWarning) {
  // An initial edge needs two things: blendCorner or ziv switched on, and an intersection kind of
  // 1 or 2. Kinds {1, 2} with a switch on give 2 edges, kind 0 gives none even then, and the same
  // {1, 2} with both switches off give none.
  struct Case {
    const char* name;
    int blendCorner;
    int ziv;
    std::vector<int> kinds;
    size_t initial;
  };
  const std::vector<Case> cases = {
      {"kinds 1 and 2 give their initial edges", 1, 0, {1, 2}, 2},
      {"the shape-design switch is enough", 0, 1, {1}, 1},
      {"another kind gives none", 1, 0, {0}, 0},
      {"without either switch none", 0, 0, {1, 2}, 0},
  };
  const IntersectionSwitches saved;
  const char* labels[] = {"Top/Front", "Top/Left"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prt_blend_corner = c.blendCorner;
    prt_ZIV = c.ziv;
    QARSpecObject* fillet = EdgeFillet({"Bottom/Front"}, 2.0);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARListValQARISpecObject_var objects;
    // A plain edge leads the list. It is no intersection edge, so it must add nothing to the
    // results, and it moves the intersection edges to positions 2 and up.
    objects.Append(Featurized("Bottom/Front"));
    for (size_t k = 0; k < c.kinds.size(); ++k) {
      QARSpecObject* intersection = QARAddTestFeature(box.body, "MfIntersectionEdge", labels[k]);
      intersection->SetAttribute("Cells", QARSpecObject::From(Featurized(labels[k]).get())->GetObjectList("Cells"));
      QARIMfIntersectionEdge_var(intersection)->SetIntersectionKind(c.kinds[k]);
      objects.Append(QARISpecObject_var(intersection));
    }
    const size_t shownBefore = QARShownMessageCount();
    QARListValQARISpecObject_var initial, replaced;
    QARIREdge_var edge;
    // initial receives the new edges and replaced the intersection edges they were made from, both
    // in the same order; edge is set when at least one was made and stays null otherwise.
    command->CreateInitEdges(objects, &initial, &replaced, edge);

    ASSERT_EQ(static_cast<size_t>(initial.Size()), c.initial);
    EXPECT_EQ(static_cast<size_t>(replaced.Size()), c.initial);
    for (int i = 1; i <= initial.Size(); ++i) {
      QARSpecObject* made = QARSpecObject::From(initial[i].get());
      EXPECT_EQ(made->GetType().str(), "MfREdge");
      EXPECT_EQ(made->GetInteger("FeaturizeMode"), static_cast<int>(MfTemporaryBody));
      // Entry i of replaced is the very object at i + 1 in the input, because the plain edge takes
      // position 1: the first replaced object is objects[2], the second objects[3].
      EXPECT_EQ(QARSpecObject::From(replaced[i].get()), QARSpecObject::From(objects[i + 1].get()));
    }
    EXPECT_EQ(static_cast<bool>(edge), c.initial > 0);
    // The warning comes once for the call and not once per edge: the case with two initial edges
    // expects a single key, and the cases without any expect none.
    EXPECT_EQ(QARShownMessageKeysSince(shownBefore), c.initial > 0 ? Lines{"MinimalPropagation"} : Lines{});
    QARScriptedUser(box.part).Cancel();
  }
}

namespace {

// The object an entry of the replacement table stands for: "Top/Front" an edge of the box part's
// pad, "Seamed:<label>" an edge of the seamed box, "Joined:<edge entry>" an intersection edge of
// kind 1 on that edge, "Joined:Lost" one designating nothing.
QARISpecObject_var ReplacementObject(std::string entry, QARSpecObject* pad, QARSpecObject* seamed,
                                     QARSpecObject* body) {
  // Removes a prefix standing at the very start of the entry and tells whether it was there;
  // otherwise the entry is left as it is. The entry is passed by value, so the table of cases is
  // not changed.
  auto strip = [&entry](const std::string& prefix) {
    if (entry.rfind(prefix, 0) != 0) return false;
    entry.erase(0, prefix.size());
    return true;
  };
  // The prefixes come off from the outside in. "Joined:Seamed:Top/Front/Right" first sets joined,
  // then chooses the seamed box, and leaves "Top/Front/Right" as the label to pick. In the reverse
  // order "Seamed:" would not be at the start and would be missed.
  const bool joined = strip("Joined:");
  QARSpecObject* solid = strip("Seamed:") ? seamed : pad;
  // Handled before the pick below, as "Lost" is no label of a cell. The feature gets its kind but
  // no cells, so it designates nothing.
  if (joined && entry == "Lost") {
    QARSpecObject* lost = QARAddTestFeature(body, "MfIntersectionEdge", "Joined:Lost");
    QARIMfIntersectionEdge_var(lost)->SetIntersectionKind(1);
    return QARISpecObject_var(lost);
  }
  QARPathElement* cell = QARPickPathOfCell(solid, entry.c_str());
  QARISpecObject_var edge = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
  cell->Release();
  if (!joined) return edge;
  QARSpecObject* intersection = QARAddTestFeature(body, "MfIntersectionEdge", ("Joined:" + entry).c_str());
  intersection->SetAttribute("Cells", QARSpecObject::From(edge.get())->GetObjectList("Cells"));
  QARIMfIntersectionEdge_var(intersection)->SetIntersectionKind(1);
  return QARISpecObject_var(intersection);
}

}  // namespace

TEST_F(EdgeFilletDefinitionTest, EachIntersectionEdgeWithdrawsTheFirstObjectWhosePropagationCoversIt) {
  // The objects held are tried in order and the first one covering the cell leaves. For the seamed
  // box, Left and Right are one tangent run, so an intersection edge on Right withdraws Left,
  // which comes first. With two on Top/Front, the second finds that object gone and withdraws
  // nothing, so Top/Left stays.
  struct Case {
    const char* name;
    Lines held;
    Lines intersections;  // "Held" is the first object held itself
    Lines left;
  };
  const std::vector<Case> cases = {
      {"the object on the cell leaves",
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"Joined:Top/Left"},
       {"Top/Front", "Bottom/Front"}},
      {"each intersection edge takes its own object",
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"Joined:Bottom/Front", "Joined:Top/Front"},
       {"Top/Left"}},
      {"a cell no object covers withdraws none",
       {"Top/Front", "Top/Left"},
       {"Joined:Bottom/Back"},
       {"Top/Front", "Top/Left"}},
      {"the first object whose tangent run covers the cell leaves, not the one on it",
       {"Seamed:Top/Front/Left", "Seamed:Top/Front/Right"},
       {"Joined:Seamed:Top/Front/Right"},
       {"Top/Front/Right"}},
      {"the intersection edge held itself is passed over",
       {"Joined:Top/Front", "Top/Front"},
       {"Held"},
       {"Joined:Top/Front"}},
      {"an object withdrawn is not withdrawn again",
       {"Top/Front", "Top/Left"},
       {"Joined:Top/Front", "Joined:Top/Front"},
       {"Top/Left"}},
      {"an intersection edge the host cannot read is passed over",
       {"Top/Front", "Top/Left"},
       {"Joined:Lost", "Joined:Top/Left"},
       {"Top/Front"}},
  };
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed.1", box.body, 100.0, 50.0, 20.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* fillet = EdgeFillet({}, 2.0);
    QARListValQARISpecObject_var held;
    for (const std::string& entry : c.held) held.Append(ReplacementObject(entry, box.pad, seamed, box.body));
    QARIEdgeFillet_var(fillet)->SetEdges(held);
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARListValQARISpecObject_var given;
    // "Held" passes the object at position 1 of the held list itself. A second intersection edge
    // built on the same cell would be a different object and would not test that an edge does not
    // withdraw itself.
    for (const std::string& entry : c.intersections)
      given.Append(entry == "Held" ? held[1] : ReplacementObject(entry, box.pad, seamed, box.body));
    command->ReplaceInitEdgeWithIntersectionEdge(given);

    Lines left = EdgeLabels(fillet);
    const Lines types = EdgeTypes(fillet);
    // EdgeLabels cuts the "Joined:" prefix off, so it is put back by type. Without this,
    // "Top/Front" left as a plain edge and "Joined:Top/Front" left as an intersection edge would
    // read the same, and the case of the edge held itself could not tell them apart.
    for (size_t i = 0; i < left.size(); ++i)
      if (types[i] == "MfIntersectionEdge") left[i] = "Joined:" + left[i];
    EXPECT_EQ(left, c.left);
    QARScriptedUser(box.part).Cancel();
  }
}

TEST_F(EdgeFilletDefinitionTest, AFaceIsSharpWhenAFilletCanStopOnOneOfItsEdges) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed.1", box.body, 100.0, 50.0, 20.0);
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
  // This half face has both kinds of edge, a smooth seam and sharp borders, so the answer true for
  // it shows that one sharp edge is enough and that a smooth one does not spoil it.
  QARPathElement* half = QARPickPathOfCell(seamed, "TopLeft");
  EXPECT_TRUE(command->IsSharp(QARIRSur_var(top->GetLeafElement()), QARISpecObject_var(fillet)));
  EXPECT_TRUE(command->IsSharp(QARIRSur_var(half->GetLeafElement()), QARISpecObject_var(fillet)))
      << "its seam is smooth but its other edges are not";
  EXPECT_FALSE(command->IsSharp(QARIRSur_var(), QARISpecObject_var(fillet))) << "the host's refusal gives false";
  top->Release();
  half->Release();
  QARScriptedUser(box.part).Cancel();
}

namespace {

// The names of the knowledge parameters the fillet holds as its children.
Lines ChildParameters(QARSpecObject* fillet) {
  QARListValQARISpecObject_var children;
  // Asks for children by the name of an interface, so parameters of any name are listed. Equal
  // names are kept as separate entries, which lets a test count two parameters called alike.
  QARIDescendants_var(fillet)->GetDirectChildren(QARIQvoParm::ClassName(), children);
  Lines names;
  for (int i = 1; i <= children.Size(); ++i) names.push_back(QARIQvoParm_var(children[i].get())->GetName().str());
  return names;
}

}  // namespace

// The setback editor holds its value as a parameter child of the fillet while the fillet is
// defined: OK takes the first such parameter away before the fillet is updated, and only it.
TEST_F(EdgeFilletDefinitionTest, OKUpdatesTheFilletWithoutTheTemporarySetbackParameterOfItsEditor) {
  // "First" is meant among the parameters of that name: behind "Offset" it is still found and
  // taken, of two alike one stays, and "Offset" alone is left untouched.
  struct Case {
    Lines held;
    Lines kept;
  };
  const Case cases[] = {
      {{strSetBackValue}, {}},
      {{"Offset", strSetBackValue}, {"Offset"}},
      {{strSetBackValue, strSetBackValue}, {strSetBackValue}},
      {{"Offset"}, {"Offset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held.size());
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    ASSERT_TRUE(Edit(fillet));
    // The parameters are added once the command is running, as its editor would do, and the check
    // after the loop makes sure they arrived in order before OK is pressed.
    for (const std::string& name : c.held) {
      const QARIQvoParm_var parameter = QARIQvoParmFactory_var(box.part)->CreateLength(name.c_str(), 3.0);
      ASSERT_EQ(QARIDescendants_var(fillet)->AddChild(parameter.get()), S_OK);
    }
    ASSERT_EQ(ChildParameters(fillet), c.held);
    QARScriptedUser(box.part).OK();
    // If OK were refused the command would still be running, and the children left would say
    // nothing about what OK removes.
    EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
    EXPECT_EQ(ChildParameters(fillet), c.kept);
    EXPECT_DOUBLE_EQ(QARIEdgeFillet_var(fillet)->GetRadius(), 2.0);
  }
}

namespace {

// The distances whose dimensions the highlighted set holds, by parameter name.
Lines HighlightedDistances() {
  Lines names;
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  for (int i = 1; i <= hso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
    QARSpecObject* leaf = path ? QARSpecObject::From(path->GetLeafElement()) : nullptr;
    // The highlighted set can hold other things than dimensions; elements that are not paths and
    // leaves of another type are passed over. A dimension without a parameter is entered as "?",
    // so it still counts in the size instead of vanishing from the result.
    if (!leaf || !leaf->IsSubTypeOf("DimCst")) continue;
    const QARIQvoParm_var parameter(leaf->GetObject("Parameter"));
    names.push_back(parameter ? parameter->GetName().str() : "?");
  }
  return names;
}

}  // namespace

TEST_F(EdgeFilletDefinitionTest, TheSetbackDimensionsOfTheBlendsAreHighlightedAndLeaveTheHighlightWhenTheCommandEnds) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
    fillet->SetAttribute("SetbackParameter",
                         QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
    TestEdgeFilletDefinition* command = Edit(fillet);
    ASSERT_TRUE(command);
    QARScriptedUser user(box.part);
    user.PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 1);
    EXPECT_EQ(HighlightedDistances(), (Lines{"SetBack.1.1", "SetBack.1.2", "SetBack.1.3"}));
    // A second computation of the same blend highlights each dimension once.
    command->ComputeBlend(1);
    EXPECT_EQ(HighlightedDistances().size(), 3u);
    if (ok)
      user.OK();
    else
      user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_TRUE(HighlightedDistances().empty());
  }
}

TEST_F(EdgeFilletDefinitionTest, WhileTheCornerSetbackCommandRunsTheSetbackWhoseDistanceChangedIsTheOneHighlighted) {
  const int savedCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;  // the blend field's context menu edits the blends
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  fillet->SetAttribute("SetbackParameter",
                       QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  QARScriptedUser(box.part).PickCell("vertex", "Top/Front/Left");
  auto* field = dynamic_cast<QARZVNUISelectorList*>(command->Panel()->FindDialog("BlendObjectFrame"));
  ASSERT_TRUE(field && field->GetElementCount() == 1);
  // Row 0 is the single blend made above. It has to be selected first, because the edit
  // notification carries no blend of its own.
  const int first[] = {0};
  field->GetEditor()->SetSelect(first, 1, 0);
  command->SendNotification(command->Panel(), new QARPrtEditBlendNotification());
  // The setback command starts on top of the fillet command, so it is last among the running ones.
  // The cast gives null if another command is there, and the assertion stops the test.
  auto* setback = dynamic_cast<QARPrtModifySetBackCom*>(QARCommandSelector::Get().GetRunningCommands().back());
  ASSERT_TRUE(setback);

  QARListValQARIQvoParm_var corners;
  QARISpecObject_var owner(fillet);
  CollectBlendCorners(owner, corners);
  ASSERT_EQ(corners.Size(), 3);
  // Changes the second of the three corner distances to 5.0. Beforehand the highlight belongs to
  // the blend as a whole; afterwards SetBack.1.2 is alone in it, and the last call recorded by the
  // panel names the same setback.
  ASSERT_EQ(setback->ModifyParmOfTargetFeature(QARBaseUnknown_var(corners[2].get()), 2, corners[2], 5.0), S_OK);
  EXPECT_EQ(HighlightedDistances(), Lines{"SetBack.1.2"});
  EXPECT_EQ(command->Panel()->calls.back(), "Setback:SetBack.1.2") << "shown in the setback editor";
  // Ends the setback command alone. The fillet command under it goes on, so the highlight must
  // outlast this OK and disappear with the Cancel further down.
  ASSERT_TRUE(setback->PushOKButton());
  QARProcessDelayedDestructions();
  EXPECT_EQ(HighlightedDistances(), Lines{"SetBack.1.2"}) << "the fillet command still edits the blends";
  QARScriptedUser(box.part).Cancel();
  QARProcessDelayedDestructions();
  EXPECT_TRUE(HighlightedDistances().empty());
  prt_blend_corner_ui = savedCornerUi;
}

// A setback whose edge no longer resolves breaks its blend: computing the blends again takes every
// blend away with its handles, its indicators and its highlighted dimensions, and Cancel gives the
// fillet back as it was.
TEST_F(EdgeFilletDefinitionTest, ABlendWhoseSetbackEdgeNoLongerResolvesIsRemovedWithItsHandlesAndIndicators) {
  QARSpecObject* fillet = EdgeFillet({"Top/Front"}, 2.0);
  fillet->SetAttribute("SetbackParameter",
                       QARBaseUnknown_var::Adopt(QARCreateParameter("Setback", QARParmLength, 3.0)));
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  TestEdgeFilletDefinition* command = Edit(fillet);
  ASSERT_TRUE(command);
  QARScriptedUser user(box.part);
  user.PickCell("vertex", "Top/Front/Left");
  ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 1);
  ASSERT_EQ(command->SetbackHandles().size(), 3u);
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  ASSERT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSetBacks(1, setbacks, kind), S_OK);
  QARISpecObject_var point;
  QARIQvoParm_var distance;
  // Leads from the second setback to its point, and from the point to the edge feature supporting
  // it, whose cells are what the setback resolves through.
  QARIPrtSetBack_var(setbacks[2].get())->GetSetBack(point, distance);
  QARSpecObject* support = QARSpecObject::From(QARIMfPointOnEdge_var(point.get())->GetSupport().get());
  ASSERT_TRUE(support);
  const QARSpecObjectList cells = support->GetObjectList("Cells");
  // An empty cell list leaves the feature in place but with nothing to resolve to. One broken
  // setback out of three is enough for the whole blend to go.
  support->SetAttribute("Cells", QARSpecObjectList{});
  // The result is 1 here although no blend is left, so it must not be read as the number of
  // blends; the count is asked of the fillet separately.
  EXPECT_EQ(command->ComputeBlend(1), 1);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 0);
  EXPECT_TRUE(command->SetbackHandles().empty());
  EXPECT_TRUE(Indicators().empty());
  EXPECT_TRUE(HighlightedDistances().empty());
  // The cells were emptied by the test and not by the command, so they are put back before Cancel,
  // which then has just the command's own changes to undo.
  support->SetAttribute("Cells", cells);
  user.Cancel();
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 0);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
}
