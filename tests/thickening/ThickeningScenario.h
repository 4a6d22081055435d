// What the scenarios of the features that thicken or hollow a solid (the shell, the thickness)
// share, each kind given by its command and its feature: the box part in an open editor, a
// recording journal and the user; the kind's feature in the main body; the faces of its lists by
// label; the command played with either panel generation; the update at OK that leaves a face out and the user's answer
// to "Ignore Faces"; the box whose top is split by a smooth seam, and the colours a pick on it gives while the command
// runs.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/draft.h"
#include "qar/features/shell.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// A thickening kind as its scenarios see it: its command's dictionary name and its feature's late
// type.
struct ThickeningKind {
  const char* command;
  const char* feature;
};

class ThickeningSceneTest : public QARScenarioSceneTest {
 protected:
  explicit ThickeningSceneTest(const ThickeningKind& kind) : kind_(kind) {}

  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  QARCommand* StartKind() { return user->Start(kind_.command); }
  // The kind's feature in the main body (the last one made), null when there is none.
  QARSpecObject* KindFeature() const {
    QARSpecObject* found = nullptr;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(kind_.feature)) found = child.get();
    return found;
  }
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& faces) { return QARCellLabels(faces); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The keys of the messages shown in the session, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }

  // The next update of the feature leaves face out; the user answers "Ignore Faces" at OK. The
  // question is the only message, the feature is updated as the answer leaves it and OK ends.
  void OKWithAFaceTheUpdateIgnores(const QARISpecObject_var& face, bool keepIgnored) {
    QARShellThicknessUpdateControl::IgnoreOnNextUpdate(QARISpecObject_var(KindFeature()), face, 1);
    QARScriptedUser::Answer(keepIgnored);
    user->OK();
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"Ignore"});
    ASSERT_NE(KindFeature(), nullptr);
    EXPECT_TRUE(KindFeature()->IsSelfUpToDate()) << "the feature is updated as it is left";
    EXPECT_EQ(QARPrtModifyCmd::GetCurrent(), nullptr) << "OK ends the command";
  }

  // The same gestures on each panel generation, each in a fresh scene with the kind's command
  // started (generations[0] the classic panel, [1] the widget; each names its case and says whether
  // it shows the widget): the journal each play leaves, in journals. A fatal failure in a play ends
  // the loop.
  template <class Command, class Generation, class Gestures>
  void JournalsOfBothGenerations(const Generation (&generations)[2], std::array<std::vector<std::string>, 2>& journals,
                                 Gestures gestures) {
    for (const Generation& g : generations) {
      SCOPED_TRACE(g.name);
      TearDown();
      SetUp();
      QARSetVidDisplayRequired(g.widget);
      auto* command = dynamic_cast<Command*>(StartKind());
      ASSERT_NE(command, nullptr);
      ASSERT_EQ(command->GetWidget() != nullptr, g.widget);
      gestures(g);
      if (HasFatalFailure()) return;
      journals[g.widget ? 1 : 0] = Journal();
    }
  }

  // The box's top split by a smooth seam into "TopLeft" and "TopRight".
  void SeamTheBoxTop() {
    box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::SeamedBoxBody(100.0, 50.0, 20.0)));
  }
  using Colour = std::array<int, 3>;
  static constexpr Colour kNoColour{-1, -1, -1};
  Colour ColourOf(const char* label) const { return QARSceneBuilder::TemporaryColourOf(box.pad, label); }
  // A pick of "TopLeft" in the field the user is in: the face takes the field's colour, the half
  // the propagation reaches its own (kNoColour when it reaches none), never a face across a sharp
  // edge; Cancel takes every colour off.
  void ExpectAPickOnTheSeamedTopColours(const Colour& picked, const Colour& reached) {
    user->PickCell("face", "TopLeft");
    EXPECT_EQ(ColourOf("TopLeft"), picked);
    EXPECT_EQ(ColourOf("TopRight"), reached);
    EXPECT_EQ(ColourOf("Front"), kNoColour) << "a sharp edge stops the propagation";
    user->Cancel();
    EXPECT_EQ(ColourOf("TopLeft"), kNoColour);
    EXPECT_EQ(ColourOf("TopRight"), kNoColour);
  }

 private:
  const ThickeningKind& kind_;
};

// A thickening kind's command played by the user on the box with the panel generation of the
// test's parameter (whether the widget is shown), the journal recording; a fresh session (Open)
// records its messages and its journal again. At the end the host's record mode is off.
class ThickeningGenerationTest : public QARBoxPartUserTest, public ::testing::WithParamInterface<bool> {
 protected:
  explicit ThickeningGenerationTest(const ThickeningKind& kind) : kind_(kind) {}

  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    QARMacroJournal::StartRecording();
  }
  void Open() {
    QARBoxPartUserTest::Open();
    QARStartSessionRecords();
    QARMacroJournal::StartRecording();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARPrtRecordServices::SetRecordMode(false);
    QARBoxPartUserTest::TearDown();
  }
  bool Widget() const { return GetParam(); }
  const char* Name(const QARPanelControl& control) const { return control.Named(Widget()); }
  // The kind's command started by its dictionary name with the panel generation of the case.
  QARCommand* Start() {
    QARSetVidDisplayRequired(Widget());
    QARCommand* command = user->Start(kind_.command);
    EXPECT_NE(command, nullptr);
    return command;
  }
  void PickFace(const char* label) { user->PickCell("face", label, "Pad.1"); }
  void ClickField(const QARPanelControl& field) { user->Click(Name(field)); }

 private:
  const ThickeningKind& kind_;
};

// The same gestures played with each panel generation on the box of a fresh session, its messages
// recorded and the journal recording. At the end the host's record mode is off.
class ThickeningGenerationsTest : public QARBoxPartUserTest {
 protected:
  void Open() {
    QARBoxPartUserTest::Open();
    QARStartSessionRecords();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARPrtRecordServices::SetRecordMode(false);
    QARBoxPartUserTest::TearDown();
  }
  // The journals the gestures (given whether the widget is shown; they start the command) leave
  // with the classic panel, then with the widget, the record mode and the widget off again after
  // each; each macro replays on a fresh box to the part its gestures made. A fatal failure in a
  // play ends the loop.
  template <class Gestures>
  std::array<std::vector<std::string>, 2> JournalsOfBothPanelsReplayed(Gestures gestures) {
    std::array<std::vector<std::string>, 2> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      Open();
      QARMacroJournal::StartRecording();
      QARSetVidDisplayRequired(widget);
      gestures(widget);
      if (HasFatalFailure()) break;
      QARSetVidDisplayRequired(false);
      QARPrtRecordServices::SetRecordMode(false);
      journals[widget ? 1 : 0] = QARMacroJournal::GetLines();
      QARReplayJournalOnAFreshScene(box.part,
                                    [this] {
                                      Open();
                                      return box.part;
                                    },
                                    {.fingerprint = QARModelFingerprintOfWhatWasMade});
    }
    return journals;
  }
};

// The two answers to "Ignore Faces" at OK and how many faces each leaves ignored.
struct IgnoredAtOK {
  const char* name;
  bool yes;
  int ignored;
};
inline constexpr IgnoredAtOK kIgnoredAtOK[] = {{"yes", true, 1}, {"no", false, 0}};
