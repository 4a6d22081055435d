// The points of a variable-angle draft: picked vertices with the panel's angle, their handles,
// which a click removes only while the points field is in use, and the journal a replay follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DraftScenario.h"
#include "draft/commands/QARPrtDraftModifyCom.h"
#include "draft/handles/QARPrtDraftParmActivator.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "qar/editor.h"
#include "qar/features/dimensions.h"
#include "qar/features/events.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/ScriptFailure.h"

namespace {

class DraftPointsTest : public DraftScenarioTest {
 protected:
  // The handles are clicked in the 3D manner, the one their click action serves.
  void SetUp() override {
    DraftScenarioTest::SetUp();
    manner_ = new_manip_3d;
    new_manip_3d = 1;
  }
  void TearDown() override {
    new_manip_3d = manner_;
    DraftScenarioTest::TearDown();
  }
  // The variable creation with the front face, the bottom face as neutral element and the points
  // field clicked.
  QARPrtDraftModifyCom* StartInThePointsField() {
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
    user->PickCell("face", "Front");
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    user->Select("PointFrame/Editor", "0");
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  static std::vector<int> States(const QARPrtDraftModifyCom& command) {
    std::vector<int> states;
    for (QARPrtDraftParmActivator* handle : command.GetPointHandles()) states.push_back(handle->GetState());
    return states;
  }

 private:
  int manner_ = 0;
};

TEST_F(DraftPointsTest, AVariableDraftPicksVerticesAsPointsWithThePanelAngleAndJournalsThem) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(draft->GetAngleMode(), 1);
  EXPECT_EQ(command->GetVariableMode(), 1);
  // The two ends of the neutral curve carry their points already.
  ASSERT_EQ(draft->GetVariablePoints().Size(), 2);
  user->PickCell("vertex", "Top/Front/Left");
  user->PickCell("vertex", "Top/Front/Right");
  ASSERT_EQ(draft->GetVariablePoints().Size(), 4);
  ASSERT_EQ(command->GetPointHandles().size(), 4u);
  const QARMathPoint at = command->GetPointHandles()[3]->GetPosition();
  EXPECT_NEAR(at.GetX(), 100.0, 1e-9);
  EXPECT_NEAR(at.GetZ(), 20.0, 1e-9);
  EXPECT_NEAR(draft->GetPointAngleParameter(draft->GetVariablePoints()[3])->GetRealValue(), 5.0, 1e-9);
  // The same vertex again only makes its point the current one.
  user->PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(draft->GetVariablePoints().Size(), 4);
  std::vector<int> marked;
  for (QARPrtDraftParmActivator* handle : command->GetPointHandles()) marked.push_back(handle->IsPrehighlighted());
  EXPECT_EQ(marked, (std::vector<int>{0, 0, 1, 0}));
  user->OK();
  const auto lines = Journal();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "draft1.put_AngleMode 1"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("draft1.AddVariablePoint ref(", 0) == 0; }),
            4);
  EXPECT_TRUE(QARShownMessages().empty());
}

