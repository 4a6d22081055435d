// The filters of a defeaturing as the user adds, edits and removes them in the classic panel.
#include <gtest/gtest.h>

#include "DefeaturingTest.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"

namespace {

class DefeaturingFiltersTest : public DefeaturingTest {};

TEST_F(DefeaturingFiltersTest, AHoleFilterAddedAndConfirmedKeepsTheValuesTypedInItsDialog) {
  Start();
  AddKind("DefeaturingHoleFilter");
  ASSERT_NE(FilterEdit(), nullptr);
  user->Type("MaximumValue", "150");
  user->Check("MinimumActivity", false);
  user->OK();
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{150.0, true}));
  EXPECT_FALSE(Minimum(FilterAt(1)).active);
  user->OK();
  EXPECT_EQ(QARDefeaturingControl::GetFinishedCreations(), 1);
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

TEST_F(DefeaturingFiltersTest, AFilterAddedAndCancelledLeavesTheFeatureAsItWas) {
  Start();
  AddKind("DefeaturingHoleFilter");
  user->OK();
  AddKind("DefeaturingFilletFilter");
  ASSERT_NE(FilterEdit(), nullptr);
  user->Cancel();
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

}  // namespace
