// The blends of the variable fillet as the host drives it: the fillet started by its launcher, the
// blend field clicked, box vertices picked (their edges joining the fillet, a blend made there),
// creation by vertex, the older edge mode's points at the new edges' vertices, the setback value
// entered for every corner and the relative-setback check; the fillet, the panel, the journal and
// the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FunctionalSupportServices.h"
#include "VarFilletLauncherFixture.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/dlgmultilist.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// A base-library switch set for one test.
class Switch {
 public:
  Switch(int& value, int on) : value_(value), saved_(value) { value_ = on; }
  ~Switch() { value_ = saved_; }
  Switch(const Switch&) = delete;
  Switch& operator=(const Switch&) = delete;

 private:
  int& value_;
  int saved_;
};

class VarFilletBlendTest : public VarFilletLauncherTest {
 protected:
  // The variable-radius launcher started in the part context, where the panel has its blend
  // field, or in another, and the edge "Top/Front" picked.
  void Begin(const char* context = "PART") {
    ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand", context));
    QARPickInView(box.pad, "Top/Front");
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : ""; }
  static int BlendField() {
    auto* field = dynamic_cast<QARZVNUISelectorList*>(Definition()->GiveMyPanel()->FindDialog("BlendObjectFrame"));
    return field ? field->GetElementCount() : -1;
  }
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  void PickVertex(const char* vertex) { user.PickCell("vertex", vertex, "Pad.1"); }
  // The handles of the variation points, and how many of them are shown.
  static std::vector<QARPrtVarFilletPoint*> Handles() {
    std::vector<QARPrtVarFilletPoint*> handles;
    const QARRawCollPV& held = Definition()->GetPointHandles();
    for (int i = 1; i <= held.Size(); ++i) handles.push_back(static_cast<QARPrtVarFilletPoint*>(held[i]));
    return handles;
  }
  static int ShownHandles() {
    int shown = 0;
    for (QARPrtVarFilletPoint* handle : Handles()) shown += handle->GetVisibility();
    return shown;
  }
  // How many radius dimensions of the fillet's points are in the highlighted set.
  static int HighlightedRadiusDimensions() {
    int count = 0;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      QARSpecObject* dimension = path ? QARSpecObject::From(path->FindElement(QARIDimCst::ClassName())) : nullptr;
      for (int p = 1; dimension && p <= Fillet()->GetVariationPoints().Size(); ++p)
        count += dimension->GetObject("Parameter") == Fillet()->GetPointValueParameter(p)->GetImpl() ? 1 : 0;
    }
    return count;
  }
  // The show attributes of every dimension of the fillet (0 shown, 1 hidden).
  static std::vector<int> DimensionsShown() {
    std::vector<int> shown;
    for (const auto& child : QARSpecObject::From(Fillet().get())->GetChildren())
      if (child->IsSubTypeOf("DimCst")) shown.push_back(child->Host().showAttribute);
    return shown;
  }
  QARScriptedUser user{nullptr};
};

