// An edge picked in the edges-to-keep field joins the fillet's edges to keep and, picked again,
// leaves them; each is one journal entry on the fillet's automation kind, in either panel. The
// fillet kept by OK is rebuilt by its journal with its edges kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FilletReplay.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletKeepEdgesTest : public QARSessionTest {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    force_old_cst_fillet_cmd = 0;
    QARSessionTest::TearDown();
  }
  static QARIPrtEdgeFillet_var Fillet() {
    auto* definition = dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
    return definition ? QARIPrtEdgeFillet_var(definition->GiveMyFeature().get()) : QARIPrtEdgeFillet_var();
  }
  static Lines KeepEntries() {
    Lines entries;
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find("EdgeToKeep") != std::string::npos) entries.push_back(line);
    return entries;
  }

  // The launcher started on a fresh box with the journal recording, the box's top front edge
  // picked to fillet, then its front right edge picked in the edges-to-keep field.
  bool StartWithAnEdgeToKeep(const char* launcher, bool widget) {
    QARSetVidDisplayRequired(widget);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    if (!made || !QARCommandSelector::Get().StartCommand(made)) return false;
    QARScriptedUser user(box.part);
    QARPickInView(box.pad, "Top/Front");
    user.Click(widget ? "KeepEdgeSelector" : "RelimitObjectFrameMulti");
    QARPickInView(box.pad, "Front/Right");
    return true;
  }

  QARTestBoxPart box{};
};

TEST_F(VarFilletKeepEdgesTest, AnEdgeToKeepPickedTwiceJoinsAndLeavesJournaledOnTheFilletsKind) {
  struct Case {
    const char* launcher;
    const char* receiver;
  };
  for (const Case& c : {Case{"QARPrtCreateFilletCommand", "constRadEdgeFillet1"},
                        Case{"QARPrtCreateVarFilletCommand", "varRadEdgeFillet1"}}) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.launcher) + (widget ? ", widget" : ", classic"));
      ASSERT_TRUE(StartWithAnEdgeToKeep(c.launcher, widget));
      QARScriptedUser user(box.part);
      ASSERT_TRUE(Fillet());
      EXPECT_EQ(Fillet()->GetKeepEdges().Size(), 1);
      // A fillet given an edge to keep keeps its edges from then on.
      EXPECT_EQ(QARIEdgeFillet_var(Fillet().get())->GetKeepEdgeMode(), 1);
      QARPickInView(box.pad, "Front/Right");
      EXPECT_EQ(Fillet()->GetKeepEdges().Size(), 0);
      const std::string receiver = c.receiver;
      EXPECT_EQ(KeepEntries(),
                (Lines{receiver + ".AddEdgeToKeep ref(reference2)", receiver + ".WithdrawEdgeToKeep ref(reference2)"}));
      EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
      user.Cancel();
      TearDown();
      SetUp();
    }
  }
}

TEST_F(VarFilletKeepEdgesTest, TheJournalOfAFilletGivenAnEdgeToKeepRebuildsItKeepingItsEdges) {
  struct Case {
    const char* launcher;
    bool older;  // the older constant-radius command, under its switch: classic panel only
    bool widget;
  };
  for (const Case& c :
       {Case{"QARPrtCreateFilletCommand", false, false}, Case{"QARPrtCreateFilletCommand", false, true},
        Case{"QARPrtCreateVarFilletCommand", false, false}, Case{"QARPrtCreateVarFilletCommand", false, true},
        Case{"QARPrtCreateFilletCommand", true, false}}) {
    SCOPED_TRACE(std::string(c.launcher) + (c.older ? ", older" : "") + (c.widget ? ", widget" : ", classic"));
    force_old_cst_fillet_cmd = c.older ? 1 : 0;
    ASSERT_TRUE(StartWithAnEdgeToKeep(c.launcher, c.widget));
    QARScriptedUser user(box.part);
    {
      ASSERT_TRUE(QARPrtModifyCmd::GetCurrent());
      const QARIEdgeFillet_var kept(QARPrtModifyCmd::GetCurrent()->GiveMyFeature().get());
      ASSERT_TRUE(kept);
      user.OK();
      // The older command sets no flag: its fillet and the replay both leave it off.
      const int flag = c.older ? 0 : 1;
      EXPECT_EQ(kept->GetKeepEdgeMode(), flag);
      QARTestBoxPart fresh;
      const QARIEdgeFillet_var replayed(ReplayedFeature(box.part, fresh));
      ASSERT_TRUE(replayed);
      EXPECT_EQ(QARIPrtEdgeFillet_var(replayed.get())->GetKeepEdges().Size(), 1);
      EXPECT_EQ(replayed->GetKeepEdgeMode(), flag);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
