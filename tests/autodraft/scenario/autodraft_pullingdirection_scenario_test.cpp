// The automatic draft's main pulling direction as the user picks it: an element that gives no
// direction refused with its message and the direction cleared, the arrow that reverses the draft
// in every field, and the colours of the faces and of the parting element.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AutoDraftScenario.h"
#include "qar/features/geometricelements.h"
#include "qar/records.h"
#include "qar/settings.h"

namespace {

class AutoDraftPullingDirectionScenario : public AutoDraftScenario, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AutoDraftScenario::SetUp();
    QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
    QARSpecObject_var surface = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0})));
    set->InsertChild(surface.get());
    QARSceneBuilder::SetUpToDate(surface.get());
    QARSceneBuilder::AddLine("Line.1", set, {1, 2, 3}, {1, 2, 13});
  }
};

// A picked element that gives neither a plane nor a line clears the draft's main pulling direction,
// empties the direction the panel shows and says why; the field stays, and the next pick is taken.
TEST_P(AutoDraftPullingDirectionScenario, AnElementWithoutDirectionClearsTheDirectionAndSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  const std::string none = Widget() ? Child<QARKstVidSelector>("PullDirSel")->GetText().str() : "";
  PickFace("Top");
  ASSERT_TRUE(PullingElement());
  EXPECT_TRUE(OkEnabled());

  user->Pick("Surface.1");
  const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].key, "PrtDraftInp2");
  EXPECT_EQ(windows[0].catalog, "QARPrtErrorMsg");
  EXPECT_EQ(windows[0].code, 0x20002);
  EXPECT_FALSE(PullingElement()) << "the draft has no main pulling direction any more";
  if (Widget()) {
    EXPECT_EQ(Child<QARKstVidSelector>("PullDirSel")->GetText().str(), none) << "the widget shows none";
  } else {
    EXPECT_FALSE(command->GetPanel()->GetPullDirSelector()->GetShownElement()) << "the panel shows none";
  }
  EXPECT_FALSE(OkEnabled());
  EXPECT_STREQ(command->GetCurrentStateName(), "MainPullDirState");

  PickFace("Top");
  EXPECT_TRUE(PullingElement()) << "ready for another pick";
  EXPECT_EQ(QARGetRecords(QARRecordKind::WindowShown).size(), 1u);
  EXPECT_TRUE(OkEnabled());
  user->Cancel();
}

// A click on the arrow reverses the draft's orientation in whichever field the user is; a second
// click gives it back. The field does not change.
TEST_P(AutoDraftPullingDirectionScenario, TheArrowReversesTheDraftInEveryField) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  for (const AutoDraftField field :
       {AutoDraftField::PullingDirection, AutoDraftField::Faces, AutoDraftField::Parting}) {
    SCOPED_TRACE(static_cast<int>(field));
    ASSERT_NO_FATAL_FAILURE(Choose(field));
    const std::string state = command->GetCurrentStateName();
    const int before = Orientation();
    ASSERT_TRUE(command->GetArrow()->Click());
    EXPECT_EQ(Orientation(), -before);
    EXPECT_EQ(command->GetCurrentStateName(), state);
    ASSERT_TRUE(command->GetArrow()->Click());
    EXPECT_EQ(Orientation(), before);
  }
  user->Cancel();
}

// The functional faces show their colour, the parting element black; a face taken out of a field
// loses its colour, and a replaced parting element gives its colour to the new one.
TEST_P(AutoDraftPullingDirectionScenario, TheFacesAndThePartingElementShowTheirColours) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  EXPECT_EQ(ColourOf("Top"), kNoColour) << "the pulling direction is not coloured";
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  PickFace("Back");
  Choose(AutoDraftField::Parting);
  PickFace("Bottom");
  EXPECT_EQ(ColourOf("Front"), kFunctionalColour);
  EXPECT_EQ(ColourOf("Back"), kFunctionalColour);
  EXPECT_EQ(ColourOf("Bottom"), kPartingColour);

  PickFace("Left");
  EXPECT_EQ(ColourOf("Bottom"), kNoColour);
  EXPECT_EQ(ColourOf("Left"), kPartingColour);
  Choose(AutoDraftField::Faces);
  PickFace("Front");
  EXPECT_EQ(ColourOf("Front"), kNoColour) << "taken out";
  EXPECT_EQ(ColourOf("Back"), kFunctionalColour);
  user->Cancel();
  for (const char* face : {"Back", "Left"}) EXPECT_EQ(ColourOf(face), kNoColour) << face;
}

// After the draft was reversed, a new direction keeps the draft's orientation, and the arrow shows
// the direction the draft now has, not the picked element's own.
TEST_P(AutoDraftPullingDirectionScenario, ANewDirectionAfterAReversalKeepsTheArrowOnTheDraftsDirection) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  ASSERT_TRUE(command->GetArrow()->Click());
  ASSERT_EQ(Orientation(), -1);
  PickFace("Front");
  EXPECT_EQ(Orientation(), -1);
  double x = 0.0, y = 0.0, z = 0.0;
  Draft()->GetPullingDirectionVector(x, y, z);
  const QARMathVector arrow(command->GetArrow()->GetDirection());
  EXPECT_NEAR((arrow - QARMathVector(x, y, z)).Norm(), 0.0, 1e-9);
  user->Cancel();
}

// A line picked without a point gives its direction, and the arrow stays where it stood.
TEST_P(AutoDraftPullingDirectionScenario, ALinePickedWithoutAPointLeavesTheArrowWhereItStood) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  PickFace("Top");
  const QARMathPoint before = command->GetArrow()->GetPosition();
  user->Pick("Line.1");
  ASSERT_TRUE(PullingElement());
  double x = 0.0, y = 0.0, z = 0.0;
  Draft()->GetPullingDirectionVector(x, y, z);
  EXPECT_NEAR(std::abs(z), 1.0, 1e-9) << "the line's direction";
  EXPECT_NEAR(command->GetArrow()->GetPosition().DistanceTo(before), 0.0, 1e-9);
  user->Cancel();
}

// The arrow takes the 3D manner of manipulation unless the base library's switch of the new 3D
// handles is off; a click reverses the draft either way.
TEST_P(AutoDraftPullingDirectionScenario, TheArrowHasNo3DMannerWithoutTheNewHandles) {
  const int saved = new_manip_3d;
  for (const int newHandles : {1, 0}) {
    SCOPED_TRACE(newHandles);
    new_manip_3d = newHandles;
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    EXPECT_EQ(command->GetArrow()->Is3DEnabled(), newHandles);
    PickFace("Top");
    ASSERT_TRUE(command->GetArrow()->Click());
    EXPECT_EQ(Orientation(), -1);
    user->Cancel();
  }
  new_manip_3d = saved;
}

INSTANTIATE_TEST_SUITE_P(Generations, AutoDraftPullingDirectionScenario, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
