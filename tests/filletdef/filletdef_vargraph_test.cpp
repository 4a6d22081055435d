// The variable fillet definition command's states and its start from the fillet, driven through
// either panel: the side arrow of a limiting face turns it from every field state, journaled
// alike; in a fillet of features the edges field leads to the feature selection, where the options
// are answered; an edited fillet's options show as the panels open; an older fillet's spine is a
// curve of at most two edges and its refused sharp-edge removal is cleared in the panel; a
// functional fillet keeps its show state through an edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FunctionalSupportServices.h"
#include "VarFilletPanelControls.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

constexpr const char* kFeatures = "SelectedFeaturesState";

class VarFilletGraphTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static void SelectPropagation(QARScriptedUser& user, const char* line, bool widget) {
    user.Select(widget ? "PropagModeCombo" : "PropagationCombo", line);
  }
  static QARPrtFilletMultiAxis* ShownArrow() {
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* arrow = dynamic_cast<QARPrtFilletMultiAxis*>(child); arrow && arrow->GetVisibility()) return arrow;
    return nullptr;
  }
  static QARIPrtLimitingSide_var FirstLimit() {
    const QARListValQARBaseUnknown_var limits = QARIFillet_var(Fillet().get())->GetLimitingElements();
    return limits.Size() > 0 ? QARIPrtLimitingSide_var(limits[1].get()) : QARIPrtLimitingSide_var();
  }
};

// The arrow of a limiting face turns it from every field state that the face leaves open: the new side is written,
// journaled for the replay, and the command stays where it was; both panels write the same journal.
TEST_F(VarFilletGraphTest, TheArrowOfALimitingFaceTurnsItFromEveryFieldStateJournaledInEitherPanel) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = StartOnTopFront(widget);
    user.Click(kLimitingField.Named(widget));
    user.PickCell("face", "Left", "Pad.1");
    ASSERT_TRUE(FirstLimit());
    for (const Field& field : {kEdgesField, kKeepEdgesField, kPointsField, kLimitingField, kBlendField}) {
      SCOPED_TRACE(field.state);
      user.Click(field.Named(widget));
      ASSERT_EQ(State(), field.state);
      QARPrtFilletMultiAxis* arrow = ShownArrow();
      ASSERT_TRUE(arrow);
      const int side = FirstLimit()->GetSide();
      const size_t mark = Journal().size();
      ASSERT_TRUE(arrow->ClickSub(1));
      EXPECT_EQ(State(), field.state);
      EXPECT_EQ(FirstLimit()->GetSide(), side == 0 ? 1 : 0);
      ASSERT_EQ(Journal().size(), mark + 1);
      EXPECT_EQ(Journal().back().rfind("varRadEdgeFillet1.put_LimitingElementSide ", 0), 0u) << Journal().back();
    }
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_TRUE(ShownErrorKeys().empty());
    KeepJournal();
    user.Cancel();
  });
}

class VarFilletFeatureGraphTest : public VarFilletGraphTest {
 protected:
  void SetUp() override {
    VarFilletGraphTest::SetUp();
    // The part context then offers the feature propagations.
    prt_rules_based = f_against_features = 1;
  }
};

// In a fillet of features the edges field lists its features: from the keep-edge field it leads to
// the feature selection, not to the edges; there the tracks check is answered, written into the
// fillet's setting, and the command stays in the feature selection.
TEST_F(VarFilletFeatureGraphTest, TheEdgesFieldOfAFilletOfFeaturesLeadsToTheFeatureSelectionInEitherPanel) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    TarvelTracks = 1;  // the panels then offer the tracks check
    // Of a constant radius, to which a rules-based part offers its feature propagations.
    QARScriptedUser user = StartOnTopFront(widget, "PART", "QARPrtCreateFilletCommand");
    SelectPropagation(user, "Intersection", widget);
    ASSERT_EQ(State(), kFeatures);
    user.Click(kKeepEdgesField.Named(widget));
    ASSERT_EQ(State(), kKeepEdgesField.state);
    user.Click(kEdgesField.Named(widget));
    EXPECT_EQ(State(), kFeatures);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    fillet->SetAttribute("TrackActivation", 0);
    user.Check(widget ? "TracksCreationCheck" : "TracksCreation", true);
    EXPECT_EQ(fillet->GetInteger("TrackActivation"), 1);
    EXPECT_EQ(State(), kFeatures);
    EXPECT_EQ(QARIEdgeFillet_var(Fillet().get())->GetPropagation(), 4);
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.Cancel();
  }
}

