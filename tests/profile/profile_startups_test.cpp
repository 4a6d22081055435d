// The profile command readies its part's private factory before it takes any element in: the
// part's start-ups are loaded once the command starts, and stay loaded when it is cancelled.
#include <gtest/gtest.h>

#include "profile_support.h"
#include "qar/features/privatefactory.h"

namespace profiletest {
namespace {

TEST_F(ProfileTest, StartingTheCommandLoadsThePartsStartUpsWhichCancelLeavesLoaded) {
  QARIPrtPrivateFactory_var factory(box.part);
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory->AreStartUpsLoaded(), 0);
  Start();
  EXPECT_EQ(factory->AreStartUpsLoaded(), 1);
  PickEdge(box.sketch, "Line.1");
  ASSERT_TRUE(Panel()->PushCancel());
  EXPECT_EQ(factory->AreStartUpsLoaded(), 1);
}

}  // namespace
}  // namespace profiletest
