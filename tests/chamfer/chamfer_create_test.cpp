// Creating a chamfer through the classic panel, started by its dictionary name: edges picked,
// taken back, refused; mode, propagation and orientation; OK, Apply and Cancel; the journal and
// its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ChamferScenario.h"
#include "chamfer/QARPrtChamferSingleAxis.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "qar/zvninverse.h"
#include "testkit/FunctionalElementStub.h"
#include "testkit/ProductContextStub.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestCaseName.h"

namespace {

class ChamferCreateTest : public ChamferScenarioTest {
 protected:
  // The user's selection filter settings, where intersection edges are turned on and off.
  static QARIMmiPartInfrastructurePreferencesAtt_var UserFilter() {
    QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
    QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                            QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw));
    return QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
  }
  // The edges the highlight draws in a colour (each edge once, however many highlights hold it).
  static std::set<QARRep*> EdgesDrawn(int red, int green, int blue) { return QAREdgesDrawn(red, green, blue); }
  // The edges the highlight shows in red: all of them, and those drawn apart as reached by the
  // propagation.
  static std::pair<int, int> RedEdges() {
    const std::set<QARRep*> drawn = EdgesDrawn(255, 0, 0);
    const auto reached = std::count_if(drawn.begin(), drawn.end(), [](QARRep* rep) { return rep->GetLineType() == 2; });
    return {static_cast<int>(drawn.size()), static_cast<int>(reached)};
  }
};

TEST_F(ChamferCreateTest, PickedEdgesThenOKMakeTheChamferWithItsJournal) {
  ASSERT_NE(StartCreation(), nullptr);
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  user->OK();
  QARIChamfer_var chamfer = Chamfer();
  ASSERT_TRUE(chamfer);
  EXPECT_EQ(Labels(chamfer->GetElementsToChamfer()), (std::vector<std::string>{"Top/Front", "Top/Back"}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "chamfer1 = part1.AddNewChamfer(Nothing, 0, 1, 0, 1, 45)",
                           "chamfer1.AddElementToChamfer ref(reference1)",
                           "chamfer1.put_Mode 1",
                           "chamfer1.put_Propagation 0",
                           "chamfer1.put_Orientation 0",
                           "chamfer1.AddElementToChamfer ref(reference2)",
                           "chamfer1.put_Mode 1",
                           "chamfer1.put_Propagation 0",
                           "chamfer1.put_Orientation 0",
                       }))
      << "each pick journals the panel's mode, propagation and orientation";
  EXPECT_TRUE(QARShownMessages().empty());
  ExpectReplayMakesTheSameModel();
}

TEST_F(ChamferCreateTest, PropagationAndReverseAreJournaledAsChosenAndReplay) {
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("PropagationCombo", "1");
  user->Check("Flip", true);
  user->OK();
  QARIChamfer_var chamfer = Chamfer();
  EXPECT_EQ(chamfer->GetPropagation(), 1);
  EXPECT_EQ(chamfer->GetOrientation(), 1);
  EXPECT_EQ(LastOf("put_Propagation"), "chamfer1.put_Propagation 1");
  EXPECT_EQ(Journal().back(), "chamfer1.put_Orientation 1");
  ExpectReplayMakesTheSameModel();
}

// Each option the user sets is journaled with the chamfer's state, so that a replay keeps it.
TEST_F(ChamferCreateTest, EachOptionIsJournaledAndReplayed) {
  struct Case {
    const char* check;
    bool on;
    const char* line;
  };
  const Case cases[] = {{"CornerCap", false, "chamfer1.put_CornerCap 0"},
                        {"SymmetricExtent", true, "chamfer1.put_SymmetricExtent 1"}};
  const int savedCornerCap = prt_chamfer_corner_cap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    Restart(false);
    // The classic panel offers the corner cap with its switch.
    prt_chamfer_corner_cap = 1;
    StartCreation();
    user->PickCell("edge", "Top/Front");
    user->Check(c.check, c.on);
    user->OK();
    EXPECT_EQ(Journal().back(), c.line);
    ExpectReplayMakesTheSameModel();
  }
  prt_chamfer_corner_cap = savedCornerCap;
}

