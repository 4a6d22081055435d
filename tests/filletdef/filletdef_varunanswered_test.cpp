// The variable fillet definition command's parting field answers neither the propagation nor the
// trim type: a change there is taken and forgotten, so that it neither alters the fillet nor fires
// in the next field state; both panels give the same journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/fillet.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"

namespace {

class VarFilletUnansweredTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The fillet launcher's constant radius, which the parting field is open to.
  QARScriptedUser Open(bool widget) const { return StartOnTopFront(widget, "PART", "QARPrtCreateFilletCommand"); }
};

TEST_F(VarFilletUnansweredTest, APropagationChosenInThePartingFieldChangesNothingAndFiresNothingLater) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = Open(widget);
    const int propagation = Fillet()->GetPropagation();
    const char* parting = widget ? "PartingEltSelector" : "PartingObjectElementFrame";
    user.Click(parting);
    ASSERT_EQ(State(), "PartingFieldState");
    user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "1");
    EXPECT_EQ(State(), "PartingFieldState");
    EXPECT_EQ(Fillet()->GetPropagation(), propagation);
    // The next fields clicked are entered: the forgotten change does not answer for them.
    user.Click(widget ? "EdgeFilletSelector" : "ObjectFrameMulti");
    ASSERT_EQ(State(), "VarFillet");
    user.Click(parting);
    EXPECT_EQ(State(), "PartingFieldState");
    EXPECT_EQ(Fillet()->GetPropagation(), propagation);
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_TRUE(ShownErrorKeys().empty());
    KeepJournal();
    user.Cancel();
  });
}

}  // namespace
