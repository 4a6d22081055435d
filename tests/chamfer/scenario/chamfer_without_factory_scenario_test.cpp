// A chamfer asked for on a part that has no feature factory, in the part and in the shape context,
// with either panel: the user reads the host's null-handle error in the error panel, no chamfer is
// made, nothing is journaled and the command ends, leaving the part as it was.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../ChamferScenario.h"
#include "qar/features/prism.h"
#include "qar/records.h"
#include "testkit/QARShownPanels.h"

namespace {

class ChamferWithoutFactoryScenarioTest : public ChamferScenarioTest,
                                          public testing::WithParamInterface<std::tuple<const char*, bool>> {
 protected:
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};

TEST_P(ChamferWithoutFactoryScenarioTest, TheUserReadsTheNullHandleErrorAndNoChamferIsMade) {
  const auto [context, widget] = GetParam();
  Restart(widget);
  QARStartSessionRecords();
  QARPrtFactoryControl::SetFactoryAbsent();
  const std::vector<std::string> journalBefore = Journal();
  auto* launcher = dynamic_cast<QARCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>(context)));
  ASSERT_NE(launcher, nullptr);
  QARCommandSelector::Get().StartCommand(launcher);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"NullHandle"});
  EXPECT_TRUE(Chamfers().empty());
  EXPECT_EQ(Journal(), journalBefore) << "the creation entry is not inserted";
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

INSTANTIATE_TEST_SUITE_P(Contexts, ChamferWithoutFactoryScenarioTest,
                         testing::Combine(testing::Values("PART", "SHAPE"), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
                           return std::string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Widget" : "Classic");
                         });

}  // namespace