// A pick on an edge makes a point on that edge where the pointer met it (the nearest place on the
// edge), or at the edge's middle when the pick tells no place; the reopened draft finds the points
// where they were made.
TEST_F(DraftPointsTest, AnEdgePickMakesAPointOnTheEdgeWhereThePointerMetIt) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Bottom/Front"));
  auto met =
      QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(QARMathPoint(30.0, 0.2, -0.1)));
  path->AddChildElement(met.get());
  QARCommandSelector::Get().OfferPick(path.get());
  user->PickCell("edge", "Front/Right");
  QARIPrtDraft_var draft = Draft();
  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  ASSERT_EQ(points.Size(), 4);
  const QARMathPoint expected[] = {{30.0, 0.0, 0.0}, {100.0, 0.0, 10.0}};
  auto expectAt = [&](const QARPrtDraftModifyCom& definition) {
    ASSERT_EQ(definition.GetPointHandles().size(), 4u);
    for (int i = 0; i < 2; ++i) {
      const QARIMfPointOnEdge_var onEdge(points[i + 3]);
      ASSERT_TRUE(onEdge) << "point " << i;
      QARMathPoint at;
      ASSERT_EQ(onEdge->Evaluate(at), S_OK);
      EXPECT_NEAR(at.DistanceTo(expected[i]), 0.0, 1e-6) << "point " << i;
      EXPECT_NEAR(definition.GetPointHandles()[i + 2]->GetPosition().DistanceTo(expected[i]), 0.0, 1e-6)
          << "handle " << i;
    }
  };
  expectAt(*command);
  EXPECT_NEAR(draft->GetPointAngleParameter(points[4])->GetRealValue(), 5.0, 1e-9);
  user->OK();
  const auto lines = Journal();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("draft1.AddVariablePoint ref(", 0) == 0; }),
            4);
  EXPECT_TRUE(QARShownMessages().empty());

  user->Edit("Draft.1");
  auto* reopened = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(reopened);
  expectAt(*reopened);
  user->Cancel();
}

// The edge a variable point lies on, featurized from the neutral curve, goes under the draft with
// the point: the ends' points and a point picked on an edge of the curve alike; the journal
// replays to the same draft.
TEST_F(DraftPointsTest, TheFeaturizedEdgeOfEachPointGoesUnderTheDraft) {
  ASSERT_TRUE(StartInThePointsField());
  user->PickCell("edge", "Bottom/Front");
  QARIPrtDraft_var draft = Draft();
  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  ASSERT_EQ(points.Size(), 3);
  const QARIDescendants_var descendants(draft);
  ASSERT_TRUE(descendants);
  for (int i = 1; i <= points.Size(); ++i) {
    const QARIMfPointOnEdge_var onEdge(points[i]);
    ASSERT_TRUE(onEdge) << "point " << i;
    const QARISpecObject_var edge = onEdge->GetSupport();
    ASSERT_TRUE(edge) << "point " << i;
    EXPECT_GT(descendants->GetPosition(edge.get()), 0) << "point " << i;
  }
  user->OK();
  ExpectJournalReplays();
}

// A zero-dimension result picked in the points field (a point of a geometrical set lying on the
// neutral edge) becomes a point there with its handle, whatever the agents do with their values
// on the way.
TEST_F(DraftPointsTest, AZeroDimensionResultOnTheNeutralEdgeBecomesAPointThere) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  auto point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Intersect.1", 30.0, 0.0, 0.0));
  box.part->InsertChild(point.get());
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(point.get()));
  QARCommandSelector::Get().OfferPick(path.get());
  EXPECT_TRUE(QARShownMessages().empty());
  ASSERT_EQ(Draft()->GetVariablePoints().Size(), 3);
  ASSERT_EQ(command->GetPointHandles().size(), 3u);
  EXPECT_LT(command->GetPointHandles()[2]->GetPosition().DistanceTo(QARMathPoint(30.0, 0.0, 0.0)), 1e-6);
  user->Cancel();
}

