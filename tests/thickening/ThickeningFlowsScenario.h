// What the user's paths through a thickening kind's command share, with either panel generation
// (the test's parameter: whether the widget is shown): the box "Pad.1" of the main body and beside
// it, in the geometrical set "Volumes", the volume "Volume.1" (a cylinder, faces "Lateral", "Top"
// and "Bottom", that reports itself a volume); the kind's command started in the part or in the
// volume context, picks, the kind's feature in either, the command's state, the kind's journal
// calls from a mark and the support its support field shows; Cancel of a new feature and of an
// edit, and the extraction accepted at OK replayed.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ThickeningScenario.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

// A thickening kind as its flows see it: the kind, its own journal methods and its support field.
struct ThickeningFlowsKind {
  ThickeningKind kind;
  const std::set<std::string>& methods;
  QARPanelControl support;
};

class ThickeningFlowsScenarioTest : public QARBoxPartUserTest, public ::testing::WithParamInterface<bool> {
 protected:
  explicit ThickeningFlowsScenarioTest(const ThickeningFlowsKind& kind) : kind_(kind) {}

  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    AddVolume();
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARBoxPartUserTest::TearDown();
  }
  // A fresh session on a fresh box with its volume, its records on.
  void Open() {
    QARBoxPartUserTest::Open();
    AddVolume();
    QARStartSessionRecords();
  }
  void AddVolume() {
    QARSpecObject* volumes = QARAddTestFeature(box.part, "GeometricalSet", "Volumes");
    volume = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARSceneBuilder::SetUpToDate(box.part);
  }
  bool Widget() const { return GetParam(); }
  const char* Name(const QARPanelControl& control) const { return control.Named(Widget()); }

  // In the volume context the user works in the set of the volumes, after the volume.
  QARCommand* Start(const char* argument = nullptr) {
    QARSetVidDisplayRequired(Widget());
    if (argument) QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(volume));
    QARCommand* command = argument ? user->Start(kind_.kind.command, argument) : user->Start(kind_.kind.command);
    EXPECT_NE(command, nullptr);
    return command;
  }
  void PickFace(const char* label, const char* owner = "Pad.1") { user->PickCell("face", label, owner); }
  void ClickField(const QARPanelControl& field) { user->Click(Name(field)); }

  // The kind's feature, in the main body or in the set of the volumes.
  QARSpecObject* KindFeature() const {
    for (QARSpecObject* father : {box.body, volume->GetFatherObject()})
      for (const auto& child : father->GetChildren())
        if (child->IsSubTypeOf(kind_.kind.feature)) return child.get();
    return nullptr;
  }

  static std::string State() {
    auto* command = dynamic_cast<QARStateCommand*>(QARPrtModifyCmd::GetCurrent());
    if (!command) return "(no command)";
    const char* name = command->GetCurrentStateName();
    return name ? name : "(no state)";
  }
  static bool Running() { return !QARCommandSelector::Get().GetRunningCommands().empty(); }
  // The kind's journal calls from the item at position first (from 1), by method, in order.
  std::vector<std::string> Calls(int first = 1) const { return QARJournalCalls(kind_.methods, first); }
  static int Mark() { return QARMacroJournal::GetItemCount() + 1; }
  static std::string LineOf(const char* method, int n = 1) { return QARJournalLineOf(method, n); }
  // The labels of the cells the faces of a list designate.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& faces) { return QARCellLabels(faces); }

  // The support the panel's support field shows.
  QARBaseUnknown* SupportShown() const {
    if (Widget()) {
      auto* field = QARWidgetControl<QARKstVidSelector>(kind_.support.widget);
      return field ? field->GetFeatureInSelector() : nullptr;
    }
    auto* field = QARClassicControl<QARZVNUISelector>(kind_.support.classic);
    return field ? field->GetShownElement() : nullptr;
  }

  // A new feature of the kind with the face Top, cancelled: it goes with the command.
  void ExpectCancelTakesTheNewFeatureAway() {
    Start();
    PickFace("Top");
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_EQ(KindFeature(), nullptr);
  }
  // What an edit starts from: the part as it was made and the journal's mark before the edit.
  struct EditStart {
    std::string made;
    int mark;
  };
  // A feature of the kind with the face Top, made by OK and then edited: the edit journals no
  // creation and starts in its second state.
  EditStart MadeWithTopThenEdited() {
    Start();
    PickFace("Top");
    user->OK();
    const EditStart start{QARModelFingerprint(box.part), Mark()};
    if (!KindFeature()) {
      ADD_FAILURE() << "OK made no feature";
      return start;
    }
    QARSetVidDisplayRequired(Widget());
    EXPECT_NE(user->Edit(KindFeature()->GetName().str()), nullptr);
    EXPECT_EQ(Calls(start.mark), std::vector<std::string>{});
    EXPECT_EQ(State(), "SecondState");
    return start;
  }
  // Cancel of the edit: the command ends and the part is as it was made.
  void ExpectCancelLeavesThePartAsMade(const EditStart& start) {
    user->Cancel();
    EXPECT_FALSE(Running());
    EXPECT_EQ(QARModelFingerprint(box.part), start.made);
  }
  // The kind's feature cannot be computed at OK (its update fails with diagnostic) and the user
  // accepts the extraction: the command ends beside the extraction's set, and the macro of all that
  // replays to the same part.
  void ExpectTheExtractionAcceptedAtOKReplays(const char* diagnostic) {
    QARMfUpdateControl::FailNextUpdates(KindFeature(), diagnostic, -1);
    QARScriptedUser::Answer(true);
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(box.part->CountDescendantsOfType("GeometricalSet"), 2) << "the volumes' set and the extraction's";
    ExpectTheMacroReplaysOnAFreshScene();
  }
  // The macro of the session played on a fresh scene plays whole and makes what the user made.
  void ExpectTheMacroReplaysOnAFreshScene() {
    QARReplayJournalOnAFreshScene(box.part,
                                  [this] {
                                    Open();
                                    QARMacroJournal::StopRecording();
                                    return box.part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }

  QARSpecObject* volume = nullptr;

 private:
  const ThickeningFlowsKind& kind_;
};
