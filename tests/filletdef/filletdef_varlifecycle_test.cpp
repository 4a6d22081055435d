// The variable fillet command as the host lives with it: the panels it makes, the field that takes
// the keyboard in each state of the widget panel, the resource files it names, and what its
// reactivation and cancel leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FailedUpdate.h"
#include "LostInputScene.h"
#include "SeamedBoxVarFilletTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/env.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/kstselectors.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletLifecycleTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    EdgeFilletCommandTest::TearDown();
    QARUnsetSessionEnv("FILLET_PANEL_TQZ_INTERSECT");
    QARSetVidDisplayRequired(false);
  }
  // The names of the classic dialogs the running command made.
  static Lines DialogNames() {
    Lines names;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* dialog = dynamic_cast<QARDlgDialog*>(child)) names.push_back(dialog->GetName());
    return names;
  }
  static bool Holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static QARKstVidSelectorBase* Selector(const char* name) {
    auto* widget =
        dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
    return widget ? dynamic_cast<QARKstVidSelectorBase*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // The parameter the panel's value editor shows.
  static QARIQvoParm_var Edited(bool widget) {
    if (!widget) return static_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel())->GetRadiusParameter();
    auto* shown = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(Definition()->GiveMyVidPanel()->GetApplicativeWidget());
    return shown ? shown->GetVidCurrentValueParm() : QARIQvoParm_var();
  }
  // A new session in that panel generation, the fillet started on the box's Top/Front and its
  // points field clicked.
  QARScriptedUser InThePointsField(bool widget) {
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ClickPointsField(user, widget);
    return user;
  }
  // play(flag, widget) for each value of the flag in each panel generation, each in a new session.
  template <class Play>
  void ForEachCaseInBothPanels(const char* on, const char* off, Play play) {
    for (const bool flag : {true, false})
      for (const bool widget : {false, true}) {
        SCOPED_TRACE(std::string(flag ? on : off) + (widget ? ", widget" : ", classic"));
        Renew(widget);
        play(flag, widget);
        CancelRunningCommands();
      }
  }
  enum class Button { OK, Preview };
  // Whether the panel shown offers the button.
  static bool Sensitive(bool widget, Button button) {
    if (widget)
      return Definition()->GiveMyVidPanel()->GetButtonEnableFlag(button == Button::OK ? QARVidButtonOK
                                                                                      : QARVidButtonPreview);
    return Definition()->GiveMyPanel()->GetButtonSensitivity(
               button == Button::OK ? QARDlgWndBtnOK : QARDlgWndBtnPreview) == QARDlgEnable;
  }
  // The focus of the widget's fields, in the order given.
  static std::vector<int> Focus(const std::vector<const char*>& selectors) {
    std::vector<int> focus;
    for (const char* name : selectors) focus.push_back(Selector(name) ? Selector(name)->GetHasFocus() : -1);
    return focus;
  }
};

struct IntersectPanelCase {
  const char* name;
  const char* value;  // null: the variable is not defined
  const char* dialog;
};

class VarFilletIntersectPanelNameTest : public VarFilletLifecycleTest,
                                        public ::testing::WithParamInterface<IntersectPanelCase> {};

// The classic intersect panel takes the debugging name exactly when the variable is defined,
// whatever its value; the widget panel makes no classic intersect panel.
TEST_P(VarFilletIntersectPanelNameTest, TheClassicIntersectPanelIsNamedByTheVariableDefinedOrNot) {
  if (GetParam().value) QARSetSessionEnv("FILLET_PANEL_TQZ_INTERSECT", GetParam().value);
  ASSERT_NO_FATAL_FAILURE(StartVarFillet(false));
  const Lines names = DialogNames();
  EXPECT_TRUE(Holds(names, GetParam().dialog)) << GetParam().dialog;
  const std::string other =
      std::string(GetParam().dialog) == "IntersectPanel" ? "FILLET_PANEL_TQZ_INTERSECT" : "IntersectPanel";
  EXPECT_FALSE(Holds(names, other)) << other;
  CancelRunningCommands();
  ASSERT_NO_FATAL_FAILURE(Renew(true));
  ASSERT_NO_FATAL_FAILURE(StartVarFillet(true));
  EXPECT_FALSE(Holds(DialogNames(), GetParam().dialog));
}

