// The radius kinds of the edge fillet definition command driven through either panel: constant,
// variable and several values, radius or chordal length, the conic check and a typed radius. The
// same actions give the same model and journal in the classic panel and the widget, a replay of
// the journal gives the same model, and a macro being recorded changes nothing of the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "VarFilletPanelControls.h"
#include "fillet/handles/QARPrtVarFilletPoint.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

const Control kChordal{"pChordButton", "ChordalBtn"};
const Control kRadius{"pRadButton", "RadiusBtn"};
const Control kRadiusEditor{"RadiusEditor", "EdgeFilletRadiusParm"};

struct Step {
  enum Kind { PickEdge, Click, Type } kind;
  Control control{"", ""};
  const char* text = "";
};
Step Edge(const char* label) { return {Step::PickEdge, {label, label}}; }
Step Click(const Control& control) { return {Step::Click, control}; }
Step Type(const char* text) { return {Step::Type, kRadiusEditor, text}; }

class VarFilletSwitchTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The constant-radius launcher started on the box as the host starts it, with the panel kind asked.
  QARScriptedUser Open(bool widget, bool recording = true) {
    if (!recording) QARMacroJournal::StopRecording();
    QARScriptedUser user(box.part);
    EXPECT_TRUE(StartLauncher(widget, "QARPrtCreateFilletCommand"));
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    return user;
  }
  void Play(QARScriptedUser& user, const Step& step, bool widget) {
    const char* control = step.control.Named(widget);
    if (step.kind == Step::PickEdge)
      QARPickInView(box.pad, control);
    else if (step.kind == Step::Click)
      user.Click(control);
    else
      user.Type(control, step.text);
  }
  // A fillet's radius kind, fillet type, chordal flag, radius and point values.
  static std::string Kind(const QARIEdgeFillet_var& edge) {
    QARIPrtEdgeFillet_var prt(edge.get());
    if (!edge || !prt) return "no fillet";
    std::string text = "kind " + std::to_string(edge->GetRadiusType()) + " type " +
                       std::to_string(prt->GetVariationType()) + " chordal " + std::to_string(prt->GetChordal()) + " " +
                       edge->GetRadiusParameter()->GetName().str() + " " + edge->GetRadiusParameter()->Show().str() +
                       " points";
    for (int i = 1; i <= edge->GetVariationPoints().Size(); ++i)
      text += " " + edge->GetPointValueParameter(i)->Show().str();
    if (prt->GetConicMode() != 0) text += " conic";
    return text;
  }
  static std::string Kind() { return Kind(Fillet()); }
  static int FilletEdgeCount() { return Fillet() ? Fillet()->GetEdges().Size() : -1; }
  static QARIEdgeFillet_var FilletOf(const QARTestBoxPart& part) {
    for (const auto& child : part.body->GetChildren())
      if (child->IsSubTypeOf("EdgeFillet")) return QARIEdgeFillet_var(child.get());
    return nullptr;
  }
  // The radius kind and radius notifications no agent of the command took.
  static Lines Untaken() {
    Lines names;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::NotificationUntaken))
      if (record.name.find("Fillet") != std::string::npos || record.name.find("Rad") != std::string::npos ||
          record.name.find("Conic") != std::string::npos)
        names.push_back(record.name);
    return names;
  }
  // The session's journal played on a new box: the fillet it made, or the failure.
  static std::string Replayed(QARSpecObject* part) {
    const QARMacroScript script = QARMacroScript::Capture(part, 1);
    const QARTestBoxPart fresh = QARBuildBoxPart();
    const std::string failure = script.Replay(fresh.part);
    return failure.empty() ? Kind(FilletOf(fresh)) : failure;
  }

  static void ClickKeepField(QARScriptedUser& user, bool widget) {
    if (!widget) return user.Click("RelimitObjectFrameMulti");
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    auto* shown = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget());
    ASSERT_TRUE(shown);
    auto* field = dynamic_cast<QARKstVidMultiSelector*>(shown->RetrieveSypNamedObject("KeepEdgeSelector"));
    ASSERT_TRUE(field && field->ClickEditor());
  }
};

