// The edit of a replace face and what the command checks when it starts: the edit extension, Cancel
// giving the part back, the faces that no longer resolve, the in-work object of a creation, and the
// picks the command refuses with their keys.
#include <gtest/gtest.h>

#include "ReplaceFaceTestScene.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/selection.h"
#include "replaceface/QARPrtAlignEdit.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class ReplaceFaceEditingTest : public ReplaceFaceTestScene {
 protected:
  void MakeFeature(std::initializer_list<const char*> faces) {
    Start(false);
    user->Pick("Surface.1");
    for (const char* face : faces) PickFace(face);
    user->OK();
    ASSERT_TRUE(Feature());
  }
  QARPrtModifyAlignCom* EditFeature() {
    return dynamic_cast<QARPrtModifyAlignCom*>(user->Edit(QARISpecObject_var(Feature().get())->GetName().str()));
  }
};

TEST_F(ReplaceFaceEditingTest, EditingGivesTheDefinitionCommandOnTheFeatureWithBothInputsHeld) {
  MakeFeature({"Top"});
  command = EditFeature();
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GiveMyFeature().get(), QARISpecObject_var(Feature().get()).get());
  EXPECT_TRUE(command->IsSurfaceAcquired());
  EXPECT_TRUE(command->IsFaceAcquired());
  EXPECT_EQ(command->GetPanel()->GetSurfaceField()->GetShownElement(), QARISpecObject_var(surface).get());
  EXPECT_EQ(command->GetPanel()->GetFacesField()->GetFeatureCount(), 1);
  user->Cancel();
  const QARIEdit_var edit(QARISpecObject_var(box.pad).get());
  EXPECT_EQ(dynamic_cast<QARPrtAlignEdit*>(edit.get()), nullptr) << "a pad has its own edition";
}

// Picks in an edit keep the field they were made in: faces follow faces.
TEST_F(ReplaceFaceEditingTest, EditThenCancelGivesThePartBackExactly) {
  MakeFeature({"Top", "Front"});
  const std::string before = QARModelFingerprint(box.part);
  command = EditFeature();
  ASSERT_TRUE(command);
  ClickFacesField();
  PickFace("Left");
  PickFace("Right");
  PickFace("Top");
  ClickSurfaceField();
  user->Pick("Plane.Mid");
  ClickArrow();
  RemoveListedFace(1);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(FaceLabels(), (Strings{"Top", "Front"}));
}

// A face whose cells are gone leaves the feature with its mark and one message; the others stay,
// and so does an entry that is no B-rep reference (there is nothing of it to resolve).
TEST_F(ReplaceFaceEditingTest, OnlyTheFacesThatNoLongerResolveLeaveTheFeatureReportedOnce) {
  MakeFeature({"Top", "Front"});
  QARSpecObject* other = QARSceneBuilder::AddBox("Other", box.body, 10, 10, 10);
  auto* otherBody = dynamic_cast<QARBody*>(other->GetObject("Body"));
  const QARIFeaturize_var featurize(QARBRepDecode(nullptr, otherBody->FindCell("Top"), otherBody).get());
  ASSERT_TRUE(featurize);
  const QARISpecObject_var lost = featurize->FeaturizeR(QARISpecObject_var(other));
  ASSERT_EQ(Feature()->AddFaceToRemove(lost), S_OK);
  const QARISpecObject_var plain(QARAddTestFeature(box.part, "GSMFeature", "NotABRep"));
  ASSERT_EQ(Feature()->AddFaceToRemove(plain), S_OK);
  other->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
  QARStartSessionRecords();
  command = EditFeature();
  ASSERT_TRUE(command);
  QARListValQARISpecObject_var faces;
  Feature()->GetFacesToRemove(faces);
  ASSERT_EQ(faces.Size(), 3);
  EXPECT_EQ(faces[3].get(), plain.get());
  EXPECT_EQ(FaceLabels(), (Strings{"Top", "Front"}));
  EXPECT_EQ(ShownKeys(), Strings{"PrtSplitInp1"});
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  user->Cancel();
}

// A replace face made by name goes where a new feature goes: out of a set that is not a body,
// into the main body, the user told.
TEST_F(ReplaceFaceEditingTest, ACreationOutOfASetThatIsNotABodyGoesIntoTheMainBody) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  ASSERT_EQ(
      QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(QARAddTestFeature(set, "GSMFeature", "Point.1"))),
      S_OK);
  Start(false);
  ASSERT_TRUE(Feature()) << "the feature is in the main body";
  ASSERT_EQ(QARDlgModalRecords().size(), 1u);
  EXPECT_EQ(QARDlgModalRecords()[0].name.str(), "VelmorWorkbench");
  EXPECT_EQ(Journal().front().rfind("part1.put_InWorkObject", 0), 0u) << Journal().front();
  user->Cancel();
}

// The refused picks: a face of another solid to remove, a face of a solid of another body as the
// surface. The faces and the surface stay as they were and the command goes on.
TEST_F(ReplaceFaceEditingTest, RefusedPicksShowTheirKeyAndChangeNothing) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  Start(false);
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtLimitInp8"});
  EXPECT_FALSE(Feature()->GetReplacingSurface());
  user->Pick("Surface.1");
  user->PickCell("face", "Lateral", "Pad.2");
  EXPECT_EQ(ShownKeys(), (Strings{"PrtLimitInp8", "PrtFilletInp7"}));
  EXPECT_TRUE(FaceLabels().empty());
  PickFace("Top");
  EXPECT_EQ(FaceLabels(), Strings{"Top"});
  user->OK();
  (void)second;
}

}  // namespace

namespace {

class ReplaceFaceOKTest : public ReplaceFaceTestScene, public ::testing::WithParamInterface<bool> {};

// An OK that reaches the command without both inputs (the host's OK notification, not the panel's
// insensitive button) is refused with its reason: the command goes on and nothing is made that
// the journal could not make again.
TEST_P(ReplaceFaceOKTest, AnOKWithoutSurfaceOrFaceIsRefusedAndTheCommandGoesOn) {
  Start(GetParam());
  user->Pick("Surface.1");
  command->SendNotification(
      command->GiveMyPanel() ? static_cast<QARCommand*>(command->GetPanel()) : static_cast<QARCommand*>(command),
      new QARDlgDiaOKNotification);
  EXPECT_EQ(ShownKeys(), Strings{"PrtAlignNoInput"});
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
  PickFace("Top");
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_EQ(FaceLabels(), Strings{"Top"});
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ReplaceFaceOKTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