INSTANTIATE_TEST_SUITE_P(Variable, VarFilletIntersectPanelNameTest,
                         ::testing::Values(IntersectPanelCase{"Undefined", nullptr, "IntersectPanel"},
                                           IntersectPanelCase{"One", "1", "FILLET_PANEL_TQZ_INTERSECT"},
                                           IntersectPanelCase{"Zero", "0", "FILLET_PANEL_TQZ_INTERSECT"},
                                           IntersectPanelCase{"Empty", "", "FILLET_PANEL_TQZ_INTERSECT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each field clicked gives its state the keyboard: the widget's selector of that state takes the
// focus and the one of the state left loses it.
TEST_F(VarFilletLifecycleTest, EachStateOfTheWidgetGivesItsSelectorTheFocusAndTakesItBackOnLeaving) {
  Renew(true);
  QARScriptedUser user = StartOnTopFront(true);
  const std::vector<const char*> selectors = {"EdgeFilletSelector", "VariablePointSelector", "KeepEdgeSelector",
                                              "LimitingEltSelector", "BlendCornerSelector"};
  EXPECT_EQ(Focus(selectors), (std::vector<int>{1, 0, 0, 0, 0}));
  const std::vector<std::pair<Field, std::vector<int>>> turns = {
      {kPointsField, {0, 1, 0, 0, 0}}, {kKeepEdgesField, {0, 0, 1, 0, 0}}, {kLimitingField, {0, 0, 0, 1, 0}},
      {kBlendField, {0, 0, 0, 0, 1}},  {kEdgesField, {1, 0, 0, 0, 0}},     {kBlendField, {0, 0, 0, 0, 1}},
      {kPointsField, {0, 1, 0, 0, 0}}};
  for (const auto& [field, focus] : turns) {
    SCOPED_TRACE(field.state);
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, true, field.classic, field.widget));
    EXPECT_EQ(State(), field.state);
    EXPECT_EQ(Focus(selectors), focus);
  }
}

// The host reads the command's resources from its own file first, then from its bases' files in
// the order of its class chain, then from the panel command's.
TEST_F(VarFilletLifecycleTest, TheResourceFilesAreTheCommandsThenItsBasesInTheOrderOfItsChain) {
  ASSERT_NO_FATAL_FAILURE(StartVarFillet(false));
  const Lines files = {"QARPrtModifyVarFilletCommand", "QARPrtModifyEdgeFilletCommand", "QARPrtModifyBaseFilletCommand",
                       "QARPrtModifyDressupFeatureCmd", "QARPrtModifyCmd"};
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const char* file = Definition()->GetResourceFilename(i);
    EXPECT_EQ(file ? std::string(file) : "", files[static_cast<size_t>(i)]) << i;
  }
  const QARMMUIPanelStateCmd& panelCommand = *Definition();
  for (int i = 5; i < 7; ++i) {
    const char* file = Definition()->GetResourceFilename(i);
    const char* host = panelCommand.QARMMUIPanelStateCmd::GetResourceFilename(i - 5);
    EXPECT_EQ(file ? std::string(file) : "", host ? std::string(host) : "") << i;
  }
}

// A limiting point picked on the edge gets a handle that withdraws it when clicked while limiting
// elements are picked; back in the edges field its handle stays shown but is no longer active: a
// click on it leaves the limiting point where it is.
TEST_F(VarFilletLifecycleTest, BackInTheEdgesFieldALimitingPointsHandleNoLongerWithdrawsItWhenClicked) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, widget, kLimitingField.classic, kLimitingField.widget));
    ASSERT_EQ(State(), kLimitingField.state);
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top/Front"));
    auto met =
        QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(QARMathPoint(30, 0, 20)));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
    const QARIFillet_var fillet(Fillet().get());
    ASSERT_EQ(fillet->GetLimitingElements().Size(), 1);
    QARPrtLimitingPointManipulator* handle = nullptr;
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* limiting = dynamic_cast<QARPrtLimitingPointManipulator*>(child); limiting && limiting->GetVisibility())
        handle = limiting;
    ASSERT_TRUE(handle);
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, widget, kEdgesField.classic, kEdgesField.widget));
    ASSERT_EQ(State(), kEdgesField.state);
    EXPECT_EQ(handle->GetMode(), 0);
    handle->Click();
    QARProcessDelayedDestructions();
    EXPECT_EQ(fillet->GetLimitingElements().Size(), 1);
    CancelRunningCommands();
  }
}

