// The annotation of the hole's diameters as the user asks for it: the counterbore's page keeps one
// annotation button however often it is built, and a tolerance button of the widget panel asks the
// command once, which annotates that diameter and comes back to its panel.
#include <gtest/gtest.h>

#include <string>

#include "../HoleWidgetScenario.h"
#include "qar/engine.h"

namespace {

using HoleAnnotationScenarioTest = HoleWidgetTest;

int Count(QARDialog* within, const std::string& name) {
  if (!within) return 0;
  int count = 0;
  for (QARDialog* child : within->GetDialogChildren()) count += (name == child->GetName()) + Count(child, name);
  return count;
}

TEST_F(HoleAnnotationScenarioTest, TheCounterboresPageKeepsOneAnnotationButtonHoweverOftenItIsBuilt) {
  Create(false);
  for (const char* type : {"Counterbored", "Simple", "Counterbored", "Counterdrilled", "Counterbored"}) {
    user.Select("ComboTyp", type);
    SCOPED_TRACE(type);
    EXPECT_LE(Count(PanelControl("FrmPar"), "EditKVD"), 1);
  }
  EXPECT_EQ(Count(PanelControl("FrmPar"), "EditKVD"), 1);
}

// A tolerance button press is one request: one annotation command starts, the definition waits in
// its state, and comes back to it when the annotation is done with.
TEST_F(HoleAnnotationScenarioTest, AToleranceButtonOfTheWidgetStartsOneAnnotationOfItsDiameter) {
  Create(true);
  QARCommand* before = QARCommandSelector::Get().GetInnermostCommand();
  user.Click("KVDMainDiameterBtn");
  QARCommand* annotation = QARCommandSelector::Get().GetInnermostCommand();
  EXPECT_NE(annotation, before) << "an annotation runs";
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  EXPECT_EQ(ShownKeys(), Lines{});
}

}  // namespace
