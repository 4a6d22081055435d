// Each edge picked into or out of an edge fillet is journaled as one entry of the fillet's kind: a
// constant radius adds and withdraws objects, a variable radius adds edges with the value the panel
// holds and withdraws edges; without an active journal the picks change the fillet all the same.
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

// Both tests drive a real creation command on a fresh box part. They call TearDown and SetUp by
// hand between passes, so each pass needs these to leave no command, panel setting or journal line
// behind.
class VarFilletEdgeJournalTest : public QARSessionTest {
 protected:
  // Cancelling goes from the innermost command outwards until none runs, and comes before the base
  // teardown so that no command outlives its session.
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // The panel generation is set before the command is created, and recording, when asked for,
  // starts before it too, so that the journal covers the command from its start.
  void Start(const char* launcher, bool widget, bool journal) {
    QARSetVidDisplayRequired(widget);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    if (journal) QARMacroJournal::StartRecording();
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
  }
  // Looks the fillet up anew through the current modify command, and gives an empty handle when
  // that command is of another type or there is none.
  static QARIEdgeFillet_var Fillet() {
    auto* definition = dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
    return definition ? QARIEdgeFillet_var(definition->GiveMyFeature().get()) : QARIEdgeFillet_var();
  }
  // The journal's entries of objects joining or leaving the fillet, in order.
  static Lines ObjectEntries() {
    Lines entries;
    // The trailing space belongs to the match: it keeps lines where the method name ends in
    // ToFillet and an argument follows, whether objects or edges are added or withdrawn.
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find("ToFillet ") != std::string::npos) entries.push_back(line);
    return entries;
  }

  QARTestBoxPart box{};
};

TEST_F(VarFilletEdgeJournalTest, EachEdgePickedInOrOutIsOneEntryOfTheFilletsKind) {
  struct Case {
    const char* launcher;
    Lines entries;
  };
  // Only the adding entries of the variable radius carry a value, here 2; its withdrawal names the
  // edge alone.
  const std::vector<Case> cases = {
      {"QARPrtCreateFilletCommand",
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.AddObjectToFillet ref(reference2)",
        "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)"}},
      {"QARPrtCreateVarFilletCommand",
       {"varRadEdgeFillet1.AddEdgeToFillet ref(reference1), 2", "varRadEdgeFillet1.AddEdgeToFillet ref(reference2), 2",
        "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.launcher) + (widget ? ", widget" : ", classic"));
      Start(c.launcher, widget, true);
      QARScriptedUser user(box.part);
      // The third pick repeats the first edge, so it withdraws reference1 instead of making a
      // third reference, and only Top/Back remains: two added, one withdrawn, size 1.
      for (const char* edge : {"Top/Front", "Top/Back", "Top/Front"}) QARPickInView(box.pad, edge);
      EXPECT_EQ(ObjectEntries(), c.entries);
      ASSERT_TRUE(Fillet());
      EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
      user.Cancel();
      // The next pass expects its numbering to begin again at reference1 and at fillet 1, which
      // takes a new session.
      TearDown();
      SetUp();
    }
  }
}

TEST_F(VarFilletEdgeJournalTest, WithoutAJournalThePicksChangeTheFilletAndWriteNothing) {
  for (const char* launcher : {"QARPrtCreateFilletCommand", "QARPrtCreateVarFilletCommand"}) {
    SCOPED_TRACE(launcher);
    Start(launcher, false, false);
    QARScriptedUser user(box.part);
    QARPickInView(box.pad, "Top/Front");
    QARPickInView(box.pad, "Top/Back");
    ASSERT_TRUE(Fillet());
    EXPECT_EQ(Fillet()->GetEdges().Size(), 2);
    // Picking Top/Back again toggles it out, taking the count from 2 to 1 just as with a journal.
    QARPickInView(box.pad, "Top/Back");
    EXPECT_EQ(Fillet()->GetEdges().Size(), 1);
    EXPECT_EQ(QARMacroJournal::GetLines(), Lines{});
    EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
    user.Cancel();
    TearDown();
    SetUp();
  }
}

}  // namespace
