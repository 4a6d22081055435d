// The classic edge fillet panel under the library's edge fillet definition commands, started
// through their launchers: what the user does in its list panels reaches the fillet and the
// journal.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "FilletListPanel.h"
#include "FilletScenarioFixture.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;
constexpr const char* kVariable = "QARPrtCreateVarFilletCommand";
constexpr const char* kConstant = "QARPrtCreateFilletCommand";

class FilletEdgePanelCommandTest : public FilletScenarioTest {
 protected:
  QARISpecObject_var Feature() const { return Definition()->GiveMyFeature(); }
  // A pick of the edge where the pointer met it.
  void PickEdgeAt(const char* edge, const QARMathPoint& at) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, edge));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
  // Whether each handle of the list's entries (limiting points or variation points) is
  // prehighlighted, in the order they were made.
  std::vector<int> Prehighlighted(const std::string& list) const {
    std::vector<int> on;
    if (list == "PointFrame") {
      const QARRawCollPV& held = dynamic_cast<QARPrtModifyVarFilletCommand*>(Definition())->GetPointHandles();
      for (int i = 1; i <= held.Size(); ++i)
        on.push_back(static_cast<QARPrtVarFilletPoint*>(held[i])->IsPrehighlighted());
      return on;
    }
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* handle = dynamic_cast<QARPrtLimitingPointManipulator*>(child)) on.push_back(handle->IsPrehighlighted());
    return on;
  }
  // Settings a test changes, given back when it ends.
  class Switches {
   public:
    explicit Switches(std::initializer_list<int*> settings) {
      for (int* setting : settings) saved_.emplace_back(setting, *setting);
    }
    ~Switches() {
      for (auto& [setting, value] : saved_) *setting = value;
    }
    Switches(const Switches&) = delete;
    Switches& operator=(const Switches&) = delete;

   private:
    std::vector<std::pair<int*, int>> saved_;
  };
  // The contextual-menu item of that name chosen on the list.
  static bool ChooseMenuItem(QARZVNUISelectorList* list, const char* name) {
    QARIZVNCtxItem_var item(QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(name)).get());
    QARNotification* chosen = nullptr;
    if (!list || !item || FAILED(item->GetNotification(chosen)) || !chosen) return false;
    chosen->AddRef();  // the item keeps its own
    list->SendNotification(list, chosen);
    return true;
  }
  static bool Running(const char* commandClass) {
    for (QARCommand* command : QARCommandSelector::Get().GetRunningCommands())
      if (std::string(command->IsA()) == commandClass) return true;
    return false;
  }
  static void CancelAll() {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
  void Pick(const char* cell) const { QARPickInView(box.pad, cell); }
  QARScriptedUser User() const { return QARScriptedUser(box.part); }
  // Two entries given to the list: two edges to fillet, or one edge and two entries picked in the
  // list's field (edges to keep, vertices as points, faces as limiting elements).
  void Fill(const std::string& list) const {
    QARScriptedUser user = User();
    Pick("Top/Front");
    if (list == "ObjectFrameMulti") return Pick("Top/Left");
    user.Click(list);
    if (list == "RelimitObjectFrameMulti") {
      Pick("Top/Left");
      Pick("Top/Back");
    } else if (list == "PointFrame") {
      // The edge brought a point at each of its vertices.
    } else {
      user.PickCell("face", "Left", "Pad.1");
      user.PickCell("face", "Right", "Pad.1");
    }
  }
  // The pick after a replacement, in the list's field.
  void PickAgain(const std::string& list) const {
    QARScriptedUser user = User();
    user.Click(list);
    if (list == "PartingObjectFrame")
      user.PickCell("face", "Back", "Pad.1");
    else
      Pick("Bottom/Front");
  }
  // What the fillet holds in the role of the list, by label.
  Lines Held(const std::string& list) const {
    const QARISpecObject_var fillet = Feature();
    if (list == "ObjectFrameMulti") return Labels(QARIEdgeFillet_var(fillet)->GetEdges());
    if (list == "RelimitObjectFrameMulti") return Labels(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges());
    if (list == "PointFrame") return Names(QARIEdgeFillet_var(fillet)->GetVariationPoints());
    return LimitingNames(fillet);
  }
};