// Each end of the neutral curve gets a point with the panel's angle and a handle once: a curve of
// one edge or of a chain has two ends, a closed curve none; a later change that looks again adds
// no second point at an end.
TEST_F(DraftPointsTest, TheEndsOfTheNeutralCurveGetOnePointEach) {
  const struct {
    std::vector<const char*> faces;
    std::vector<QARMathPoint> ends;
  } cases[] = {{{"Front"}, {{0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}}},
               {{"Front", "Right"}, {{0.0, 0.0, 0.0}, {100.0, 50.0, 0.0}}},
               {{"Front", "Right", "Back", "Left"}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faces.size());
    const size_t journaled = Journal().size();
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
    ASSERT_TRUE(creation);
    for (const char* face : c.faces) user->PickCell("face", face);
    user->Select("NeutralCont/Editor", "0");
    user->PickCell("face", "Bottom");
    QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
    QARIPrtDraft_var draft = Draft();
    user->Select("NeutralPropagationCombo", (draft->GetNeutralPropagation(1) == 0) ? "1" : "0");
    ASSERT_EQ(static_cast<size_t>(draft->GetVariablePoints().Size()), c.ends.size());
    ASSERT_EQ(command->GetPointHandles().size(), c.ends.size());
    for (size_t i = 0; i < c.ends.size(); ++i) {
      EXPECT_LT(command->GetPointHandles()[i]->GetPosition().DistanceTo(c.ends[i]), 1e-9) << i;
      EXPECT_EQ(command->GetPointHandles()[i]->GetVisibility(), 1);
      EXPECT_NEAR(command->GetPointHandles()[i]->GetParm()->GetRealValue(), 5.0, 1e-9);
    }
    // A variable draft without points cannot be made.
    if (c.ends.empty()) {
      user->Cancel();
      continue;
    }
    user->OK();
    const auto lines = Journal();
    EXPECT_EQ(static_cast<size_t>(std::count_if(
                  lines.begin() + static_cast<long>(journaled), lines.end(),
                  [](const std::string& l) { return l.find(".AddVariablePoint ref(") != std::string::npos; })),
              c.ends.size());
  }
}

// A variable draft needs a point: with its faces and its neutral element but no point (a closed
// neutral curve has no ends), OK and Preview stay off until a point is placed.
TEST_F(DraftPointsTest, AVariableDraftWithoutAPointKeepsOKAndPreviewOff) {
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
  ASSERT_TRUE(creation);
  for (const char* face : {"Front", "Right", "Back", "Left"}) user->PickCell("face", face);
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
  ASSERT_EQ(Draft()->GetVariablePoints().Size(), 0);
  QARDlgDialog* panel = command->GiveMyPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgDisable);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgDisable);
  EXPECT_THROW(user->OK(), ScriptFailure);

  user->Select("PointFrame/Editor", "0");
  user->PickCell("edge", "Bottom/Front");
  ASSERT_EQ(Draft()->GetVariablePoints().Size(), 1);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), QARDlgEnable);
  EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgEnable);
  user->OK();
  EXPECT_EQ(Drafts().size(), 1u);
}

// Taking a face back takes the points on its edges with their handles; the other points keep
// theirs.
TEST_F(DraftPointsTest, TakingAFaceBackTakesOnlyThePointsOnItsEdgesWithTheirHandles) {
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftVariableCreateCom"));
  ASSERT_TRUE(creation);
  user->PickCell("face", "Front");
  user->PickCell("face", "Right");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Select("PointFrame/Editor", "0");
  user->PickCell("edge", "Front/Right");
  QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
  ASSERT_EQ(command->GetPointHandles().size(), 3u);
  const std::vector<QARPrtDraftParmActivator*> kept = {command->GetPointHandles()[0], command->GetPointHandles()[2]};

  user->Select("ElementContMulti/Editor", "0");
  user->PickCell("face", "Right");
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(draft->GetVariablePoints().Size(), 2);
  EXPECT_EQ(command->GetPointHandles(), kept);
  EXPECT_LT(kept[1]->GetPosition().DistanceTo(QARMathPoint(100.0, 0.0, 10.0)), 1e-9);
  user->Cancel();
}