TEST_F(VarFilletBlendTest, AVertexPickedInTheBlendFieldBringsItsEdgesJournaledAndMakesOneBlend) {
  user = QARScriptedUser(box.part);
  Begin();
  user.Click("BlendObjectFrame");
  ASSERT_EQ(State(), "BlendState");
  const size_t journaled = Journal().size();
  PickVertex("Top/Front/Left");
  EXPECT_EQ(State(), "BlendState");
  // The vertex's two other edges joined the fillet, each journaled as a pick of it would be, then
  // the setback value that made the blend.
  EXPECT_EQ(Fillet()->GetEdges().Size(), 3);
  const Lines journal = Journal();
  // The panel's propagation and law are journaled too, after the edges, then the points the
  // fillet made at their far vertices.
  ASSERT_EQ(journal.size(), journaled + 7);
  for (size_t i = journaled; i < journaled + 2; ++i)
    EXPECT_EQ(journal[i].rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u) << journal[i];
  EXPECT_EQ(journal[journaled + 2], "varRadEdgeFillet1.put_EdgePropagation 1");
  EXPECT_EQ(journal[journaled + 3], "varRadEdgeFillet1.put_FilletVariation 1");
  for (size_t i = journaled + 4; i < journaled + 6; ++i)
    EXPECT_EQ(journal[i].rfind("varRadEdgeFillet1.AddImposedVertex ref(", 0), 0u) << journal[i];
  EXPECT_EQ(journal.back().rfind("varRadEdgeFillet1.put_SetBackValue ", 0), 0u) << journal.back();
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
  EXPECT_EQ(BlendField(), 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
  // The blend field is used up: another vertex adds nothing until it is clicked again.
  PickVertex("Top/Back/Left");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 3);
  user.Click("BlendObjectFrame");
  user.Click("ObjectFrameMulti");
  user.Click("BlendObjectFrame");
  PickVertex("Top/Back/Left");
  EXPECT_EQ(Fillet()->GetEdges().Size(), 5);
  EXPECT_EQ(Fillet()->GetBlendCount(), 2);
  user.OK();
  // The journal played on a new box fillets the same edges.
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  QARTestBoxPart fresh = QARBuildBoxPart();
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(QARIEdgeFillet_var(fresh.part->FindByName(made[0].second.c_str()))->GetEdges().Size(), 5);
}

TEST_F(VarFilletBlendTest, OutsideTheBlendFieldAVertexMakesNothingUnlessCreationByVertexAddsItsEdges) {
  struct Case {
    int byVertex;
    int edges;  // after the pick
  };
  for (const Case& c : {Case{0, 1}, Case{1, 3}}) {
    SCOPED_TRACE(c.byVertex);
    Switch byVertex(prt_create_by_vertex, c.byVertex);
    user = QARScriptedUser(box.part);
    Begin();
    ASSERT_EQ(State(), "VarFillet");
    PickVertex("Top/Front/Left");
    EXPECT_EQ(Fillet()->GetEdges().Size(), c.edges);
    // Creation by vertex outside the blend field only adds the edges.
    EXPECT_EQ(Fillet()->GetBlendCount(), 0);
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
  }
}

TEST_F(VarFilletBlendTest, TheOlderEdgeModeImposesThePanelsValueAtTheNewEdgesVerticesOnce) {
  Switch oldEdges(force_old_var_edges, 1);
  user = QARScriptedUser(box.part);
  Begin();
  // The edge picked took the value at both its vertices; a point already at a vertex is not
  // imposed twice.
  ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
  user.Click("BlendObjectFrame");
  PickVertex("Top/Front/Left");
  // Top/Left and Front/Left bring their far vertices; the near one holds its point already.
  EXPECT_EQ(Fillet()->GetEdges().Size(), 3);
  EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 4);
  const double radius = Fillet()->GetPointValueParameter(1)->GetRealValue();
  for (int i = 2; i <= 4; ++i) EXPECT_DOUBLE_EQ(Fillet()->GetPointValueParameter(i)->GetRealValue(), radius);
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
}

TEST_F(VarFilletBlendTest, TheNewPointsOfAVertexGetOneHandleEachShownUnlessSeveralValuesAndTheirDimensionsLit) {
  struct Case {
    int radiusKind;
    int shownNewHandles;
  };
  Switch oldEdges(force_old_var_edges, 1);
  for (const Case& c : {Case{1, 2}, Case{2, 0}}) {
    SCOPED_TRACE(c.radiusKind);
    user = QARScriptedUser(box.part);
    Begin();
    // The edge picked took the value at both its vertices, each point with its handle.
    ASSERT_EQ(Handles().size(), 2u);
    Fillet()->SetRadiusType(c.radiusKind);
    const int shownBefore = ShownHandles();
    user.Click("BlendObjectFrame");
    PickVertex("Top/Front/Left");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 4);
    // One handle per point, each on its own point: the points held before keep their only handle.
    const std::vector<QARPrtVarFilletPoint*> handles = Handles();
    ASSERT_EQ(handles.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
      int on = 0;
      for (QARPrtVarFilletPoint* handle : handles)
        on += QARSpecObject::From(handle->GetElement().get()) ==
                      QARSpecObject::From(Fillet()->GetVariationPoints()[i].get())
                  ? 1
                  : 0;
      EXPECT_EQ(on, 1) << i;
    }
    EXPECT_EQ(Fillet()->GetRadiusType(), c.radiusKind);
    EXPECT_EQ(ShownHandles(), shownBefore + c.shownNewHandles);
    // The two new points are edited together: both their radius dimensions are highlighted.
    EXPECT_EQ(HighlightedRadiusDimensions(), 2);
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
    QARProcessDelayedDestructions();
  }
}