// The highlight shows the edges the chamfer's propagation reaches: an edge that continues the
// picked one smoothly with tangency and intersection, none with minimal.
TEST_F(ChamferCreateTest, TheHighlightShowsTheEdgesThePropagationReaches) {
  QARSceneBuilder::AddSeamedBox("Box.1", box.body, 100, 50, 20);
  StartCreation();
  user->PickCell("edge", "Top/Front/Left", "Box.1");
  ASSERT_EQ(Chamfer()->GetElementsToChamfer().Size(), 1);
  EXPECT_EQ(RedEdges(), std::make_pair(2, 1));
  user->Select("PropagationCombo", "1");
  EXPECT_EQ(RedEdges(), std::make_pair(1, 0));
  user->Select("PropagationCombo", "0");
  EXPECT_EQ(RedEdges(), std::make_pair(2, 1));
  user->Cancel();
}

// In a hold-curve mode the highlight draws the chamfered edges with the hold curves in blue, and OK
// waits for a hold curve; in another mode the hold curves are not drawn.
TEST_F(ChamferCreateTest, AHoldCurveModeDrawsTheEdgesWithTheirHoldCurvesInBlue) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", "4");
  EXPECT_EQ(EdgesDrawn(0, 0, 255).size(), 1u);
  EXPECT_THROW(user->OK(), ScriptFailure);
  ClickHoldCurveField(definition);
  user->PickCell("edge", "Top/Left");
  EXPECT_EQ(EdgesDrawn(0, 0, 255).size(), 2u);
  EXPECT_EQ(RedEdges().first, 0);
  user->Select("ModeCombo", "1");
  EXPECT_TRUE(EdgesDrawn(0, 0, 255).empty());
  EXPECT_EQ(RedEdges().first, 1);
  user->Cancel();
}

// A pick of an edge the chamfer holds takes it back.
TEST_F(ChamferCreateTest, PickingAChamferedEdgeAgainTakesItBack) {
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  user->PickCell("edge", "Top/Front");
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), std::vector<std::string>{"Top/Back"});
  const std::vector<std::string> lines = Journal();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"chamfer1.WithdrawElementToChamfer ref(reference1)", "chamfer1.put_Mode 1",
                                      "chamfer1.put_Propagation 0", "chamfer1.put_Orientation 0"}));
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// An edge selected twice before the command (two paths to it), with a face between, is one
// element: the creation adds it once and the macro of the OK replays to the same chamfer, with
// either panel.
TEST_F(ChamferCreateTest, AnEdgeSelectedTwiceBeforeTheCommandIsAddedOnceAndTheMacroReplays) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Restart(widget);
    for (const char* cell : {"Top/Front", "Bottom", "Top/Front"}) QARPreselectInView(box.pad, cell);
    StartCreation();
    user->OK();
    ASSERT_EQ(Chamfers().size(), 1u);
    EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (std::vector<std::string>{"Top/Front", "Bottom"}));
    const std::vector<std::string> lines = Journal();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find(".AddElementToChamfer ") != std::string::npos; }),
        2);
    EXPECT_TRUE(QARShownMessages().empty());
    ExpectReplayMakesTheSameModel();
  }
}

// An edge cannot be both an element to chamfer and a hold curve: refused with its message either
// way, and what was picked before stays.
TEST_F(ChamferCreateTest, AnEdgeThatIsAlreadyAHoldCurveOrAnElementIsRefused) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", "4");
  ClickHoldCurveField(definition);
  user->PickCell("edge", "Top/Front");
  EXPECT_EQ(Chamfer()->GetHoldCurves().Size(), 0);
  user->PickCell("edge", "Top/Left");
  ASSERT_EQ(Labels(Chamfer()->GetHoldCurves()), std::vector<std::string>{"Top/Left"});
  ClickObjectField(definition);
  const size_t journaled = Journal().size();
  user->PickCell("edge", "Top/Left");
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), std::vector<std::string>{"Top/Front"});
  EXPECT_EQ(QARShownMessages(),
            (std::vector<std::string>{QARErrorText("PrtFilletInp12"), QARErrorText("PrtFilletInp12")}));
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

