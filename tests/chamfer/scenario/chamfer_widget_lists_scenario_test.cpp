// The chamfer's widget panel as the user works its lists and options: the hold-curve list's
// replace button, a clear request that reaches the list with the focus and no other, the trim,
// corner-cap and symmetric-extent controls that show and set the chamfer, and the refresh of one
// frame that leaves the others as the user set them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ChamferScenario.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "qar/engine.h"
#include "qar/features/chamfer.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"

namespace {

using Strings = std::vector<std::string>;
using Widget = QARPrtCreateChamferPanelVidWidget;

// The creation started with the widget panel, in the context given (the part's by default).
class ChamferWidgetStartTest : public ChamferScenarioTest {
 protected:
  void StartWithWidget(const char* context = nullptr) {
    QARSetVidDisplayRequired(true);
    definition = StartCreation(context);
    ASSERT_TRUE(definition);
    ASSERT_TRUE(definition->GetWidget());
  }

  QARPrtModifyChamferCommand* definition = nullptr;
};

class ChamferWidgetListsScenarioTest : public ChamferWidgetStartTest {
 protected:
  void SetUp() override {
    ChamferWidgetStartTest::SetUp();
    StartWithWidget();
  }
  static QARRawCollint Positions(std::initializer_list<int> positions) {
    QARRawCollint all;
    for (int position : positions) all.Append(position);
    return all;
  }
};

// The hold-curve list's replace button keeps its curve for the next pick whether or not its list
// is open: the curve picked next replaces it.
TEST_F(ChamferWidgetListsScenarioTest, TheHoldCurveReplaceButtonReplacesWithTheListClosed) {
  QARKstVidMultiSelector* curves = List(definition, "HoldCurveMultiSelSyp");
  ASSERT_TRUE(curves);
  user->PickCell("edge", "Top/Front");
  user->Select("ModelComboSyp", "4");
  ASSERT_TRUE(curves->ClickEditor());
  user->PickCell("edge", "Top/Left");
  user->PickCell("edge", "Top/Right");
  curves->SetPopUpListVisibility(0);
  ASSERT_TRUE(curves->ClickReplaceButton(1));
  user->PickCell("edge", "Top/Back");
  Strings held = Labels(Chamfer()->GetHoldCurves());
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (Strings{"Top/Back", "Top/Right"})) << "the curve kept for replacement is gone";
  EXPECT_EQ(curves->GetObjectList().Size(), 2);
  user->OK();
  ExpectReplayMakesTheSameModel();
}

// A clear request empties only the list that has the focus; with the corner list focused or no
// list focused it changes nothing.
TEST_F(ChamferWidgetListsScenarioTest, AClearRequestReachesOnlyTheFocusedObjectsOrHoldCurves) {
  QARKstVidMultiSelector* objects = List(definition, "Obj2ChamfMultiSelSyp");
  user->PickCell("edge", "Top/Front");
  user->PickCell("edge", "Top/Back");
  const size_t journaled = Journal().size();
  for (int focus : {3, 0}) {
    SCOPED_TRACE(focus);
    definition->GetWidget()->SetSelectionFocus(focus);
    objects->SendNotification(objects, new QARZVNUISelectorRemoveNotification());
    EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 2);
    EXPECT_EQ(objects->GetObjectList().Size(), 2);
    EXPECT_EQ(Journal().size(), journaled) << "nothing was asked of the chamfer";
  }
  definition->GetWidget()->SetSelectionFocus(1);
  objects->SendNotification(objects, new QARZVNUISelectorRemoveNotification());
  EXPECT_EQ(Chamfer()->GetElementsToChamfer().Size(), 0);
  EXPECT_EQ(objects->GetObjectList().Size(), 0);
  user->Cancel();
}