TEST_F(VarFilletBlendTest, TheBlendGesturesShowTheSetbackDimensionsThePointsFieldHid) {
  struct Case {
    const char* gesture;
    void (*play)(QARScriptedUser&);
  };
  const Case cases[] = {
      {"blend field", [](QARScriptedUser& u) { u.Click("BlendObjectFrame"); }},
      {"setback value", [](QARScriptedUser& u) { u.Click("BlendVertex"); }},
      {"relative setback", [](QARScriptedUser& u) { u.Check("SetbackTypeButton", true); }},
  };
  Switch relative(prt_RelativeSetback, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    user = QARScriptedUser(box.part);
    Begin();
    user.Click("BlendObjectFrame");
    PickVertex("Top/Front/Left");
    ASSERT_EQ(Fillet()->GetBlendCount(), 1);
    user.Click("PointFrame");
    const std::vector<int> hidden = DimensionsShown();
    ASSERT_NE(std::count(hidden.begin(), hidden.end(), 1), 0);
    c.play(user);
    const std::vector<int> shown = DimensionsShown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 0);
    EXPECT_EQ(Fillet()->GetBlendCount(), 1);
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
  }
}

TEST_F(VarFilletBlendTest, TheSetbackValueMakesTheBlendsAgainAndMoreThanFourAreRefused) {
  user = QARScriptedUser(box.part);
  Begin();
  // The four edges of the top: four corners of three edges once the sides join.
  for (const char* edge : {"Top/Left", "Top/Back", "Top/Right"}) QARPickInView(box.pad, edge);
  struct Step {
    const char* edge;  // a side edge picked, null for none
    int blends;
    const char* key;  // the refusal shown, null for none
  };
  for (const Step& step : {Step{"Front/Left", 1, nullptr}, Step{"Back/Left", 2, nullptr},
                           Step{"Back/Right", 3, nullptr}, Step{"Front/Right", 4, nullptr}}) {
    if (step.edge) QARPickInView(box.pad, step.edge);
    user.Click("BlendVertex");
    EXPECT_EQ(State(), "BlendState");
    EXPECT_EQ(Fillet()->GetBlendCount(), step.blends) << step.edge;
    EXPECT_EQ(BlendField(), step.blends) << step.edge;
    user.Click("ObjectFrameMulti");
  }
  EXPECT_TRUE(ShownErrorKeys().empty());
  // A bottom corner makes a fifth blend: all are taken away.
  for (const char* edge : {"Bottom/Front", "Bottom/Left"}) QARPickInView(box.pad, edge);
  user.Click("BlendVertex");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp23"});
  EXPECT_EQ(Fillet()->GetBlendCount(), 0);
  EXPECT_EQ(BlendField(), 0);
}