// Each list panel hands the entries the user chose to the command: all of them to withdraw, the
// only one to be replaced by the next pick; the close button ends a replacement, so the next pick
// adds. The points are the variable radius's alone: the panel closes their field to a constant one.
TEST_F(FilletEdgePanelCommandTest, TheListPanelsHandTheChosenEntriesToTheCommand) {
  using enum FilletListAction;
  struct Case {
    const char* launcher;
    const char* list;
    FilletListAction action;
    std::vector<int> lines;
    Lines held;     // what the fillet holds in the list's role afterwards
    Lines journal;  // written by the action and the pick after it
  };
  const std::vector<Case> cases = {
      {kVariable,
       "ObjectFrameMulti",
       kRemove,
       {0, 1},
       {},
       // Each run writes the panel's propagation and law back, journaled.
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)",
        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1"}},
      {kVariable,
       "ObjectFrameMulti",
       kReplace,
       {1},
       {"Top/Front", "Bottom/Front"},
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.AddEdgeToFillet ref(reference3), 2"}},
      {kVariable,
       "ObjectFrameMulti",
       kReplace,
       {0, 1},
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_FilletVariation 1",
        "varRadEdgeFillet1.AddEdgeToFillet ref(reference3), 2"}},
      {kConstant,
       "ObjectFrameMulti",
       kClose,
       {0},
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.AddObjectToFillet ref(reference3)"}},
      {kVariable,
       "RelimitObjectFrameMulti",
       kRemove,
       {1},
       {"Top/Left"},
       {"varRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)"}},
      {kConstant,
       "RelimitObjectFrameMulti",
       kReplace,
       {1},
       {"Top/Left", "Bottom/Front"},
       {"constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)", "constRadEdgeFillet1.AddEdgeToKeep ref(reference4)"}},
      {kVariable,
       "RelimitObjectFrameMulti",
       kClose,
       {0},
       {"Top/Left", "Top/Back", "Bottom/Front"},
       {"varRadEdgeFillet1.AddEdgeToKeep ref(reference4)"}},
      {kVariable,
       "PointFrame",
       kRemove,
       {0, 1},
       {},
       {"varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge2)",
        "varRadEdgeFillet1.WithdrawImposedVertex ref(pointOnEdge1)"}},
      {kVariable,
       "PartingObjectFrame",
       kRemove,
       {0, 1},
       {},
       {"varRadEdgeFillet1.WithdrawLimitingElement ref(reference3)",
        "varRadEdgeFillet1.WithdrawLimitingElement ref(reference2)"}},
      {kConstant,
       "PartingObjectFrame",
       kReplace,
       {1},
       {"Limiting element.1", "Limiting element.2"},
       {"constRadEdgeFillet1.WithdrawLimitingElement ref(reference3)",
        "constRadEdgeFillet1.AddLimitingElement ref(reference4)"}},
      {kVariable,
       "PartingObjectFrame",
       kReplace,
       {},
       {"Limiting element.1", "Limiting element.2", "Limiting element.3"},
       {"varRadEdgeFillet1.AddLimitingElement ref(reference4)"}},
      {kVariable,
       "PartingObjectFrame",
       kClose,
       {0},
       {"Limiting element.1", "Limiting element.2", "Limiting element.3"},
       {"varRadEdgeFillet1.AddLimitingElement ref(reference4)"}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.launcher) + " " + c.list + " action " + std::to_string(int(c.action));
    Start(c.launcher, "PART");
    ASSERT_TRUE(Definition()) << trace;
    Fill(c.list);
    const size_t before = Journal().size();
    ASSERT_TRUE(FilletActOnListPanel(PanelList(c.list), c.lines, c.action)) << trace;
    if (c.action != kRemove) PickAgain(c.list);
    // Beyond the points list, the points the edges bring at their vertices come and go with them.
    Lines journal;
    for (const std::string& line : JournalSince(before))
      if (c.list == std::string("PointFrame") || line.find("ImposedVertex") == std::string::npos)
        journal.push_back(line);
    EXPECT_EQ(journal, c.journal) << trace;
    EXPECT_EQ(Held(c.list), c.held) << trace;
    EXPECT_TRUE(ShownErrorKeys().empty()) << trace;
    PressCancel();
  }
}

// The handles of the limiting points, or of the variation points, chosen in the open list panel
// are prehighlighted; nothing chosen leaves the highlight as it is; the objects list's panel has no
// say; with the list panel closed, making the field current takes every highlight away.
TEST_F(FilletEdgePanelCommandTest, TheEntriesChosenInTheOpenListPanelPrehighlightTheirHandles) {
  for (const char* name : {"PartingObjectFrame", "PointFrame"}) {
    SCOPED_TRACE(name);
    const std::string list = name;
    Start(kVariable, "PART");
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    Pick("Top/Back");
    QARScriptedUser user = User();
    user.Click(name);
    if (list == "PointFrame") {
      user.PickCell("vertex", "Top/Front/Left", "Pad.1");
      user.PickCell("vertex", "Top/Front/Right", "Pad.1");
    } else {
      PickEdgeAt("Top/Front", QARMathPoint(30.0, 0.0, 20.0));
      PickEdgeAt("Top/Back", QARMathPoint(60.0, 50.0, 20.0));
    }
    ASSERT_EQ(Prehighlighted(list), (std::vector<int>{0, 0}));
    QARZVNUISelectorMulti* field = PanelList(name);
    ASSERT_TRUE(field->PushBag());
    ASSERT_TRUE(field->GetZVNSelectorList()->SelectLine(1));
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{0, 1}));
    field->GetZVNSelectorList()->ClearSelect();
    user.Click(name);
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{0, 1})) << "nothing chosen: the highlight stays";
    QARZVNUISelectorMulti* objects = PanelList("ObjectFrameMulti");
    ASSERT_TRUE(objects->PushBag() && objects->PushClose());
    user.Click(name);
    ASSERT_TRUE(field->GetZVNSelectorList()->SelectLine(0));
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{1, 0})) << "after the objects' panel was closed";
    ASSERT_TRUE(field->PushClose());
    user.Click(name);
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{0, 0}));
    EXPECT_TRUE(ShownErrorKeys().empty());
    PressCancel();
  }
}

