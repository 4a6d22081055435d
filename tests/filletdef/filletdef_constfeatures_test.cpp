// The older constant-radius edge fillet definition command with the features of an intersection
// fillet: the intersect panel, the selected and intersected features picked, toggled, refused and
// cleared, their labels in the view, and their journal replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ConstFilletCommandTest.h"
#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// The features of an intersection fillet: the intersect panel proposes the feature of the edges
// picked once, its row toggles it among the selected features, a pick in the view toggles it too,
// the intersected-features state picks, refuses and clears the features they are intersected
// against; OK keeps both lists and the journal replays them on another part.
TEST_F(ConstFilletCommandTest, TheFeaturesOfAnIntersectionFilletArePickedToggledClearedAndReplayed) {
  const int keptRules = prt_rules_based;
  const int keptAgainst = f_against_features;
  prt_rules_based = 1;
  f_against_features = 1;  // the propagation line 3 then fillets against selected features
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  // Brought into the box's body before the fillet, the other body's pad passes the feature
  // filter; its body refuses it.
  QARAddTestFeature(box.body, "BooleanOperation", "Add.1", 1)
      ->SetAttribute("OperatedBody", QARBaseUnknown_var(second.body));
  const int first = QARMacroJournal::GetItemCount() + 1;
  Start();
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Select("PropagationCombo", "3");
  ASSERT_EQ(State(), "SelectedFeaturesState");
  ASSERT_TRUE(IntersectPanelShown());
  QARListValQARISpecObject_var* listed = nullptr;
  dynamic_cast<QARPrtIntersectPanel*>(IntersectPanel())->GetFeatures(listed);
  EXPECT_EQ(Names(*listed), Lines{"Pad.1"});
  delete listed;
  const QARIPrtEdgeFillet_var prt(Fillet().get());
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines selected;
    Lines intersected;
    const char* journaled;  // the last journal line, "" when the action journals nothing
    const char* state;
  };
  const char* const features = "SelectedFeaturesState";
  const char* const against = "SelectedAgainstFeaturesState";
  const std::vector<Case> cases = {
      {"the panel's row",
       [] { ClickIntersectRow(1); },
       {"Pad.1"},
       {},
       "constRadEdgeFillet1.AddObjectToFillet ref(pad1)",
       features},
      {"the panel's row again",
       [] { ClickIntersectRow(1); },
       {},
       {},
       "constRadEdgeFillet1.WithdrawObjectToFillet ref(pad1)",
       features},
      {"the panel closed by OK", [] { ASSERT_TRUE(IntersectPanel()->PushOK()); }, {}, {}, "", features},
      {"a face of the pad picked",
       [this] { Pick("Top"); },
       {"Pad.1"},
       {},
       "constRadEdgeFillet1.AddObjectToFillet ref(pad1)",
       features},
      {"the intersected-features field", [&user] { user.Click("SelectedFeaturesFrame"); }, {"Pad.1"}, {}, "", against},
      {"a face of the pad picked there",
       [this] { Pick("Left"); },
       {"Pad.1"},
       {"Pad.1"},
       "constRadEdgeFillet1.AddIntersectedFeature ref(pad1)",
       against},
      {"a feature of another body", [&second] { QARPickInView(second.pad, "Top"); }, {"Pad.1"}, {"Pad.1"}, "", against},
      {"the field cleared",
       [] { Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification()); },
       {"Pad.1"},
       {},
       "constRadEdgeFillet1.WithdrawIntersectedFeature ref(pad1)",
       against},
      {"a face picked again",
       [this] { Pick("Front"); },
       {"Pad.1"},
       {"Pad.1"},
       "constRadEdgeFillet1.AddIntersectedFeature ref(pad1)",
       against},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = Journal().size();
    c.act();
    EXPECT_EQ(Names(prt->GetSelectedFeatures()), c.selected);
    EXPECT_EQ(Names(prt->GetIntersectedFeatures()), c.intersected);
    if (*c.journaled) {
      EXPECT_EQ(Journal().back(), c.journaled);
    } else {
      EXPECT_EQ(Journal().size(), before);
    }
    EXPECT_EQ(State(), c.state);
  }
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp34"});
  QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
  user.OK();
  EXPECT_EQ(Names(QARIPrtEdgeFillet_var(fillet)->GetSelectedFeatures()), Lines{"Pad.1"});
  EXPECT_EQ(Names(QARIPrtEdgeFillet_var(fillet)->GetIntersectedFeatures()), Lines{"Pad.1"});

  const QARMacroScript script = QARMacroScript::Capture(box.part, first);
  QARTestBoxPart fresh = QARBuildBoxPart("Part2");
  QARMacroScript::Renaming made;
  ASSERT_EQ(script.Replay(fresh.part, &made), "");
  ASSERT_EQ(made.size(), 1u);
  QARSpecObject* replayed = fresh.part->FindByName(made[0].second.c_str());
  ASSERT_TRUE(replayed);
  EXPECT_EQ(Names(QARIPrtEdgeFillet_var(replayed)->GetSelectedFeatures()), Lines{"Pad.1"});
  EXPECT_EQ(Names(QARIPrtEdgeFillet_var(replayed)->GetIntersectedFeatures()), Lines{"Pad.1"});
  EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetPropagation(), 7);
  prt_rules_based = keptRules;
  f_against_features = keptAgainst;
}

