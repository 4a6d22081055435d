// The variable fillet definition command in a shape context with the widget panel: when the last
// edge of the fillet leaves, the widget's type buttons and the panel's title icon follow what the
// fillet now makes.
#include <gtest/gtest.h>

#include <string>

#include "FilletLauncherFixture.h"
#include "framework/fillet/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletReferenceTest : public FilletLauncherTest {
 protected:
  void TearDown() override {
    FilletLauncherTest::TearDown();
    QARSetVidDisplayRequired(false);
  }
  static QARPrtEdgeFilletPanelVidWidget* Widget(QARPrtModifyVarFilletCommand* definition) {
    QARVidFraDialog* panel = definition->GiveMyVidPanel();
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
};

TEST_F(VarFilletReferenceTest, TheLastEdgeLeavingRefreshesTheWidgetsTypeIconsAndTheTitleIcon) {
  QARSetVidDisplayRequired(true);
  StartLauncher("QARPrtCreateVarFilletCommand", "SHAPE");
  auto* definition = Running<QARPrtModifyVarFilletCommand>();
  ASSERT_TRUE(definition);
  ASSERT_TRUE(definition->GiveMyVidPanel());
  QARPickInView(box.pad, "Top/Front");
  QARSpecObject* fillet = QARSpecObject::From(definition->GiveMyFeature().get());
  ASSERT_TRUE(fillet);
  // What the fillet makes once its support is reset: a volume, under its own icon.
  fillet->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  fillet->SetAttribute("IconName", QARUnicodeString("I_FilletEdgeVolume"));
  QARPickInView(box.pad, "Top/Front");
  ASSERT_EQ(Running<QARPrtModifyVarFilletCommand>(), definition);
  QARPrtEdgeFilletPanelVidWidget* widget = Widget(definition);
  ASSERT_TRUE(widget);
  auto* variable = dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject("VariableFilletBtn"));
  auto* constant = dynamic_cast<QARVidCtlButton*>(widget->RetrieveSypNamedObject("ConstantFilletBtn"));
  ASSERT_TRUE(variable && constant);
  EXPECT_EQ(variable->GetIcon().str(), "I_FilletVariableVolume");
  EXPECT_EQ(constant->GetIcon().str(), "I_FilletEdgeVolume");
  EXPECT_EQ(definition->GiveMyVidPanel()->GetIconName().str(), "I_FilletEdgeVolume");
}

}  // namespace