// The edges field clicked after points were picked leaves the value editor on the last point's
// radius, in either panel generation: entering the field changes no edited value.
TEST_F(VarFilletLifecycleTest, TheEdgesFieldClickedAfterPointsLeavesTheLastPointsRadiusInTheEditor) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = InThePointsField(widget);
    // The edge's vertices hold their points; a third is picked in its middle.
    user.PickCell("edge", "Top/Front");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
    const QARIQvoParm_var last = Fillet()->GetPointValueParameter(3);
    EXPECT_EQ(Edited(widget).get(), last.get());
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, widget, kEdgesField.classic, kEdgesField.widget));
    EXPECT_EQ(Edited(widget).get(), last.get());
    CancelRunningCommands();
  }
}

// A blend made shows its indicator in the viewer; Cancel takes it away with the command, in
// either panel generation.
TEST_F(VarFilletLifecycleTest, CancelTakesTheBlendsIndicatorAwayWithTheCommand) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget);
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, widget, kBlendField.classic, kBlendField.widget));
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
    ASSERT_EQ(Fillet()->GetBlendCount(), 1);
    EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols().size(), 1u);
    user.Cancel();
    EXPECT_FALSE(Definition());
    EXPECT_TRUE(QARFrmEditor::GetCurrentEditor()->GetISO()->GetSymbols().empty());
  }
}

// Cancel of an edit leaves the fillet without an update error, whether the error was there before
// the edit or came from an update during it, and gives the fillet its edges back; in either panel
// generation.
TEST_F(VarFilletLifecycleTest, CancelOfAnEditLeavesTheFilletWithoutUpdateErrorAndAsItWas) {
  for (const bool widget : {false, true}) {
    for (const bool before : {true, false}) {
      SCOPED_TRACE(std::string(widget ? "widget, " : "classic, ") +
                   (before ? "error before the edit" : "error from an update in the edit"));
      Renew(widget);
      QARSpecObject* fillet = VariableFilletOn(box, {FeatureOf(box.pad, "Top/Front")}, 5.0);
      if (before) {
        ASSERT_NO_FATAL_FAILURE(FailAnUpdateOf(fillet));
      }
      Edit(fillet);
      ASSERT_TRUE(Definition());
      Pick("Top/Left");
      ASSERT_EQ(FilletEdges(), (Lines{"Top/Front", "Top/Left"}));
      if (!before) {
        ASSERT_NO_FATAL_FAILURE(FailAnUpdateOf(fillet));
      }
      QARScriptedUser(box.part).Cancel();
      EXPECT_FALSE(Definition());
      EXPECT_EQ(QARIUpdateError_var(fillet)->IsInError(), 0);
      EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"});
    }
  }
}

// The last point picked again leaves a variable fillet without any point: OK waits until a point
// is imposed again, while the preview stays offered; in either panel generation.
TEST_F(VarFilletLifecycleTest, WithoutItsLastPointAVariableFilletWaitsForAPointBeforeOK) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = InThePointsField(widget);
    // The edge brought a point at each of its vertices; each vertex picked takes its point away.
    user.PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    ASSERT_EQ(Fillet()->GetRadiusType(), 1);
    EXPECT_TRUE(Sensitive(widget, Button::OK));
    user.PickCell("vertex", "Top/Front/Right");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 0);
    EXPECT_EQ(Fillet()->GetRadiusType(), 1);
    EXPECT_FALSE(Sensitive(widget, Button::OK));
    EXPECT_TRUE(Sensitive(widget, Button::Preview));
    user.PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    EXPECT_TRUE(Sensitive(widget, Button::OK));
    CancelRunningCommands();
  }
}

