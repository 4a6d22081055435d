// What the pad and pocket widget panel tests share: the prism scene with widget panels asked for,
// the definition command started on a prism (by the edit command, or by a creation command by its
// dictionary name), and the user's gestures on the widget's controls and the dialog's buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "prism/QARPrtCreatePrismCom.h"
#include "prism/QARPrtPrismPanelVidWidget.h"
#include "qar/guimenus.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "support/PrismFixture.h"

namespace prismwidgettest {

using Items = std::vector<std::pair<std::string, std::string>>;
using Strings = QARSketchSceneTest::Strings;

class PrismWidgetTest : public prismcmdtest::PrismCommandTest {
 protected:
  void SetUp() override {
    PrismCommandTest::SetUp();
    QARSetVidDisplayRequired(true);
  }

  // The creation command registered under name, started with Sketch.2 preselected.
  QARPrtCreatePrismCom* Create(const char* name) {
    QARPathElement* path = QARPickPathOfFeature(sketch);
    editor->GetCSO()->AddElement(path);
    path->Release();
    auto* creation = dynamic_cast<QARPrtCreatePrismCom*>(QARCommandSelector::Get().StartCommand(name));
    command = creation ? creation->GetDefinitionCommand() : nullptr;
    launcher = creation;
    return creation;
  }
  // The edit of an existing prism, as its edit extension starts it.
  QARPrtModifyPrismCom* Edit(QARSpecObject* prism, int pocket = 0) {
    PrismCommandTest::Edit(prism, pocket);
    launcher = command->GetFather();
    return command;
  }
  // Whether the command that runs the definition command is still running.
  bool IsRunning() const { return QARCommandSelector::Get().IsRunning(launcher); }

  QARPrtPrismPanelVidWidget* Widget() const { return command->GetVidWidget(); }
  QARVidFraDialog* Dialog() const { return command->GiveMyVidPanel(); }
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name));
  }
  QARKstVidSelector* Selector(const char* name) const { return Child<QARKstVidSelector>(name); }
  QARVidCtlSimpleCombo* Combo(int limit) const {
    return Child<QARVidCtlSimpleCombo>(limit == 1 ? "TopLimitCombo" : "BottomLimitCombo");
  }
  QARVidCtlButton* Button(const char* name) const { return Child<QARVidCtlButton>(name); }
  bool Pressed(const char* name) const { return Button(name)->GetCheckState() == QARVidChecked; }
  bool Visible(const char* name) const {
    auto* control = dynamic_cast<QARVidWidget*>(Widget()->RetrieveSypNamedObject(name));
    return control && control->GetVisibleFlag() == 1;
  }
  // The user types value in a parameter frame of the widget.
  bool Type(const char* frame, double value) const {
    auto* parameterFrame = Child<QARKstVidParameterFrame>(frame);
    return parameterFrame && SUCCEEDED(parameterFrame->TypeValue(value));
  }
  static Items MenuItems(const QARKstVidSelector* selector) { return selector->GetContextualMenu().GetItems(); }

  bool PressOK() const { return Dialog()->PressOK(); }
  bool PressCancel() const { return Dialog()->PressCancel(); }

  QARCommand* launcher = nullptr;  // the creation or edit command
};

// The menus as the user sees them, entry by entry.
inline const Items kProfileMenuWithGoTo = {{"QARZVNWireframeCategory", "QARZVNSketchMenu"},
                                           {"QARZVNWireframeCategory", "QARZVNSketchPosMenu"},
                                           {"", "QARZVNSketchBased"},
                                           {"", "QARZVNGoToProfileDefMenu"},
                                           {"QARZVNOperationsCategory", "QARZVNAssembleMenu"},
                                           {"QARZVNOperationsCategory", "QARZVNExtractMenu"},
                                           {"QARZVNOperationsCategory", "QARZVNTesselateMenu"},
                                           {"QARZVNSurfacesCategory", "QARZVNFillMenu"}};
inline const Items kPlaneMenu = {
    {"QARZVNWireframeCategory", "QARZVNPlaneMenu"},           {"QARZVNWireframeCategory", "QARZVNRefXYPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefYZPlaneMenu"},      {"QARZVNWireframeCategory", "QARZVNRefZXPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalXYPlaneMenu"}, {"QARZVNWireframeCategory", "QARZVNRefLocalYZPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalZXPlaneMenu"}, {"QARZVNWireframeCategory", "QARZVNRefPlaneBrowserMenu"}};
inline const Items kSurfaceMenu = {{"QARZVNOperationsCategory", "QARZVNExtrapolMenu"},
                                   {"QARZVNOperationsCategory", "QARZVNAssembleMenu"}};
inline const Items kDirectionMenu = {
    {"QARZVNWireframeCategory", "QARZVNLineMenu"},          {"QARZVNWireframeCategory", "QARZVNPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefXAxisMenu"},      {"QARZVNWireframeCategory", "QARZVNRefYAxisMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefZAxisMenu"},      {"QARZVNWireframeCategory", "QARZVNRefLocalXAxisMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalYAxisMenu"}, {"QARZVNWireframeCategory", "QARZVNRefLocalZAxisMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefCompassDirMenu"}};

}  // namespace prismwidgettest
