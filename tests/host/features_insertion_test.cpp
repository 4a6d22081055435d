// The host's insertion services of shape bodies: the hybrid-body level and the insertion check that
// a test chooses for a session, and the move of a feature between feature lists.
#include <gtest/gtest.h>

#include "qar/features/insertion.h"
#include "qar/features/part.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class InsertionServicesTest : public QARSessionTest {};

TEST_F(InsertionServicesTest, TheChosenLevelAndCheckLastOneSession) {
  QARUILevelManager::SetHybridBodyLevel(0);
  QARSetShapeBodyInsertionResult(E_FAIL);
  EXPECT_EQ(QARUILevelManager::IRD_HYBRIDBODY(), 0);
  EXPECT_EQ(QARMecModServices::ValidateInsertInShapeBody(nullptr, nullptr), E_FAIL);
  ASSERT_EQ(QARGetShapeBodyInsertionRecords().size(), 1u);
  EXPECT_EQ(QARGetShapeBodyInsertionRecords()[0].featureCount, -1);

  TearDown();
  SetUp();

  EXPECT_EQ(QARUILevelManager::IRD_HYBRIDBODY(), 1);
  EXPECT_EQ(QARMecModServices::ValidateInsertInShapeBody(nullptr, nullptr), S_OK);
  EXPECT_EQ(QARGetShapeBodyInsertionRecords().size(), 1u);
}

TEST_F(InsertionServicesTest, AFeatureMovesOnlyBetweenFeatureLists) {
  QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");

  EXPECT_EQ(QARSpecMoveToFather(box.pad, "_FtrList", set, "_Other"), E_INVALIDARG);
  EXPECT_EQ(box.pad->GetFatherObject(), box.body);

  EXPECT_EQ(QARSpecMoveToFather(box.pad, "_FtrList", set, "_FtrList"), S_OK);
  EXPECT_EQ(box.pad->GetFatherObject(), set);
}

}  // namespace
