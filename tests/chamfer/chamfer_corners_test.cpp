// Corners of a chamfer, with creation by vertex: a picked vertex brings its edges, the corner
// field makes a corner there with a setback per edge; setbacks follow the panel's setback value
// and never reach beyond their edge; the corner setback command edits them.
#include <gtest/gtest.h>

#include "ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/services/FilletEdgeLength.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/dimensions.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARUserGestures.h"

namespace {

class ChamferCornersTest : public ChamferScenarioTest {
 protected:
  void SetUp() override {
    ChamferScenarioTest::SetUp();
    saved = prt_create_by_vertex;
    prt_create_by_vertex = 1;
  }
  void TearDown() override {
    prt_create_by_vertex = saved;
    ChamferScenarioTest::TearDown();
  }
  // The creation with a corner made in the corner field at the top front left vertex.
  QARPrtModifyChamferCommand* StartWithCorner() {
    QARPrtModifyChamferCommand* definition = StartCreation();
    ClickCornerField(definition);
    user->PickCell("vertex", "Top/Front/Left");
    return definition;
  }
  // The setback values of the chamfer's corners, in corner order.
  std::vector<double> SetbackValues() const {
    QARIPrtChamfer_var prt(Chamfer());
    std::vector<double> values;
    for (int corner = 1; corner <= prt->GetBlendCount(); ++corner) {
      QARListValQARISpecObject_var setbacks;
      int kind = 0;
      prt->GetSetBacks(corner, setbacks, kind);
      for (int i = 1; i <= setbacks.Size(); ++i) values.push_back(prt->GetSetBackValue(setbacks[i]));
    }
    return values;
  }
  // The constraints of the setback dimensions in the highlight, in order.
  static std::vector<QARBaseUnknown*> HighlightedDimensions() {
    std::vector<QARBaseUnknown*> shown;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i)
      if (auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i)); path && path->FindElement("QARIDimCst"))
        shown.push_back(path->GetLeafElement());
    return shown;
  }
  // The constraint of the dimension of a setback parameter.
  QARBaseUnknown* DimensionOf(const QARIQvoParm_var& parameter) const {
    QARPathElement* dimension = nullptr;
    if (FAILED(QARIDimProvider_var(box.part)->GetDimension(QARISpecObject_var(Chamfer()), parameter, &dimension)))
      return nullptr;
    QARBaseUnknown* leaf = dimension->GetLeafElement();
    dimension->Release();
    return leaf;
  }
  // The setback parameters of the chamfer's first corner, in order.
  QARListValQARIQvoParm_var FirstCornerParameters() const {
    return QARIPrtBlendVertex_var(QARIPrtChamfer_var(Chamfer())->GetBlends()[1])->GetSetBackParameters();
  }
  int saved = 0;
};

// A vertex picked among the objects brings the edges that meet there, journaled so that a replay
// brings them too.
TEST_F(ChamferCornersTest, AVertexPickAddsItsEdgesWithTheirJournal) {
  StartCreation();
  user->PickCell("edge", "Top/Front");
  user->PickCell("vertex", "Top/Front/Left");
  std::vector<std::string> labels = Labels(Chamfer()->GetElementsToChamfer());
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"Front/Left", "Top/Front", "Top/Left"}));
  // Each edge is designated on the chamfer's input body, the pad's.
  const QARListValQARISpecObject_var elements = Chamfer()->GetElementsToChamfer();
  for (int i = 1; i <= elements.Size(); ++i)
    EXPECT_EQ(QARSpecObject::From(elements[i].get())->GetObject("Support"), box.pad);
  const std::vector<std::string> lines = Journal();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find("AddElementToChamfer") != std::string::npos; }),
      3);
  EXPECT_EQ(QARIPrtChamfer_var(Chamfer())->GetBlendCount(), 0);
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// A vertex in the selection when the chamfer starts brings its edges as a pick would, next to the
// preselected edges, with their journal entries; the selection is emptied.
TEST_F(ChamferCornersTest, APreselectedVertexBringsItsEdges) {
  QARPreselectInView(box.pad, "Top/Back");
  QARPreselectInView(box.pad, "Top/Front/Left");
  StartCreation();
  std::vector<std::string> labels = Labels(Chamfer()->GetElementsToChamfer());
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"Front/Left", "Top/Back", "Top/Front", "Top/Left"}));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  user->OK();
  ExpectReplayMakesTheSameModel();
}

