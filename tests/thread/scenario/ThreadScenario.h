// What the thread and tap scenarios share: a part whose main body holds a shaft (a cylinder of
// radius 10 and height 30 standing on the XY plane, "Lateral", its caps "Top" and "Bottom") after
// the box "Block" whose faces are planar, and the plane "Plane.1" across the shaft halfway up;
// the user, per test the panel generation the host asks for, and readers that name the controls
// of either panel, so that one script plays on both.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/tooltips.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARUserGestures.h"

using Strings = std::vector<std::string>;

using ThreadControl = QARPanelControl;
inline const ThreadControl kLateralFace{"SelLatLim", "SelectorLateralFace"};
inline const ThreadControl kLimitFace{"SelTopLim", "SelectorLimitFace"};
inline const ThreadControl kBottomLimit{"SelBottomLim", "SelectorThreadLimit"};
inline const ThreadControl kDepthMode{"ComboBottomType", "ComboThreadDepth"};
inline const ThreadControl kStandard{"ComboTypeTh", "ComboThreadStd"};

inline const std::set<std::string> kThreadMethods{"AddNewThreadWithOutRef",
                                                  "put_LateralFaceElement",
                                                  "put_LimitFaceElement",
                                                  "ReverseDirection",
                                                  "put_Side",
                                                  "put_Diameter",
                                                  "put_Pitch",
                                                  "put_Depth",
                                                  "CreateStandardThreadDesignTable",
                                                  "SetExplicitPolarity",
                                                  "CreateUserStandardDesignTable"};

// The handle of that name and kind among the agents of the running commands.
template <class Handle>
Handle* FindHandle(QARCommand& from, const std::string& name) {
  for (QARCommand* child : from.GetChildren()) {
    if (auto* handle = dynamic_cast<Handle*>(child); handle && name == handle->GetName()) return handle;
    if (Handle* found = FindHandle<Handle>(*child, name)) return found;
  }
  return nullptr;
}
template <class Handle>
Handle* RunningHandle(const std::string& name) {
  for (QARCommand* command : QARCommandSelector::Get().GetRunningCommands())
    if (Handle* found = FindHandle<Handle>(*command, name)) return found;
  return nullptr;
}