// A face with no edge where a chamfer could stop (an open sheet's boundary bounds one face only)
// is refused with its key; the edge picked before stays.
TEST_F(ChamferCreateTest, AFaceWithoutAnEdgeToStopAtIsRefused) {
  auto* sheet = new QARBody;
  QARVertex* corners[4] = {sheet->AddVertex({0, 0, 50}, "A"), sheet->AddVertex({10, 0, 50}, "B"),
                           sheet->AddVertex({10, 10, 50}, "C"), sheet->AddVertex({0, 10, 50}, "D")};
  std::vector<QAREdge*> sides;
  for (int i = 0; i < 4; ++i) sides.push_back(sheet->AddLine(corners[i], corners[(i + 1) % 4], "Side"));
  sheet->AddFace(new QARPlane(QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})), sides, "Sheet");
  QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Sheet.1"));
  made->SetAttribute("Body", QARBaseUnknown_var::Adopt(sheet));
  box.body->InsertChild(made.get());
  QARSceneBuilder::SetUpToDate(made.get());
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  StartCreation();
  user->PickCell("edge", "Top/Front", "Pad.1");
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 2);
  const size_t journaled = Journal().size();
  user->PickCell("face", "Sheet", "Sheet.1");
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtFilletInp2")});
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 2);
  EXPECT_EQ(Journal().size(), journaled);
  user->Cancel();
}

// In the functional context the chamfer is made by the functional body the user works in, held by
// a functional chamfer there and journaled; Cancel takes both away. Outside a functional body
// there is none to make, and the user is told so.
TEST_F(ChamferCreateTest, AFunctionalChamferIsMadeInTheFunctionalBodyTheUserWorksIn) {
  QARInstallService("QARIPrtFunctionalServices",
                    []() -> QARBaseUnknown* { return new FunctionalElementStub<QARIPrtFunctionalServices>; });
  QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new ProductContextStub; });
  QARSpecObject* body = QARAddTestFeature(box.part, "FunctionalBody", "FunctionalBody.1");
  QARIPrtPart_var(box.part)->SetInWorkObject(QARISpecObject_var(body));
  for (bool inBody : {true, false}) {
    SCOPED_TRACE(inBody ? "in the body" : "outside");
    QARPathElement path(box.part);
    if (inBody) path.AddChildElement(body);
    QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(path);
    const size_t shown = QARShownMessages().size();
    auto* launcher = dynamic_cast<QARPrtCreateChamferCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("Functional")));
    ASSERT_NE(launcher, nullptr);
    QARCommandSelector::Get().StartCommand(launcher);
    if (!inBody) {
      EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtInp15")});
      EXPECT_TRUE(body->GetChildren().empty());
      EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty()) << "the launcher ended";
      continue;
    }
    EXPECT_EQ(QARShownMessages().size(), shown);
    ASSERT_EQ(body->GetChildren().size(), 1u);
    QARSpecObject* functional = body->GetChildren().front().get();
    const QARIChamfer_var chamfer = launcher->GetDefinitionCommand()->GetChamfer();
    ASSERT_TRUE(chamfer);
    EXPECT_EQ(QARISpecObject_var(chamfer).get(), QARIPrtFunctionalChamfer_var(functional)->GetChamferFeature().get());
    EXPECT_EQ(chamfer->GetContextType(), 5);
    EXPECT_TRUE(launcher->GetDefinitionCommand()->IsInFunctionalContext());
    ASSERT_FALSE(Journal().empty());
    EXPECT_NE(Journal().back().find("AddNewChamfer"), std::string::npos) << Journal().back();
    user->Cancel();
    EXPECT_TRUE(body->GetChildren().empty());
  }
  QARInstallService("QARIPrtFunctionalServices", nullptr);
  QARInstallService("QARIPrtFunctionalRVQServices", nullptr);
}

// In the shape context a chamfer without support takes the result its first edge lies on.
TEST_F(ChamferCreateTest, InTheShapeContextTheFirstEdgeGivesTheSupport) {
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE")));
  ASSERT_NE(made, nullptr);
  QARCommandSelector::Get().StartCommand(made);
  user->PickCell("edge", "Top/Front");
  QARIChamfer_var chamfer = Chamfer();
  ASSERT_TRUE(chamfer);
  EXPECT_EQ(chamfer->GetContextType(), 1);
  EXPECT_TRUE(chamfer->GetSupport());
  EXPECT_EQ(Labels(chamfer->GetElementsToChamfer()), std::vector<std::string>{"Top/Front"});
  EXPECT_TRUE(QARShownMessages().empty());
  user->Cancel();
}

