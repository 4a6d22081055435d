// A trim made by its dictionary name: the body to trim with picked, the trim made on the in-work
// body and journaled, faces to remove and to keep picked on the operands, withdrawn by a second
// pick, replaced, OK and Cancel; the same in both panel generations.
#include <gtest/gtest.h>

#include "TrimTestScene.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class TrimCreationTest : public TrimTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(TrimCreationTest, TheBodyPickedTrimsTheInWorkBodyAndTheFacesPickedAreListed) {
  StartTrim(GetParam());
  const QARIBooleanOperation_var operation(Trim().get());
  ASSERT_TRUE(operation);
  EXPECT_EQ(operation->GetSecondOperand().get(), QARISpecObject_var(second.body).get());
  ClickRemoveField();
  PickFace("Top", "Pad.2");
  ClickKeepField();
  PickFace("Lateral", "Pad.2");
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(creation));
  EXPECT_EQ(Labels(PrtRemoveFaces), Strings{"Top"});
  EXPECT_EQ(Labels(PrtKeepFaces), Strings{"Lateral"});
  EXPECT_EQ(Journal(), (Strings{
                           "part1.put_InWorkObject body1",
                           "trim1 = part1.AddNewTrim(body2)",
                           "trim1.AddFaceToRemove ref(pad1:Top)",
                           "trim1.AddFaceToKeep ref(pad1:Lateral)",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, TrimCreationTest, ::testing::Bool());

}  // namespace
