// Defining a draft on both sides: the draft the command makes, the fields the user moves
// between, the elements picked, refused and taken back, OK and Cancel.
#include <gtest/gtest.h>

#include "DraftBSScenario.h"
#include "notifications/QARPrtNotifications.h"

namespace {

class DraftBSDefineTest : public DraftBSScenarioTest {};

TEST_F(DraftBSDefineTest, TheCommandMakesItsDraftAndCancelTakesItAway) {
  ASSERT_TRUE(Start());
  QARIPrtDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->GetBothSidesMode(), 3);
  EXPECT_EQ(draft->GetMode(1), 0);
  EXPECT_EQ(draft->GetMode(2), 0);
  EXPECT_EQ(State(), "PartingState");
  ASSERT_TRUE(Panel());
  user->Cancel();
  EXPECT_TRUE(Drafts().empty());
}

}  // namespace