// A local inverse made by a command stacked on a shape chamfer becomes the chamfer's child; a part
// chamfer takes none.
TEST_F(ChamferCreateTest, ALocalInverseStackedOnAShapeChamferBecomesItsChild) {
  for (const char* context : {"SHAPE", "PART"}) {
    SCOPED_TRACE(context);
    auto* launcher = dynamic_cast<QARPrtCreateChamferCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>(context)));
    ASSERT_NE(launcher, nullptr);
    QARCommandSelector::Get().StartCommand(launcher);
    const QARIChamfer_var chamfer = Chamfer();
    QARSpecObject* inverse = QARAddTestFeature(box.body, "ZVNInverseLocal", "Inverse.1");
    QARIZVNInverseLocal_var(inverse)->SetElement(QARISpecObject_var(box.pad));
    QARCommand stack(nullptr, "CommandStack");
    auto info =
        QARHandle<QARGuiCommandStackInfo>::Adopt(new QARGuiCommandStackInfo(1, QARISpecObject_var(inverse), "Inverse"));
    stack.SendNotification(launcher->GetDefinitionCommand(), new QARGuiCommandStackNotification(info.get()));
    EXPECT_EQ(QARIDescendants_var(chamfer)->GetPosition(inverse), std::string(context) == "SHAPE" ? 1 : 0);
    user->Cancel();
  }
}

// A pre-selected edge that a shape chamfer cannot take is refused with its key, and the support it
// would have given goes with it, so that the next pick chooses the support afresh.
TEST_F(ChamferCreateTest, APreselectedEdgeAShapeChamferCannotTakeLeavesItWithoutSupport) {
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Box.1", box.body, 100, 50, 20);
  QARPreselectInView(seamed, "Top/Seam");
  QARCommandSelector::Get().StartCommand(dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE"))));
  EXPECT_EQ(QARShownMessages(), std::vector<std::string>{QARErrorText("PrtChamferInp1")});
  EXPECT_FALSE(Chamfer()->GetSupport());
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  user->PickCell("edge", "Top/Front", "Pad.1");
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), std::vector<std::string>{"Top/Front"});
  EXPECT_TRUE(Chamfer()->GetSupport());
  user->Cancel();
}

// The user turns intersection edges on in the selection filter: the chamfer propagates along
// intersections, what was picked before goes with a warning, and a new pick is an intersection edge.
TEST_F(ChamferCreateTest, IntersectionEdgesChosenInTheFilterMakeAnIntersectionChamfer) {
  const auto filter = UserFilter();
  ASSERT_TRUE(filter);
  auto* made = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE")));
  QARCommandSelector::Get().StartCommand(made);
  user->PickCell("edge", "Top/Front");
  filter->SwitchOnIntersectEdgeSelection(2, true);
  QARIChamfer_var chamfer = Chamfer();
  EXPECT_EQ(chamfer->GetElementsToChamfer().Size(), 0);
  EXPECT_EQ(chamfer->GetPropagation(), 2);
  EXPECT_EQ(LastOf("put_Propagation"), "chamfer1.put_Propagation 0") << "the intersection, in two values";
  EXPECT_EQ(QARShownMessages().size(), 1u);
  user->PickCell("edge", "Top/Back");
  const QARListValQARISpecObject_var elements = chamfer->GetElementsToChamfer();
  ASSERT_EQ(elements.Size(), 1);
  EXPECT_TRUE(QARSpecObject::From(elements[1].get())->IsSubTypeOf("MfIntersectionEdge"));
  filter->SwitchOffIntersectEdgeSelection(true);
  user->Cancel();
}

