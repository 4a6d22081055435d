// The older constant-radius edge fillet command's propagation walked as a user drives it: every
// pick, withdrawal and clear-all writes the panel's propagation into the fillet and journals it,
// changed or not, after the objects it adds or withdraws, so that a replay of any run ends with the
// propagation the user left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ConstFilletCommandTest.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/journal.h"
#include "qar/zvnselector.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletPropagationWalkTest : public ConstFilletCommandTest {};

// Each run of the picks journals its objects, then the propagation the panel shows, once, even
// when the fillet already has it; a withdrawal by a second pick or by the clear-all does the same.
TEST_F(ConstFilletPropagationWalkTest, EveryRunJournalsThePanelsPropagationAfterItsObjects) {
  struct Case {
    const char* gesture;  // an edge picked, or "Clear": the clear-all of the objects field
    Lines objects;
    Lines written;
  };
  const std::vector<Case> cases = {
      {"Top/Left",
       {"Top/Front", "Top/Left"},
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
      {"Top/Front",
       {},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
      {"Clear",
       {},
       {"constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)", "constRadEdgeFillet1.put_EdgePropagation 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    QARMacroJournal::StartRecording();
    Start();
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    const size_t mark = Journal().size();
    if (std::string(c.gesture) == "Clear")
      Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
    else
      Pick(c.gesture);
    EXPECT_EQ(Objects(), c.objects);
    EXPECT_EQ(JournalSince(mark), c.written);
    EXPECT_EQ(Fillet()->GetPropagation(), 0);
    EXPECT_TRUE(ShownErrorKeys().empty());
    QARScriptedUser(box.part).Cancel();
  }
}

// A propagation chosen in the panel is the one each later pick writes again: the journal's last
// propagation is the user's choice, and the fillet has it.
TEST_F(ConstFilletPropagationWalkTest, APickAfterAChoiceJournalsTheChosenPropagationAgain) {
  QARMacroJournal::StartRecording();
  Start();
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  QARScriptedUser(box.part).Select("PropagationCombo", "1");
  const int chosen = Fillet()->GetPropagation();
  const std::string entry = Journal().back();
  ASSERT_EQ(entry.rfind("constRadEdgeFillet1.put_EdgePropagation ", 0), 0u) << entry;
  const size_t mark = Journal().size();
  Pick("Top/Left");
  EXPECT_EQ(JournalSince(mark), (Lines{"constRadEdgeFillet1.AddObjectToFillet ref(reference2)", entry}));
  EXPECT_EQ(Fillet()->GetPropagation(), chosen);
  EXPECT_TRUE(ShownErrorKeys().empty());
  QARScriptedUser(box.part).Cancel();
}

}  // namespace
