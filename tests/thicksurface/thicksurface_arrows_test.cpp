// The thick surface's side arrows: one on each face of the object's body up to 20 faces, else 20
// spread over the faces at steps of N / 20 taken in double precision; along each face's outward
// normal, against it once the side is swapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ThickSurfaceTestScene.h"
#include "qar/surfaceparam.h"
#include "testkit/QARTestParts.h"

namespace {

class ThickSurfaceSideArrowsTest : public ThickSurfaceTestScene {
 protected:
  // The middle of the parameter box of face index (from 1) of the object's body.
  static QARMathPoint MiddleOf(const QARSpecObject* object, int index) {
    const auto* body = dynamic_cast<const QARBody*>(object->GetObject("Body"));
    const QARFace& face = *body->GetFaces()[static_cast<size_t>(index - 1)];
    QARSurLimits limits;
    QARGetSurLimits(face, limits);
    QARSurParam middle;
    middle.SetParam(0.5, 0.5, limits);
    QARMathPoint point;
    QAREvalSurPoint(face, middle, point);
    return point;
  }
};

TEST_F(ThickSurfaceSideArrowsTest, ArrowsStandOnTheFacesTheStepsOfTheFaceCountGive) {
  for (int faces : {3, 20, 21, 50, 164}) {
    SCOPED_TRACE(faces);
    Open();
    QARSpecObject* fan = AddFan("Fan", faces);
    StartThickSurface(false);
    user->Pick("Fan");
    QARPrtOffsetMultiInvertor* arrows = command->GetSideArrows();
    const int count = std::min(faces, 20);
    ASSERT_EQ(arrows->GetNbPoints(), count);
    EXPECT_DOUBLE_EQ(arrows->GetFaceCount(), faces);
    for (int i = 1; i <= count; ++i) {
      // The face of arrow i as the arrows have always been spread (for 164 faces, arrow 15 stands
      // on face 122, not on the 123 exact arithmetic would give).
      const int step = static_cast<int>(i * (faces / 20.0));
      const int face = faces > 20 ? (faces >= step ? step : i) : i;
      EXPECT_LT(QARMathVector(arrows->GetSubPosition(i) - MiddleOf(fan, face)).Norm(), 1e-9) << "arrow " << i;
    }
    user->Cancel();
  }
}

TEST_F(ThickSurfaceSideArrowsTest, ArrowsFollowTheOutwardNormalsAndTurnAgainstThemWithASwappedSide) {
  StartThickSurface(false);
  PickSkin();
  QARPrtOffsetMultiInvertor* arrows = command->GetSideArrows();
  ASSERT_EQ(arrows->GetNbPoints(), 6);
  const auto* body = dynamic_cast<const QARBody*>(skin->GetObject("Body"));
  for (int i = 1; i <= 6; ++i) {
    const QARFace& face = *body->GetFaces()[static_cast<size_t>(i - 1)];
    const QARMathDirection outward = face.GetNormal(arrows->GetSubPosition(i));
    EXPECT_NEAR(arrows->GetSubDirection(i) * outward, 1.0, 1e-9) << "arrow " << i;
  }
  user->Click("PshRev");
  user->Pick("Skin.1");  // placed again on the same object, with the side swapped
  for (int i = 1; i <= 6; ++i) {
    const QARFace& face = *body->GetFaces()[static_cast<size_t>(i - 1)];
    EXPECT_NEAR(arrows->GetSubDirection(i) * face.GetNormal(arrows->GetSubPosition(i)), -1.0, 1e-9) << "arrow " << i;
  }
  user->Cancel();
}

}  // namespace
