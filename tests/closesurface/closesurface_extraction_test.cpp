// A close surface whose object has no face cannot be computed: OK asks whether to extract its
// faulty geometry, and on yes it becomes a coloured datum in a new set named after the feature.
#include <gtest/gtest.h>

#include "CloseSurfaceTestScene.h"
#include "qar/faultygeometry.h"
#include "qar/features/draftfillet.h"
#include "qar/graphicproperties.h"
#include "testkit/QARScriptedUser.h"

namespace {

class CloseSurfaceExtractionTest : public CloseSurfaceTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  // The set the extraction made, wherever it lies in the part.
  QARSpecObject* ExtractionSet() const { return Find(box.part); }
  static QARSpecObject* Find(QARSpecObject* under) {
    for (const auto& child : under->GetChildren()) {
      if (child->GetName().str().rfind("Extracted Geometry", 0) == 0) return child.get();
      if (QARSpecObject* found = Find(child.get())) return found;
    }
    return nullptr;
  }
};

TEST_P(CloseSurfaceExtractionTest, YesExtractsTheFaultyGeometryIntoANewSet) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Wire");
  QARScriptedUser::Answer(true);
  user->OK();
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"Extract"});
  const QARIClose_var closing = Closing();
  ASSERT_TRUE(closing);
  QARSpecObject* set = ExtractionSet();
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetName().str(), "Extracted Geometry (CloseSurface.1)");
  ASSERT_EQ(set->GetChildren().size(), 1u);
  for (const auto& datum : set->GetChildren()) {
    unsigned red = 0, green = 0, blue = 0;
    QARIGraphicProperties_var(datum.get())->GetColor(red, green, blue);
    EXPECT_EQ(red, 128u);
    EXPECT_EQ(green, 0u);
    EXPECT_EQ(blue, 128u);
  }
  EXPECT_EQ(QARIMechanicalProperties_var(closing)->IsInactive(), 1) << "the close surface is kept deactivated";
  EXPECT_EQ(QARIPrtClose_var(closing)->GetExtractionMark(), 0);
}

TEST_P(CloseSurfaceExtractionTest, NoLeavesThePartWithoutASet) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Wire");
  QARScriptedUser::Answer(false);
  try {
    user->OK();
  } catch (const ScriptFailure&) {
    // The command may stay open on its failed update; the user then cancels.
  }
  EXPECT_FALSE(ExtractionSet());
}

TEST_P(CloseSurfaceExtractionTest, AClosableObjectAsksNothing) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Fold");
  user->OK();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_FALSE(ExtractionSet());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, CloseSurfaceExtractionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