// A picked vertex puts its point on one of its edges, exactly at that edge's end.
TEST_F(DraftPointsTest, AVertexPutsItsPointExactlyAtTheEndOfOneOfItsEdges) {
  ASSERT_TRUE(StartInThePointsField());
  const struct {
    const char* vertex;
    QARMathPoint at;
  } cases[] = {{"Top/Front/Left", {0.0, 0.0, 20.0}},
               {"Top/Front/Right", {100.0, 0.0, 20.0}},
               {"Bottom/Back/Right", {100.0, 50.0, 0.0}}};
  QARIPrtDraft_var draft = Draft();
  for (const auto& c : cases) user->PickCell("vertex", c.vertex);
  const QARListValQARISpecObject_var points = draft->GetVariablePoints();
  ASSERT_EQ(points.Size(), 5);
  for (int i = 3; i <= points.Size(); ++i) {
    const QARIMfPointOnEdge_var onEdge(points[i]);
    ASSERT_TRUE(onEdge) << cases[i - 3].vertex;
    QARMathPoint at;
    ASSERT_EQ(onEdge->Evaluate(at), S_OK);
    EXPECT_LT(at.DistanceTo(cases[i - 3].at), 1e-12) << cases[i - 3].vertex;
    EXPECT_EQ(QARSpecObject::From(points[i].get())->GetFatherObject(), QARSpecObject::From(draft.get()))
        << "the draft keeps its point in the part";
  }
  user->Cancel();
}

// A picked point lands on the nearest edge of the neutral curve when it lies within the part's
// length tolerance of it; farther away the pick is refused with "PrtDraftInp9" and adds nothing.
TEST_F(DraftPointsTest, APickedPointIsProjectedOnTheNeutralCurveWithinTheLengthTolerance) {
  const struct {
    QARMathPoint picked;
    bool taken;
  } cases[] = {{{40.0, 0.0004, -0.0003}, true}, {{40.0, 0.0, 0.5}, false}, {{40.0, 50.0, 0.0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked.GetY() + c.picked.GetZ());
    const size_t shown = QARShownMessages().size();
    ASSERT_TRUE(StartInThePointsField());
    auto point = QARHandle<QARPoint>::Adopt(new QARCartesianPoint(c.picked));
    auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement(point.get()));
    QARCommandSelector::Get().OfferPick(path.get());
    QARIPrtDraft_var draft = Draft();
    const QARListValQARISpecObject_var points = draft->GetVariablePoints();
    ASSERT_EQ(points.Size(), c.taken ? 3 : 2);
    if (c.taken) {
      QARMathPoint at;
      ASSERT_EQ(QARIMfPointOnEdge_var(points[3])->Evaluate(at), S_OK);
      EXPECT_LT(at.DistanceTo(QARMathPoint(40.0, 0.0, 0.0)), 1e-6);
      EXPECT_EQ(QARShownMessages().size(), shown);
    } else {
      ASSERT_EQ(QARShownMessages().size(), shown + 1);
      EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp9"));
    }
    user->Cancel();
  }
}

// A plane of space picked for a point is refused with "PrtFilletInp15" and adds nothing.
TEST_F(DraftPointsTest, APlaneOfSpaceIsRefusedAsAPoint) {
  ASSERT_TRUE(StartInThePointsField());
  const size_t shown = QARShownMessages().size();
  auto plane = QARHandle<QARPlane>::Adopt(new QARPlane(QARMathPlane()));
  auto path = QARHandle<QARPathElement>::Adopt(new QARPathElement(plane.get()));
  QARCommandSelector::Get().OfferPick(path.get());
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 2);
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtFilletInp15"));
  user->Cancel();
}