// The older command filleting the intersection edges of features chosen against selected features
// (the propagation line 3 with the rules-based switch and the against-features switch on).
class ConstFilletFeaturesTest : public ConstFilletCommandTest {
 protected:
  void SetUp() override {
    ConstFilletCommandTest::SetUp();
    keptRules_ = prt_rules_based;
    keptAgainst_ = f_against_features;
    prt_rules_based = 1;
    f_against_features = 1;
  }
  void TearDown() override {
    ConstFilletCommandTest::TearDown();
    prt_rules_based = keptRules_;
    f_against_features = keptAgainst_;
  }
  void StartAgainstFeatures() {
    Start();
    Pick("Top/Front");
    QARScriptedUser(box.part).Select("PropagationCombo", "3");
    ASSERT_EQ(State(), "SelectedFeaturesState");
  }
  // The texts of the labels the viewer shows.
  static Lines Labels3D() {
    Lines texts;
    for (const auto& symbol : QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols())
      texts.push_back(symbol->GetText().str());
    return texts;
  }

 private:
  int keptRules_ = 0;
  int keptAgainst_ = 0;
};

// Each selected feature is labelled on its result as an object to fillet, each intersected one as
// a selected feature; a propagation of edges shows no label.
TEST_F(ConstFilletFeaturesTest, TheFeaturesOfTheFilletAreLabelledInTheViewWhileItsPropagationTakesFeatures) {
  StartAgainstFeatures();
  EXPECT_TRUE(Labels3D().empty());
  QARScriptedUser user(box.part);
  const std::string object = QARMsgCatalog::BuildMessage("QARPrtCreateVarFilletPanel", "PanelEdgeFilletObject").str();
  const std::string against =
      QARMsgCatalog::BuildMessage("QARPrtCreateVarFilletPanel", "PanelEdgeFilletSelectedFeatures").str();
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines labels;
  };
  const std::vector<Case> cases = {
      {"the panel's row", [] { ClickIntersectRow(1); }, {object + "Pad.1"}},
      {"a face picked as intersected",
       [&user, this] {
         user.Click("SelectedFeaturesFrame");
         Pick("Left");
       },
       {object + "Pad.1", against + "Pad.1"}},
      {"the intersected features cleared",
       [] { Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification()); },
       {object + "Pad.1"}},
      {"a propagation of edges", [&user] { user.Select("PropagationCombo", "Tangency"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(Labels3D(), c.labels);
  }
  user.Cancel();
  EXPECT_TRUE(Labels3D().empty());
}

// A functional feature lies where the feature that realizes it lies: picked as a feature to fillet
// it joins the fillet of that body, and is refused with the input error otherwise.
TEST_F(ConstFilletFeaturesTest, AFunctionalFeatureIsTakenOrRefusedByTheBodyOfTheFeatureThatRealizesIt) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  struct Case {
    const char* what;
    QARSpecObject* holder;
    QARSpecObject* realizing;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"in another body, realized in the fillet's", second.body, box.pad, true},
      {"in the fillet's body, realized in another", box.body, second.pad, false},
      {"in another body, unrealized", second.body, nullptr, false},
      {"in the fillet's body, unrealized", box.body, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QARSpecObject* functional = QARAddTestFeature(c.holder, "FunctionalFillet", "Functional.1");
    if (c.realizing) functional->SetAttribute("RealizingFeature", QARBaseUnknown_var(c.realizing));
    const size_t shown = ShownErrorKeys().size();
    StartAgainstFeatures();
    QARPickInTree(functional);
    const Lines selected = Names(QARIPrtEdgeFillet_var(Fillet().get())->GetSelectedFeatures());
    EXPECT_EQ(selected, c.taken ? Lines{"Functional.1"} : Lines{});
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<long>(shown), keys.end()), c.taken ? Lines{} : Lines{"PrtFilletInp34"});
    QARScriptedUser(box.part).Cancel();
    c.holder->RemoveChild(functional);
  }
}

