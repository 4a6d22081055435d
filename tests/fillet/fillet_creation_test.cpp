// The four fillet creation commands, started as the host starts them with a context string: the
// fillet they make from the selection or without it, the journal of the creation, OK and Cancel
// of the definition command they drive, and their failures.
#include <string>
#include <vector>

#include "FilletScenarioFixture.h"
#include "qar/editor.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

struct PartCase {
  const char* command;
  const char* context;
  const char* definition;
  const char* fillet;
  Lines journal;
};

class FilletPartContextTest : public FilletScenarioTest, public testing::WithParamInterface<PartCase> {};

TEST_P(FilletPartContextTest, MakesASolidFilletWithoutInputsLeavesTheSelectionAndOKKeepsIt) {
  const PartCase& c = GetParam();
  QARPreselectInView(box.pad, "Top/Front");
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(IsRunning(started));
  ASSERT_TRUE(StandIn());
  EXPECT_EQ(StandIn()->className, c.definition);
  EXPECT_EQ(StandIn()->createFlag, 1);
  ASSERT_EQ(StandIn()->handed.size(), 1u);
  EXPECT_EQ(QARSpecObject::From(StandIn()->handed[0].get())->GetName().str(), c.fillet);
  EXPECT_EQ(QARIMf3DBehavior_var(StandIn()->handed[0])->IsASolid(), S_OK);
  EXPECT_EQ(SelectedCount(), 1);  // left to the definition command
  EXPECT_EQ(Journal(), c.journal);
  PressOK();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_EQ(Fillets(), Lines{c.fillet});
  EXPECT_EQ(Journal(), c.journal);
}

TEST_P(FilletPartContextTest, CancelInTheDefinitionCommandTakesTheFilletAndItsJournalBack) {
  const PartCase& c = GetParam();
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(StandIn());
  PressCancel();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_TRUE(Fillets().empty());
  EXPECT_TRUE(Journal().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FilletPartContextTest,
    testing::Values(PartCase{"QARPrtCreateFilletCommand",
                             "PART",
                             "QARPrtModifyVarFilletCommand",
                             "ConstRadEdgeFillet.1",
                             {"constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantRadius(Nothing, 1, 2)"}},
                    PartCase{"QARPrtCreateVarFilletCommand",
                             "PARTCHORDAL",
                             "QARPrtModifyVarFilletCommand",
                             "VarRadEdgeFillet.1",
                             {"varRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithVaryingRadius(Nothing, 1, 1, 5)"}},
                    PartCase{"QARPrtCreateFaceFilletCommand",
                             "PART",
                             "QARPrtModifyFaceFilletCommand",
                             "FaceFillet.1",
                             {"faceFillet1 = part1.AddNewSolidFaceFillet(Nothing, Nothing, 5)"}},
                    PartCase{"QARPrtCreateTriFilletCommand",
                             nullptr,
                             "QARPrtModifyTriFilletCommand",
                             "TritangentFillet.1",
                             {"tritangentFillet1 = part1.AddNewSolidTritangentFillet(Nothing, Nothing, Nothing)"}}));

}  // namespace
