// The replace face's panels beyond the main road: the widget's faces menu by the size of the
// list, its focus and indicators, its volume field; the classic panel's fields in the volume
// context, where a face designates the volume to align.
#include <gtest/gtest.h>

#include "ReplaceFaceTestScene.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

namespace {

// Drives the replace-face command with scripted picks and compares the panel's controls with the
// feature behind them. The first fixture starts the widget panel only and reads the faces
// selector's menu, focus and list. The second runs on both panel generations: it puts a set of
// volumes in the part and makes it current before the command starts, because the context depends
// on the current feature as well as on the start argument.
class ReplaceFaceWidgetTest : public ReplaceFaceTestScene {
 protected:
  std::vector<std::pair<std::string, std::string>> FacesMenu() const {
    return command->GetWidget()->GetFacesToRemoveSelector()->GetContextualMenu().GetItems();
  }
};

TEST_F(ReplaceFaceWidgetTest, TheFacesMenuFollowsTheSizeOfTheList) {
  Start(true);
  ASSERT_EQ(FacesMenu().size(), 1u) << "no face: one entry that names no item";
  EXPECT_EQ(FacesMenu().front().second, "");
  // The surface goes first: with it held, the focus stays on the faces list, so the two face picks
  // below both land there.
  user->Pick("Surface.1");
  PickFace("Top");
  ASSERT_EQ(FacesMenu().size(), 6u);
  EXPECT_EQ(FacesMenu().front().second, "QARZVNCenterGraphMenu");
  EXPECT_EQ(FacesMenu().back().second, "QARZVNRemoveMenu");
  PickFace("Front");
  // With two faces the menu shrinks from six entries to the removal alone.
  ASSERT_EQ(FacesMenu().size(), 1u);
  EXPECT_EQ(FacesMenu().front().second, "QARZVNRemoveMenu");
  EXPECT_EQ(command->GetWidget()->GetFacesToRemoveSelector()->GetObjectList().Size(), 2);
}

// The surface picked, the focus goes to the faces list; the surface selector shows the surface.
TEST_F(ReplaceFaceWidgetTest, ASurfacePickedHandsTheFocusToTheFacesList) {
  Start(true);
  QARPrtReplaceFacePanelVidWidget* widget = command->GetWidget();
  EXPECT_EQ(widget->GetReplacingSurfaceSelector()->GetHasFocus(), 1);
  EXPECT_EQ(widget->GetFacesToRemoveSelector()->GetHasFocus(), 0);
  user->Pick("Surface.1");
  EXPECT_EQ(widget->GetReplacingSurfaceSelector()->GetHasFocus(), 0);
  EXPECT_EQ(widget->GetFacesToRemoveSelector()->GetHasFocus(), 1);
  EXPECT_EQ(widget->GetReplacingSurfaceSelector()->GetFeatureInSelector(), QARISpecObject_var(surface).get());
  EXPECT_EQ(command->GetVidPanel()->GiveMyVidPanelWidget(), widget) << "the dialog makes its widget once";
}

// The parameter is the panel generation: true starts the widget, false the classic panel, and the
// panel checks branch on it.
class ReplaceFaceVolumeTest : public ReplaceFaceTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  // An ordered set of volumes, current, holding the volume "Volume.1" (a 10 x 10 x 10 box).
  void AddVolumeSet() {
    QARSpecObject* set = QARAddTestFeature(box.part, "HybridBody", "Body.V");
    set->SetAttribute("ToolKind", 1);
    volume = QARSceneBuilder::AddBox("Volume.1", set, 10, 10, 10);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    // ASSERT_EQ compiles only in a function returning void, so the box is handed to the tests
    // through the member volume.
    ASSERT_EQ(QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(set)), S_OK);
  }
  // Looks exactly two levels below the part, in the children of its direct children, and returns
  // the first "Align" found, or an empty handle if there is none.
  QARIPrtAlign_var VolumeFeature() const {
    for (const auto& child : box.part->GetChildren())
      for (const auto& feature : child->GetChildren())
        if (feature->IsSubTypeOf("Align")) return QARIPrtAlign_var(feature.get());
    return QARIPrtAlign_var();
  }
  QARSpecObject* volume = nullptr;
};

TEST_P(ReplaceFaceVolumeTest, HybridInASetOfVolumesMakesAVolumeReplaceFaceWhoseFacesNameTheirVolume) {
  AddVolumeSet();
  Start(GetParam(), "HYBRID");
  EXPECT_EQ(command->GetContext(), 4);
  const QARIPrtAlign_var feature = VolumeFeature();
  ASSERT_TRUE(feature);
  int context = 0;
  feature->GetContext(context);
  EXPECT_EQ(context, 4);
  if (GetParam()) {
    EXPECT_EQ(command->GetWidget()->GetVolumeSelector()->GetFlagLabel().str(), "Volume");
  } else {
    ASSERT_NE(command->GetPanel()->GetObjectField(), nullptr);
    // The field is there but takes no input: the face picked below fills it.
    EXPECT_EQ(command->GetPanel()->GetObjectField()->GetSensitivity(), QARDlgDisable);
  }
  user->Pick("Surface.1");
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtShellInp6"}) << "Pad.1 is no volume";
  // The refused pick leaves the list empty and the command running, so the next pick still counts.
  EXPECT_EQ(Labels(feature), Strings{});
  user->PickCell("face", "Top", "Volume.1");
  EXPECT_EQ(Labels(feature), Strings{"Top"});
  EXPECT_EQ(feature->GetObjectToAlign().get(), QARISpecObject_var(volume).get());
  if (!GetParam()) {
    EXPECT_EQ(command->GetPanel()->GetObjectField()->GetShownElement(), QARISpecObject_var(volume).get());
  }
  user->Cancel();
}

// Any other argument, or the main body current, keeps the part context.
TEST_P(ReplaceFaceVolumeTest, OtherArgumentsKeepThePartContext) {
  struct Case {
    const char* argument;
    bool volumeSetCurrent;
  };
  // Each case lacks one of the two conditions for context 4: the first two have the set current
  // without "HYBRID", the last has "HYBRID" without the set.
  for (const Case& c : {Case{"PART", true}, Case{nullptr, true}, Case{"HYBRID", false}}) {
    SCOPED_TRACE(c.argument ? c.argument : "(none)");
    Open();
    if (c.volumeSetCurrent) AddVolumeSet();
    Start(GetParam(), c.argument);
    EXPECT_EQ(command->GetContext(), 0);
    if (!GetParam()) {
      // In the part context the classic panel has no object field at all, whereas in the volume
      // context it has a disabled one.
      EXPECT_EQ(command->GetPanel()->GetObjectField(), nullptr);
    }
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ReplaceFaceVolumeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