// Clearing the parting element offers the preview again, in either panel generation.
TEST_F(VarFilletLifecycleTest, ClearingThePartingElementOffersThePreviewAgain) {
  const Field parting{{"PartingObjectElementFrame", "PartingEltSelector"}, "PartingFieldState"};
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARScriptedUser user = StartOnTopFront(widget, "PART", "QARPrtCreateFilletCommand");
    user.Click(parting.Named(widget));
    ASSERT_EQ(State(), parting.state);
    user.PickCell("face", "Front", "Pad.1");
    ASSERT_TRUE(QARIPrtEdgeFillet_var(Fillet().get())->GetPartingElement());
    if (widget)
      Definition()->GiveMyVidPanel()->SetButtonEnableFlag(QARVidButtonPreview, false);
    else
      Definition()->GiveMyPanel()->SetPREVIEWSensitivity(QARDlgDisable);
    ASSERT_FALSE(Sensitive(widget, Button::Preview));
    Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    EXPECT_FALSE(QARIPrtEdgeFillet_var(Fillet().get())->GetPartingElement());
    EXPECT_TRUE(Sensitive(widget, Button::Preview));
    CancelRunningCommands();
  }
}

// A conic section checked, or a chordal length chosen, while edges to keep are picked leaves their
// field: neither takes edges to keep, and the command goes back to the edges to fillet, in either
// panel generation.
TEST_F(VarFilletLifecycleTest, AConicOrAChordalLengthChosenWhileEdgesToKeepArePickedGoesBackToTheEdges) {
  const Control chordal{"pChordButton", "ChordalVarBtn"};
  ForEachCaseInBothPanels("conic", "chordal", [&](bool conic, bool widget) {
    QARScriptedUser user = StartOnTopFront(widget);
    ASSERT_NO_FATAL_FAILURE(ClickPanelField(user, widget, kKeepEdgesField.classic, kKeepEdgesField.widget));
    ASSERT_EQ(State(), kKeepEdgesField.state);
    if (conic)
      user.Check(kConic.Named(widget), true);
    else
      user.Click(chordal.Named(widget));
    EXPECT_EQ(State(), kEdgesField.state);
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
  });
}

// The tracks check changes the setting of a fillet that has one, and writes none into a fillet
// without it, in either panel generation.
TEST_F(VarFilletLifecycleTest, TheTracksCheckWritesNoSettingIntoAFilletWithoutOne) {
  const Control tracks{"TracksCreation", "TracksCreationCheck"};
  ForEachCaseInBothPanels("held", "not held", [&](bool held, bool widget) {
    TarvelTracks = 1;  // the panels offer the check under this switch
    QARScriptedUser user = StartOnTopFront(widget);
    QARSpecObject* fillet = QARSpecObject::From(Fillet().get());
    if (held) fillet->SetAttribute("TrackActivation", 0);
    user.Check(tracks.Named(widget), true);
    EXPECT_EQ(fillet->HasAttribute("TrackActivation"), held ? 1 : 0);
    EXPECT_EQ(held ? fillet->GetInteger("TrackActivation") : 1, 1);
    user.Check(tracks.Named(widget), false);
    EXPECT_EQ(fillet->HasAttribute("TrackActivation"), held ? 1 : 0);
    EXPECT_EQ(held ? fillet->GetInteger("TrackActivation") : 0, 0);
  });
}

class VarFilletClosedEdgeTest : public SeamedBoxVarFilletTest {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    SeamedBoxVarFilletTest::TearDown();
  }
  // A point picked on the cylinder's closed edge of that label, where given.
  void PickPointOn(const char* circle, const QARMathPoint& at) const {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(cylinder, circle));
    auto met = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(at));
    path->AddChildElement(met.get());
    QARCommandSelector::Get().OfferPick(path.get());
  }
};

// The information that points on a closed edge lie at a ratio of it is given once in a run of the
// command: a second point on a closed edge, even another one, is imposed without it; a new run
// tells it again.
TEST_F(VarFilletClosedEdgeTest, TheClosedEdgeInformationIsGivenOncePerRunOfTheCommand) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      const Lines told(static_cast<size_t>(run), "PrtFilletInp57");
      ASSERT_TRUE(StartLauncher(widget));
      QARScriptedUser user(box.part);
      QARPickInView(cylinder, "TopCircle");
      QARPickInView(cylinder, "BottomCircle");
      ASSERT_EQ(Fillet()->GetEdges().Size(), 2);
      ClickPointsField(user, widget);
      PickPointOn("TopCircle", {210, 0, 20});
      EXPECT_EQ(ShownErrorKeys(), told);
      PickPointOn("TopCircle", {190, 0, 20});
      PickPointOn("BottomCircle", {210, 0, 0});
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 3);
      EXPECT_EQ(ShownErrorKeys(), told);
      user.Cancel();
    }
  }
}

}  // namespace