// Removing the sharp edges is written on the fillet and journaled, and takes the focus off the
// edges to keep; a fillet of an older level is brought up to date first: the removal is refused
// with the message of the context and switched off.
TEST_F(FilletEdgePanelCommandTest, RemovingSharpEdgesIsJournaledAndAnOlderFilletRefusesIt) {
  struct Case {
    const char* context;
    int level;
    int removed;       // after the check
    bool keepCurrent;  // the edges-to-keep field after the check
    Lines errors;
  };
  const std::vector<Case> cases = {
      {"PART", 13, 1, false, {}},
      {"SHAPE", 13, 1, false, {}},
      {"PART", 12, 0, true, {"PrtFilletInp46"}},
      {"SHAPE", 12, 0, true, {"PrtFilletInp47"}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.context) + " level " + std::to_string(c.level);
    const size_t shown = ShownErrorKeys().size();
    Start(kVariable, c.context);
    ASSERT_TRUE(Definition()) << trace;
    Pick("Top/Front");
    QARSpecObject::From(Feature().get())->SetAttribute("CreationLevel.ModifFillet1", c.level);
    QARScriptedUser user = User();
    user.Click("RelimitObjectFrameMulti");
    user.Click("SharpEdgeRemove");
    EXPECT_EQ(QARIPrtEdgeFillet_var(Feature())->GetSharpEdgeRemovalMode(), c.removed) << trace;
    EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_SharpEdgeRemovalMode " + std::to_string(c.removed)) << trace;
    EXPECT_EQ(PanelList("RelimitObjectFrameMulti")->IsSelected(), c.keepCurrent) << trace;
    EXPECT_EQ(Definition()->GetCurrentStateName(), std::string("VarFillet")) << trace;
    EXPECT_EQ(ErrorsSince(shown), c.errors) << trace;
    if (c.removed) {
      user.Click("SharpEdgeRemove");  // and kept again
      EXPECT_EQ(QARIPrtEdgeFillet_var(Feature())->GetSharpEdgeRemovalMode(), 0) << trace;
      EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_SharpEdgeRemovalMode 0") << trace;
    }
    PressCancel();
  }
}

// A conic section needs the implicit mode: without it the user is asked, and the section is
// taken back when the answer is not Yes.
TEST_F(FilletEdgePanelCommandTest, AConicSectionAsksForTheImplicitModeFirst) {
  struct Case {
    int implicit;
    bool asked, yes;
    int conic;
  };
  for (const Case& c : std::vector<Case>{{0, true, true, 1}, {0, true, false, 0}, {1, false, false, 1}}) {
    const std::string trace = "implicit " + std::to_string(c.implicit) + " yes " + std::to_string(c.yes);
    const size_t shown = ShownErrorKeys().size();
    Start(kVariable, "PART");
    ASSERT_TRUE(Definition()) << trace;
    Pick("Top/Front");
    QARIEdgeFillet_var(Feature())->SetImplicitMode(c.implicit);
    if (c.asked) QARScriptedUser::Answer(c.yes);
    QARScriptedUser user = User();
    user.Click("Conic");
    EXPECT_EQ(ErrorsSince(shown), c.asked ? Lines{"ImplicitMode"} : Lines{}) << trace;
    EXPECT_EQ(QARIPrtEdgeFillet_var(Feature())->GetConicMode(), c.conic) << trace;
    EXPECT_EQ(QARIEdgeFillet_var(Feature())->GetImplicitMode(), c.implicit || c.yes ? 1 : 0) << trace;
    auto* check = dynamic_cast<QARDlgCheckButton*>(Definition()->GiveMyPanel()->FindDialog("Conic"));
    ASSERT_TRUE(check) << trace;
    EXPECT_EQ(check->GetState() == QARDlgCheck, c.conic == 1) << trace;
    PressCancel();
  }
}