// Points picked while a draft is edited, and the points that the cancel takes back, leave the
// model as it was.
TEST_F(DraftPointsTest, CancellingAnEditThatAddedEdgePointsRestoresTheModel) {
  StartInThePointsField();
  user->PickCell("edge", "Bottom/Front");
  user->OK();
  const std::string before = QARModelFingerprint(box.part);
  user->Edit("Draft.1");
  user->Select("PointFrame/Editor", "0");
  user->PickCell("edge", "Front/Right");
  user->PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 5);
  user->Cancel();
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 3);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// The handles delete their point on a click only after a click in the points field, until the
// user leaves the field.
TEST_F(DraftPointsTest, HandlesAreArmedByThePointsFieldAndDisarmedOnLeavingIt) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  user->PickCell("vertex", "Bottom/Front/Left");
  user->PickCell("vertex", "Bottom/Front/Right");
  QARIPrtDraft_var draft = Draft();
  user->Select("ElementContMulti/Editor", "0");
  EXPECT_EQ(States(*command), (std::vector<int>{0, 0}));
  command->GetPointHandles()[0]->Click();
  EXPECT_EQ(draft->GetVariablePoints().Size(), 2) << "a disarmed handle keeps its point";

  user->Select("PointFrame/Editor", "0");
  EXPECT_EQ(States(*command), (std::vector<int>{1, 1}));
  QARPrtDraftParmActivator* first = command->GetPointHandles()[0];
  const QARISpecObject_var kept = command->GetPointHandles()[1]->GetPoint();
  first->Click();
  ASSERT_EQ(draft->GetVariablePoints().Size(), 1);
  EXPECT_EQ(draft->GetVariablePoints()[1].get(), kept.get());
  EXPECT_EQ(command->GetPointHandles().size(), 1u);
  EXPECT_EQ(Journal().back().rfind("draft1.RemoveVariablePoint ref(", 0), 0u);

  user->Select("ElementContMulti/Editor", "0");
  EXPECT_EQ(States(*command), std::vector<int>{0});
  user->Cancel();
}

// In the older manner of the viewer (no 3D handles) a click on an armed handle is a press: it
// takes the point away as the 3D click does.
TEST_F(DraftPointsTest, APressOnAnArmedHandleTakesItsPointInTheOlderManner) {
  new_manip_3d = 0;
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  user->PickCell("vertex", "Bottom/Front/Left");
  QARIPrtDraft_var draft = Draft();
  const int points = draft->GetVariablePoints().Size();
  ASSERT_FALSE(command->GetPointHandles().empty());
  ASSERT_EQ(States(*command).front(), 1);
  command->GetPointHandles().front()->Click();
  EXPECT_EQ(draft->GetVariablePoints().Size(), points - 1);
  EXPECT_EQ(command->GetPointHandles().size(), static_cast<size_t>(points - 1));
  EXPECT_EQ(Journal().back().rfind("draft1.RemoveVariablePoint ref(", 0), 0u);
  user->Cancel();
}

// An angle changed on a point is the angle the next draft starts from; the handles stop following
// their parameters when the command ends.
TEST_F(DraftPointsTest, APointsAngleBecomesTheDefaultAngleAndCancelEndsTheSubscriptions) {
  StartInThePointsField();
  user->PickCell("vertex", "Top/Front/Left");
  QARIPrtDraft_var draft = Draft();
  QARIQvoParm_var angle = draft->GetPointAngleParameter(draft->GetVariablePoints()[3]);
  QARIParmEvents_var events(angle);
  ASSERT_TRUE(events);
  const int followers = events->GetDispatcher()->GetCallbackCount();
  EXPECT_GE(followers, 1);
  angle->Valuate(7.0);
  user->OK();
  EXPECT_NEAR(draft->GetDefaultAngle(), 7.0, 1e-9);

  user->Edit("Draft.1");
  EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(), followers);
  user->Cancel();
  EXPECT_EQ(events->GetDispatcher()->GetCallbackCount(), followers - 1);
}

