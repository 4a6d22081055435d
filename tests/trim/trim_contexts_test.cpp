// The trims of each context as their creation commands make them: a volume trim of two volumes
// of the in-work geometrical set, picked in either order, a remove lump of a body, Cancel, and
// the trim edit command on each kind; with their journal lines.
#include <gtest/gtest.h>

#include "TrimTestScene.h"
#include "testkit/QARModelFingerprint.h"
#include "trim/QARPrtEditTrimCom.h"

namespace {

// The bool parameter chooses the panel generation: true for the widget, false for the classic
// panel. Field names differ between the two, so a test that clicks a field by name has to choose
// the name from the parameter.
class TrimContextsTest : public TrimTestScene, public ::testing::WithParamInterface<bool> {};

// Both rows must end in the same trim. With clickCuttingFirst the first pick fills the cutting
// field, so picking Volume.B and then Volume.A still gives Volume.A as the trimmed object and
// Volume.B as the cutting one.
struct VolumeOrder {
  const char* first;
  const char* second;
  bool clickCuttingFirst;
};

TEST_P(TrimContextsTest, TwoVolumesPickedInEitherOrderMakeAVolumeTrimOfTheFirstWithTheSecond) {
  for (const VolumeOrder& order :
       {VolumeOrder{"Volume.A", "Volume.B", false}, VolumeOrder{"Volume.B", "Volume.A", true}}) {
    SCOPED_TRACE(order.first);
    Open();
    second = QARAddSecondBody(box.part);
    AddVolumes();
    QARSetVidDisplayRequired(GetParam());
    creation = dynamic_cast<QARPrtCreateTrimCom*>(user->Start("QARPrtCreateTrimCom"));
    ASSERT_TRUE(creation);
    // Without this click the first volume picked would be taken as the one to trim, and the roles
    // in the second row would be swapped.
    if (order.clickCuttingFirst) user->Click(GetParam() ? "TrimSecondFieldSelector" : "SelectBody2");
    user->Pick(order.first);
    user->Pick(order.second);
    trim = creation->GetFeature();
    ASSERT_TRUE(trim);
    const QARISpecObject_var support(Find(order.clickCuttingFirst ? order.second : order.first));
    const QARISpecObject_var cutting(Find(order.clickCuttingFirst ? order.first : order.second));
    EXPECT_EQ(QARIPrtBooleanOperation_var(trim.get())->GetTrimObject().get(), support.get());
    EXPECT_EQ(QARIPrtBooleanOperation_var(trim.get())->GetCuttingVolume().get(), cutting.get());
    EXPECT_EQ(QARIMf3DBehavior2_var(trim.get())->IsAVolume(), S_OK);
    user->OK();
    EXPECT_EQ(Journal().back(), "trim1 = part1.AddNewVolumeTrim(ref(shape1), ref(shape2))");
  }
}

// The refused pick makes no feature but does not clear the choice either: Volume.A stays held, so
// one pick of Volume.B is enough to complete the trim.
TEST_P(TrimContextsTest, PickingTheOtherVolumeAgainIsRefusedAndKeepsTheFirstChoice) {
  AddVolumes();
  QARSetVidDisplayRequired(GetParam());
  creation = dynamic_cast<QARPrtCreateTrimCom*>(user->Start("QARPrtCreateTrimCom"));
  user->Pick("Volume.A");
  user->Pick("Volume.A");
  EXPECT_FALSE(creation->GetFeature());
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp9"});
  user->Pick("Volume.B");
  EXPECT_TRUE(creation->GetFeature());
}

// A remove lump works on a single body, hence no second operand, and its faces come from that
// body's own Pad.1.
TEST_P(TrimContextsTest, ARemoveLumpOfTheBodyPickedIsMadeAndJournaled) {
  StartRemoveLump(GetParam());
  EXPECT_FALSE(QARIBooleanOperation_var(trim.get())->GetSecondOperand());
  EXPECT_EQ(command->GetTrimKind(), 2);
  ClickRemoveField();
  PickFace("Top", "Pad.1");
  user->OK();
  EXPECT_EQ(Labels(PrtRemoveFaces), Strings{"Top"});
  EXPECT_EQ(Journal(), (Strings{
                           "part1.put_InWorkObject body1",
                           "removeLump1 = part1.AddNewTrim(body1)",
                           "removeLump1.AddFaceToRemove ref(pad1:Top)",
                       }));
}

TEST_P(TrimContextsTest, CancelOfEitherCreationLeavesThePartAsItWas) {
  // Taken once, before both passes, so the second comparison would also show anything left behind
  // by the first creation.
  const std::string before = QARModelFingerprint(box.part);
  for (bool removeLump : {false, true}) {
    SCOPED_TRACE(removeLump);
    if (removeLump)
      StartRemoveLump(GetParam());
    else
      StartTrim(GetParam());
    ClickRemoveField();
    // The face must lie on an operand of the feature being made: Pad.1 for the remove lump, Pad.2
    // of the second body for the trim.
    PickFace("Top", removeLump ? "Pad.1" : "Pad.2");
    user->Cancel();
    trim = nullptr;
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_TRUE(Journal().empty());
  }
}

TEST_P(TrimContextsTest, TheEditCommandRunsTheDefinitionInTheTrimsContext) {
  StartTrim(GetParam());
  user->OK();
  // If the assertion below fails, the test returns with a null pointer instead of one to the
  // creation's finished command.
  command = nullptr;
  const std::string name = QARSpecObject::From(trim.get())->GetName().str();
  auto* edit = dynamic_cast<QARPrtEditTrimCom*>(user->Edit(name));
  ASSERT_TRUE(edit);
  command = edit->GetDefinitionCommand();
  EXPECT_EQ(command->GetContext(), 0);
  EXPECT_EQ(command->GetTrimKind(), 1);
  EXPECT_STREQ(edit->GetResourceFilename(0), "QARPrtEditTrimCom");
  ClickKeepField();
  PickFace("Top", "Pad.2");
  user->OK();
  EXPECT_EQ(Labels(PrtKeepFaces), Strings{"Top"});
  // Journal names do not follow feature names: the face picked here is on Pad.2, yet it is written
  // as pad1.
  EXPECT_EQ(Journal().back(), "trim1.AddFaceToKeep ref(pad1:Top)");
}

TEST_P(TrimContextsTest, EditingARemoveLumpRunsItInTheRemoveLumpEditContext) {
  StartRemoveLump(GetParam());
  user->OK();
  command = nullptr;
  auto* edit = dynamic_cast<QARPrtEditTrimCom*>(user->Edit(QARSpecObject::From(trim.get())->GetName().str()));
  ASSERT_TRUE(edit);
  command = edit->GetDefinitionCommand();
  // Context and kind vary separately: editing a trim gives 0 and 1, editing a remove lump 2 and 2.
  EXPECT_EQ(command->GetContext(), 2);
  EXPECT_EQ(command->GetTrimKind(), 2);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(BothPanels, TrimContextsTest, ::testing::Bool());

}  // namespace