// A feature picked while the fillet's features are chosen passes the feature filter first: a solid
// only when it, or the boolean operation that brings its body into the fillet's, lies before the
// fillet among the children of the fillet's body; its body is checked then.
TEST_F(ConstFilletFeaturesTest, APickedSolidPassesOnlyWhenItLiesBeforeTheFilletInTheFilletsBody) {
  enum class Brought { Not, BeforeTheFillet, AfterTheFillet };
  struct Case {
    const char* what;
    bool own;  // a solid of the fillet's body made after the fillet, else one of a second body
    Brought brought;
    Lines errors;
  };
  const std::vector<Case> cases = {
      {"a solid of the fillet's body after the fillet", true, Brought::Not, {}},
      {"a solid of another body", false, Brought::Not, {}},
      {"a solid of a body brought in before the fillet", false, Brought::BeforeTheFillet, {"PrtFilletInp34"}},
      {"a solid of a body brought in after the fillet", false, Brought::AfterTheFillet, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QARTestSecondBody second = QARAddSecondBody(box.part);
    if (c.brought == Brought::BeforeTheFillet)
      QARAddTestFeature(box.body, "BooleanOperation", "Add.1", 1)
          ->SetAttribute("OperatedBody", QARBaseUnknown_var(second.body));
    const size_t shown = ShownErrorKeys().size();
    StartAgainstFeatures();
    if (c.brought == Brought::AfterTheFillet)
      QARAddTestFeature(box.body, "BooleanOperation", "Add.1")
          ->SetAttribute("OperatedBody", QARBaseUnknown_var(second.body));
    QARSpecObject* picked = c.own ? QARSceneBuilder::AddCylinder("Pad.3", box.body, {0, 0, 60}, 5.0, 5.0) : second.pad;
    const size_t journaled = Journal().size();
    QARPickInView(picked, "Top");
    EXPECT_TRUE(QARIPrtEdgeFillet_var(Fillet().get())->GetSelectedFeatures().Size() == 0);
    EXPECT_EQ(Journal().size(), journaled);
    const Lines keys = ShownErrorKeys();
    EXPECT_EQ(Lines(keys.begin() + static_cast<long>(shown), keys.end()), c.errors);
    QARScriptedUser(box.part).Cancel();
    for (const char* name : {"Add.1", "Pad.3"})
      if (QARSpecObject* made = box.body->FindByName(name)) box.body->RemoveChild(made);
    box.part->RemoveChild(second.body);
  }
  // The box's own pad, before the fillet, passes and joins the fillet.
  StartAgainstFeatures();
  QARPickInView(box.pad, "Top");
  EXPECT_EQ(Names(QARIPrtEdgeFillet_var(Fillet().get())->GetSelectedFeatures()), Lines{"Pad.1"});
}

// Leaving a state drops the fillet's intersection setting when it intersects nothing, as does a
// propagation change; a setting with operands, or another element, stays.
TEST_F(ConstFilletFeaturesTest, AnIntersectionSettingWithoutOperandsIsDroppedWhenAStateIsLeft) {
  struct Case {
    const char* what;
    bool first;
    bool second;
    bool edge;  // an intersection edge, else the pad itself
    std::function<void(QARScriptedUser&)> act;
    bool kept;
  };
  const auto leave = [](QARScriptedUser& user) { user.Click("RelimitObjectFrameMulti"); };
  const auto propagate = [](QARScriptedUser& user) { user.Select("PropagationCombo", "Minimal"); };
  const std::vector<Case> cases = {
      {"no operands, a field clicked", false, false, true, leave, false},
      {"no operands, a propagation chosen", false, false, true, propagate, false},
      {"first operands", true, false, true, leave, true},
      {"second operands", false, true, true, leave, true},
      {"an element that is no intersection edge", false, false, false, leave, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    Pick("Top/Front");
    QARSpecObject* setting = box.pad;
    // Held by the test: the command may drop the setting from the body.
    QARSpecObject_var held;
    if (c.edge) {
      setting = QARAddTestFeature(box.body, "MfIntersectionEdge", "Intersection.1");
      held = QARSpecObject_var(setting);
      QARListValQARBaseUnknown_var operands;
      operands.Append(QARBaseUnknown_var(box.pad));
      if (c.first) QARIMfIntersectionEdge_var(setting)->SetFirstOperands(operands);
      if (c.second) QARIMfIntersectionEdge_var(setting)->SetSecondOperands(operands);
    }
    QARIPrtEdgeFilletStatus_var(Fillet().get())->SetIntersectionEdgeElement(QARISpecObject_var(setting));
    QARScriptedUser user(box.part);
    c.act(user);
    const QARISpecObject_var left = QARIPrtEdgeFillet_var(Fillet().get())->GetIntersectionSetting();
    EXPECT_EQ(left.get() != nullptr, c.kept);
    user.Cancel();
    if (c.edge && setting->GetFatherObject() == box.body) box.body->RemoveChild(setting);
  }
}

}  // namespace