// The angle of the point picked last is shown as a dimension in the highlighted set, in place of
// the one before; when its handle takes it away the previous point's shows, and with no point left
// nothing does.
TEST_F(DraftPointsTest, TheCurrentPointsAngleDimensionIsHighlightedUntilItsPointGoes) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  QARIPrtDraft_var draft = Draft();
  // The dimensions of the points' angles that the highlighted set shows, by point.
  auto shown = [&] {
    std::vector<int> points;
    const QARListValQARISpecObject_var held = draft->GetVariablePoints();
    for (int i = 1; i <= held.Size(); ++i) {
      QARPathElement* path = nullptr;
      QARIDimProvider_var(box.part)->GetDimension(QARISpecObject_var(draft), draft->GetPointAngleParameter(held[i]),
                                                  &path);
      const auto dimension = QARHandle<QARPathElement>::Adopt(path);
      for (int j = 1; dimension && j <= hso->GetSize(); ++j)
        if (auto* in = dynamic_cast<QARPathElement*>(hso->GetElement(j));
            in && in->GetLeafElement() == dimension->GetLeafElement())
          points.push_back(i);
    }
    return points;
  };
  user->PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(shown(), std::vector<int>{3});
  user->PickCell("vertex", "Top/Front/Right");
  EXPECT_EQ(shown(), std::vector<int>{4});

  user->Select("ElementContMulti/Editor", "0");
  user->Select("PointFrame/Editor", "0");  // arms the handles
  for (int left = 3; left >= 1; --left) {
    command->GetPointHandles()[left]->Click();
    ASSERT_EQ(draft->GetVariablePoints().Size(), left);
    EXPECT_EQ(shown(), std::vector<int>{left});
  }
  command->GetPointHandles()[0]->Click();
  ASSERT_EQ(draft->GetVariablePoints().Size(), 0);
  EXPECT_FALSE(command->GetAngleDimension());
  user->Cancel();
}

// A variable draft held by a functional draft is shown in the functional body by that functional
// draft: each point it takes announces its angle's constraint there, once the functional draft has
// a body to show it on. A draft that no functional draft holds announces nothing.
TEST_F(DraftPointsTest, APointOfADraftAFunctionalDraftHoldsAnnouncesItsConstraintToTheFunctionalDraft) {
  StartInThePointsField();
  user->OK();
  ASSERT_EQ(Drafts().size(), 1u);
  QARSpecObject* draft = Drafts()[0];
  struct Case {
    bool held;
    bool withBody;
    long announced;
  };
  for (const Case& c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(std::string(c.held ? "held" : "alone") + (c.withBody ? ", with a body" : ""));
    if (c.held && !draft->GetFatherObject()->IsSubTypeOf("FunctionalDraft"))
      QARAddTestFeature(box.body, "FunctionalDraft", "FunctionalDraft.1")->InsertChild(draft);
    QARSpecObject* holder = draft->GetFatherObject();
    if (c.withBody) holder->SetAttribute("Body", QARBaseUnknown_var(box.pad->GetObject("Body")));
    user->Edit("Draft.1");
    ASSERT_TRUE(dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent()));
    user->Select("PointFrame/Editor", "0");
    const size_t before = QARGetDispatchedModelEvents().size();
    user->PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(QARIPrtDraft_var(draft)->GetVariablePoints().Size(), 3);
    const auto& events = QARGetDispatchedModelEvents();
    EXPECT_EQ(std::count_if(events.begin() + static_cast<long>(before), events.end(),
                            [](const QARModelEventEntry& e) {
                              return e.event == "QARMuiAppendConstraint" && e.object == "FunctionalDraft.1";
                            }),
              c.announced);
    user->Cancel();
    EXPECT_EQ(QARIPrtDraft_var(draft)->GetVariablePoints().Size(), 2);
  }
}

// The handle is made for the manner of manipulation the session uses.
TEST_F(DraftPointsTest, APointHandleIsShownIn3DOnlyWhenTheSessionManipulatesIn3D) {
  for (int manner : {0, 1}) {
    new_manip_3d = manner;
    auto* handle = new QARPrtDraftParmActivator();
    EXPECT_EQ(handle->Is3DEnabled(), manner);
    EXPECT_EQ(handle->GetState(), 0);
    handle->RequestDelayedDestruction();
  }
}

// A reopened variable draft shows a handle on each of its points.
TEST_F(DraftPointsTest, EditingAVariableDraftGivesEachPointItsHandle) {
  StartInThePointsField();
  user->PickCell("vertex", "Bottom/Front/Left");
  user->OK();
  user->Edit("Draft.1");
  auto* command = dynamic_cast<QARPrtDraftModifyCom*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_TRUE(command);
  ASSERT_EQ(command->GetPointHandles().size(), 2u);
  for (int i : {0, 1}) {
    EXPECT_EQ(command->GetPointHandles()[i]->GetVisibility(), 1);
    EXPECT_NEAR(command->GetPointHandles()[i]->GetPosition().GetX(), 100.0 * i, 1e-9);
  }
  user->Cancel();
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 2);
}

}  // namespace