// The corner cap is checked on a chamfer that does not set it; a click turns it off on the
// chamfer. The symmetric-extent button shows the chamfer's flag and a click sets it.
TEST_F(ChamferWidgetListsScenarioTest, TheCornerCapAndSymmetricExtentShowAndSetTheChamfer) {
  auto* cap = Child<QARVidCtlCheckBox>(definition, "CornercapBtnSyp");
  auto* symmetric = Child<QARVidCtlButton>(definition, "SymmetricExtentBtnSyp");
  ASSERT_TRUE(cap && symmetric);
  user->PickCell("edge", "Top/Front");
  EXPECT_EQ(cap->GetCheckState(), QARVidChecked);
  EXPECT_EQ(Chamfer()->GetSymmetricExtent(), 0);
  user->Check("CornercapBtnSyp", false);
  EXPECT_EQ(Chamfer()->GetCornerCap(), 0);
  user->Select("ModelComboSyp", "1");
  user->Click("SymmetricExtentBtnSyp");
  EXPECT_EQ(Chamfer()->GetSymmetricExtent(), 1);
  EXPECT_EQ(symmetric->GetCheckState(), 1);
  Chamfer()->SetSymmetricExtent(0);
  definition->GetWidget()->UpdateVidWidget(Widget::UpdateSymmetricExtent);
  EXPECT_EQ(symmetric->GetCheckState(), 0);
  user->Cancel();
}

// The objects' refresh gives back the pop-up list its state: open after a pick while it was open,
// closed when it was closed; a refresh of the support in the part context touches only the
// propagation.
TEST_F(ChamferWidgetListsScenarioTest, ARefreshKeepsTheListOpenOrClosedAndTouchesOnlyItsFrame) {
  QARKstVidMultiSelector* objects = List(definition, "Obj2ChamfMultiSelSyp");
  Widget* widget = definition->GetWidget();
  user->PickCell("edge", "Top/Front");
  ASSERT_TRUE(objects->OpenList());
  user->PickCell("edge", "Top/Back");
  EXPECT_EQ(objects->GetPopUpListVisibility(), 1);
  EXPECT_EQ(objects->GetObjectList().Size(), 2);
  objects->SetPopUpListVisibility(0);
  widget->UpdateVidWidget(Widget::UpdateObjects);
  EXPECT_EQ(objects->GetPopUpListVisibility(), 0);

  auto* mode = Child<QARVidCtlSimpleCombo>(definition, "ModelComboSyp");
  auto* propagation = Child<QARVidCtlSimpleCombo>(definition, "PropagationComboSyp");
  const int line = mode->GetSelectedIndex();
  Chamfer()->SetMode(line == 0 ? 0 : 1);
  Chamfer()->SetPropagation(1);
  widget->UpdateVidWidget(Widget::UpdateSupport);
  EXPECT_EQ(mode->GetSelectedIndex(), line) << "the mode waits for its own refresh";
  EXPECT_EQ(propagation->GetSelectedIndex(), 1) << "the propagation follows every refresh";
  user->Cancel();
}

// In the shape context the support field shows the chamfer's support with the element entries;
// the trim box tells the trim (checked: trimmed, mode 0) and the extremities line is the chamfer's.
class ChamferShapeWidgetScenarioTest : public ChamferWidgetStartTest {
 protected:
  void SetUp() override {
    ChamferWidgetStartTest::SetUp();
    StartWithWidget("SHAPE");
  }
};

TEST_F(ChamferShapeWidgetScenarioTest, TheSupportTrimAndExtremitiesShowAndSetTheChamfer) {
  user->PickCell("edge", "Top/Front");
  auto* support = Child<QARKstVidSelector>(definition, "SupportSelectorSyp");
  ASSERT_TRUE(support);
  EXPECT_TRUE(support->GetVisibleFlag());
  Strings menu;
  for (const auto& entry : support->GetContextualMenu().GetItems()) menu.push_back(entry.second);
  if (Chamfer()->GetSupport()) {
    EXPECT_EQ(support->GetFeatureInSelector(), static_cast<QARBaseUnknown*>(Chamfer()->GetSupport().get()));
    EXPECT_EQ(menu, (Strings{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                             "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"}));
  }
  auto* trim = Child<QARVidCtlCheckBox>(definition, "TrimSupportBtnSyp");
  ASSERT_TRUE(trim);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    user->Check("TrimSupportBtnSyp", on);
    EXPECT_EQ(Chamfer()->GetTrimSupport(), on ? 0 : 1);
    EXPECT_EQ(trim->GetCheckState(), on ? QARVidChecked : QARVidUnchecked);
  }
  for (int line : {2, 3, 0}) {
    SCOPED_TRACE(line);
    user->Select("ExtremetiesComboSyp", std::to_string(line));
    EXPECT_EQ(Chamfer()->GetExtremities(), line);
  }
  user->Cancel();
}

}  // namespace
