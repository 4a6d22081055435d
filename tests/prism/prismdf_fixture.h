// What the drafted-filleted pad and pocket tests share: the launcher scene with a group started by
// its dictionary name, the user's picks in the view and, for the classic panel, the user's gestures
// on its controls (find a control, type a value).
#pragma once

#include <string>

#include "framework/sketchbased/SelectorField.h"
#include "prism/QARPrtModifyPrismDFCom.h"
#include "prism/QARPrtPrismDFPanel.h"
#include "qar/features/draftfillet.h"
#include "qar/paramframe.h"
#include "support/LaunchFixture.h"

namespace prismdftest {

using prismlaunch::Strings;

// A drafted-filleted group started by its dictionary name, whichever panel it shows.
class PrismDFTest : public prismlaunch::LaunchTest {
 protected:
  // Starts a drafted-filleted creation on the second sketch.
  void StartGroup(const char* command) {
    Preselect(sketch);
    creation = Start(command);
    ASSERT_NE(creation, nullptr);
    definition = dynamic_cast<QARPrtModifyPrismDFCom*>(creation->GetDefinitionCommand());
    ASSERT_NE(definition, nullptr);
  }
  // The user picks a face of a feature's result in the view.
  static void PickFace(QARSpecObject* feature, const char* face) { QARPickInView(feature, face); }
  QARISpecObject_var Prism() const { return creation->GetCreatedFeature(); }
  static bool IsInactive(const QARISpecObject_var& feature) {
    return QARIMechanicalProperties_var(feature)->IsInactive() != 0;
  }
  // Whether a command may write to the journal now (none holds it forbidden).
  static bool IsJournalWritable() { return QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2()) != nullptr; }

  QARPrtCreatePrismCom* creation = nullptr;
  QARPrtModifyPrismDFCom* definition = nullptr;
};

// The same through the classic panel.
class PrismDFClassicTest : public PrismDFTest {
 protected:
  void StartGroup(const char* command) {
    PrismDFTest::StartGroup(command);
    ASSERT_NE(definition, nullptr);
    panel = dynamic_cast<QARPrtPrismDFPanel*>(definition->GiveMyPanel());
    ASSERT_NE(panel, nullptr);
  }
  template <class Control>
  Control* Find(const char* name) const {
    return dynamic_cast<Control*>(panel->FindDialog(name));
  }
  // The state of a check or radio button, 0 when the panel has neither under that name.
  int StateOf(const char* name) const {
    if (auto* check = Find<QARDlgCheckButton>(name)) return check->GetState();
    if (auto* radio = Find<QARDlgRadioButton>(name)) return radio->GetState();
    return 0;
  }
  int OkSensitivity() const { return panel->GetButtonSensitivity(QARDlgWndBtnOK); }
  int ApplySensitivity() const { return panel->GetButtonSensitivity(QARDlgWndBtnApply); }
  void Type(const char* editor, double value) {
    auto* frame = Find<QARQvoParamFrame>(editor);
    ASSERT_NE(frame, nullptr) << editor;
    ASSERT_TRUE(frame->TypeValue(value)) << editor;
  }
  // The names of the main body's children after Pad.1, up to the second sketch.
  Strings Group() const {
    Strings names;
    const auto& children = box.body->GetChildren();
    for (size_t i = static_cast<size_t>(box.body->GetChildPosition(box.pad)); i < children.size(); ++i) {
      if (children[i].get() == sketch) break;
      names.push_back(children[i]->GetName().str());
    }
    return names;
  }

  QARPrtPrismDFPanel* panel = nullptr;
};

}  // namespace prismdftest
