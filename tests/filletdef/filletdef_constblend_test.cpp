// The older constant-radius edge fillet definition command's blends, preview, activation and the
// check of a feature-propagation fillet's objects, as the host runs them under its switch: corners
// of picked edges blended by the setback value, a vertex picked for a blend, the refusals, the
// journal and its replay on a fresh box; the fillet's edges drawn while it is defined; the
// temporary setback parameter while the command is active; objects off the fillet's body or not
// straight edges taken off an edited fillet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtCreateFilletPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "qar/visualization.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletBlendTest : public OlderFilletCommandTest {
 protected:
  // The fillet launcher in the part context, with the edges given picked.
  void Begin(const std::vector<const char*>& edges) {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
    ASSERT_TRUE(made);
    QARCommandSelector::Get().StartCommand(made);
    ASSERT_TRUE(Definition());
    for (const char* edge : edges) Pick(edge);
  }
  static int BlendField() {
    auto* field = dynamic_cast<QARZVNUISelectorList*>(Definition()->GiveMyPanel()->FindDialog("BlendObjectFrame"));
    return field ? field->GetElementCount() : -1;
  }
  static Lines JournalSince(size_t from) {
    const Lines journal = Journal();
    return Lines(journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end());
  }
  struct Blends {
    int blends;
    int edges;
    double setback;
    // The setback value is the blends' own: a fillet without blends may hold none.
    bool operator==(const Blends& other) const {
      return blends == other.blends && edges == other.edges && (blends == 0 || setback == other.setback);
    }
  };
  static Blends BlendsOf(const QARIEdgeFillet_var& fillet) {
    if (!fillet) return {-1, -1, 0.0};
    const QARIQvoParm_var setback = QARIPrtEdgeFillet_var(fillet.get())->GetSetbackParameter();
    return {fillet->GetBlendCount(), fillet->GetEdges().Size(), setback ? setback->GetRealValue() : -1.0};
  }
  // The journal of the session played on a fresh box: the blends of the fillet it makes for the
  // one given.
  Blends Replayed(QARSpecObject* fillet) const {
    const QARJournalReplayed fresh =
        QARReplayJournalOnAFreshScene(box.part, [] { return QARBuildBoxPart("Part2").part; });
    std::string name = fillet->GetName().str();
    for (const auto& [recorded, replayed] : fresh.made)
      if (recorded == name) name = replayed;
    return BlendsOf(QARIEdgeFillet_var(fresh.part->FindByName(name.c_str())));
  }
  // The fillet's blends, and those the replay gives it.
  void ExpectTheReplayToMakeTheSameBlends(QARSpecObject* fillet) const {
    const Blends made = BlendsOf(QARIEdgeFillet_var(fillet));
    const Blends replayed = Replayed(fillet);
    EXPECT_TRUE(replayed == made) << replayed.blends << " blends, " << replayed.edges << " edges, setback "
                                  << replayed.setback << "; made " << made.blends << ", " << made.edges << ", "
                                  << made.setback;
  }
  // The edges the command draws in a colour, with the thickness of each.
  static std::multiset<int> EdgesDrawn(int red, int green, int blue) {
    std::multiset<int> thicknesses;
    for (QARRep* rep : QAREdgesDrawn(red, green, blue)) thicknesses.insert(rep->GetThickness());
    return thicknesses;
  }
};

// The three edges of the box's corner "Top/Front/Left".
const std::vector<const char*> kCorner = {"Top/Front", "Top/Left", "Front/Left"};

TEST_F(ConstFilletBlendTest, TheSetbackValueBlendsTheCornerOfThePickedEdgesAndTheReplayMakesTheSameBlend) {
  Begin(kCorner);
  const size_t before = Journal().size();
  QARScriptedUser user(box.part);
  user.Click("BlendVertex");
  EXPECT_EQ(State(), "BlendState");
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
  EXPECT_EQ(BlendField(), 1);
  const Lines journal = JournalSince(before);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].rfind("constRadEdgeFillet1.put_SetBackValue ", 0), 0u) << journal[0];
  // The value entered again makes the blends again: the one there goes first, as the replay does.
  user.Click("BlendVertex");
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
  const Lines again = JournalSince(before);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[1], "constRadEdgeFillet1.WithdrawBlends");
  EXPECT_EQ(again[2], again[0]);
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  EXPECT_FALSE(Definition());
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetBlendCount(), 1);
  ExpectTheReplayToMakeTheSameBlends(fillet);
}

