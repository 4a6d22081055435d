// The builds of an edited pad or pocket share the operators that the edition hands the feature's
// build manager: the previews run through them, and Cancel takes them back.
#include <gtest/gtest.h>

#include "qar/features/featbuild.h"
#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

QARPrtOperatorManager* OperatorsOf(QARSpecObject* feature) {
  return QARIPrtManageFeatBuild_var(feature)->GetOperatorManager();
}

TEST_F(PrismCommandTest, ThePreviewsOfAnEditionRunThroughOperatorsMadeOnThePrismThatCancelTakesBack) {
  for (int pocket : {0, 1}) {
    SCOPED_TRACE(pocket ? "pocket" : "pad");
    QARSpecObject* prism = NewPrism(pocket);
    ASSERT_EQ(OperatorsOf(prism), nullptr);
    Edit(prism, pocket);
    QARPrtOperatorManager* operators = OperatorsOf(prism);
    ASSERT_NE(operators, nullptr);
    EXPECT_EQ(operators->GetFeature(), prism);
    // The opening preview was built through them; Apply builds again through the same ones.
    const int opened = operators->GetBuildCount();
    EXPECT_GE(opened, 1);
    ASSERT_TRUE(command->PushApplyButton());
    EXPECT_EQ(OperatorsOf(prism), operators);
    EXPECT_GT(operators->GetBuildCount(), opened);
    ASSERT_TRUE(PushCancel());
    EXPECT_EQ(OperatorsOf(prism), nullptr);
  }
}

TEST_F(PrismCommandTest, ANewEditionStartsWithOperatorsOfItsOwn) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  ASSERT_TRUE(PushOK());
  QARPrtOperatorManager_var first(OperatorsOf(pad));
  ASSERT_TRUE(first);
  Edit(pad);
  QARPrtOperatorManager* second = OperatorsOf(pad);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.get());
  EXPECT_EQ(second->GetBuildCount(), 1);  // the opening preview only
  PushCancel();
  EXPECT_EQ(OperatorsOf(pad), nullptr);
}

}  // namespace
}  // namespace prismcmdtest
