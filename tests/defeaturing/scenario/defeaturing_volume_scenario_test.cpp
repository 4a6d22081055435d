// A volume defeaturing ("Volume" given to its factory): the panel asks for the volume to defeature,
// takes only a volume, waits for one before OK, and keeps it; the classic field's clear takes it away.
#include <gtest/gtest.h>

#include "DefeaturingScenario.h"
#include "qar/features/shape.h"

namespace {

// These scenarios' suite bears the name of an older suite of the area (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace volume_scenarios {

class DefeaturingVolumeTest : public DefeaturingScenarioTest {
 protected:
  void SetUp() override {
    DefeaturingScenarioTest::SetUp();
    QARSpecObject* set = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                                 ->CreateGeometricalSet("Volumes", QARISpecObject_var(box.part), -1)
                                                 .get());
    volume = QARSceneBuilder::AddBox("Volume.1", set, 40.0, 30.0, 10.0);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  const char* SupportField() const { return Widget() ? "VolObjSelector" : "ObjectToDefeature"; }
  QARBaseUnknown* ShownSupport() const {
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>(SupportField());
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>(SupportField());
    return field ? field->GetShownElement() : nullptr;
  }
  void StartVolumeDefeaturingWithAFilter() {
    StartCreation("Volume");
    ASSERT_NE(Definition(), nullptr);
    AddFilter(kHole);
    user->OK();
    ASSERT_EQ(ListedFilters().size(), 1u);
  }

  QARSpecObject* volume = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothPanels, DefeaturingVolumeTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

TEST_P(DefeaturingVolumeTest, OKWaitsForTheVolumeToDefeature) {
  StartVolumeDefeaturingWithAFilter();
  EXPECT_EQ(ShownSupport(), nullptr);
  EXPECT_FALSE(OKSensitive());
  user->Click(SupportField());
  user->Pick("Volume.1");
  EXPECT_NE(ShownSupport(), nullptr);
  EXPECT_TRUE(OKSensitive());
  EXPECT_TRUE(PreviewSensitive());
  user->OK();
  EXPECT_FALSE(Running());
  ASSERT_NE(Feature(), nullptr);
  OpenEdit();
  ASSERT_NE(Definition(), nullptr);
  EXPECT_NE(ShownSupport(), nullptr);
  user->Cancel();
}

TEST_P(DefeaturingVolumeTest, ASolidThatIsNoVolumeIsRefused) {
  StartVolumeDefeaturingWithAFilter();
  user->Click(SupportField());
  user->Pick("Pad.1");
  EXPECT_EQ(ShownSupport(), nullptr);
  EXPECT_TRUE(Running());
  // The field still waits: the volume is taken next.
  user->Pick("Volume.1");
  EXPECT_NE(ShownSupport(), nullptr);
  user->Cancel();
}

TEST_P(DefeaturingVolumeTest, ClearingTheFieldTakesTheVolumeAway) {
  if (Widget()) GTEST_SKIP() << "the clear is the classic field's contextual item";
  StartVolumeDefeaturingWithAFilter();
  user->Click(SupportField());
  user->Pick("Volume.1");
  ASSERT_NE(ShownSupport(), nullptr);
  auto* clear = ClassicControl<QARDlgPushItem>("ClearSelection");
  ASSERT_NE(clear, nullptr);
  ASSERT_TRUE(clear->Choose());
  EXPECT_EQ(ShownSupport(), nullptr);
  EXPECT_FALSE(OKSensitive());
  user->Cancel();
}

TEST_P(DefeaturingVolumeTest, CancellingAVolumeDefeaturingLeavesThePartAsItWas) {
  const std::string before = Fingerprint();
  StartVolumeDefeaturingWithAFilter();
  user->Click(SupportField());
  user->Pick("Volume.1");
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
}

// The edit of a volume defeaturing while a hybrid body is the part's current tool is refused with
// the same error as its creation there: the feature stays as it was.
TEST_P(DefeaturingVolumeTest, EditingAVolumeDefeaturingInAHybridBodyEndsInItsErrorPanel) {
  StartVolumeDefeaturingWithAFilter();
  user->Click(SupportField());
  user->Pick("Volume.1");
  user->OK();
  ASSERT_NE(Feature(), nullptr);
  QARSpecObject* hybrid = QARAddTestFeature(box.part, "HybridBody", "HybridBody.1");
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(hybrid));
  const std::string before = Fingerprint();
  OpenEdit();
  const std::vector<std::string> keys = ShownKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "PrtDefVolInp1"), keys.end());
  EXPECT_EQ(Definition(), nullptr);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), before);
}

}  // namespace volume_scenarios
}  // namespace