TEST_F(ConstFilletBlendTest, AVertexPickedForABlendBringsItsEdgesJournaledAndTheBlendThatReplays) {
  // The blend field offers its item for a vertex with the blend-corner interface.
  const int keptCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;
  Begin({"Top/Front"});
  QARScriptedUser user(box.part);
  user.Click("BlendObjectFrame");
  ASSERT_EQ(State(), "BlendState");
  // Without the blend field's item for a vertex, a vertex makes nothing.
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
  QARDlgDialog* panel = Definition()->GiveMyPanel();
  panel->SendNotification(panel, new QARPrtCreateBlendByVertexNotification());
  const size_t before = Journal().size();
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  EXPECT_EQ(State(), "BlendState");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 3);
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
  EXPECT_EQ(BlendField(), 1);
  const Lines journal = JournalSince(before);
  ASSERT_EQ(journal.size(), 4u);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(journal[i].rfind("constRadEdgeFillet1.AddObjectToFillet ref(", 0), 0u) << journal[i];
  EXPECT_EQ(journal[2], "constRadEdgeFillet1.put_EdgePropagation 1");
  EXPECT_EQ(journal[3].rfind("constRadEdgeFillet1.put_SetBackValue ", 0), 0u) << journal[3];
  // The item is used up by the blend: another vertex makes nothing.
  user.PickCell("vertex", "Top/Back/Left", "Pad.1");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 3);
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  ExpectTheReplayToMakeTheSameBlends(fillet);
  prt_blend_corner_ui = keptCornerUi;
}

// With the blend-corner interface, an edge picked again leaves the fillet with the blend at its
// corner, one journal line each, and the replay gives the fillet the same edges and blends.
TEST_F(ConstFilletBlendTest, AnEdgePickedAgainLeavesWithItsBlendJournaledAndReplayed) {
  const int keptCornerUi = prt_blend_corner_ui;
  prt_blend_corner_ui = 1;
  Begin(kCorner);
  QARScriptedUser user(box.part);
  user.Click("BlendObjectFrame");
  QARDlgDialog* panel = Definition()->GiveMyPanel();
  panel->SendNotification(panel, new QARPrtCreateBlendByVertexNotification());
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  user.Click("ObjectFrameMulti");
  const size_t before = Journal().size();
  Pick("Front/Left");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 2);
  EXPECT_EQ(Fillet()->GetBlendCount(), 0);
  EXPECT_EQ(BlendField(), 0);
  const Lines journal = JournalSince(before);
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0], "constRadEdgeFillet1.WithdrawBlend 1");
  EXPECT_EQ(journal[1].rfind("constRadEdgeFillet1.WithdrawObjectToFillet ref(", 0), 0u) << journal[1];
  EXPECT_EQ(journal[2], "constRadEdgeFillet1.put_EdgePropagation 1");
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  user.OK();
  ExpectTheReplayToMakeTheSameBlends(fillet);
  prt_blend_corner_ui = keptCornerUi;
}

