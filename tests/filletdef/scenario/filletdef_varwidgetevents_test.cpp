// The variable fillet driven through its widget panel as the host shows it when it asks for the
// widget display: each button, check and combo line of the widget reaches the fillet as the
// classic panel's control of the same role does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletWidgetEventsTest : public QARSessionTest {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // A box in the current editor, the journal recording, the fillet's launcher (the variable one
  // unless told) started in context with the widget panel, and the edge "Top/Front" picked.
  QARScriptedUser OpenOnOneEdge(const char* context = "PART", const char* launcher = "QARPrtCreateVarFilletCommand") {
    QARSetVidDisplayRequired(true);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    QARScriptedUser user(box.part);
    auto* made =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>(context)));
    EXPECT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
    EXPECT_TRUE(Widget());
    QARPickInView(box.pad, "Top/Front");
    return user;
  }
  static QARPrtModifyVarFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static QARIEdgeFillet_var Fillet() {
    return Definition() ? QARIEdgeFillet_var(Definition()->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  template <class T>
  static T* Child(const char* name) {
    return Widget() ? dynamic_cast<T*>(Widget()->RetrieveSypNamedObject(name)) : nullptr;
  }
  static Lines ShownErrorKeys() { return QARShownMessageKeys(); }

  QARTestBoxPart box{};
};

// The constant, variable and several-values buttons each give the fillet their radius kind, from
// any kind it had.
TEST_F(VarFilletWidgetEventsTest, TheRadiusKindButtonsGiveTheFilletTheirKind) {
  struct Case {
    const char* button;
    int kind;
  };
  const std::vector<Case> cases = {{"ConstantFilletBtn", 0}, {"nValuesFilletBtn", 2},  {"VariableFilletBtn", 1},
                                   {"nValuesFilletBtn", 2},  {"ConstantFilletBtn", 0}, {"VariableFilletBtn", 1}};
  const int savedPieces = prt_Constant_By_Pieces;
  prt_Constant_By_Pieces = 1;  // the several-values button is offered
  QARScriptedUser user = OpenOnOneEdge();
  ASSERT_TRUE(Fillet());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    user.Click(c.button);
    ASSERT_TRUE(Fillet());
    EXPECT_EQ(Fillet()->GetRadiusType(), c.kind);
  }
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  user.Cancel();
  prt_Constant_By_Pieces = savedPieces;
}

// The conic check and the internal-edge check write their state into the fillet at once.
TEST_F(VarFilletWidgetEventsTest, TheConicAndInternalEdgeChecksWriteTheirStateIntoTheFillet) {
  QARScriptedUser user = OpenOnOneEdge();
  const QARIPrtEdgeFillet_var prt(Fillet().get());
  ASSERT_TRUE(prt);
  // A conic section takes the internal-edge check away, so each is played while the other is off.
  for (const bool on : {true, false, true, false}) {
    SCOPED_TRACE(on ? "set" : "cleared");
    user.Check("InternalEdgeCheck", on);
    EXPECT_EQ(prt->GetSharpEdgeRemovalMode(), on ? 1 : 0);
  }
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on ? "set" : "cleared");
    user.Check("ConicParmCheck", on);
    EXPECT_EQ(prt->GetConicMode(), on ? 1 : 0);
  }
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  user.Cancel();
}

// The circle check makes a circle fillet of a variable radius, and clearing it takes the circle and
// the spine away.
TEST_F(VarFilletWidgetEventsTest, TheCircleCheckMakesACircleFilletAndClearingItUndoesIt) {
  QARScriptedUser user = OpenOnOneEdge();
  ASSERT_TRUE(Fillet());
  ASSERT_EQ(Fillet()->GetRadiusType(), 1);
  user.Check("SpineCircleCheck", true);
  EXPECT_EQ(Fillet()->GetCircle(), 1);
  user.Check("SpineCircleCheck", false);
  EXPECT_EQ(Fillet()->GetCircle(), 0);
  EXPECT_FALSE(Fillet()->GetSpine());
  EXPECT_EQ(ShownErrorKeys(), Lines{});
  user.Cancel();
}

// The third line of the propagation combo leaves the trim-ribbon check as it was; the minimal line
// clears and hides it; the tangency line shows it again.
TEST_F(VarFilletWidgetEventsTest, TheThirdPropagationLineLeavesTheTrimRibbonCheckAsItWas) {
  const int savedInternal = f_internal_edges;
  f_internal_edges = 1;
  QARScriptedUser user = OpenOnOneEdge("SHAPE");
  auto* combo = Child<QARVidCtlSimpleCombo>("PropagModeCombo");
  auto* trimRibbon = Child<QARVidCtlCheckBox>("TrimRibbonCheck");
  ASSERT_TRUE(combo && trimRibbon);
  ASSERT_GE(combo->GetLineCount(), 3);
  const std::string third = combo->GetLineText(2).str();
  user.Select("PropagModeCombo", "Minimal");
  EXPECT_EQ(trimRibbon->GetVisibleFlag(), 0);
  user.Select("PropagModeCombo", third);
  EXPECT_EQ(trimRibbon->GetVisibleFlag(), 0);
  user.Select("PropagModeCombo", "Tangency");
  EXPECT_EQ(trimRibbon->GetVisibleFlag(), 1);
  user.Check("TrimRibbonCheck", true);
  user.Select("PropagModeCombo", third);
  EXPECT_EQ(trimRibbon->GetVisibleFlag(), 1);
  EXPECT_EQ(trimRibbon->GetCheckState(), QARVidChecked);
  user.Cancel();
  f_internal_edges = savedInternal;
}

}  // namespace