struct Session {
  const char* name;
  std::vector<std::pair<Step, std::string>> steps;  // each step and the fillet it leaves
  bool severalValues = false;                       // whether several values are allowed
};

// Each session leaves the same fillet after each step, the same journal and the same model in
// the classic panel and in the widget, and its journal replayed gives the same model.
TEST_F(VarFilletSwitchTest, EachRadiusKindChosenInEitherPanelGivesTheSameFilletJournalAndReplay) {
  const std::vector<Session> sessions = {
      {"constant to variable and back, the typed radius kept",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Type("7"), "kind 0 type 0 chordal 0 Radius 7mm points"},
        {Click(kVariable), "kind 1 type 1 chordal 0 Radius 7mm points 7mm 7mm"},
        {Click(kConstant), "kind 0 type 0 chordal 0 Radius 7mm points"}}},
      {"the chordal length renames the radius and keeps its value",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Click(kChordal), "kind 0 type 0 chordal 1 ChordalLength 2mm points"},
        {Click(kRadius), "kind 0 type 0 chordal 0 Radius 2mm points"}}},
      {"a chordal length kept by a variable radius",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Click(kChordal), "kind 0 type 0 chordal 1 ChordalLength 2mm points"},
        {Click(kVariable), "kind 1 type 1 chordal 1 ChordalLength 2mm points 2mm 2mm"}}},
      {"several values from a constant radius",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Type("5"), "kind 0 type 0 chordal 0 Radius 5mm points"},
        {Click(kSeveral), "kind 2 type 2 chordal 0 Radius 5mm points 5mm 5mm"}},
       true},
      {"several values from a variable radius",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Click(kVariable), "kind 1 type 1 chordal 0 Radius 2mm points 2mm 2mm"},
        {Click(kSeveral), "kind 2 type 2 chordal 0 Radius 2mm points 2mm 2mm"}},
       true},
      {"several values left for a constant radius",
       {{Edge("Top/Front"), "kind 0 type 0 chordal 0 Radius 2mm points"},
        {Click(kSeveral), "kind 2 type 2 chordal 0 Radius 2mm points 2mm 2mm"},
        {Click(kConstant), "kind 0 type 0 chordal 0 Radius 2mm points"}},
       true},
  };
  for (const Session& session : sessions) {
    SCOPED_TRACE(session.name);
    std::vector<Lines> left;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      Renew();
      prt_Constant_By_Pieces = session.severalValues ? 1 : 0;
      QARScriptedUser user = Open(widget);
      for (const auto& [step, expected] : session.steps) {
        Play(user, step, widget);
        EXPECT_EQ(Kind(), expected);
      }
      user.OK();
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      Lines journal = QARMacroJournal::GetLines();
      EXPECT_EQ(Replayed(box.part), session.steps.back().second);
      journal.push_back(QARModelFingerprintWithoutDisplay(box.part));
      left.push_back(journal);
    }
    EXPECT_EQ(left[1], left[0]);
  }
}

// The conic section checked in either panel is journaled on the fillet's automation kind of the
// moment and comes back in the replay. A new fillet has implicit cliff edges already, so neither
// panel asks for them on the way.
TEST_F(VarFilletSwitchTest, TheConicSectionCheckedInEitherPanelIsJournaledAndReplayed) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = Open(widget);
    QARPickInView(box.pad, "Top/Front");
    user.Check(kConic.Named(widget), true);
    user.Click(kVariable.Named(widget));
    EXPECT_EQ(Kind(), "kind 1 type 1 chordal 0 Radius 2mm points 2mm 2mm conic");
    user.OK();
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    EXPECT_EQ(Replayed(box.part), "kind 1 type 1 chordal 0 Radius 2mm points 2mm 2mm conic");
    EXPECT_EQ(
        Journal(),
        (Lines{"constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantRadius(Nothing, 1, 2)",
               "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
               "constRadEdgeFillet1.put_Conic 1", "constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToVarFilletType()",
               "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.put_FilletVariation 1"}));
    KeepJournal();
  });
}