TEST_F(ConstFilletBlendTest, ASetbackDimensionPickedIsShownInTheSetbackEditorAndHighlightedAlone) {
  Begin(kCorner);
  QARScriptedUser user(box.part);
  user.Click("BlendVertex");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  // The dimensions the fillet holds, by the parameter each shows.
  QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
  QARListValQARISpecObject_var setbacks;
  int kind = 0;
  QARIPrtEdgeFillet_var(Fillet().get())->GetSetBacks(1, setbacks, kind);
  ASSERT_EQ(setbacks.Size(), 3);
  std::vector<QARBaseUnknown*> setbackParameters;
  for (int i = 1; i <= setbacks.Size(); ++i) {
    QARISpecObject_var point;
    QARIQvoParm_var parm;
    QARIPrtSetBack_var(setbacks[i].get())->GetSetBack(point, parm);
    setbackParameters.push_back(parm.get());
  }
  const QARIQvoParm_var second(setbackParameters[1]);
  auto parameterOf = [](const QARSpecObject* dimension) {
    return QARIQvoParm_var(dimension->GetObject("Parameter")).get();
  };
  QARSpecObject* setbackDimension = nullptr;
  QARSpecObject* otherSetbackDimension = nullptr;
  for (const auto& child : fillet->GetChildren()) {
    if (!child->IsSubTypeOf("DimCst")) continue;
    QARBaseUnknown* parameter = parameterOf(child.get());
    if (parameter == second.get())
      setbackDimension = child.get();
    else if (std::find(setbackParameters.begin(), setbackParameters.end(), parameter) != setbackParameters.end())
      otherSetbackDimension = child.get();
  }
  ASSERT_TRUE(setbackDimension);
  ASSERT_TRUE(otherSetbackDimension);
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_GT(hso->GetSize(), 1);  // every setback's dimension
  // Each pick shows its own setback and highlights its dimension alone.
  QARPickInTree(otherSetbackDimension);
  ASSERT_EQ(hso->GetSize(), 1);
  QARPickInTree(setbackDimension);
  ASSERT_EQ(hso->GetSize(), 1);
  auto* shown = dynamic_cast<QARPathElement*>(hso->GetElement(1));
  ASSERT_TRUE(shown);
  EXPECT_EQ(parameterOf(QARSpecObject::From(shown->FindElement(QARIDimCst::ClassName()))), second.get());
  EXPECT_DOUBLE_EQ(Definition()->GiveMyPanel()
                       ? static_cast<QARPrtCreateFilletPanel*>(Definition()->GiveMyPanel())->GetSetbackValue()
                       : -1.0,
                   second->GetRealValue());
  EXPECT_EQ(Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnPreview), QARDlgEnable);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(ConstFilletBlendTest, ARefusedBlendLeavesTheFilletWithoutBlendsSaysWhyAndTheReplayAgrees) {
  struct Case {
    std::vector<const char*> objects;
    const char* key;
  };
  const Case cases[] = {
      // A face among the objects: no blend is made beside it.
      {{"Top/Front", "Top/Left", "Front/Left", "Back"}, "PrtFilletInp24"},
      // Five corners of three edges: more blends than a fillet takes.
      {{"Top/Front", "Top/Left", "Top/Back", "Top/Right", "Front/Left", "Back/Left", "Back/Right", "Front/Right",
        "Bottom/Front", "Bottom/Left"},
       "PrtFilletInp23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    QARMacroJournal::StartRecording();
    const size_t shown = ShownErrorKeys().size();
    Begin(c.objects);
    QARScriptedUser user(box.part);
    user.Click("BlendVertex");
    EXPECT_EQ(Fillet()->GetBlendCount(), 0);
    EXPECT_EQ(BlendField(), 0);
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), Lines{c.key});
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    user.OK();
    ExpectTheReplayToMakeTheSameBlends(fillet);
  }
}

TEST_F(ConstFilletBlendTest, TheFilletsEdgesAreDrawnInRedAndItsEdgesToKeepInMagentaWhileItIsDefined) {
  Begin({"Top/Front"});
  // Tangency propagation: the straight edges of the box meet at right angles, nothing is added.
  EXPECT_EQ(EdgesDrawn(255, 0, 0), (std::multiset<int>{2}));
  EXPECT_TRUE(EdgesDrawn(255, 0, 255).empty());
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Back");
  EXPECT_EQ(EdgesDrawn(255, 0, 255), (std::multiset<int>{2}));
  Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
  EXPECT_TRUE(EdgesDrawn(255, 0, 255).empty());
  user.Cancel();
  EXPECT_TRUE(EdgesDrawn(255, 0, 0).empty());
}

