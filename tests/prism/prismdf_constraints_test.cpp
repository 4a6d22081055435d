// A cancelled drafted-filleted group leaves no dimension constraint behind on its dress-ups: the
// dimensions the view showed for the draft and the three fillets go with the group.
#include <gtest/gtest.h>

#include "prismdf_fixture.h"
#include "qar/features/part.h"

namespace prismdftest {
namespace {

TEST_F(PrismDFTest, CancelTakesTheDimensionConstraintsOfTheDraftAndOfEachFilletAway) {
  for (const char* name : {"QARPrtCreatePadDFCom", "QARPrtCreatePocketDFCom"}) {
    SCOPED_TRACE(name);
    StartGroup(name);
    const QARISpecObject_var dressUps[] = {definition->GetDraft(), definition->GetFillet(0), definition->GetFillet(1),
                                           definition->GetFillet(2)};
    // The view shows the dimensions of each dress-up the user edits there.
    for (const QARISpecObject_var& dressUp : dressUps) {
      ASSERT_TRUE(dressUp);
      QARPrtFeatureServices::UpdateFeatDim(dressUp.get());
      ASSERT_EQ(QARPrtFeatureServices::HasFeatConstraint(dressUp.get()), 1);
    }
    ASSERT_TRUE(definition->PushCancelButton());
    EXPECT_FALSE(IsRunning(creation));
    for (const QARISpecObject_var& dressUp : dressUps)
      EXPECT_EQ(QARPrtFeatureServices::HasFeatConstraint(dressUp.get()), 0);
  }
}

}  // namespace
}  // namespace prismdftest
