// The builds of an edited shaft or groove share the operators that the edition hands the
// feature's build manager, fresh ones each time; Cancel takes them back.
#include <gtest/gtest.h>

#include "qar/features/featbuild.h"
#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

QARPrtOperatorManager* OperatorsOf(QARSpecObject* feature) {
  return QARIPrtManageFeatBuild_var(feature)->GetOperatorManager();
}

TEST_F(RevolCommandTest, ThePreviewsOfAnEditionRunThroughOperatorsMadeOnTheRevolutionThatCancelTakesBack) {
  for (int kind : {kShaft, kGroove}) {
    SCOPED_TRACE(kind == kShaft ? "shaft" : "groove");
    QARSpecObject* revol = NewRevol(kind);
    ASSERT_EQ(OperatorsOf(revol), nullptr);
    Edit(revol, kind);
    QARPrtOperatorManager* operators = OperatorsOf(revol);
    ASSERT_NE(operators, nullptr);
    EXPECT_EQ(operators->GetFeature(), revol);
    const int opened = operators->GetBuildCount();
    EXPECT_EQ(opened, 1);  // the opening preview, on operators set up anew
    ASSERT_TRUE(command->PushApplyButton());
    EXPECT_EQ(OperatorsOf(revol), operators);
    EXPECT_GT(operators->GetBuildCount(), opened);
    ASSERT_TRUE(PushCancel());
    EXPECT_EQ(OperatorsOf(revol), nullptr);
  }
}

}  // namespace
}  // namespace revolcmdtest
