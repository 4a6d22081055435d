/*
 * Drives the chamfer command for the scenarios, from launching it through gestures on either panel
 * to checking the journal and its replay. Gestures go through the shared user, which acts on the
 * box that is currently open, so the two are replaced together when a scenario restarts. A control
 * that cannot be found raises ScriptFailure instead of letting the scenario run on without its
 * gesture.
 */
#include "ChamferScenario.h"

#include "chamfer/QARPrtCreateChamferPanel.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/zvnselector.h"
#include "testkit/QARCellLabels.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"

// The launcher is only a way in: later gestures need the definition command it holds. Null comes
// back when the launcher is not of the expected class, so callers check before going on.
QARPrtModifyChamferCommand* ChamferScenarioTest::StartCreation(const char* context) {
  QARPrtCreateChamferCommand* launcher = nullptr;
  if (!context) {
    launcher = dynamic_cast<QARPrtCreateChamferCommand*>(user->Start("QARPrtCreateChamferCommand"));
  } else {
    launcher = dynamic_cast<QARPrtCreateChamferCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateChamferCommand", const_cast<char*>(context)));
    if (launcher) QARCommandSelector::Get().StartCommand(launcher);
  }
  return launcher ? launcher->GetDefinitionCommand() : nullptr;
}

std::vector<std::string> ChamferScenarioTest::Labels(const QARListValQARISpecObject_var& elements) {
  return QARCellLabels(elements);
}

// The match is anchored at the start of the line, and the space after the method keeps longer
// names out: asking for "SetOrientation" does not return a line starting "chamfer1.SetOrientationX
// ". Lines on another chamfer, such as chamfer2, are left out too.
std::vector<std::string> ChamferScenarioTest::JournalOf(const std::string& method) {
  std::vector<std::string> lines;
  for (const std::string& line : Journal())
    if (line.rfind("chamfer1." + method + " ", 0) == 0) lines.push_back(line);
  return lines;
}

void ChamferScenarioTest::ExpectReplayMakesTheSameModel() {
  QARReplayJournalOnAFreshScene(box.part,
                                [this] {
                                  // The user goes before the session it acts in is reset. No new
                                  // one is started here, so after the replay user is null and box
                                  // is the fresh part.
                                  user.reset();
                                  QARResetSession();
                                  box = QARBuildBoxPart();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprintWithoutDisplay});
}

namespace {
void ClickField(QARPrtModifyChamferCommand* definition, const char* name) {
  QARPrtCreateChamferPanel* panel = definition ? definition->GetPanel() : nullptr;
  auto* field = panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(name)) : nullptr;
  if (!field) throw ScriptFailure(std::string("no field ") + name);
  field->Click();
}
}  // namespace

void ChamferScenarioTest::ClickHoldCurveField(QARPrtModifyChamferCommand* definition) {
  ClickField(definition, "HoldCurveSelector");
}
void ChamferScenarioTest::ClickObjectField(QARPrtModifyChamferCommand* definition) {
  ClickField(definition, "ObjectFrame");
}
void ChamferScenarioTest::ClickCornerField(QARPrtModifyChamferCommand* definition) {
  QARPrtCreateChamferPanel* panel = definition ? definition->GetPanel() : nullptr;
  auto* corners = panel ? dynamic_cast<QARZVNUISelectorList*>(panel->FindDialog("ChamferCornerMultiSel")) : nullptr;
  if (!corners) throw ScriptFailure("no corner field");
  corners->GetEditor()->Click();
}

void ChamferScenarioTest::Restart(bool widget) {
  user.reset();
  QARResetSession();
  OpenNewBox();
  QARSetVidDisplayRequired(widget);
}

void ChamferScenarioTest::OpenNewBox() {
  box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  user = QARStartRecordedUser(box.part);
}

void ChamferScenarioTest::Play(QARPrtModifyChamferCommand* definition, const Act& act, bool widget) {
  // Built for every gesture, so the name for the panel in play must not be null, even for a Pick,
  // which ignores it.
  const std::string control = widget ? act.widget : act.classic;
  QARPrtCreateChamferPanelVidWidget* panel = definition ? definition->GetWidget() : nullptr;
  auto* named = panel ? panel->RetrieveSypNamedObject(act.widget) : nullptr;
  switch (act.gesture) {
    case Gesture::Pick:
      user->PickCell("edge", act.value);
      return;
    case Gesture::Select:
      return user->Select(control, act.value);
    case Gesture::Toggle:
      // A widget button that keeps no check of its own is clicked.
      if (widget && !dynamic_cast<QARVidCtlCheckBox*>(named)) return user->Click(control);
      // Exactly "on" checks the box; any other value unchecks it.
      return user->Check(control, std::string(act.value) == "on");
    case Gesture::Type:
      return user->Type(control, act.value);
    case Gesture::Field:
      if (widget) {
        auto* list = dynamic_cast<QARKstVidMultiSelector*>(named);
        if (!list || !list->ClickEditor()) throw ScriptFailure(std::string("no field ") + act.widget);
      } else if (control == "HoldCurveSelector") {
        ClickHoldCurveField(definition);
      } else {
        ClickObjectField(definition);
      }
      return;
  }
}