// Several values are a constant radius in automation, told apart by its radius type; the chordal
// length is journaled on the kind of the moment.
TEST_F(VarFilletSwitchTest, SeveralValuesAndTheChordalLengthAreJournaledOnTheFilletsAutomationKind) {
  prt_Constant_By_Pieces = 1;
  QARScriptedUser user = Open(false);
  QARPickInView(box.pad, "Top/Front");
  for (const Control& control : {kVariable, kChordal, kSeveral, kConstant}) user.Click(control.classic);
  const Lines all = QARMacroJournal::GetLines();
  // Each switch's run journals the panel's propagation, and the law for a variable radius.
  EXPECT_EQ(
      Lines(all.begin() + 3, all.end()),
      (Lines{"constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToVarFilletType()",
             "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.put_FilletVariation 1",
             "constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.put_FilletVariation 1",
             "constRadEdgeFillet1.put_Chordal 1", "constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToConstFilletType()",
             "constRadEdgeFillet1.put_RadiusType 2", "constRadEdgeFillet1.put_EdgePropagation 1",
             "constRadEdgeFillet1.put_RadiusType 0", "constRadEdgeFillet1.put_EdgePropagation 1"}));
}

TEST_F(VarFilletSwitchTest, TheSwitchesAreJournaledWithTheFilletUnderItsNewKind) {
  QARScriptedUser user = Open(false);
  QARPickInView(box.pad, "Top/Front");
  user.Click("pVarButton");
  user.Click("pConstButton");
  Lines switches;
  for (const std::string& line : QARMacroJournal::GetLines())
    if (line.find("SwitchTo") != std::string::npos) switches.push_back(line);
  EXPECT_EQ(switches, (Lines{"constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToVarFilletType()",
                             "constRadEdgeFillet1 = constRadEdgeFillet1.SwitchToConstFilletType()"}));
  // The panels' notifications reached the command's agents.
  EXPECT_EQ(Untaken(), Lines{});
}

// Recording a macro or not, a switch leaves the same fillet: its type stored, the points of a
// constant radius withdrawn, those of several values kept.
TEST_F(VarFilletSwitchTest, RecordingAMacroChangesNothingOfASwitch) {
  prt_Constant_By_Pieces = 1;
  const std::vector<std::pair<Control, std::string>> steps = {
      {kVariable, "kind 1 type 1 chordal 0 Radius 2mm points 2mm 2mm"},
      {kSeveral, "kind 2 type 2 chordal 0 Radius 2mm points 2mm 2mm"},
      {kConstant, "kind 0 type 0 chordal 0 Radius 2mm points"},
  };
  std::vector<std::string> models;
  for (const bool recording : {false, true}) {
    SCOPED_TRACE(recording ? "recording" : "not recording");
    Renew();
    prt_Constant_By_Pieces = 1;
    QARScriptedUser user = Open(false, recording);
    QARPickInView(box.pad, "Top/Front");
    for (const auto& [control, expected] : steps) {
      user.Click(control.classic);
      EXPECT_EQ(Kind(), expected);
    }
    user.OK();
    if (recording) {
      EXPECT_EQ(Replayed(box.part), steps.back().second);
    }
    models.push_back(QARModelFingerprintWithoutDisplay(box.part));
  }
  EXPECT_EQ(models[1], models[0]);
}

// The handles of the points a switch imposes stand at both vertices of the edge; those of several
// values stay hidden.
TEST_F(VarFilletSwitchTest, TheSwitchToAVariableRadiusShowsAHandleOnEachImposedPoint) {
  prt_Constant_By_Pieces = 1;
  QARScriptedUser user = Open(false);
  QARPickInView(box.pad, "Top/Front");
  user.Click("pVarButton");
  const QARRawCollPV& handles = Definition()->GetPointHandles();
  ASSERT_EQ(handles.Size(), 2);
  for (int i = 1; i <= handles.Size(); ++i)
    EXPECT_EQ(static_cast<QARPrtVarFilletPoint*>(handles[i])->GetVisibility(), 1);
  user.Click("pPiecesButton");
  ASSERT_EQ(handles.Size(), 2);
  for (int i = 1; i <= handles.Size(); ++i)
    EXPECT_EQ(static_cast<QARPrtVarFilletPoint*>(handles[i])->GetVisibility(), 0);
}

