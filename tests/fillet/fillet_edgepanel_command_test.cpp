// The classic edge fillet panel under the library's edge fillet definition commands, started
// through their launchers: what the user does in its list panels reaches the fillet and the
// journal.
#include <functional>
#include <string>
#include <vector>

#include "FilletListPanel.h"
#include "FilletScenarioFixture.h"
#include "framework/fillet/QARPrtLimitingPointManipulator.h"
#include "framework/fillet/QARPrtModifyBaseFilletCommand.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "framework/fillet/QARPrtVarFilletPoint.h"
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
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;
constexpr const char* kVariable = "QARPrtCreateVarFilletCommand";
constexpr const char* kConstant = "QARPrtCreateFilletCommand";

class FilletEdgePanelCommandTest : public FilletScenarioTest {
 protected:
  QARZVNUISelectorMulti* List(const char* name) const {
    return dynamic_cast<QARZVNUISelectorMulti*>(Definition()->GiveMyPanel()->FindDialog(name));
  }
  QARISpecObject_var Feature() const { return Definition()->GiveMyFeature(); }
  static Lines Labels(const QARListValQARISpecObject_var& objects) {
    Lines labels;
    for (int i = 1; i <= objects.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      if (QARIMfBRep_var brep{objects[i].get()}) brep->GetBRepElements(accesses);
      labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
    }
    return labels;
  }
  static Lines Names(const QARListValQARISpecObject_var& objects) {
    Lines names;
    for (int i = 1; i <= objects.Size(); ++i) names.push_back(QARSpecObject::From(objects[i].get())->GetName().str());
    return names;
  }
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
  // The keys of the messages shown after the first ones.
  Lines ErrorsSince(size_t shown) const {
    const Lines keys = ShownErrorKeys();
    return Lines(keys.begin() + static_cast<long>(shown), keys.end());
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
      user.PickCell("vertex", "Top/Front/Left", "Pad.1");
      user.PickCell("vertex", "Top/Front/Right", "Pad.1");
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
    QARListValQARISpecObject_var limits;
    const QARListValQARBaseUnknown_var held = QARIFillet_var(fillet)->GetLimitingElements();
    for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
    return Names(limits);
  }
};

// Each list panel hands the entries the user chose to the command: all of them to withdraw, the
// only one to be replaced by the next pick; the close button ends a replacement, so the next pick
// adds. The points are the variable-radius command's alone: the constant one takes no removal.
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
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)",
        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)"}},
      {kVariable,
       "ObjectFrameMulti",
       kReplace,
       {1},
       {"Top/Front", "Bottom/Front"},
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference2)",
        "varRadEdgeFillet1.AddEdgeToFillet ref(reference3), 2"}},
      {kVariable,
       "ObjectFrameMulti",
       kReplace,
       {0, 1},
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"varRadEdgeFillet1.AddEdgeToFillet ref(reference3), 2"}},
      {kConstant,
       "ObjectFrameMulti",
       kClose,
       {0},
       {"Top/Front", "Top/Left", "Bottom/Front"},
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference3)"}},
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
      {kConstant, "PointFrame", kRemove, {0}, {"PointOnEdge.2"}, {}},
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
    ASSERT_TRUE(FilletActOnListPanel(List(c.list), c.lines, c.action)) << trace;
    if (c.action != kRemove) PickAgain(c.list);
    const Lines journal = Journal();
    EXPECT_EQ(Lines(journal.begin() + static_cast<long>(before), journal.end()), c.journal) << trace;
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
    QARZVNUISelectorMulti* field = List(name);
    ASSERT_TRUE(field->PushBag());
    ASSERT_TRUE(field->GetZVNSelectorList()->SelectLine(1));
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{0, 1}));
    field->GetZVNSelectorList()->ClearSelect();
    user.Click(name);
    EXPECT_EQ(Prehighlighted(list), (std::vector<int>{0, 1})) << "nothing chosen: the highlight stays";
    QARZVNUISelectorMulti* objects = List("ObjectFrameMulti");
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
    EXPECT_EQ(List("RelimitObjectFrameMulti")->IsSelected(), c.keepCurrent) << trace;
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
}  // namespace