// An intersection chamfer edited after the user turned intersection edges off goes on with
// intersection edges and shows its intersection line, and the user's filter stays off.
TEST_F(ChamferCreateTest, AnEditedIntersectionChamferKeepsItsModeAndLeavesTheUsersFilter) {
  const auto filter = UserFilter();
  ASSERT_TRUE(filter);
  filter->SwitchOnIntersectEdgeSelection(2, true);
  QARCommandSelector::Get().StartCommand(dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE"))));
  user->PickCell("edge", "Top/Back");
  user->OK();
  filter->SwitchOffIntersectEdgeSelection(true);
  QARSpecObject* chamfer = Chamfers().back();
  user->Edit(chamfer->GetName().str());
  auto* definition = dynamic_cast<QARPrtModifyChamferCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetPanel()->GetCurrentPropagation(), 2);
  int on = -1;
  filter->GetIntersectEdgeSelection(on);
  EXPECT_EQ(on, 0);
  user->PickCell("edge", "Top/Left");
  const QARListValQARISpecObject_var elements = QARIChamfer_var(chamfer)->GetElementsToChamfer();
  ASSERT_EQ(elements.Size(), 1);
  EXPECT_TRUE(QARSpecObject::From(elements[1].get())->IsSubTypeOf("MfIntersectionEdge"));
  EXPECT_EQ(Labels(elements), std::vector<std::string>{"Top/Left"});
  user->Cancel();
}

TEST_F(ChamferCreateTest, CancelTakesTheNewChamferAway) {
  const std::string before = QARModelFingerprint(box.part);
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", "1");
  user->Check("Flip", true);
  user->Cancel();
  EXPECT_TRUE(Chamfers().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(ChamferCreateTest, OKWaitsForAnElementToChamfer) {
  StartCreation();
  EXPECT_THROW(user->OK(), ScriptFailure);
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Front");
  EXPECT_THROW(user->OK(), ScriptFailure);
  user->PickCell("edge", "Top/Front");
  user->OK();
  EXPECT_EQ(Chamfers().size(), 1u);
}

// With one arrow per ribbon, a click on an arrow flips only its ribbon; the journal records the
// new orientation on the chamfer, and the replay flips the same ribbon.
TEST_F(ChamferCreateTest, AClickOnARibbonArrowFlipsThatRibbonOnly) {
  QARPrtModifyChamferCommand* definition = StartCreation();
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  ASSERT_EQ(definition->GetArrowKind(), 1);
  ASSERT_EQ(definition->GetSingleAxisArrows().size(), 2u);
  definition->GetSingleAxisArrows()[1]->ActivateCB(nullptr, nullptr, nullptr);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  Chamfer()->GetElementsAndOrientations(elements, orientations);
  EXPECT_EQ(orientations, (std::vector<int>{0, 1}));
  EXPECT_EQ(LastOf("put_Orientation"), "chamfer1.put_Orientation 1");
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// Each line of the mode list gives its mode, which the journal records in two values: 0 for the
// two lengths, 1 for every other mode.
struct ModeRow {
  const char* line;
  int mode;
};

class ChamferModeTest : public ChamferScenarioTest, public ::testing::WithParamInterface<ModeRow> {
 protected:
  QARPrtModifyChamferCommand* definition = nullptr;
};

TEST_P(ChamferModeTest, TheModeOfALineIsSetJournaledAndReplayed) {
  const ModeRow row = GetParam();
  definition = StartCreation();
  user->PickCell("edge", "Top/Front");
  user->Select("ModeCombo", row.line);
  if (row.mode >= 4) {
    // The hold-curve modes wait for a hold curve.
    EXPECT_THROW(user->OK(), ScriptFailure);
    ClickHoldCurveField(definition);
    user->PickCell("edge", "Top/Left");
  }
  user->OK();
  ASSERT_TRUE(Chamfer());
  EXPECT_EQ(Chamfer()->GetMode(), row.mode);
  const std::vector<std::string> lines = Journal();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "chamfer1.put_Mode " + std::to_string(row.mode == 0 ? 0 : 1)),
            lines.end());
  // The hold curve of the hold-curve modes is journaled as picked.
  if (row.mode >= 4) {
    EXPECT_EQ(lines.back(), "chamfer1.AddHoldCurve ref(reference2)");
  }
  EXPECT_TRUE(QARShownMessages().empty());
  ExpectReplayMakesTheSameModel();
}

INSTANTIATE_TEST_SUITE_P(Lines, ChamferModeTest,
                         ::testing::Values(ModeRow{"1", 0}, ModeRow{"2", 2}, ModeRow{"3", 3}, ModeRow{"4", 4},
                                           ModeRow{"5", 5}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) {
                           return QARTestCaseName({"Line", info.param.line, "Mode", std::to_string(info.param.mode)});
                         });

}  // namespace