TEST_F(VarFilletSwitchTest, TheRadiusParametersAreRenamedAfterWhatTheyMeasure) {
  struct Case {
    const char* name;
    int chordal;
    const char* renamed;
  };
  const Case cases[] = {
      {"Radius", 1, "ChordalLength"},
      {"Radius.3", 1, "ChordalLength##3##"},
      {"Radius##12##", 1, "ChordalLength##12##"},
      {"ChordalLength##3##", 0, "Radius##3##"},
      {"ChordalLength", 0, "Radius"},
      {"Radius.3", 0, "Radius.3"},
      {"ChordalLength", 1, "ChordalLength"},
      {"Length.2", 1, "Length.2"},
  };
  QARScriptedUser user = Open(false);
  QARPickInView(box.pad, "Top/Front");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARIQvoParm_var parameter = QARIQvoParm_var::Adopt(QARCreateParameter(c.name, QARParmLength, 4.0));
    parameter->SetUserAccessMode(QARParmAccessReadOnly);
    int chordal = c.chordal;
    Definition()->MigrateParm(parameter, chordal);
    EXPECT_EQ(parameter->GetName().str(), c.renamed);
    EXPECT_DOUBLE_EQ(parameter->GetRealValue(), 4.0);
    EXPECT_EQ(parameter->GetUserAccessMode(), QARParmAccessReadOnly);
  }
}

// A typed radius reaches the fillet, is recorded for the next fillet and offers the preview.
TEST_F(VarFilletSwitchTest, ATypedRadiusIsRecordedInEitherPanel) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open(widget);
    QARPickInView(box.pad, "Top/Front");
    user.Type(kRadiusEditor.Named(widget), "8");
    EXPECT_DOUBLE_EQ(Fillet()->GetRadius(), 8.0);
    EXPECT_DOUBLE_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetRecordedRadius(), 8.0);
    EXPECT_EQ(Untaken(), Lines{});
  }
}

// An edited fillet switched to a variable radius, a chordal length and several values, then
// cancelled, is the fillet it was. The conic check, the radius kind and the chordal length chosen in the keep-edge
// state leave the command there, the fillet's edges as they were.
TEST_F(VarFilletSwitchTest, CancellingAnEditOfItsRadiusKindsGivesTheFilletBack) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    prt_Constant_By_Pieces = 1;
    QARScriptedUser user = Open(widget);
    QARPickInView(box.pad, "Top/Front");
    user.OK();
    const std::string before = QARModelFingerprintWithoutDisplay(box.part);
    QARSpecObject* fillet = QARSpecObject::From(FilletOf(box).get());
    ASSERT_TRUE(fillet);
    user.Edit(fillet->GetName().str());
    ASSERT_TRUE(Definition());
    ClickKeepField(user, widget);
    user.Check(widget ? "ConicParmCheck" : "Conic", true);
    // A conic section takes no edges to keep: the command goes back to the edges to fillet.
    EXPECT_EQ(std::string(Definition()->GetCurrentStateName()), "VarFillet");
    EXPECT_EQ(FilletEdgeCount(), 1);
    user.Click(kVariable.Named(widget));
    // The widget shows a variable radius its chordal length in the variable row.
    user.Click(widget ? "ChordalVarBtn" : kChordal.classic);
    EXPECT_EQ(Kind(), "kind 1 type 1 chordal 1 ChordalLength 2mm points 2mm 2mm conic");
    EXPECT_EQ(std::string(Definition()->GetCurrentStateName()), "VarFillet");
    EXPECT_EQ(FilletEdgeCount(), 1);
    user.Click(kSeveral.Named(widget));
    EXPECT_EQ(Kind(), "kind 2 type 2 chordal 1 ChordalLength 2mm points 2mm 2mm conic");
    user.Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
  }
}

}  // namespace