namespace {

class DraftAngleTypeTest : public DraftPointsTest {
 protected:
  // The angle parameter of each point of the draft, in order.
  static void SetAngles(const QARIPrtDraft_var& draft, const std::vector<double>& angles) {
    const QARListValQARISpecObject_var points = draft->GetVariablePoints();
    for (int i = 1; i <= points.Size(); ++i) draft->GetPointAngleParameter(points[i])->Valuate(angles[i - 1]);
  }
};

// Back to a constant angle: points of one angle go with their handles and leave a square draft,
// which the form combo shows; points of different angles keep the draft variable and its form.
TEST_F(DraftAngleTypeTest, TheConstantTypeTakesPointsOfOneAngleAndRefusesDifferentAngles) {
  struct Case {
    std::vector<double> angles;
    int angleMode;
    size_t points;
    const char* message;
    int form;
  };
  for (const Case& c : {Case{{2.0, 2.0}, 0, 0, "PrtDraftInp5", 1}, Case{{2.0, 3.0}, 1, 2, "PrtDraftInp6", 0}}) {
    SCOPED_TRACE(c.message);
    QARPrtDraftModifyCom* command = StartInThePointsField();
    ASSERT_TRUE(command);
    user->PickCell("vertex", "Bottom/Front/Left");
    user->PickCell("vertex", "Bottom/Front/Right");
    QARIPrtDraft_var draft = Draft();
    SetAngles(draft, c.angles);
    const size_t shown = QARShownMessages().size();
    user->Click("DraftConstantButton");
    EXPECT_EQ(draft->GetAngleMode(), c.angleMode);
    EXPECT_EQ(static_cast<size_t>(draft->GetVariablePoints().Size()), c.points);
    EXPECT_EQ(command->GetPointHandles().size(), c.points);
    EXPECT_EQ(command->GetPanelDraftForm(), c.form);
    EXPECT_EQ(draft->GetMode(1) == 3, c.form == 1);
    EXPECT_EQ(command->GetPanelAddRemoveOption(), 0);
    const std::vector<std::string> messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), QARErrorText(c.message));
    user->Cancel();
  }
}

TEST_F(DraftAngleTypeTest, TheVariableTypeIsRefusedWhileTheFacesComeFromTheNeutralElement) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  user->PickCell("face", "Bottom");
  QARIPrtDraft_var draft = Draft();
  user->Click("DraftVariableButton");
  EXPECT_EQ(draft->GetAngleMode(), 0);
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtDraftInp4")});
  user->Cancel();
}

// A standard draft made variable picks points, and the journal replays it as variable.
TEST_F(DraftAngleTypeTest, AStandardDraftSwitchedToVariableTakesPoints) {
  user->Start("QARPrtDraftStandardCreateCom");
  user->PickCell("face", "Front");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  user->Click("DraftVariableButton");
  QARIPrtDraft_var draft = Draft();
  EXPECT_EQ(draft->GetAngleMode(), 1);
  EXPECT_EQ(draft->GetVariablePoints().Size(), 2) << "the ends of the neutral curve";
  user->Select("PointFrame/Editor", "0");
  user->PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(draft->GetVariablePoints().Size(), 3);
  user->OK();
  const auto lines = Journal();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "draft1.put_AngleMode 1"), lines.end());
}

