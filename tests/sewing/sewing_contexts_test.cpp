// The sew command's contexts and its state graph: the volume and surface supports, the panel and
// journal of each context, and the mode requests, each heard in whichever order the user makes
// them.
#include <gtest/gtest.h>

#include "SewingTestScene.h"
#include "qar/features/shape.h"

namespace {

class SewingContextsTest : public SewingTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  void ClickSupportField() { user->Click(command->GetWidget() ? "SewSurfaceVolumeSelector" : SupportFieldName()); }
  const char* SupportFieldName() const { return command->GetContext() == 4 ? "Support" : "SurfaceSupport"; }
  // A volume at the end of the box's body, the support of a volume sewing.
  QARSpecObject* AddVolume() {
    QARSpecObject* volume = QARSceneBuilder::AddBox("Volume.1", box.body, 30.0, 30.0, 30.0);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    return volume;
  }
};

// Each context creates its kind of sew surface, journals it and shows its panel; the support
// contexts start in the support state.
TEST_P(SewingContextsTest, EachContextMakesItsKindOfSewSurface) {
  struct Case {
    const char* context;
    int code;
    const char* creation;
    const char* panel;
    const char* state;
  };
  const Case cases[] = {
      {"PART", 0, "sewSurface1 = part1.AddNewSewSurface(Nothing, 0)", "SewingPanel", "InitialState"},
      {"Volume", 4, "sewSurface1 = part1.AddNewVolumeSewSurface(4, Nothing, Nothing, 0)", "SewingPanelVolume",
       "SewSupportState"},
      {"SHAPE", 1, "sewSurface1 = part1.AddNewSurfacicSewSurface(1, Nothing, Nothing, 0)", "SewingPanelSurface",
       "SewSupportState"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Open();
    StartSewing(c.context, GetParam());
    EXPECT_EQ(command->GetContext(), c.code);
    ASSERT_TRUE(PrtSewing());
    EXPECT_EQ(PrtSewing()->GetSewingType(), c.code);
    EXPECT_EQ(Journal(), std::vector<std::string>{c.creation});
    if (!GetParam()) {
      EXPECT_EQ(command->GetPanel()->GetName(), std::string(c.panel));
    }
    EXPECT_STREQ(command->GetCurrentStateName(), c.state);
    user->Cancel();
  }
}

TEST_P(SewingContextsTest, AVolumeSupportBecomesTheInputAndTheSurfaceIsSewnOnIt) {
  QARSpecObject* volume = AddVolume();
  StartSewing("Volume", GetParam());
  EXPECT_EQ(command->GetMode(), 3);
  user->Pick("Volume.1");
  const QARIShapeInOutAccess_var inOut(Sewing());
  ASSERT_TRUE(inOut);
  EXPECT_EQ(inOut->GetInputShape().get(), QARISpecObject_var(volume).get());
  EXPECT_STREQ(command->GetCurrentStateName(), "SewSurfaceState") << "the surface is asked for next";
  user->Pick("Surface.Top");
  EXPECT_EQ(Sewing()->GetSurface().get(), QARISpecObject_var(topSurface).get());
  user->OK();
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "sewSurface1 = part1.AddNewVolumeSewSurface(4, Nothing, Nothing, 0)",
                           "sewSurface1.SetVolumeSupport ref(pad1)",
                           "sewSurface1.put_Surface ref(hybridShape1)",
                       }));
}

TEST_P(SewingContextsTest, ASurfaceSupportIsHeldAndJournaled) {
  StartSewing("SHAPE", GetParam());
  user->Pick("Surface.Far");
  EXPECT_EQ(Sewing()->GetSurfaceSupport().get(), QARISpecObject_var(farSurface).get());
  user->Pick("Surface.Top");
  EXPECT_EQ(Sewing()->GetSurface().get(), QARISpecObject_var(topSurface).get());
  user->OK();
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "sewSurface1 = part1.AddNewSurfacicSewSurface(1, Nothing, Nothing, 0)",
                           "sewSurface1.SetSurfaceSupport ref(hybridShape1)",
                           "sewSurface1.put_Surface ref(hybridShape2)",
                       }));
}

// The requests of the faces, surface and support modes are each heard, however often and in
// whatever order they come: a request leaves every request ready for the next one.
TEST_P(SewingContextsTest, EveryModeRequestIsHeardInAnyOrder) {
  StartSewing(nullptr, GetParam());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ClickFacesField();
    EXPECT_EQ(command->GetMode(), 2);
    ClickSurfaceField();
    EXPECT_EQ(command->GetMode(), 1);
  }
  user->Cancel();
  Open();
  AddVolume();
  StartSewing("Volume", GetParam());
  user->Pick("Volume.1");
  ASSERT_EQ(command->GetMode(), 1);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ClickFacesField();
    EXPECT_EQ(command->GetMode(), 2);
    ClickSurfaceField();
    EXPECT_EQ(command->GetMode(), 1);
    ClickFacesField();
    ClickSupportField();
    EXPECT_EQ(command->GetMode(), 3);
    ClickSurfaceField();
  }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SewingContextsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
