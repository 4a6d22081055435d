// The build manager of shape features: the operator manager it holds counts the builds of its
// feature, drops its operators when asked, and lives no longer than the feature.
#include <gtest/gtest.h>

#include "qar/features/featbuild.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class BuildOperatorsTest : public QARSessionTest {};

TEST_F(BuildOperatorsTest, EveryBuildOfTheFeatureRunsThroughTheHeldOperatorsUntilTheyAreDropped) {
  QARTestBoxPart box = QARBuildBoxPart();
  QARIPrtManageFeatBuild_var build(box.pad);
  ASSERT_TRUE(build);
  EXPECT_EQ(build->GetOperatorManager(), nullptr);
  // Without a manager, resetting is harmless.
  EXPECT_EQ(build->ResetOperators(), S_OK);

  build->SetOperatorManager(
      QARPrtOperatorManager_var::Adopt(new QARPrtOperatorManager(QARISpecObject_var(box.pad))).get());
  QARPrtOperatorManager* operators = build->GetOperatorManager();
  ASSERT_NE(operators, nullptr);
  EXPECT_EQ(operators->GetFeature(), box.pad);
  QARISpecObject_var(box.pad)->Update();
  QARISpecObject_var(box.pad)->Update();
  EXPECT_EQ(operators->GetBuildCount(), 2);
  build->ResetOperators();
  EXPECT_EQ(operators->GetBuildCount(), 0);
  // Another feature's builds are not this manager's.
  QARISpecObject_var(box.sketch)->Update();
  EXPECT_EQ(operators->GetBuildCount(), 0);

  build->SetOperatorManager(nullptr);
  EXPECT_EQ(build->GetOperatorManager(), nullptr);
}

}  // namespace