TEST_F(ChamferCornersTest, WithoutCreationByVertexAPreselectedVertexIsIgnored) {
  prt_create_by_vertex = 0;
  QARPreselectInView(box.pad, "Top/Front/Left");
  QARPreselectInView(box.pad, "Top/Back");
  StartCreation();
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), (std::vector<std::string>{"Top/Back"}));
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  user->Cancel();
}

// In the corner field a vertex makes a corner: one setback per edge, each clamped to its edge
// when the panel's setback value is longer; the main inputs wait while corners exist.
TEST_F(ChamferCornersTest, ACornerTakesThePanelsSetbackValueClampedToEachEdge) {
  QARPrtModifyChamferCommand* definition = StartWithCorner();
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  ASSERT_EQ(SetbackValues().size(), 3u);
  EXPECT_EQ(definition->GetPanel()->FindDialog("ObjectFrame")->GetSensitivity(), QARDlgDisable);
  // The panel's setback editor is bound to the setback of the longest edge: a value typed there.
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  prt->GetSetBacks(1, setbacks, kind);
  QARISpecObject_var longest;
  for (int i = 1; i <= setbacks.Size(); ++i)
    if (!longest || GetEdgeLength(prt->GetSetBackEdge(setbacks[i])) > GetEdgeLength(prt->GetSetBackEdge(longest)))
      longest = setbacks[i];
  prt->GetSetBackParameter(longest)->Valuate(1000.0);
  std::vector<double> values = SetbackValues();
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<double>{20.0, 50.0, 100.0}));
  definition->RemoveCorners(prt->GetBlends());
  EXPECT_EQ(prt->GetBlendCount(), 0);
  EXPECT_EQ(definition->GetPanel()->FindDialog("ObjectFrame")->GetSensitivity(), QARDlgEnable);
  user->Cancel();
}

// An edit binds the setbacks again: their editors take no negative value, whatever range they had.
TEST_F(ChamferCornersTest, AnEditKeepsEverySetbackAtOrAboveZero) {
  StartWithCorner();
  user->OK();
  const QARListValQARIQvoParm_var parameters = FirstCornerParameters();
  ASSERT_EQ(parameters.Size(), 3);
  for (int i = 1; i <= parameters.Size(); ++i) {
    auto manipulator = QARHandle<QARParmManipulator>::Adopt(new QARParmManipulator);
    manipulator->SetRange(-10.0, QARParmLimitIncluded, 5.0, QARParmLimitIncluded);
    parameters[i]->SetManipulator(manipulator.get());
  }
  user->Edit("Chamfer.1");
  for (int i = 1; i <= parameters.Size(); ++i) {
    const QARIParmManipulator_var manipulator = parameters[i]->GetManipulator();
    EXPECT_EQ(manipulator->Accepts(-1.0), 0);
    EXPECT_EQ(manipulator->Accepts(0.0), 1);
    EXPECT_EQ(manipulator->Accepts(500.0), 1);
  }
  user->Cancel();
}

// In the shape context a corner goes only on a vertex of a volume; among the objects any vertex
// brings its edges, and the first one gives the chamfer its support.
TEST_F(ChamferCornersTest, InTheShapeContextACornerNeedsAVertexOfAVolume) {
  struct Case {
    bool cornerField;
    int behaviour;
    bool taken;
  };
  for (const Case& c : {Case{true, 0, false}, Case{true, QARMfBehaviorVolume, true}, Case{false, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.cornerField << " " << c.behaviour);
    box.pad->SetAttribute("Behavior", c.behaviour);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>("SHAPE")));
    ASSERT_NE(made, nullptr);
    QARCommandSelector::Get().StartCommand(made);
    auto* launcher = dynamic_cast<QARPrtCreateChamferCommand*>(made);
    if (c.cornerField) ClickCornerField(launcher->GetDefinitionCommand());
    EXPECT_EQ(user->PickCell("vertex", "Top/Front/Left") != nullptr, c.taken);
    EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), c.taken ? 3 : 0);
    EXPECT_EQ(QARIPrtChamfer_var(Chamfer())->GetBlendCount(), c.taken && c.cornerField ? 1 : 0);
    // The vertex's result became the support, and its kind the chamfer's context.
    EXPECT_EQ(Chamfer()->GetSupport() != nullptr, c.taken);
    if (c.taken) {
      EXPECT_EQ(Chamfer()->GetContextType(), c.behaviour ? 4 : 1);
      // The vertex's edges are designated on that support.
      const QARListValQARISpecObject_var elements = Chamfer()->GetElementsToChamfer();
      for (int i = 1; i <= elements.Size(); ++i)
        EXPECT_EQ(QARSpecObject::From(elements[i].get())->GetObject("Support"), Chamfer()->GetSupport().get());
    }
    user->Cancel();
  }
}