// Taking back the one neutral face leaves no neutral curve: the points go with their handles, and
// the user is told.
TEST_F(DraftPointsTest, TakingBackTheLastNeutralFaceRemovesThePointsWithTheirHandlesAndSaysSo) {
  QARPrtDraftModifyCom* command = StartInThePointsField();
  ASSERT_TRUE(command);
  ASSERT_EQ(Draft()->GetVariablePoints().Size(), 2);
  ASSERT_EQ(command->GetPointHandles().size(), 2u);
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Draft()->GetNeutralElements(1).Size(), 0);
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 0);
  EXPECT_TRUE(command->GetPointHandles().empty());
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp11"));
  // A new neutral face gives the curve's ends their points again.
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 2);
  EXPECT_EQ(command->GetPointHandles().size(), 2u);
  user->Cancel();
}

// A face the draft cannot draft with a variable angle takes the switch back: the draft stays
// constant with its faces.
TEST_F(DraftAngleTypeTest, FacesAVariableAngleCannotDraftTakeTheDraftBackToAConstantAngle) {
  QARSpecObject* cylinder = QARSceneBuilder::AddCylinder("Cylinder", box.body, {150, 25, 0}, 10.0, 30.0);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(cylinder));
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(user->Start("QARPrtDraftStandardCreateCom"));
  ASSERT_TRUE(creation);
  user->PickCell("face", "Lateral", "Cylinder");
  user->Select("NeutralCont/Editor", "0");
  user->PickCell("face", "Bottom", "Cylinder");
  QARIPrtDraft_var draft = Draft();
  ASSERT_EQ(QARIDraft_var(draft)->GetFaces().Size(), 1);
  user->Click("DraftVariableButton");
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtDraftInp7"));
  EXPECT_EQ(draft->GetAngleMode(), 0);
  EXPECT_EQ(QARIDraft_var(draft)->GetFaces().Size(), 1);
  EXPECT_EQ(draft->GetVariablePoints().Size(), 0);
  EXPECT_EQ(creation->GetDefinitionCommand()->GetVariableMode(), 0);
  user->OK();
  EXPECT_EQ(Drafts().size(), 1u);
}

}  // namespace

namespace {

// A chain of edges picked in the points field of either panel, a point's edge as the draft makes
// it (featurized as an element of a temporary body): the point lies on the chain, the chain goes
// under the draft, a second point picked on another of its edges lies on the same chain, and the
// journal replays to the same draft, the chain featurized as it was.
TEST_F(DraftPointsTest, APointPickedOnAChainOfEdgesReplaysOnTheChainAsTheDraftMadeIt) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Restart(widget);
    user->Start("QARPrtDraftVariableCreateCom");
    QARPrtDraftModifyCom* definition = Running();
    ASSERT_TRUE(definition);
    PickFrontAboutBottom(definition, widget);
    ClickField(definition, "PointFrame", "PointsSelectorSyp", widget);
    QARIPrtDraft_var draft = Draft();
    const int before = draft->GetVariablePoints().Size();
    user->PickEdgeChain({"Top/Front", "Top/Right", "Top/Back", "Top/Left"}, "Pad.1");
    const QARListValQARISpecObject_var points = draft->GetVariablePoints();
    ASSERT_EQ(points.Size(), before + 1);
    const QARIMfPointOnEdge_var onEdge(points[points.Size()]);
    ASSERT_TRUE(onEdge);
    QARSpecObject* chain = QARSpecObject::From(onEdge->GetSupport().get());
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->GetObjectList("Cells").size(), 4u);
    EXPECT_EQ(chain->GetInteger("FeaturizeMode"), static_cast<int>(MfTemporaryBody));
    EXPECT_GT(QARIDescendants_var(draft)->GetPosition(chain), 0);
    user->PickEdgeChain({"Top/Back", "Top/Left", "Top/Front", "Top/Right"}, "Pad.1");
    ASSERT_EQ(draft->GetVariablePoints().Size(), before + 2);
    EXPECT_EQ(QARIMfPointOnEdge_var(draft->GetVariablePoints()[before + 2])->GetSupport().get(),
              QARISpecObject_var(chain).get());
    user->OK();
    EXPECT_TRUE(QARShownMessages().empty());
    ExpectJournalReplays();
  }
}

}  // namespace
