// The dimension constraints of a feature: made by the first update of its dimensions, kept
// through later ones, taken away by their removal, and a feature's own.
#include <gtest/gtest.h>

#include "qar/features/part.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class FeatConstraintTest : public QARSessionTest {};

TEST_F(FeatConstraintTest, TheDimensionsOfAFeatureAreConstrainedFromTheirFirstUpdateUntilRemoved) {
  QARTestBoxPart box = QARBuildBoxPart();
  EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(box.pad), 0);
  QARPrtFeatureServices::UpdateFeatDim(box.pad);
  QARPrtFeatureServices::UpdateFeatDim(box.pad);
  EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(box.pad), 1);
  EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(box.sketch), 0);
  EXPECT_EQ(QARPrtFeatureServices::RemoveFeatConstraint(box.pad), S_OK);
  EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(box.pad), 0);
  // Removing again, or from nothing, is harmless.
  EXPECT_EQ(QARPrtFeatureServices::RemoveFeatConstraint(box.pad), S_OK);
  EXPECT_EQ(QARPrtFeatureServices::RemoveFeatConstraint(nullptr), E_INVALIDARG);
  EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(nullptr), 0);
}

}  // namespace