// Each corner is shown once by an indicator where it lies, named after it ("Corner Vertex" when
// it has no display name); a removed corner's indicator goes with it.
TEST_F(ChamferCornersTest, EachCornerHasOneIndicatorAtItsPointWithItsName) {
  QARPrtModifyChamferCommand* definition = StartWithCorner();
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  QARSwitchInterfaceOff(prt->GetBlends()[1].get(), "QARIAlias");
  user->PickCell("vertex", "Bottom/Back/Right");
  ASSERT_EQ(prt->GetBlendCount(), 2);
  struct Shown {
    std::string text;
    QARMathPoint point;
  };
  auto shown = [] {
    std::vector<Shown> all;
    for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols()) {
      QARIGeometricalElement_var point(symbol->GetElement());
      QARBody_var body = point ? point->GetBodyResult() : QARBody_var();
      EXPECT_TRUE(body && body->GetVertices().size() == 1u);
      if (body && !body->GetVertices().empty())
        all.push_back({symbol->GetText().str(), body->GetVertices()[0]->GetPoint()});
    }
    return all;
  };
  auto vertexAt = [&](const char* label) { return box.box->FindCell(label)->GetPoint(); };
  const QARISpecObject_var second = prt->GetBlends()[2];
  std::vector<Shown> indicators = shown();
  ASSERT_EQ(indicators.size(), 2u);
  EXPECT_EQ(indicators[0].text, "Corner Vertex");
  EXPECT_EQ(indicators[0].point.DistanceTo(vertexAt("Top/Front/Left")), 0.0);
  EXPECT_EQ(indicators[1].text, second->GetDisplayName().str());
  EXPECT_EQ(indicators[1].point.DistanceTo(vertexAt("Bottom/Back/Right")), 0.0);
  QARListValQARISpecObject_var removed;
  removed.Append(second);
  definition->RemoveCorners(removed);
  indicators = shown();
  ASSERT_EQ(indicators.size(), 1u);
  EXPECT_EQ(indicators[0].text, "Corner Vertex");
  user->Cancel();
  EXPECT_TRUE(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols().empty());
}

// Equal setbacks show every dimension and follow the panel's value together; a picked dimension is
// shown alone and its setback keeps its own value; the dimensions go with their corner.
TEST_F(ChamferCornersTest, APickedSetbackDimensionIsShownAloneAndItsSetbackKeepsItsValue) {
  QARPrtModifyChamferCommand* definition = StartWithCorner();
  const QARListValQARIQvoParm_var parameters = FirstCornerParameters();
  ASSERT_EQ(parameters.Size(), 3);
  std::vector<QARBaseUnknown*> all;
  for (int i = 1; i <= parameters.Size(); ++i) all.push_back(DimensionOf(parameters[i]));
  std::vector<QARBaseUnknown*> shown = HighlightedDimensions();
  std::sort(shown.begin(), shown.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(shown, all);
  // The user picks the dimension of the second setback.
  QARBaseUnknown* picked = DimensionOf(parameters[2]);
  ASSERT_NE(QARPickInTree(QARSpecObject::From(picked)), nullptr);
  EXPECT_EQ(HighlightedDimensions(), std::vector<QARBaseUnknown*>{picked});
  const std::vector<double> before = SetbackValues();
  parameters[2]->Valuate(1.5);
  const std::vector<double> after = SetbackValues();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], 1.5);
  EXPECT_EQ(after[2], before[2]);
  definition->RemoveCorners(QARIPrtChamfer_var(Chamfer())->GetBlends());
  EXPECT_TRUE(HighlightedDimensions().empty());
  user->Cancel();
}

// Once the setbacks differ (clamped to edges of different lengths), the dimension of the setback
// on the longest edge is the one shown, the later one between equal lengths.
TEST_F(ChamferCornersTest, DifferingSetbacksShowTheLongestEdgesDimension) {
  StartWithCorner();
  FirstCornerParameters()[1]->Valuate(1000.0);
  EXPECT_EQ(HighlightedDimensions().size(), 3u);
  user->PickCell("vertex", "Bottom/Back/Right");
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 2);
  QARIQvoParm_var longest;
  double length = 0.0;
  for (int corner = 1; corner <= 2; ++corner) {
    QARListValQARISpecObject_var setbacks;
    int kind = 0;
    prt->GetSetBacks(corner, setbacks, kind);
    for (int i = 1; i <= setbacks.Size(); ++i)
      if (const double edge = GetEdgeLength(prt->GetSetBackEdge(setbacks[i])); edge >= length) {
        length = edge;
        longest = prt->GetSetBackParameter(setbacks[i]);
      }
  }
  EXPECT_EQ(HighlightedDimensions(), std::vector<QARBaseUnknown*>{DimensionOf(longest)});
  user->Cancel();
}