// The blend list's edit button and menu items hand the chosen blends to the command, or every
// blend when none is chosen and blends are made from vertices: the edit starts the corner setback
// command, the removal takes the blend off the fillet.
TEST_F(FilletEdgePanelCommandTest, TheBlendActionsHandTheChosenBlendsToTheCommand) {
  const Switches switches({&prt_blend_corner_ui, &prt_create_by_vertex});
  prt_blend_corner_ui = 1;
  struct Case {
    int byVertex;
    bool chosen;
    const char* item;  // the menu item chosen, null for the button
    bool edited;       // the corner setback command runs
    int blends;        // left on the fillet
  };
  const std::vector<Case> cases = {
      {1, true, nullptr, true, 1},
      {1, false, "QARPrtFilletEditBlendCtxMenu", true, 1},
      {0, false, "QARPrtFilletEditBlendCtxMenu", false, 1},
      {0, true, "QARPrtFilletRemoveBlendCtxMenu", false, 0},
      {0, false, "QARPrtFilletRemoveBlendCtxMenu", false, 1},
  };
  for (const Case& c : cases) {
    const std::string trace =
        std::to_string(c.byVertex) + " " + std::to_string(c.chosen) + " " + (c.item ? c.item : "button");
    prt_create_by_vertex = c.byVertex;
    Start(kVariable, "PART");
    ASSERT_TRUE(Definition()) << trace;
    for (const char* edge : {"Top/Front", "Top/Left", "Front/Left"}) Pick(edge);
    QARScriptedUser user = User();
    user.Click("BlendObjectFrame");
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(QARIEdgeFillet_var(Feature())->GetBlendCount(), 1) << trace;
    auto* blends = dynamic_cast<QARZVNUISelectorList*>(Definition()->GiveMyPanel()->FindDialog("BlendObjectFrame"));
    const int line = 0;
    if (c.chosen) blends->GetEditor()->SetSelect(&line, 1, 0);
    if (c.item) {
      ASSERT_TRUE(ChooseMenuItem(blends, c.item)) << trace;
    } else {
      user.Click("...");
    }
    EXPECT_EQ(Running("QARPrtModifySetBackCom"), c.edited) << trace;
    EXPECT_EQ(QARIEdgeFillet_var(Feature())->GetBlendCount(), c.blends) << trace;
    EXPECT_TRUE(ShownErrorKeys().empty()) << trace;
    CancelAll();
  }
}

// Under the vertex switch a picked vertex brings its edges only; the menu's blend by vertex makes
// the next vertex picked a blend corner too, until a field made current clears the blend choice.
TEST_F(FilletEdgePanelCommandTest, ABlendByVertexIsMadeOnceChosenFromTheMenuUntilAnotherFieldIsMadeCurrent) {
  const Switches switches({&prt_blend_corner_ui, &prt_create_by_vertex});
  prt_blend_corner_ui = 1;
  prt_create_by_vertex = 1;
  struct Case {
    bool chosen, cleared;
    int blends;
  };
  for (const Case& c : std::vector<Case>{{false, false, 0}, {true, false, 1}, {true, true, 0}}) {
    const std::string trace = std::to_string(c.chosen) + " " + std::to_string(c.cleared);
    Start(kVariable, "PART");
    ASSERT_TRUE(Definition()) << trace;
    auto* blends = dynamic_cast<QARZVNUISelectorList*>(Definition()->GiveMyPanel()->FindDialog("BlendObjectFrame"));
    if (c.chosen) {
      ASSERT_TRUE(ChooseMenuItem(blends, "QARPrtFilletCreateByVertexCtxMenu")) << trace;
    }
    if (c.cleared) User().Click("ObjectFrameMulti");
    const size_t before = Journal().size();
    User().PickCell("vertex", "Top/Front/Left", "Pad.1");
    EXPECT_EQ(Labels(QARIEdgeFillet_var(Feature())->GetEdges()), (Lines{"Top/Front", "Top/Left", "Front/Left"}))
        << trace;
    // Its three edges, the panel's propagation and law, and the setback value that makes the
    // blend when one is made; the points the edges bring at their vertices besides.
    const Lines written = JournalSince(before);
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& line) { return line.find("ImposedVertex") == std::string::npos; }),
              5 + c.blends)
        << trace;
    EXPECT_EQ(QARIEdgeFillet_var(Feature())->GetBlendCount(), c.blends) << trace;
    CancelAll();
  }
}

