// The automatic draft's definition command as the user drives it: the draft it makes as it starts,
// the three fields the panel moves it between, a creation cancelled or interrupted, OK, and an edit
// that shows the draft it opens on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/records.h"
#include "qar/selection.h"

namespace {

class AutoDraftCommandScenario : public AutoDraftScenario, public testing::WithParamInterface<bool> {};

// The command opens on the main pulling direction; each field the user chooses on the panel moves
// it to that field, and element picks leave it where it is.
TEST_P(AutoDraftCommandScenario, TheCommandFollowsTheFieldTheUserChooses) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  EXPECT_STREQ(command->GetCurrentStateName(), "MainPullDirState");
  struct Step {
    AutoDraftField field;
    const char* pick;  // a face picked once there, or null
    const char* state;
  };
  const Step steps[] = {{AutoDraftField::PullingDirection, "Top", "MainPullDirState"},
                        {AutoDraftField::Faces, "Front", "FuncSurfState"},
                        {AutoDraftField::Faces, nullptr, "FuncSurfState"},
                        {AutoDraftField::Parting, "Bottom", "PartingState"},
                        {AutoDraftField::Faces, "Back", "FuncSurfState"},
                        {AutoDraftField::PullingDirection, nullptr, "MainPullDirState"},
                        {AutoDraftField::Parting, nullptr, "PartingState"},
                        {AutoDraftField::PullingDirection, "Top", "MainPullDirState"}};
  for (const Step& step : steps) {
    ASSERT_NO_FATAL_FAILURE(Choose(step.field));
    EXPECT_STREQ(command->GetCurrentStateName(), step.state);
    if (step.pick) {
      PickFace(step.pick);
      EXPECT_STREQ(command->GetCurrentStateName(), step.state) << "a pick stays in its field";
    }
  }
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(PartingLabel(), "Bottom");
  EXPECT_TRUE(PullingElement());
  user->Cancel();
}

// The draft exists as soon as the command starts, made once with its starting values; Cancel has
// the host take it back, while a command that interrupts the creation leaves it in the part.
TEST_P(AutoDraftCommandScenario, ACancelledCreationGoesAndAnInterruptedOneStays) {
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted ? "interrupted" : "cancelled");
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    const QARIPrtAutoDraft_var draft = Draft();
    ASSERT_TRUE(draft);
    EXPECT_EQ(QARSpecObject::From(draft.get())->GetInteger("Created"), 1) << "told it was created";
    EXPECT_NE(QARSpecObject::From(draft.get())->GetInteger("Validated"), 1);
    PickFace("Top");
    if (interrupted) {
      ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtModifyVarFilletCommand"));
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
      EXPECT_TRUE(Draft()) << "no undo for an interruption";
      while (!QARCommandSelector::Get().GetRunningCommands().empty())
        QARCommandSelector::Get().CancelInnermostCommand();
      if (QARIPrtAutoDraft_var left = Draft()) box.body->RemoveChild(QARSpecObject::From(left.get()));
      QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    } else {
      user->Cancel();
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
      EXPECT_FALSE(Draft()) << "the host undid the creation";
    }
    QARProcessDelayedDestructions();
  }
}

// OK tells the draft it is being validated before the part's update keeps it, and the colours and
// highlight of its faces go with the command.
TEST_P(AutoDraftCommandScenario, OKValidatesTheDraftAndTakesItsColoursAway) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  Choose(AutoDraftField::Parting);
  PickFace("Bottom");
  EXPECT_EQ(ColourOf("Front"), kFunctionalColour);
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
  QARProcessDelayedDestructions();
  const QARIPrtAutoDraft_var draft = Draft();
  ASSERT_TRUE(draft);
  EXPECT_EQ(QARSpecObject::From(draft.get())->GetInteger("Validated"), 1);
  EXPECT_EQ(ColourOf("Front"), kNoColour);
  EXPECT_EQ(ColourOf("Bottom"), kNoColour);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0) << "nothing stays highlighted";
}

// An edit opens on the main pulling direction with the draft's functional faces in their colour
// and its arrow shown at the origin along the draft's direction; Cancel takes the colours away.
TEST_P(AutoDraftCommandScenario, AnEditShowsTheDraftsFacesAndItsArrowAtTheOrigin) {
  ASSERT_NO_FATAL_FAILURE(EditNewDraft(GetParam()));
  EXPECT_STREQ(command->GetCurrentStateName(), "MainPullDirState");
  EXPECT_EQ(ColourOf("Front"), kFunctionalColour);
  QARPrtAutoDraftInvertor* arrow = command->GetArrow();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->GetVisibility());
  EXPECT_NEAR(arrow->GetPosition().DistanceTo(QARMathPoint(0, 0, 0)), 0.0, 1e-9);
  EXPECT_NEAR((QARMathVector(arrow->GetDirection()) - QARMathVector(0, 0, 1)).Norm(), 0.0, 1e-9);
  user->Cancel();
  EXPECT_EQ(ColourOf("Front"), kNoColour);
}

// Apply only previews: the command runs on in the field it was in, and the fields still take picks.
TEST_P(AutoDraftCommandScenario, ApplyPreviewsAndTheFieldsGoOnTakingPicks) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  user->Apply();
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
  EXPECT_STREQ(command->GetCurrentStateName(), "FuncSurfState");
  PickFace("Back");
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front", "Back"}));
  Choose(AutoDraftField::Parting);
  EXPECT_STREQ(command->GetCurrentStateName(), "PartingState");
  user->Cancel();
}

// An edit drops the functional faces whose cells left the solid before it shows anything: the
// draft keeps the faces still there.
TEST_P(AutoDraftCommandScenario, AnEditDropsTheFunctionalFacesThatLeftTheSolid) {
  QARSpecObject* cylinder = QARSceneBuilder::AddCylinder("Cylinder.1", box.body, {200, 0, 0}, 5, 10);
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(cylinder, "Lateral"));
  QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  ASSERT_TRUE(featurize);
  const QARISpecObject_var lateral = featurize->Featurize();
  const QARIPrtAutoDraft_var draft(QARIPrtPrivateFactory_var(box.part)->CreateAutoDraft(
      FaceFeature("Front"), 5.0, 1, QARMathVector(1, 0, 0), FaceFeature("Top")));
  ASSERT_TRUE(draft);
  QARListValQARISpecObject_var more;
  more.Append(lateral);
  draft->AddFunctionalFaces(more);
  cylinder->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));

  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifyAutoDraftCommand*>(user->Edit(QARISpecObject_var(draft)->GetName().str()));
  ASSERT_TRUE(command);
  QARListValQARISpecObject_var faces;
  draft->GetFunctionalFaces(faces);
  ASSERT_EQ(faces.Size(), 1) << "the cylinder's face went";
  EXPECT_EQ(FaceLabels(), (std::vector<std::string>{"Front"}));
  if (!GetParam()) {
    EXPECT_EQ(command->GetPanel()->GetFuncSurfSelector()->GetFeatureCount(), 1);
  }
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, AutoDraftCommandScenario, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