TEST_F(VarFilletBlendTest, TheRelativeSetbackCheckIsWrittenAndEveryBlendRecomputedTheListKept) {
  Switch relative(prt_RelativeSetback, 1);
  user = QARScriptedUser(box.part);
  Begin();
  user.Click("BlendObjectFrame");
  PickVertex("Top/Front/Left");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  // The blend moved off its vertex comes back to it when it is computed again.
  QARSpecObject* blend = QARSpecObject::From(Fillet()->GetBlends()[1].get());
  const double x = blend->GetDouble("X");
  blend->SetAttribute("X", x + 7.0);
  user.Check("SetbackTypeButton", true);
  EXPECT_EQ(QARIPrtEdgeFilletOptions_var(Fillet().get())->GetRelativeSetbackMode(), 1);
  EXPECT_DOUBLE_EQ(blend->GetDouble("X"), x);
  EXPECT_EQ(Fillet()->GetBlendCount(), 1);
  EXPECT_EQ(BlendField(), 1);
  EXPECT_EQ(State(), "BlendState");
  user.Check("SetbackTypeButton", false);
  EXPECT_EQ(QARIPrtEdgeFilletOptions_var(Fillet().get())->GetRelativeSetbackMode(), 0);
  EXPECT_TRUE(ShownErrorKeys().empty());
}

TEST_F(VarFilletBlendTest, InTheFunctionalContextAVertexForABlendIsResolvedIntoTheFunctionalSupport) {
  EnterAFunctionalBodyResolvingToASupport(box.part);
  user = QARScriptedUser(box.part);
  Begin("Functional");
  user.Click("BlendObjectFrame");
  ASSERT_EQ(State(), "BlendState");
  const size_t given = SupportScript().given.size();
  PickVertex("Top/Front/Left");
  ASSERT_EQ(SupportScript().given.size(), given + 1);
  EXPECT_EQ(SupportScript().given.back(), SupportScript().support);
  EXPECT_EQ(ShownSupportOf(Definition(), false), SupportScript().support);
  // The edge fillet the functional fillet holds.
  const QARIEdgeFillet_var fillet(box.part->FindByName("VarRadEdgeFillet.1"));
  ASSERT_TRUE(fillet);
  EXPECT_EQ(fillet->GetEdges().Size(), 3);
  EXPECT_EQ(fillet->GetBlendCount(), 1);
  EXPECT_TRUE(ShownErrorKeys().empty());
  user.Cancel();
  SupportScript() = {};
}

}  // namespace