TEST_F(ChamferCornersTest, EditingSetbacksOpensTheCornerSetbackCommandOnTheCorner) {
  QARPrtModifyChamferCommand* definition = StartWithCorner();
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  EXPECT_EQ(definition->EditSetbacks(prt->GetBlends()), 0);
  EXPECT_EQ(definition->GetSetbacksEdited(), 1);
  EXPECT_EQ(definition->GetStoredSetbackValues().size(), 3u);
  EXPECT_NE(dynamic_cast<QARPrtModifySetBackCom*>(QARCommandSelector::Get().GetActiveCommand()), nullptr);
  user->Cancel();
}

// In the classic panel the corner list's "..." button and the corner menu's edit item open the
// setback command on the selected corner; its remove item takes the selected corner away.
TEST_F(ChamferCornersTest, TheClassicCornerListEditsAndRemovesTheSelectedCorner) {
  for (const char* gesture : {"button", "edit item", "remove item"}) {
    SCOPED_TRACE(gesture);
    Restart(false);
    prt_create_by_vertex = 1;
    QARPrtModifyChamferCommand* definition = StartCreation();
    ClickCornerField(definition);
    user->PickCell("vertex", "Top/Front/Left");
    QARIPrtChamfer_var prt(Chamfer());
    ASSERT_EQ(prt->GetBlendCount(), 1);
    QARPrtCreateChamferPanel* panel = definition->GetPanel();
    ClickCornerField(definition);
    const std::string which = gesture;
    if (which == "button") {
      auto* button = dynamic_cast<QARDlgPushButton*>(panel->FindDialog("..."));
      ASSERT_TRUE(button && button->Push());
    } else if (which == "edit item") {
      panel->SendNotification(panel, new QARPrtEditBlendNotification());
    } else {
      panel->SendNotification(panel, new QARPrtRemoveBlendNotification());
    }
    if (which == "remove item") {
      EXPECT_EQ(prt->GetBlendCount(), 0);
    } else {
      EXPECT_EQ(definition->GetSetbacksEdited(), 1);
      EXPECT_NE(dynamic_cast<QARPrtModifySetBackCom*>(QARCommandSelector::Get().GetActiveCommand()), nullptr);
    }
    user->Cancel();
  }
}

// A vertex among the objects where a smooth edge meets the sharp ones brings the sharp ones only,
// with a warning; no corner is made there.
TEST_F(ChamferCornersTest, ASmoothEdgeAtAPickedVertexIsLeftOutWithAWarning) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Restart(widget);
    prt_create_by_vertex = 1;
    QARStartSessionRecords();
    QARSceneBuilder::AddSeamedBox("Seamed.1", box.body, 100.0, 50.0, 20.0);
    StartCreation();
    const size_t shownBefore = QARGetRecords(QARRecordKind::WindowShown).size();
    user->PickCell("vertex", "Top/Front/Seam", "Seamed.1");
    std::vector<std::string> labels = Labels(Chamfer()->GetElementsToChamfer());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"Top/Front/Left", "Top/Front/Right"}));
    std::vector<std::string> keys;
    const std::vector<QARRecord> shown = QARGetRecords(QARRecordKind::WindowShown);
    for (size_t i = shownBefore; i < shown.size(); ++i) keys.push_back(shown[i].catalog + ":" + shown[i].key);
    EXPECT_EQ(keys, std::vector<std::string>{"QARPrtModifyFilletCommand:NotASharpEdge"});
    EXPECT_EQ(QARIPrtChamfer_var(Chamfer())->GetBlendCount(), 0);
    user->Cancel();
  }
}

// A vertex whose edges the chamfer holds already adds nothing and says nothing.
TEST_F(ChamferCornersTest, AVertexOfEdgesAlreadyChamferedAddsNothingAndSaysNothing) {
  StartCreation();
  QARStartSessionRecords();
  user->PickCell("vertex", "Top/Front/Left");
  const std::vector<std::string> before = Labels(Chamfer()->GetElementsToChamfer());
  ASSERT_EQ(before.size(), 3u);
  const size_t shownBefore = QARGetRecords(QARRecordKind::WindowShown).size();
  user->PickCell("vertex", "Top/Front/Left");
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()), before);
  EXPECT_EQ(QARGetRecords(QARRecordKind::WindowShown).size(), shownBefore);
  user->Cancel();
}

