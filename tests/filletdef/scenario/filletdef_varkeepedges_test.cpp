// An edge picked in the edges-to-keep field joins the fillet's edges to keep and, picked again,
// leaves them; each is one journal entry on the fillet's automation kind, in either panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/records.h"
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
      QARSetVidDisplayRequired(widget);
      box = QARBuildBoxPart();
      QARFrmEditor::OpenEditor(box.part);
      QARMacroJournal::StartRecording();
      auto* made =
          dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(c.launcher, const_cast<char*>("PART")));
      ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
      QARScriptedUser user(box.part);
      QARPickInView(box.pad, "Top/Front");
      user.Click(widget ? "KeepEdgeSelector" : "RelimitObjectFrameMulti");
      QARPickInView(box.pad, "Front/Right");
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

}  // namespace