namespace {

// The corner setback command opened from the variable fillet's blend, in either panel generation.
class VarFilletSetbackTest : public VarFilletBlendTest {
 protected:
  void TearDown() override {
    VarFilletBlendTest::TearDown();
    QARSetVidDisplayRequired(false);
  }
  // The blend field of the panel made current.
  static void ClickBlendField(QARScriptedUser& user, bool widget) {
    if (!widget) return user.Click("BlendObjectFrame");
    auto* panel = dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
    ASSERT_TRUE(panel);
    auto* field = dynamic_cast<QARKstVidMultiSelector*>(panel->RetrieveSypNamedObject("BlendCornerSelector"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->ClickEditor());
  }
  // The corner setback command started on the blend: the classic panel's button, the widget's
  // edit entry of its blend list.
  static void OpenSetbackCommand(QARScriptedUser& user, bool widget) {
    if (!widget) return user.Click("...");
    Definition()->SendNotification(Definition(), new QARPrtEditBlendNotification());
  }
  static QARPrtModifySetBackCom* RunningSetbackCommand() {
    QARPrtModifySetBackCom* setback = nullptr;
    for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands())
      if (auto* found = dynamic_cast<QARPrtModifySetBackCom*>(running)) setback = found;
    return setback;
  }
  // The first row's distance applied to every row of the setback command's values panel.
  static void ApplyToAll(QARPrtModifySetBackCom& setback, bool widget) {
    if (widget) {
      ASSERT_TRUE(setback.GetValuesWidget());
      ASSERT_TRUE(setback.GetValuesWidget()->GetApplyToAllButton()->PerformClick());
      return;
    }
    ASSERT_TRUE(setback.GetSetBackPanel());
    ASSERT_TRUE(setback.GetSetBackPanel()->GetRowList()->SelectLine(0));
    auto* all = dynamic_cast<QARDlgPushButton*>(setback.GetSetBackPanel()->FindDialog("SetAllPB"));
    ASSERT_TRUE(all);
    all->Push();
  }
  // A new fillet on "Top/Front" with a blend at "Top/Front/Left", kept by OK, then edited in the
  // panel generation given.
  void EditAFilletWithABlend(bool widget) {
    QARSetVidDisplayRequired(widget);
    user = QARScriptedUser(box.part);
    Begin();
    ASSERT_NO_FATAL_FAILURE(ClickBlendField(user, widget));
    PickVertex("Top/Front/Left");
    ASSERT_EQ(Fillet()->GetBlendCount(), 1);
    const std::string name = QARSpecObject::From(Definition()->GiveMyFeature().get())->GetName().str();
    user.OK();
    user.Edit(name);
    ASSERT_TRUE(Definition());
  }
  // The distances of the fillet's setbacks.
  static std::vector<double> Distances(QARISpecObject_var fillet) {
    QARListValQARIQvoParm_var corners;
    CollectBlendCorners(fillet, corners);
    std::vector<double> values;
    for (int i = 1; i <= corners.Size(); ++i) values.push_back(corners[i]->GetRealValue());
    return values;
  }
};

// An edited fillet lists its blend in the blend field of either panel from the start, so that the
// setback command opens on it at once.
TEST_F(VarFilletSetbackTest, AnEditedFilletListsItsBlendFromTheStartAndOpensItsSetbacks) {
  const Switch byVertex(prt_create_by_vertex, 1);
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    ASSERT_NO_FATAL_FAILURE(EditAFilletWithABlend(widget));
    if (widget) {
      auto* panel = dynamic_cast<QARVidCtl*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
      auto* field = dynamic_cast<QARKstVidMultiSelector*>(panel->RetrieveSypNamedObject("BlendCornerSelector"));
      ASSERT_TRUE(field);
      EXPECT_EQ(field->GetObjectList().Size(), 1);
    } else {
      EXPECT_EQ(BlendField(), 1);
    }
    ASSERT_NO_FATAL_FAILURE(OpenSetbackCommand(user, widget));
    QARPrtModifySetBackCom* setback = RunningSetbackCommand();
    ASSERT_TRUE(setback);
    ASSERT_TRUE(setback->PushCancelButton());
    QARProcessDelayedDestructions();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    user.Cancel();
  }
}

// The values panel of the setback command shows the blend's setbacks; the first row's distance
// applied to all is kept by its OK and given back by its Cancel, the fillet command running again
// either way; both panel generations do the same.
// Another command that interrupts the setback command and the fillet command it was opened from
// ends them: the dimension of the corner selected leaves the highlight with them. The older
// constant-radius command, which lists an edited fillet's blends, opens it.
TEST_F(VarFilletSetbackTest, AnInterruptingCommandTakesTheSelectedCornersDimensionOutOfTheHighlight) {
  const Switch byVertex(prt_create_by_vertex, 1);
  user = QARScriptedUser(box.part);
  ASSERT_TRUE(StartLauncher("QARPrtCreateFilletCommand"));
  QARPickInView(box.pad, "Top/Front");
  ASSERT_NO_FATAL_FAILURE(ClickBlendField(user, false));
  PickVertex("Top/Front/Left");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  const std::string name = QARSpecObject::From(Fillet().get())->GetName().str();
  user.OK();
  const Switch olderCommand(force_old_cst_fillet_cmd, 1);
  user.Edit(name);
  user.Click("...");
  QARPrtModifySetBackCom* setback = RunningSetbackCommand();
  ASSERT_TRUE(setback && setback->GetSetBackPanel());
  ASSERT_TRUE(setback->GetSetBackPanel()->GetRowList()->SelectLine(0));
  ASSERT_EQ(setback->GetHighlightedDimensions().Size(), 1);
  QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(hso->GetSize(), 1);
  ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtCreatePrtMultiPadCom"));
  EXPECT_FALSE(RunningSetbackCommand());
  EXPECT_EQ(hso->GetSize(), 0);
}

