// What the tests of the sketch-based classic panels share to act as the user does: a definition
// command that records what its panel tells it, the panel's controls found by name, a click in a
// selection field, and what the user reads of them (combo lines, the element a field shows, its
// context menu, whether a control shows and can be used).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sketchbased/SelectorField.h"
#include "notifications/QARPrtNotification.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"

// A sketch-based definition command that records, in order, "UpdateShape" for each shape update
// asked of it and the class name of each panel notification that reaches it.
template <class Command>
class PanelCommandSpy : public Command {
 public:
  template <class... Args>
  explicit PanelCommandSpy(Args&&... args) : Command(std::forward<Args>(args)...) {
    this->AddAnalyseNotificationCB(nullptr, QARPrtNotification::ClassName(), &PanelCommandSpy::Record, nullptr);
  }
  void UpdateShape(int registerParameters, int showError) override {
    log.push_back("UpdateShape");
    Command::UpdateShape(registerParameters, showError);
  }

  std::vector<std::string> log;

  // What one user action made the panel do: the log up to the first notification, which reaches
  // the command once the user's event is over (what follows is the command's reaction to it).
  std::vector<std::string> PanelPart() const {
    std::vector<std::string> part;
    for (const std::string& entry : log) {
      part.push_back(entry);
      if (entry != "UpdateShape") break;
    }
    return part;
  }

 private:
  void Record(QARCommand*, QARNotification* notification, void*) { log.push_back(notification->IsA()); }
};

class ClassicPanelLookup {
 public:
  using Strings = std::vector<std::string>;

  virtual ~ClassicPanelLookup() = default;
  // The panel the controls are looked for in; null before one is shown.
  virtual QARDialog* LookedUpPanel() const = 0;

  template <class Control>
  Control* Find(const char* name) const {
    QARDialog* panel = LookedUpPanel();
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  QARDialog* Window(const char* name) const { return Find<QARDialog>(name); }
  QARDlgCheckButton* Check(const char* name) const { return Find<QARDlgCheckButton>(name); }
  QARDlgPushButton* Button(const char* name) const { return Find<QARDlgPushButton>(name); }
  QARDlgCombo* Combo(const char* name) const { return Find<QARDlgCombo>(name); }
  QARQvoParamFrame* Editor(const char* name) const { return Find<QARQvoParamFrame>(name); }
  SelectorField* Selector(const char* name) const { return Find<SelectorField>(name); }
  // The user clicks the selector's field.
  bool ClickSelector(const char* name) const {
    SelectorField* selector = Selector(name);
    return selector && selector->GetEditor() && selector->GetEditor()->SelectLine(0);
  }

  static Strings Lines(const QARDlgCombo* combo) {
    Strings lines;
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
      QARUnicodeString line;
      combo->GetLine(line, i);
      lines.push_back(line.str());
    }
    return lines;
  }
  static std::string Shown(const SelectorField* selector) {
    if (!selector || !selector->GetEditor()) return "<none>";
    QARUnicodeString line;
    selector->GetEditor()->GetLine(line, 0);
    return line.str();
  }
  static Strings MenuItems(const SelectorField* selector) {
    Strings items;
    if (!selector) return items;
    for (const auto& [category, item] : selector->GetContextualMenu().GetItems()) items.push_back(item);
    return items;
  }
  static bool Shows(const QARDialog* control) { return control && control->GetVisibility() == QARDlgShow; }
  static bool Enabled(const QARDialog* control) { return control && control->GetSensitivity() == QARDlgEnable; }
};
