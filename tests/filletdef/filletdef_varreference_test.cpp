// The variable fillet definition command in a shape context with the widget panel: when the last
// edge of the fillet leaves, the widget's type buttons and the panel's title icon follow what the
// fillet now makes; a click on the limiting field leaves no limiting handle pre-highlighted.
#include <gtest/gtest.h>

#include <string>

#include "FilletLauncherFixture.h"
#include "fillet/handles/QARPrtLimitingPointManipulator.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletReferenceTest : public FilletLauncherTest {
 protected:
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

// The widget's limiting list chose a row, whose handle was pre-highlighted; clicking the limiting
// field again starts with none chosen.
TEST_F(VarFilletReferenceTest, ClickingTheLimitingFieldOfTheWidgetClearsTheLimitingHighlight) {
  QARSetVidDisplayRequired(true);
  StartLauncher("QARPrtCreateVarFilletCommand");
  auto* definition = Running<QARPrtModifyVarFilletCommand>();
  ASSERT_TRUE(definition);
  QARPickInView(box.pad, "Top/Front");
  QARScriptedUser user(box.part);
  user.Click("LimitingEltSelector");
  ASSERT_EQ(definition->GetCurrentStateName(), std::string("PartingState"));
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top/Front"));
  auto met =
      QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(QARMathPoint(30, 0, 20)));
  path->AddChildElement(met.get());
  QARCommandSelector::Get().OfferPick(path.get());
  QARPrtLimitingPointManipulator* handle = nullptr;
  for (QARCommand* child : definition->GetChildren())
    if (auto* limiting = dynamic_cast<QARPrtLimitingPointManipulator*>(child); limiting && limiting->GetVisibility())
      handle = limiting;
  ASSERT_TRUE(handle);
  handle->Prehighlight(1);
  user.Click("EdgeFilletSelector");
  user.Click("LimitingEltSelector");
  ASSERT_EQ(definition->GetCurrentStateName(), std::string("PartingState"));
  EXPECT_EQ(handle->IsPrehighlighted(), 0);
}

}  // namespace