// The pieces and the variable radios take the focus off the parting element and give it to the
// objects.
TEST_F(FilletEdgePanelCommandTest, TheVariationRadiosGiveTheFocusBackToTheObjects) {
  const Switches switches({&prt_Constant_By_Pieces});
  prt_Constant_By_Pieces = 1;
  struct Case {
    const char* radio;
    bool partingKept;
    const char* state;
  };
  // From the parting field of a constant radius, the only radius kind whose panel opens it.
  const std::vector<Case> cases = {
      {"pPiecesButton", false, "VarFillet"},
      {"pVarButton", false, "VarFillet"},
  };
  for (const Case& c : cases) {
    const std::string trace = c.radio;
    Start(kConstant, "PART");
    ASSERT_TRUE(Definition()) << trace;
    Pick("Top/Front");
    QARScriptedUser user = User();
    user.Click("PartingObjectElementFrame");
    user.Check(c.radio, true);
    auto* parting =
        dynamic_cast<QARZVNUISelector*>(Definition()->GiveMyPanel()->FindDialog("PartingObjectElementFrame"));
    EXPECT_EQ(parting->IsSelected(), c.partingKept) << trace;
    EXPECT_EQ(Definition()->GetCurrentStateName(), std::string(c.state)) << trace;
    CancelAll();
  }
}
}  // namespace

// Withdrawing entries in the list panel of the objects or of the edges to keep leaves the field
// listing what the fillet still holds, under either edge fillet command.
TEST_F(FilletEdgePanelCommandTest, AFieldListsWhatTheFilletHoldsAfterARemoval) {
  struct Case {
    const char* launcher;
    const char* list;
    std::vector<int> lines;
    Lines held;
  };
  const std::vector<Case> cases = {
      {kVariable, "ObjectFrameMulti", {0}, {"Top/Left"}},
      {kConstant, "ObjectFrameMulti", {0, 1}, {}},
      {kVariable, "RelimitObjectFrameMulti", {1}, {"Top/Left"}},
      {kConstant, "RelimitObjectFrameMulti", {0, 1}, {}},
  };
  for (const Case& c : cases) {
    const std::string trace = std::string(c.launcher) + " " + c.list;
    Start(c.launcher, "PART");
    ASSERT_TRUE(Definition()) << trace;
    Fill(c.list);
    QARZVNUISelectorMulti* field = PanelList(c.list);
    ASSERT_TRUE(FilletActOnListPanel(field, c.lines, FilletListAction::kRemove)) << trace;
    EXPECT_EQ(Held(c.list), c.held) << trace;
    QARListValQARISpecObject_var listed;
    for (int i = 1; i <= field->GetFeatureCount(); ++i) listed.Append(field->GetFeature(i));
    EXPECT_EQ(Labels(listed), c.held) << trace;
    EXPECT_TRUE(ShownErrorKeys().empty()) << trace;
    PressCancel();
  }
}

// The panel takes the edges to keep away while the sharp edges are removed, and the command's
// refresh that follows gives them back: removing sharp edges does not rule edges to keep out.
TEST_F(FilletEdgePanelCommandTest, TheEdgesToKeepStayAvailableOnceTheSharpEdgesAreRemoved) {
  Start(kVariable, "PART");
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  QARSpecObject::From(Feature().get())->SetAttribute("CreationLevel.ModifFillet1", 13);
  QARScriptedUser user = User();
  user.Click("SharpEdgeRemove");
  ASSERT_EQ(QARIPrtEdgeFillet_var(Feature())->GetSharpEdgeRemovalMode(), 1);
  EXPECT_EQ(PanelList("RelimitObjectFrameMulti")->GetSensitivity(), QARDlgEnable);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  EXPECT_EQ(Labels(QARIPrtEdgeFillet_var(Feature())->GetKeepEdges()), Lines{"Top/Left"});
  PressCancel();
}
