// The variable fillet's type asked for while the fillet keeps edges, walked as a user drives it:
// the refusal shows its key, journals nothing and leaves the panel as it was, the fillet being
// propagated only for a type it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletTypeWalkTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    EdgeFilletCommandTest::TearDown();
  }
  static int OKSensitivity() { return Definition()->GiveMyPanel()->GetButtonSensitivity(QARDlgWndBtnOK); }
};

// The fillet is propagated again after a type it takes, which offers OK for its edges; after the
// refusal nothing is propagated, so OK stays as the panel had it.
TEST_F(VarFilletTypeWalkTest, ARefusedFilletTypePropagatesNothing) {
  struct Case {
    bool keeping;
    Lines errors;
    int ok;
  };
  for (const Case& c : {Case{false, {}, QARDlgEnable}, Case{true, {"PrtInp1"}, QARDlgDisable}}) {
    SCOPED_TRACE(c.keeping);
    Renew();
    QARScriptedUser user = StartOnTopFront(false);
    if (c.keeping) {
      user.Click("RelimitObjectFrameMulti");
      Pick("Top/Left");
      ASSERT_EQ(Labels(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges()), Lines{"Top/Left"});
    }
    Definition()->GiveMyPanel()->SetOKSensitivity(QARDlgDisable);
    Definition()->GiveMyPanel()->SendNotification(Definition(), new QARPrtFilletTypeNotification());
    EXPECT_EQ(ShownErrorKeys(), c.errors);
    EXPECT_EQ(OKSensitivity(), c.ok);
  }
}

}  // namespace