// An edited fillet's own options show in either panel as it opens, and opening writes nothing: the
// relative setback, the internal sharp edges removed, the tracks and the G1 ribbon.
TEST_F(VarFilletGraphTest, AnEditedFilletsOptionsShowInEitherPanelAsItOpens) {
  struct Option {
    const char* classic;
    const char* widget;
  };
  const Option options[] = {{"SetbackTypeButton", "RelativeSetbackCheck"},
                            {"SharpEdgeRemove", "InternalEdgeCheck"},
                            {"TracksCreation", "TracksCreationCheck"},
                            {"G1_Button", "G1_Ribbon"}};
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    prt_RelativeSetback = prt_G1_Fillet = TarvelTracks = 1;  // the panels then offer every check
    QARScriptedUser user = StartOnTopFront(widget);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    ASSERT_TRUE(fillet);
    user.OK();
    // Of a level that takes the sharp-edge removal, in implicit mode, so that no activation asks.
    fillet->SetAttribute("CreationLevel.ModifFillet1", 13);
    QARIEdgeFillet_var(fillet)->SetImplicitMode(1);
    QARIPrtEdgeFilletOptions_var(fillet)->SetRelativeSetbackMode(1);
    QARIPrtEdgeFillet_var(fillet)->SetSharpEdgeRemovalMode(1);
    fillet->SetAttribute("TrackActivation", 1);
    fillet->SetAttribute("G1Activation", 1);
    const std::string before = QARModelFingerprint(box.part);
    const size_t journaled = Journal().size();
    ASSERT_TRUE(Edit(fillet));
    ASSERT_TRUE(Definition());
    for (const Option& option : options) {
      SCOPED_TRACE(option.classic);
      if (widget) {
        auto* edgeWidget =
            dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
        ASSERT_TRUE(edgeWidget);
        auto* check = dynamic_cast<QARVidCtlCheckBox*>(edgeWidget->RetrieveSypNamedObject(option.widget));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->GetCheckState(), QARVidChecked);
      } else {
        auto* check = dynamic_cast<QARDlgCheckButton*>(Definition()->GiveMyPanel()->FindDialog(option.classic));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->GetState(), QARDlgCheck);
      }
    }
    EXPECT_EQ(Journal().size(), journaled);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

// A fillet of a level below 11 takes as its spine a curve of at most two edges: a line is taken and
// journaled, a polyline of three segments is refused and nothing changes; from level 11 the
// polyline is taken too. Both panels alike.
TEST_F(VarFilletGraphTest, AnOlderFilletsSpineIsACurveOfAtMostTwoEdgesInEitherPanel) {
  struct Case {
    int level;
    const char* curve;
    bool taken;
  };
  const Case cases[] = {{10, "Line.9", true}, {10, "Polyline.9", false}, {11, "Polyline.9", true}};
  for (const bool widget : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(widget ? "widget, " : "classic, ") + c.curve + " at level " + std::to_string(c.level));
      Renew();
      QARSceneBuilder::AddLine("Line.9", box.part, {0, 0, 30}, {10, 0, 30});
      auto polyline = QARSpecObject_var::Adopt(
          QARCreateGeometricPolyline("Polyline.9", {{0, 0, 40}, {10, 0, 40}, {10, 10, 40}, {0, 10, 40}}));
      box.part->InsertChild(polyline.get());
      QARScriptedUser user = StartOnTopFront(widget);
      QARSpecObject::From(Fillet().get())->SetAttribute("CreationLevel.ModifFillet1", c.level);
      user.Check(widget ? "SpineCircleCheck" : "CircleFillet", true);
      ASSERT_EQ(State(), "SpineState");
      ASSERT_TRUE(Fillet());
      const size_t journaled = Journal().size();
      user.Pick(c.curve);
      EXPECT_EQ(State(), "SpineState");
      const QARISpecObject_var spine = Fillet()->GetSpine();
      EXPECT_EQ(spine ? QARSpecObject::From(spine.get())->GetName().str() : std::string("none"),
                c.taken ? c.curve : "none");
      EXPECT_EQ(Journal().size(), journaled + (c.taken ? 1 : 0));
      EXPECT_TRUE(ShownErrorKeys().empty());
      user.Cancel();
    }
}

// A new functional fillet is shown after OK; hidden when its edit opens, it is hidden still after
// OK, and one shown is shown; the edit shows the support the functional fillet gives.
TEST_F(VarFilletGraphTest, AFunctionalFilletKeepsItsShowStateThroughAnEdit) {
  for (const QARShowAttr state : {QARNoShow, QARShow}) {
    SCOPED_TRACE(state);
    Renew();
    EnterAFunctionalBodyResolvingToASupport(box.part);
    QARScriptedUser user = StartOnTopFront(false, "Functional");
    ASSERT_TRUE(Definition() && Definition()->IsInFunctionalContext());
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    ASSERT_TRUE(fillet);
    user.OK();
    ASSERT_FALSE(Definition());
    QARShowAttr created = QARNoShow;
    QARIGraphicProperties_var(fillet)->GetShowAttr(created);
    EXPECT_EQ(created, QARShow) << "a new fillet is shown";
    QARIPrtFunctionalFillet_var(fillet)->SetSupportElement(QARISpecObject_var(box.pad));
    QARIGraphicProperties_var(fillet)->SetShowAttr(state);
    ASSERT_TRUE(Edit(fillet));
    ASSERT_TRUE(Definition() && Definition()->IsInFunctionalContext());
    // The edit opens with the support the functional fillet gives.
    EXPECT_EQ(ShownSupportOf(Definition(), false), static_cast<QARBaseUnknown*>(box.pad));
    user.OK();
    QARShowAttr shown = state == QARShow ? QARNoShow : QARShow;
    QARIGraphicProperties_var(fillet)->GetShowAttr(shown);
    EXPECT_EQ(shown, state);
    EXPECT_TRUE(ShownErrorKeys().empty());
    SupportScript() = {};
  }
}

}  // namespace
