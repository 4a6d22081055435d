// The intersected-features panel as the edge fillet commands drive it: features listed once, read
// back and selected, and the user's selection reported to the command.
#include <memory>
#include <string>
#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/zvnselector.h"

namespace {

class FilletIntersectPanelTest : public FilletHandleTest {
 protected:
  void SetUp() override {
    FilletHandleTest::SetUp();
    panel = new QARPrtIntersectPanel("IntersectPanel");
    panel->SetFather(owner);
    panel->SetFatherCommand(owner);
    second = QARAddTestFeature(box.body, "Pad", "Pad.2");
  }
  void TearDown() override {
    panel->RequestDelayedDestruction();
    FilletHandleTest::TearDown();
  }
  int Selected() const { return panel->GetFeatureList()->GetEditor()->GetSelectCount(); }
  QARPrtIntersectPanel* panel = nullptr;
  QARSpecObject* second = nullptr;
};

TEST_F(FilletIntersectPanelTest, AFeatureIsListedOnceAndReadBackInOrder) {
  EXPECT_EQ(std::string(panel->GetTitle().ConvertToChar()), "Selected features");
  EXPECT_EQ(panel->GetFeatureList()->GetEditor()->GetVisibleTextWidth(), 10);
  EXPECT_EQ(panel->GetFeatureList()->GetEditor()->GetVisibleTextHeight(), 10);
  QARListValQARISpecObject_var* features = nullptr;
  panel->GetFeatures(features);
  EXPECT_EQ(features->Size(), 0);
  delete features;
  panel->AddFeature(QARISpecObject_var(box.pad), "", "");
  panel->AddFeature(QARISpecObject_var(second), "", "");
  panel->AddFeature(QARISpecObject_var(box.pad), "again", "");
  panel->GetFeatures(features);
  ASSERT_EQ(features->Size(), 2);
  EXPECT_EQ(QARSpecObject::From((*features)[1].get()), box.pad);
  EXPECT_EQ(QARSpecObject::From((*features)[2].get()), second);
  delete features;
  panel->ClearFeatures();
  panel->GetFeatures(features);
  EXPECT_EQ(features->Size(), 0);
  delete features;
}

TEST_F(FilletIntersectPanelTest, SetFeaturesSelectsExactlyTheListedFeaturesItHolds) {
  panel->AddFeature(QARISpecObject_var(box.pad), "", "");
  panel->AddFeature(QARISpecObject_var(second), "", "");
  QARListValQARISpecObject_var none, one, all;
  none.Append(QARISpecObject_var(box.sketch));
  one.Append(QARISpecObject_var(second));
  all.Append(QARISpecObject_var(second));
  all.Append(QARISpecObject_var(box.pad));
  const std::vector<std::pair<const QARListValQARISpecObject_var*, int>> cases = {
      {&all, 2}, {&none, 0}, {&one, 1}, {nullptr, 1}};
  for (const auto& [features, selected] : cases) {
    panel->SetFeatures(features);
    EXPECT_EQ(Selected(), selected);
  }
  QARISpecObject_var current;
  panel->GetCurrentFeature(current);
  EXPECT_EQ(QARSpecObject::From(current.get()), second);
}

TEST_F(FilletIntersectPanelTest, ASelectionInTheListIsSentToTheCommand) {
  owner->Listen(QARPrtSelFeatNotification::ClassName());
  panel->AddFeature(QARISpecObject_var(box.pad), "", "");
  panel->AddFeature(QARISpecObject_var(second), "", "");
  ASSERT_TRUE(panel->GetFeatureList()->GetEditor()->SelectLine(1));
  EXPECT_EQ(owner->heard, 1);
  QARISpecObject_var current;
  panel->GetCurrentFeature(current);
  EXPECT_EQ(QARSpecObject::From(current.get()), second);
}

}  // namespace