// An edge picked while an edited fillet holds a blend: without the blend-corner interface every
// blend leaves the fillet and the setback editor shows the fillet's own setback; with it the blend
// stays. Both panel generations do the same.
TEST_F(VarFilletSetbackTest, AnEdgePickedWithoutTheCornerInterfaceTakesEveryBlendAwayAndShowsTheFilletsSetback) {
  const Switch byVertex(prt_create_by_vertex, 1);
  for (const int cornerUi : {0, 1}) {
    const Switch corners(prt_blend_corner_ui, cornerUi);
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(widget ? "widget" : "classic") + (cornerUi ? ", corner interface" : ""));
      ASSERT_NO_FATAL_FAILURE(EditAFilletWithABlend(widget));
      ASSERT_EQ(State(), "VarFillet");
      ASSERT_EQ(Fillet()->GetBlendCount(), 1);
      QARPickInView(box.pad, "Bottom/Front");
      EXPECT_EQ(Fillet()->GetEdges().Size(), 4);
      EXPECT_EQ(Fillet()->GetBlendCount(), cornerUi);
      if (!cornerUi) {
        const QARIQvoParm_var own = QARIPrtEdgeFillet_var(Fillet().get())->GetSetbackParameter();
        ASSERT_TRUE(own);
        if (widget) {
          auto* panel =
              dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
          ASSERT_TRUE(panel);
          EXPECT_EQ(panel->GetVidCurrentValueSetBackParm().get(), own.get());
        } else {
          EXPECT_EQ(BlendField(), 0);
          QARDialog* frame = Definition()->GiveMyPanel()->FindDialog("BlendFrame");
          ASSERT_TRUE(frame);
          const QARQvoParamFrame* editor = nullptr;
          for (QARDialog* child : frame->GetDialogChildren())
            if (auto* found = dynamic_cast<QARQvoParamFrame*>(child)) editor = found;
          ASSERT_TRUE(editor);
          EXPECT_EQ(editor->GetParameter().get(), own.get());
        }
      }
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      user.Cancel();
    }
  }
}

TEST_F(VarFilletSetbackTest, TheSetbackCommandOpenedFromTheBlendKeepsItsValuesOnOKAndGivesThemBackOnCancel) {
  const Switch byVertex(prt_create_by_vertex, 1);  // the blend field then offers the edition of a blend
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARSetVidDisplayRequired(widget);
    user = QARScriptedUser(box.part);
    Begin();
    ASSERT_TRUE(Definition());
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
    ASSERT_NO_FATAL_FAILURE(ClickBlendField(user, widget));
    PickVertex("Top/Front/Left");
    ASSERT_EQ(Fillet()->GetBlendCount(), 1);
    QARISpecObject_var fillet = Definition()->GiveMyFeature();
    const std::vector<double> before = Distances(fillet);
    ASSERT_EQ(before.size(), 3u);
    const double typed = before[0] + 1.5;
    for (const bool ok : {false, true}) {
      SCOPED_TRACE(ok ? "OK" : "Cancel");
      ASSERT_NO_FATAL_FAILURE(OpenSetbackCommand(user, widget));
      QARPrtModifySetBackCom* setback = RunningSetbackCommand();
      ASSERT_TRUE(setback);
      QARListValQARIQvoParm_var corners;
      CollectBlendCorners(fillet, corners);
      corners[1]->Valuate(typed);
      ASSERT_NO_FATAL_FAILURE(ApplyToAll(*setback, widget));
      ASSERT_EQ(Distances(fillet), std::vector<double>(3, typed));
      ASSERT_TRUE(ok ? setback->PushOKButton() : setback->PushCancelButton());
      QARProcessDelayedDestructions();
      ASSERT_TRUE(Definition()) << "the fillet command runs again";
      EXPECT_EQ(Distances(fillet), ok ? std::vector<double>(3, typed) : before);
    }
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
    QARProcessDelayedDestructions();
  }
}

}  // namespace
