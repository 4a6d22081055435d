// The software configuration of a feature: any modification can stand at any level in it, as an
// older release left it or a test sets it; a feature that kept none comes back with a new one, to
// which a command adds the modifications it works with at their current levels.
#include <gtest/gtest.h>

#include "qar/features/algoconfig.h"
#include "qar/features/pattern.h"
#include "qar/features/shell.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class AlgoConfigHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    feature = QARISpecObject_var(box.pad).get();
  }
  int LevelOf(const char* modification) const {
    const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature));
    return configuration ? configuration->GetModificationLevel(modification) : 0;
  }

  QARTestBoxPart box{};
  QARISpecObject* feature = nullptr;
};

TEST_F(AlgoConfigHostTest, AnyModificationStandsAtTheLevelSetForItTheOthersAsBefore) {
  EXPECT_EQ(LevelOf("ModifRevol1"), QARMfCurrentModificationLevel);
  EXPECT_EQ(LevelOf(QARModifNewPolarity1), QARModifNewPolarity1CurrentLevel);
  QARMfAlgoConfigServices::SetModificationLevel(feature, "ModifRevol1", 7);
  QARMfAlgoConfigServices::SetModificationLevel(feature, QARModifNewPolarity1, 139);
  QARMfAlgoConfigServices::SetModificationLevel(feature, ModifThicknessID, 110);
  EXPECT_EQ(LevelOf("ModifRevol1"), 7);
  EXPECT_EQ(LevelOf(QARModifNewPolarity1), 139);
  EXPECT_EQ(LevelOf(ModifThicknessID), 110);
  EXPECT_EQ(LevelOf("ModifHoleRelimit"), QARMfCurrentModificationLevel);
}

TEST_F(AlgoConfigHostTest, AFeatureMadeAtAnOlderLevelHasItsModificationsThereUnlessOneIsSet) {
  QARMfAlgoConfigServices::SetCreationLevel(feature, 3);
  EXPECT_EQ(LevelOf(QARModifNewPolarity1), 3);
  EXPECT_EQ(LevelOf("ModifRevol1"), 3);
  QARMfAlgoConfigServices::SetModificationLevel(feature, "ModifRevol1", 2);
  EXPECT_EQ(LevelOf("ModifRevol1"), 2);
  QARMfAlgoConfigServices::SetCreationLevel(feature, 0);
  EXPECT_EQ(QARMfAlgoConfigServices::GetConfiguration(feature), nullptr);
}

// The level a test sets as the one the modeler has reached is what the features made now stand
// at, and what an added modification takes, for this session only; an older feature keeps its own.
TEST_F(AlgoConfigHostTest, TheLevelTheModelerReachedIsSetForTheSessionAndNewFeaturesStandAtIt) {
  QARMfAlgoConfigServices::SetCurrentLevel(QARModifNewPolarity1, 130);
  QARMfAlgoConfigServices::SetCurrentLevel(ModifThicknessID, 110);
  EXPECT_EQ(LevelOf(QARModifNewPolarity1), 130);
  EXPECT_EQ(LevelOf(ModifThicknessID), 110);
  EXPECT_EQ(LevelOf("ModifRevol1"), QARMfCurrentModificationLevel);
  EXPECT_EQ(QARMfAlgoConfigServices::GetCurrentLevel(ModifThicknessID), 110);
  QARMfAlgoConfigServices::SetCreationLevel(feature, 3);
  EXPECT_EQ(LevelOf(ModifThicknessID), 3);
  QARResetSession();
  EXPECT_EQ(QARMfAlgoConfigServices::GetCurrentLevel(ModifThicknessID), QARMfCurrentModificationLevel);
  EXPECT_EQ(QARMfAlgoConfigServices::GetCurrentLevel(QARModifNewPolarity1), QARModifNewPolarity1CurrentLevel);
}

TEST_F(AlgoConfigHostTest, AFeatureThatKeptNoConfigurationComesBackWithANewOne) {
  int isNew = -1;
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature, isNew));
  ASSERT_TRUE(configuration);
  EXPECT_EQ(isNew, 1);
  // Added, a modification takes its current level; one the configuration holds keeps its own.
  configuration->AddModification("ModifNotKeptYet");
  EXPECT_EQ(configuration->GetModificationLevel("ModifNotKeptYet"), QARMfCurrentModificationLevel);
  configuration->AddModification(QARModifNewPolarity1);
  EXPECT_EQ(configuration->GetModificationLevel(QARModifNewPolarity1), QARModifNewPolarity1CurrentLevel);

  QARMfAlgoConfigServices::SetCreationLevel(feature, QARMfCurrentModificationLevel);
  QARMfAlgoConfigServices::SetModificationLevel(feature, QARModifNewPolarity1, 120);
  configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature, isNew));
  ASSERT_TRUE(configuration);
  EXPECT_EQ(isNew, 0);
  configuration->AddModification(QARModifNewPolarity1);
  EXPECT_EQ(configuration->GetModificationLevel(QARModifNewPolarity1), 120);

  QARMfAlgoConfigServices::SetCreationLevel(feature, 0);
  EXPECT_EQ(QARMfAlgoConfigServices::GetConfiguration(feature, isNew), nullptr);
  EXPECT_EQ(isNew, 0);
}

}  // namespace
