// Creation commands whose journal entries go through the feature entry writer, played with the macro
// journal not recording: each starts, takes the user's picks and makes its feature (or gives the
// model back on Cancel) without a journal line and without a crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

namespace {

struct JournalOffCase {
  const char* name;
  const char* command;
  // What the user does after the start; true when the gestures end with OK and make a feature.
  std::function<bool(QARScriptedUser&)> play;
};

class JournalOffCreationTest : public QARSessionTest, public ::testing::WithParamInterface<JournalOffCase> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARMacroJournal::StopRecording();
  }
  size_t BodyChildren() const { return sample.body->GetChildren().size(); }

  QARSamplePart sample{};
};

bool DraftOfFrontAboutBottom(QARScriptedUser& user) {
  user.PickCell("face", "Front", "Pad.1");
  user.Select("NeutralCont/Editor", "0");
  user.PickCell("face", "Bottom", "Pad.1");
  user.OK();
  return true;
}

bool PickFrontThenCancel(QARScriptedUser& user) {
  user.PickCell("face", "Front", "Pad.1");
  user.Cancel();
  return false;
}

const JournalOffCase kCases[] = {
    {"StandardDraft", "QARPrtDraftStandardCreateCom", DraftOfFrontAboutBottom},
    {"VariableDraft", "QARPrtDraftVariableCreateCom", PickFrontThenCancel},
    {"ReflectLineDraft", "QARPrtDraftReflectCreateCom", PickFrontThenCancel},
    {"DraftBothSides", "QARPrtDraftBothSidesCreateCom", PickFrontThenCancel},
    {"Chamfer", "QARPrtCreateChamferCommand",
     [](QARScriptedUser& user) {
       user.PickCell("edge", "Top/Front", "Pad.1");
       user.OK();
       return true;
     }},
    {"Hole", "QARPrtCreateHoleCom",
     [](QARScriptedUser& user) {
       user.PickCell("face", "Top", "Pad.1");
       user.OK();
       return true;
     }},
    {"Pad", "QARPrtCreatePrtPadCom",
     [](QARScriptedUser& user) {
       user.Pick("Sketch.1");
       user.OK();
       return true;
     }},
    {"Shaft", "QARPrtCreatePrtShaftCom",
     [](QARScriptedUser& user) {
       user.Pick("Sketch.2");
       user.Cancel();
       return false;
     }},
    {"SolidCombine", "QARPrtCreateSolidCombineCom",
     [](QARScriptedUser& user) {
       user.Pick("Sketch.1");
       user.Pick("Sketch.2");
       user.Cancel();
       return false;
     }},
    {"AutomaticDraft", "QARPrtModifyAutoDraftCommand", PickFrontThenCancel},
    {"AutomaticFillet", "QARPrtModifyAutoFilletCommand", PickFrontThenCancel},
    {"VariableFillet", "QARPrtCreateVarFilletCommand",
     [](QARScriptedUser& user) {
       user.PickCell("edge", "Top/Front", "Pad.1");
       user.OK();
       return true;
     }},
};

TEST_P(JournalOffCreationTest, TheCommandRunsAndWritesNothing) {
  const std::string before = QARModelFingerprint(sample.part);
  const size_t children = BodyChildren();
  QARScriptedUser user(sample.part);
  ASSERT_TRUE(user.Start(GetParam().command));
  if (GetParam().play(user))
    EXPECT_EQ(BodyChildren(), children + 1);
  else
    EXPECT_EQ(QARModelFingerprint(sample.part), before);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(CreationCommands, JournalOffCreationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<JournalOffCase>& info) { return info.param.name; });

}  // namespace