TEST_F(ConstFilletBlendTest, TheTemporarySetbackValueIsMarkedEditedOnceTheCommandIsActive) {
  Begin({"Top/Front"});
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser user(box.part);
  user.OK();
  const QARIQvoParm_var setback = QARIQvoParmFactory_var(box.part)->CreateLength(strSetBackValue, 3.0);
  ASSERT_EQ(QARIDescendants_var(fillet)->AddChild(setback.get()), S_OK);
  ASSERT_EQ(setback->GetState(), 0);
  Edit(fillet);
  ASSERT_TRUE(Definition());
  EXPECT_EQ(setback->GetState(), 3);
  user.Cancel();
}

TEST_F(ConstFilletBlendTest, TheCornerSetbackCommandSuspendsTheEditionOfTheTemporarySetbackUntilItEnds) {
  const int keptByVertex = prt_create_by_vertex;
  prt_create_by_vertex = 1;  // the blend field then offers the edition of a blend
  Begin(kCorner);
  QARScriptedUser user(box.part);
  user.Click("BlendVertex");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  const QARIQvoParm_var setback = QARIQvoParmFactory_var(box.part)->CreateLength(strSetBackValue, 3.0);
  ASSERT_EQ(QARIDescendants_var(fillet)->AddChild(setback.get()), S_OK);
  setback->SetState(3);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    user.Click("...");
    ASSERT_FALSE(Definition());  // the corner setback command runs on top
    EXPECT_EQ(setback->GetState(), 0);
    QARCommandSelector::Get().CancelInnermostCommand();
    ASSERT_TRUE(Definition());
    EXPECT_EQ(setback->GetState(), 3);
    // Back in the command, the fillet's edges are drawn again.
    EXPECT_EQ(EdgesDrawn(255, 0, 0).size(), 3u);
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.Cancel();
  prt_create_by_vertex = keptByVertex;
}

TEST_F(ConstFilletBlendTest, EditingAFeatureFilletTakesOffItsObjectsOffItsBodyOrNotStraightAndSaysHowMany) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARSpecObject* cylinder =
      QARSceneBuilder::AddCylinder("Cylinder", box.body, QARMathPoint(50.0, 25.0, 20.0), 5.0, 10.0);
  Begin({"Top/Front"});
  QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
  QARScriptedUser user(box.part);
  user.OK();
  QARIEdgeFillet_var edge(fillet);
  QARListValQARISpecObject_var objects = edge->GetEdges();
  for (auto [feature, label] : {std::pair{cylinder, "TopCircle"}, std::pair{second.pad, "TopCircle"}}) {
    QARPathElement* cell = QARPickPathOfCell(feature, label);
    objects.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
    cell->Release();
  }
  edge->SetEdges(objects);
  struct Case {
    int propagation;
    int left;  // objects after the edit starts
    const char* key;
  };
  for (const Case& c : {Case{0, 3, nullptr}, Case{4, 1, "PrtFilletInp53"}}) {
    SCOPED_TRACE(c.propagation);
    edge->SetPropagation(c.propagation);
    const size_t shown = ShownErrorKeys().size();
    const size_t messages = QARShownMessages().size();
    const size_t journaled = Journal().size();
    Edit(fillet);
    ASSERT_TRUE(Definition());
    EXPECT_EQ(edge->GetEdges().Size(), c.left);
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(shown), keys.end()), c.key ? Lines{c.key} : Lines{});
    if (c.key) {
      ASSERT_EQ(QARShownMessages().size(), messages + 1);
      EXPECT_NE(QARShownMessages().back().find("2 object(s)"), std::string::npos) << QARShownMessages().back();
      // Each object taken off is journaled, so that the replay ends with the same fillet.
      const Lines journal = JournalSince(journaled);
      EXPECT_EQ(journal.size(), 2u);
      for (const std::string& line : journal)
        EXPECT_EQ(line.rfind("constRadEdgeFillet1.WithdrawObjectToFillet ref(", 0), 0u) << line;
    }
    user.Cancel();
  }
}

}  // namespace
