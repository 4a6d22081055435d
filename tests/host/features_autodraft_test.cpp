// The automatic draft as the private factory makes it: its functional faces, pulling direction
// with its orientation, mode and parting element.
#include <gtest/gtest.h>

#include "qar/brep.h"
#include "qar/features/autodraft.h"
#include "qar/features/prism.h"
#include "qar/features/privatefactory.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Exercises an automatic draft through its interface, on the pad of a box part built anew for each
// test. The fixture has the private factory create the draft and keeps both the feature and its
// draft interface; the tests then change one aspect at a time and read it back through the
// getters. Faces come from the helper, which picks a cell by label, looks along the path for an
// element that can be featurized and returns an empty handle when there is none. The picked path
// is adopted, so its reference is released on return.
QARISpecObject_var FaceFeature(QARSpecObject* pad, const char* label) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(pad, label));
  QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

class AutoDraftFeatureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    // Both feature arguments are empty, so the pulling direction comes from the vector (1, 0, 0)
    // alone and no element stands behind it.
    feature = QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(QARISpecObject_var(), 5.0, 1, QARMathVector(1, 0, 0),
                                                                   QARISpecObject_var());
    draft = QARIPrtAutoDraft_var(feature);
  }
  // The handles are members and would otherwise live until the fixture is destroyed, which is
  // after the base class has torn the session down.
  void TearDown() override {
    draft = nullptr;
    feature = nullptr;
    QARSessionTest::TearDown();
  }
  QARTestBoxPart box{};
  QARISpecObject_var feature;
  QARIPrtAutoDraft_var draft;
};

TEST_F(AutoDraftFeatureTest, TheFactoryMakesTheDraftWithItsValuesAndARefusalMakesNone) {
  ASSERT_TRUE(draft);
  double angle = 0.0, x = 0.0, y = 0.0, z = 0.0;
  int mode = 0;
  EXPECT_EQ(draft->GetDraftAngleValue(angle), S_OK);
  EXPECT_DOUBLE_EQ(angle, 5.0);
  draft->GetMode(mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(draft->GetPullingDirectionVector(x, y, z), S_OK);
  EXPECT_EQ(QARMathVector(x, y, z), QARMathVector(1, 0, 0));
  QARISpecObject_var element;
  draft->GetMainPullingDirection(element);
  EXPECT_FALSE(element);

  // The arguments are those that succeeded in the setup, so the empty result comes from the
  // refusal and not from the values.
  QARPrtFactoryControl::RefuseNextCreations();
  EXPECT_FALSE(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(QARISpecObject_var(), 5.0, 1,
                                                                    QARMathVector(1, 0, 0), QARISpecObject_var()));
}

TEST_F(AutoDraftFeatureTest, AFaceIsFunctionalOnceAndOnlyFacesAreValid) {
  const QARISpecObject_var top = FaceFeature(box.pad, "Top");
  EXPECT_TRUE(draft->IsValidFunctionalFace(top.get()));
  EXPECT_FALSE(draft->IsValidFunctionalFace(box.pad));
  QARListValQARISpecObject_var faces;
  faces.Append(top);
  draft->AddFunctionalFaces(faces);
  draft->AddFunctionalFaces(faces);
  // The list passed in still holds the top face, so a count of 1 needs two things: the second add
  // stored no duplicate, and the getter replaces the content instead of appending to it.
  draft->GetFunctionalFaces(faces);
  EXPECT_EQ(faces.Size(), 1);
  EXPECT_EQ(draft->RemoveFunctionalFace(top), S_OK);
  EXPECT_EQ(draft->RemoveFunctionalFace(top), E_FAIL);
  draft->GetFunctionalFaces(faces);
  EXPECT_EQ(faces.Size(), 0);
}

TEST_F(AutoDraftFeatureTest, TheElementGivesTheDirectionAndTheOrientationReversesIt) {
  const QARISpecObject_var top = FaceFeature(box.pad, "Top");
  EXPECT_EQ(draft->SetMainPullingDirection(top), S_OK);
  double x = 0.0, y = 0.0, z = 0.0;
  // The direction was (1, 0, 0) from the factory; the top face now gives (0, 0, 1), and
  // orientation -1 turns that into (0, 0, -1).
  draft->GetPullingDirectionVector(x, y, z);
  EXPECT_EQ(QARMathVector(x, y, z), QARMathVector(0, 0, 1));
  EXPECT_EQ(draft->SetOrientation(-1), S_OK);
  draft->GetPullingDirectionVector(x, y, z);
  EXPECT_EQ(QARMathVector(x, y, z), QARMathVector(0, 0, -1));
  EXPECT_EQ(draft->SetOrientation(0), E_INVALIDARG);

  // An element that gives no direction changes nothing.
  EXPECT_EQ(draft->SetMainPullingDirection(QARISpecObject_var(box.pad)), E_FAIL);
  QARISpecObject_var element;
  draft->GetMainPullingDirection(element);
  EXPECT_EQ(element->GetImpl(), top->GetImpl());
}

TEST_F(AutoDraftFeatureTest, TheModeIsOneOrTwoAndThePartingElementIsRemovedOnlyByItself) {
  // 0 and 3 lie just outside the accepted range at either end.
  for (int mode : {0, 3}) EXPECT_EQ(draft->SetMode(mode), E_INVALIDARG);
  int two = 2, mode = 0;
  EXPECT_EQ(draft->SetMode(two), S_OK);
  draft->GetMode(mode);
  EXPECT_EQ(mode, 2);

  const QARISpecObject_var top = FaceFeature(box.pad, "Top");
  const QARISpecObject_var bottom = FaceFeature(box.pad, "Bottom");
  EXPECT_EQ(draft->SetPartingElement(top, 1), S_OK);
  // The refused removal must leave the top face in place, which the read after it confirms.
  EXPECT_EQ(draft->RemovePartingElement(bottom), E_FAIL);
  QARISpecObject_var parting;
  draft->GetPartingElement(parting);
  ASSERT_TRUE(parting);
  EXPECT_EQ(draft->RemovePartingElement(top), S_OK);
  // The handle still holds the top face from the read before, so the getter has to clear it when
  // no parting element is left.
  draft->GetPartingElement(parting);
  EXPECT_FALSE(parting);
}

}  // namespace
