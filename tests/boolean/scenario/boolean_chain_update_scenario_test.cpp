// The OK of a chain of operations, with either panel generation: each operation of the chain is
// updated in turn, the update-all argument the settings give kept for the last one alone, and the
// walk stops at the first operation in error; such an OK is refused, the command stays open and
// the user may OK again once the chain builds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BooleanScenario.h"
#include "qar/settings.h"

namespace {

using BooleanChainUpdateScenarioTest = BooleanScenarioTest;
using Updates = std::vector<std::pair<std::string, int>>;

// The updates reported since the report at position first for the features given, in order: the
// feature's name and the update-all argument its update was given.
Updates UpdatesOf(const std::vector<QARSpecObject*>& features, size_t first) {
  Updates updates;
  const std::vector<QARUpdateReport>& all = QARGetUpdateReports();
  for (size_t i = first; i < all.size(); ++i)
    for (QARSpecObject* feature : features)
      if (all[i].element == BooleanScene::Name(feature)) updates.emplace_back(all[i].element, all[i].updateAll);
  return updates;
}

// The update-all argument the part-infrastructure settings give a panel's update.
void SetUpdateAllSetting(int mode) {
  QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
  QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl", QARIMmiPartInfrastructureSettingAtt::ClassId(),
                          reinterpret_cast<void**>(&settings));
  ASSERT_NE(settings, nullptr);
  settings->SetUpdateAllMode(mode);
  settings->Release();
}

// Two bodies selected before the command: OK makes the chain and updates its operations one after
// the other, the first with the update-all argument 0, the last with the settings' one.
TEST_P(BooleanChainUpdateScenarioTest, OKUpdatesEachOperationInOrderTheLastWithTheSettingsUpdateAll) {
  SetUpdateAllSetting(1);
  QARPreselect(body2);
  QARPreselect(body3);
  ASSERT_NE(Start(kAdd.name), nullptr);
  const size_t reports = QARGetUpdateReports().size();
  user->OK();
  EXPECT_FALSE(Running());
  const std::vector<QARSpecObject*> chain = Booleans("Add");
  ASSERT_EQ(chain.size(), 2u);
  QARSpecObject* first = ReturnedBy(kAdd.method, 1);
  QARSpecObject* second = ReturnedBy(kAdd.method, 2);
  EXPECT_EQ(UpdatesOf(chain, reports), (Updates{{Name(first), 0}, {Name(second), 1}}));
  EXPECT_EQ(first->IsUpToDate(), 1);
  EXPECT_EQ(second->IsUpToDate(), 1);
}

// The chain previewed, then an operation of it that cannot be built: the OK updates up to that
// operation and no further, is refused, and the command stays open with the chain as it was; once
// the operation builds, OK updates the whole chain and ends.
TEST_P(BooleanChainUpdateScenarioTest, AnOKWhoseWalkStopsAtAnOperationInErrorIsRefused) {
  for (const size_t failing : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE(failing);
    MakeScene(Scene::ThreeBodies);
    QARPreselect(body2);
    QARPreselect(body3);
    ASSERT_NE(Start(kRemove.name), nullptr);
    user->Apply();
    const std::vector<QARSpecObject*> chain = Booleans("Remove");
    ASSERT_EQ(chain.size(), 2u);
    ASSERT_EQ(BooleanModel::FirstOperandOf(chain[1]), chain[0]) << "the second operates on the first";
    QARSpecObject* broken = chain[failing];
    QARMfUpdateControl::FailNextUpdates(broken, QARUnicodeString("Nothing left to remove from"), -1);
    const size_t reports = QARGetUpdateReports().size();
    user->OK();
    EXPECT_TRUE(Running()) << "the OK of a chain in error is refused";
    const Updates updates = UpdatesOf(chain, reports);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.front().first, Name(chain[0]));
    EXPECT_EQ(updates.back().first, Name(broken)) << "the walk stops at the operation in error";
    EXPECT_NE(broken->IsUpToDate(), 1);
    EXPECT_EQ(Booleans("Remove"), chain);

    QARMfUpdateControl::ClearFailures(broken);
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Booleans("Remove"), chain);
    for (QARSpecObject* feature : chain) EXPECT_EQ(feature->IsUpToDate(), 1) << Name(feature);
    EXPECT_EQ(OperationCalls(), (Strings{kRemove.method, kRemove.method}));
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, BooleanChainUpdateScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
