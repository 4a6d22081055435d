// The variable fillet's values changed away from the main editor, and what a recorded macro must not
// change: a point's radius edited through its dimension picked in the view, a session played with
// and without a macro recording, and the G1 ribbon setting the fillet is given. Both panels give the
// same journal, and the journal replays to the same fillet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletDragTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    QARMacroJournal::StartRecording();
    EdgeFilletCommandTest::TearDown();
  }
  // A new session, so that each run names its fillet and parameters as the first did, with the
  // variable fillet launcher started in the part context in the panel asked.
  QARScriptedUser Start(bool widget, bool recording = true, bool offerG1 = false) {
    Renew();
    if (offerG1) prt_G1_Fillet = 1;  // the panels then offer the G1 ribbon check
    if (!recording) QARMacroJournal::StopRecording();
    QARScriptedUser user(box.part);
    EXPECT_TRUE(StartLauncher(widget));
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    return user;
  }
  static QARSpecObject* FilletSpec() { return QARSpecObject::From(Fillet().get()); }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  // The parameter the panel's value editor shows.
  static QARIQvoParm_var Edited(bool widget) {
    if (widget) return Widget()->GetVidCurrentValueParm();
    return static_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel())->GetRadiusParameter();
  }
  // The editor of the current point's radius.
  static const char* ValueEditor(bool widget) { return widget ? "CurrentRadiusParm" : "RadiusEditor"; }
  // The dimension the fillet shows on a radius parameter, or null.
  static QARSpecObject* DimensionOf(const QARIQvoParm_var& parameter) {
    for (const auto& child : FilletSpec()->GetChildren())
      if (child->IsSubTypeOf("DimCst") && QARIQvoParm_var(child->GetObject("Parameter")).get() == parameter.get())
        return child.get();
    return nullptr;
  }
  static std::vector<double> PointValues(const QARIEdgeFillet_var& fillet) {
    std::vector<double> values;
    for (int i = 1; i <= fillet->GetVariationPoints().Size(); ++i)
      values.push_back(fillet->GetPointValueParameter(i)->GetRealValue());
    return values;
  }
  // The box's Top/Front edge, which brings its two vertices as the fillet's points; then the points
  // field.
  void PickEdgeAndPoints(QARScriptedUser& user, bool widget) const {
    Pick("Top/Front");
    ClickPointsField(user, widget);
  }
};

// A point's radius dimension picked in the view is the value typed: the point takes it, the other
// point keeps its own, the panel shows it, and the value is journaled so that the replay gives the
// point the same radius, the same in either panel.
TEST_F(VarFilletDragTest, ARadiusTypedOnAPointsDimensionIsThatPointsJournaledAndReplayed) {
  std::vector<Lines> journals;
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARScriptedUser user = Start(widget);
    PickEdgeAndPoints(user, widget);
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    const std::vector<double> before = PointValues(Fillet());
    const QARIQvoParm_var first = Fillet()->GetPointValueParameter(1);
    QARSpecObject* dimension = DimensionOf(first);
    ASSERT_TRUE(dimension);
    ASSERT_TRUE(QARPickInTree(dimension));
    ASSERT_EQ(Edited(widget).get(), first.get());
    user.Type(ValueEditor(widget), "7");
    EXPECT_EQ(PointValues(Fillet()), (std::vector<double>{7.0, before[1]}));
    EXPECT_DOUBLE_EQ(Edited(widget)->GetRealValue(), 7.0);
    if (widget) {
      EXPECT_DOUBLE_EQ(Widget()->GetVidCurrentValue(), 7.0);
    }
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(PointValues(QARIEdgeFillet_var(replayed)), (std::vector<double>{7.0, before[1]}));
    journals.push_back(Journal());
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// A session of picks, a typed point radius, a propagation change and OK leaves the same model
// whether a macro is recorded or not, in either panel.
TEST_F(VarFilletDragTest, RecordingAMacroChangesNothingOfASessionOfPointsAndPropagation) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    std::vector<std::string> models;
    for (const bool recording : {false, true}) {
      SCOPED_TRACE(recording ? "recording" : "not recording");
      QARScriptedUser user = Start(widget, recording);
      PickEdgeAndPoints(user, widget);
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 2);
      user.Type(ValueEditor(widget), "6");
      EXPECT_EQ(PointValues(Fillet()).back(), 6.0);
      user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "Minimal");
      EXPECT_EQ(Fillet()->GetPropagation(), 1);
      user.OK();
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      EXPECT_EQ(Journal().empty(), !recording);
      models.push_back(QARModelFingerprintWithoutDisplay(box.part));
    }
    EXPECT_EQ(models[1], models[0]);
  }
}

// The G1 ribbon check gives a fillet that lacks the setting the setting, and writes it into one
// that holds it; each change is journaled, and the replay gives the fillet the same setting. The
// same in either panel.
TEST_F(VarFilletDragTest, TheG1RibbonCheckMakesTheSettingJournaledAndReplayed) {
  struct Case {
    bool held;
    std::vector<bool> checks;
  };
  const Case cases[] = {{false, {true, false}}, {false, {true}}, {true, {true, false, true}}};
  for (const Case& c : cases) {
    std::vector<Lines> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(widget ? "widget" : "classic") + (c.held ? ", held" : ", not held") + ", " +
                   std::to_string(c.checks.size()) + " checks");
      QARScriptedUser user = Start(widget, true, true);
      Pick("Top/Front");
      QARSpecObject* fillet = FilletSpec();
      if (c.held) fillet->SetAttribute("G1Activation", 0);
      Lines lines;
      for (const bool on : c.checks) {
        user.Check(widget ? "G1_Ribbon" : "G1_Button", on);
        ASSERT_TRUE(fillet->HasAttribute("G1Activation"));
        EXPECT_EQ(fillet->GetInteger("G1Activation"), on ? 1 : 0);
        ASSERT_FALSE(Journal().empty());
        lines.push_back(Journal().back());
        EXPECT_EQ(lines.back(), std::string("varRadEdgeFillet1.put_G1Activation ") + (on ? "1" : "0"));
      }
      user.OK();
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      QARTestBoxPart fresh;
      QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(replayed->GetInteger("G1Activation", -1), c.checks.back() ? 1 : 0);
      journals.push_back(lines);
    }
    EXPECT_EQ(journals[1], journals[0]);
  }
}

}  // namespace