// The corner field makes corners of the vertices picked there; back in the objects field a vertex
// brings its edges and makes no corner.
TEST_F(ChamferCornersTest, VerticesMakeCornersOnlyFromTheCornerField) {
  QARPrtModifyChamferCommand* definition = StartWithCorner();
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  definition->RemoveCorners(prt->GetBlends());
  ASSERT_EQ(prt->GetBlendCount(), 0);
  ClickObjectField(definition);
  user->PickCell("vertex", "Bottom/Back/Right");
  EXPECT_EQ(prt->GetBlendCount(), 0);
  EXPECT_EQ(Labels(Chamfer()->GetElementsToChamfer()).size(), 6u);
  user->Cancel();
}

// A setback never reaches beyond its edge: within the chamfer's tolerance of the edge's length it
// is the length; shorter by more it keeps its value.
TEST_F(ChamferCornersTest, ASetbackWithinTheToleranceOfItsEdgeIsTheEdgesLength) {
  struct Case {
    double typed;
    double kept;
  };
  StartWithCorner();
  QARIPrtChamfer_var prt(Chamfer());
  ASSERT_EQ(prt->GetBlendCount(), 1);
  // The setbacks are equal: a value given to the setback the panel edits (on the longest edge)
  // reaches every setback, the one on the 20 long edge clamped to it.
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  prt->GetSetBacks(1, setbacks, kind);
  ASSERT_EQ(setbacks.Size(), 3);
  QARISpecObject_var longest, middle, shortest;
  for (int i = 1; i <= setbacks.Size(); ++i) {
    const double length = GetEdgeLength(prt->GetSetBackEdge(setbacks[i]));
    if (length == 100.0) longest = setbacks[i];
    if (length == 50.0) middle = setbacks[i];
    if (length == 20.0) shortest = setbacks[i];
  }
  ASSERT_TRUE(longest && middle && shortest);
  // Near the short edge's length the others take the value as it is given, however close to
  // their previous value.
  const double tolerance = Chamfer()->GetLengthTolerance();
  for (const Case c : {Case{12.0, 12.0}, Case{19.9, 19.9}, Case{20.0, 20.0}, Case{20.0 - tolerance / 2, 20.0}}) {
    prt->GetSetBackParameter(longest)->Valuate(c.typed);
    EXPECT_EQ(prt->GetSetBackValue(shortest), c.kept) << c.typed;
    EXPECT_EQ(prt->GetSetBackValue(middle), c.typed) << c.typed;
    EXPECT_EQ(prt->GetSetBackValue(longest), c.typed) << c.typed;
  }
  user->Cancel();
}

// The widget's corner menu opens the corner setback command on the setback the widget edits.
TEST_F(ChamferCornersTest, TheWidgetsSetbackIsTheOneTheCornerSetbackCommandOpensOn) {
  Restart(true);
  prt_create_by_vertex = 1;
  QARPrtModifyChamferCommand* definition = StartCreation();
  auto* corners =
      dynamic_cast<QARKstVidMultiSelector*>(definition->GetWidget()->RetrieveSypNamedObject("ChamferCornMultiSelSyp"));
  ASSERT_TRUE(corners && corners->ClickEditor());
  user->PickCell("vertex", "Top/Front/Left");
  ASSERT_EQ(QARIPrtChamfer_var(Chamfer())->GetBlendCount(), 1);
  // The user picks the dimension of the second setback: the widget edits that one.
  const QARListValQARIQvoParm_var parameters = FirstCornerParameters();
  ASSERT_EQ(parameters.Size(), 3);
  ASSERT_NE(QARPickInTree(QARSpecObject::From(DimensionOf(parameters[2]))), nullptr);
  const QARIQvoParm_var edited = definition->GetWidget()->GetVidCurrentValueSetBackParm();
  ASSERT_TRUE(edited && edited->GetImpl() == parameters[2]->GetImpl());
  const int row = 2;
  corners->SendNotification(corners, new QARPrtEditBlendNotification());
  auto* setbacks = dynamic_cast<QARPrtModifySetBackCom*>(QARCommandSelector::Get().GetActiveCommand());
  ASSERT_NE(setbacks, nullptr);
  ASSERT_NE(setbacks->GetValuesWidget(), nullptr);
  EXPECT_EQ(setbacks->GetValuesWidget()->GetCurrentSelectedRow(), row);
  user->Cancel();
}

}  // namespace