// A part whose main body holds a shaft: a cylinder of radius 10 and height 30 standing on the XY
// plane ("Lateral", its caps "Top" and "Bottom"), after the box "Block" whose faces are planar;
// the plane "Plane.1" crosses the shaft halfway up.
class ThreadScenario : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene();
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  void MakeScene() {
    QARSceneBuilder scene;
    part = scene.Part();
    body = scene.MainBody();
    QARSceneBuilder::AddBox("Block", body, 40, 40, 10);
    shaft = QARSceneBuilder::AddCylinder("Shaft", body, QARMathPoint(100, 0, 0), 10, 30);
    QARSceneBuilder::AddPlane("Plane.1", part, QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}));
    scene.MakeCurrent(shaft);
    QARFrmEditor::OpenEditor(part);
    user = QARStartRecordedUser(part);
  }
  // A fresh session and scene.
  void Open() {
    user.reset();
    QARResetSession();
    QARStartSessionRecords();
    MakeScene();
  }
  // The journal of what was made replays on a fresh scene to the same model.
  void ExpectTheJournalReplays() {
    QARReplayJournalOnAFreshScene(part,
                                  [this] {
                                    Open();
                                    QARMacroJournal::StopRecording();
                                    return part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
  // Thread or tap, and the left-handed side, chosen in the panel shown.
  void ChooseTap() { ChooseIn("TapBtn", "TapPolarity"); }
  void ChooseThread() { ChooseIn("ThreadBtn", "ThreadPolarity"); }
  void ChooseLeftSide() {
    if (Widget())
      user->Select("ComboThreadSide", "1");
    else
      user->Check("ComboSens2", true);
  }
  bool Widget() const { return GetParam(); }
  const char* Name(const ThreadControl& control) const { return Widget() ? control.widget : control.classic; }

  QARCommand* Start() {
    QARSetVidDisplayRequired(Widget());
    QARCommand* command = user->Start("QARPrtCreateThreadCom");
    EXPECT_NE(command, nullptr);
    return command;
  }
  void PickShaft(const char* label) { user->PickCell("face", label, "Shaft"); }
  // The thread on the shaft's lateral face, limited by its top.
  void StartOnShaft() {
    Start();
    PickShaft("Lateral");
    PickShaft("Top");
  }
  QARSpecObject* Thread() const {
    for (const auto& child : body->GetChildren())
      if (child->IsSubTypeOf("Thread")) return child.get();
    return nullptr;
  }
  QARIThread_var ThreadFeature() const { return QARIThread_var(Thread()); }
  QARIPrtThread_var PartThread() const { return QARIPrtThread_var(Thread()); }
  // The name of the standard the thread follows; empty for none (the host's table of no standard
  // is named with one blank).
  std::string StandardOf() const {
    QARIPrtThread_var thread = PartThread();
    if (!thread) return "(no thread)";
    QARISpecObject_var table = thread->GetStandardTable();
    const std::string name = table ? table->GetName().str() : "";
    return name == " " ? "" : name;
  }
  static Strings Calls(int first = 1) { return QARJournalCalls(kThreadMethods, first); }
  static int Mark() { return QARMacroJournal::GetItemCount() + 1; }

  static bool OKEnabled() { return QARShownOKOffered(); }

  // Whether a selector of the panel shows an element: the widget's selector holds it, the classic
  // field shows it, or names it in the line of its list.
  static bool Shows(const char* widgetName, const char* classicName, bool widget) {
    if (widget) {
      auto* field = QARWidgetControl<QARKstVidSelector>(widgetName);
      return field && field->GetFeatureInSelector();
    }
    auto* field = QARClassicControl<QARZVNUISelector>(classicName);
    if (!field) return false;
    if (field->GetShownElement()) return true;
    for (QARDialog* child : field->GetDialogChildren())
      if (auto* list = dynamic_cast<QARDlgSelectorList*>(child); list && list->GetLineCount() > 0) {
        QARUnicodeString line;
        list->GetLine(line, 0);
        return !line.str().empty() && line.str() != "No selection";
      }
    return false;
  }
  bool Shows(const ThreadControl& selector) const { return Shows(selector.widget, selector.classic, Widget()); }
  // The user makes a selector field the current one: a click in the widget's selector, the line
  // of the classic field's list chosen.
  void ClickField(const ThreadControl& selector) {
    if (Widget())
      user->Click(selector.widget);
    else
      user->Select(std::string(selector.classic) + "/Editor", "0");
  }
  int LineCount(const ThreadControl& combo) const {
    if (Widget()) {
      auto* control = QARWidgetControl<QARVidCtlBaseCombo>(combo.widget);
      return control ? control->GetLineCount() : -1;
    }
    auto* control = QARClassicControl<QARDlgCombo>(combo.classic);
    return control ? control->GetLineCount() : -1;
  }
  int SelectedLine(const ThreadControl& combo) const {
    if (Widget()) {
      auto* control = QARWidgetControl<QARVidCtlBaseCombo>(combo.widget);
      return control ? control->GetSelectedIndex() : -1;
    }
    auto* control = QARClassicControl<QARDlgCombo>(combo.classic);
    return control ? control->GetSelect() : -1;
  }
  // Whether the panel shows the thread's description (its row of the standard, "M20" on the shaft)
  // in place of its diameter.
  bool DescriptionShown() const {
    if (Widget()) {
      auto* description = QARWidgetControl<QARVidWidget>("ParmThreadDesc");
      auto* diameter = QARWidgetControl<QARVidWidget>("ParmThreadDiameter");
      return description && diameter && description->GetVisibleFlag() && !diameter->GetVisibleFlag();
    }
    auto* description = QARClassicControl<QARQvoParamFrame>("FrmThreadThDesc");
    auto* diameter = QARClassicControl<QARDialog>("FrmThreadThDiam");
    return description && diameter && description->GetVisibility() == QARDlgShow &&
           diameter->GetVisibility() != QARDlgShow && description->GetParameter() &&
           description->GetParameter()->GetTextValue().str() == "M20";
  }
  // The no-standard line, the last one of the standard combo.
  void ChooseNoStandard() { user->Select(Name(kStandard), std::to_string(LineCount(kStandard) - 1)); }

  void ChooseIn(const char* widgetButton, const char* classicRadio) {
    if (Widget())
      user->Click(widgetButton);
    else
      user->Check(classicRadio, true);
  }

  QARSpecObject* part = nullptr;
  QARSpecObject* body = nullptr;
  QARSpecObject* shaft = nullptr;
  std::unique_ptr<QARScriptedUser> user;
};
