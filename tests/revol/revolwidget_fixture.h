// What the shaft and groove widget panel tests share: the scene of the classic panel tests (the box,
// an axis along its front bottom edge, a profile sketch carrying it) with widget panels asked for,
// the definition command started as the host starts it (by a creation command's dictionary name,
// or by the edit command of an existing revolution), and the user's gestures on the widget's
// controls and on the dialog's buttons, with what the user then sees.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "revol/QARPrtCreateRevolCom.h"
#include "revol/QARPrtRevolPanelVidWidget.h"
#include "revolpanel_fixture.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARUserGestures.h"

namespace revolwidgettest {

using revolpaneltest::Strings;
using revolpaneltest::SwitchOn;

class RevolWidgetTest : public revolpaneltest::RevolPanelTest {
 protected:
  void SetUp() override {
    RevolPanelTest::SetUp();
    QARSetVidDisplayRequired(true);
  }

  // The creation command registered under name, started with profile (Sketch.2 by default)
  // preselected; its definition command runs embedded.
  QARPrtModifyRevolCom* Create(const char* name, QARSpecObject* profile = nullptr) {
    QARPathElement* path = QARPickPathOfFeature(profile ? profile : sketch);
    editor->GetCSO()->AddElement(path);
    path->Release();
    auto* creation = dynamic_cast<QARPrtCreateRevolCom*>(QARCommandSelector::Get().StartCommand(name));
    definition = creation ? creation->GetDefinitionCommand() : nullptr;
    return definition;
  }
  // The edit of an existing revolution as its edit extension starts it (a cancel undoes it), the
  // definition command spied on.
  revolpaneltest::SpyRevolCommand* EditInWidget(QARSpecObject* revol, int kind = kShaft) {
    definition = Edit(revol, kind);
    return spy;
  }
  bool IsRunning() const { return QARCommandSelector::Get().IsRunning(definition); }
  std::string State() const { return definition->GetCurrentStateName(); }

  QARPrtRevolPanelVidWidget* Widget() const { return definition->GetWidget(); }
  QARVidFraDialog* Dialog() const { return definition->GiveMyVidPanel(); }
  // The widget's controls by their names in its style.
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(Widget()->RetrieveSypNamedObject(name));
  }
  QARKstVidSelector* Selector(const char* name) const { return Child<QARKstVidSelector>(name); }
  QARVidCtlButton* Button(const char* name) const { return Child<QARVidCtlButton>(name); }
  QARVidCtlSimpleCombo* Combo(int limit) const {
    return Child<QARVidCtlSimpleCombo>(limit == 1 ? "FirstAngleCombo" : "SecondAngleCombo");
  }
  bool Checked(const char* name) const { return Button(name)->GetCheckState() == QARVidChecked; }
  bool Visible(const char* name) const {
    auto* control = Child<QARVidWidget>(name);
    return control && control->GetVisibleFlag() == 1;
  }
  // The user types value in one of the widget's parameter frames.
  bool Type(const char* frame, double value) const {
    auto* parameterFrame = Child<QARKstVidParameterFrame>(frame);
    return parameterFrame && SUCCEEDED(parameterFrame->TypeValue(value));
  }
  // A pick in the view on a cell of a feature's result, and one in the tree: the agent that took
  // it, or null.
  static QARDialogAgent* PickCell(QARSpecObject* feature, const char* label) { return QARPickInView(feature, label); }
  static QARDialogAgent* Pick(QARSpecObject* object) { return QARPickInTree(object); }
  // What a selector designates, by name ("<none>" when empty).
  static std::string Shown(const QARKstVidSelector* selector) {
    auto* object = dynamic_cast<QARSpecObject*>(selector->GetFeatureInSelector());
    return object ? object->GetName().str() : "<none>";
  }
  static Strings Items(const QARKstVidSelector* selector) {
    Strings items;
    for (const auto& entry : selector->GetContextualMenu().GetItems()) items.push_back(entry.second);
    return items;
  }

  // The value stored under the second-limit expander's key, or -1 when none is.
  static int StoredExpanderState() {
    int value = -1;
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->ReadSetting("Revol_SecondLimitExp", value);
    return value;
  }
  static void StoreExpanderState(int value) {
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("Revol_SecondLimitExp", value);
  }

  QARPrtModifyRevolCom* definition = nullptr;
};

// The menus of the fields, as the user reads them.
inline const Strings kAxisItems = {"QARZVNLineMenu",          "QARZVNRefXAxisMenu",      "QARZVNRefYAxisMenu",
                                   "QARZVNRefZAxisMenu",      "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu",
                                   "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"};
inline const Strings kPlaneItems = {
    "QARZVNPlaneMenu",           "QARZVNRefXYPlaneMenu",      "QARZVNRefYZPlaneMenu",      "QARZVNRefZXPlaneMenu",
    "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu", "QARZVNRefPlaneBrowserMenu"};
inline const Strings kSurfaceItems = {"QARZVNExtrapolMenu", "QARZVNAssembleMenu"};

}  // namespace revolwidgettest
