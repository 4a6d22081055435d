// What the classic pad and pocket panel tests share: the box part in an open editor with a second
// sketch (the profile of the prisms the tests make), the definition command run as the host runs
// it, with spies on the panel notifications that reach it and the shape updates asked of it, and
// the panel's controls found by name as the user sees them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "notifications/QARPrtNotification.h"
#include "prism/PrismParameterEditor.h"
#include "prism/PrismSelectorField.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanel.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace prismpaneltest {

using Strings = std::vector<std::string>;

class SpyPrismCommand : public QARPrtModifyPrismCom {
 public:
  SpyPrismCommand(QARSpecObject* prism, int pocket) : QARPrtModifyPrismCom(0, pocket, QARISpecObject_var(prism)) {
    AddAnalyseNotificationCB(nullptr, QARPrtNotification::ClassName(), &SpyPrismCommand::Record, nullptr);
  }
  void UpdateShape(int registerParameters, int showError) override {
    log.push_back("UpdateShape");
    QARPrtModifyPrismCom::UpdateShape(registerParameters, showError);
  }

  // "UpdateShape" for each shape update asked, and the class name of each panel notification that
  // reached the command, in order.
  Strings log;

  // What one user action made the panel do: the log up to the first notification, which the panel
  // sends last (what follows is the command's reaction to it).
  Strings PanelPart() const {
    Strings part;
    for (const std::string& entry : log) {
      part.push_back(entry);
      if (entry != "UpdateShape") break;
    }
    return part;
  }

 private:
  void Record(QARCommand*, QARNotification* notification, void*) { log.push_back(notification->IsA()); }
};

// Public, so that the tables of the tests can act through it.
class PrismPanelTest : public QARSessionTest {
 public:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    editor = QARFrmEditor::OpenEditor(box.part);
    sketch = QARAddSketch(box.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  }

  // A new pad or pocket on Sketch.2, as the factory makes it.
  QARSpecObject* NewPrism(int pocket = 0, QARSpecObject* profile = nullptr) {
    QARIPrtFactory_var factory(box.part);
    const QARISpecObject_var element(profile ? profile : sketch);
    QARISpecObject_var prism = pocket ? factory->CreatePocket(element) : factory->CreatePad(element);
    return QARSpecObject::From(prism.get());
  }
  static QARIPrism_var Prism(QARSpecObject* prism) { return QARIPrism_var(prism); }

  // Starts the definition command on prism, with the style the launcher would give (or the
  // command's defaults), and takes its classic panel.
  SpyPrismCommand* Edit(QARSpecObject* prism, int pocket = 0,
                        const std::function<void(SpyPrismCommand&)>& style = nullptr) {
    command = new SpyPrismCommand(prism, pocket);
    if (style) style(*command);
    QARCommandSelector::Get().StartCommand(command);
    panel = dynamic_cast<QARPrtPrismPanel*>(command->GiveMyPanel());
    return command;
  }

  template <class Control>
  Control* Find(const char* name) const {
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
  QARDialog* Window(const char* name) const { return Find<QARDialog>(name); }
  QARDlgCheckButton* Check(const char* name) const { return Find<QARDlgCheckButton>(name); }
  QARDlgPushButton* Button(const char* name) const { return Find<QARDlgPushButton>(name); }
  QARDlgCombo* Combo(const char* name) const { return Find<QARDlgCombo>(name); }
  PrismSelectorField* Selector(const char* name) const { return Find<PrismSelectorField>(name); }
  // The user clicks the selector's field.
  bool ClickSelector(const char* name) const {
    PrismSelectorField* selector = Selector(name);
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
  static std::string Shown(const PrismSelectorField* selector) {
    if (!selector || !selector->GetEditor()) return "<none>";
    QARUnicodeString line;
    selector->GetEditor()->GetLine(line, 0);
    return line.str();
  }
  static Strings MenuItems(const PrismSelectorField* selector) {
    Strings items;
    if (!selector) return items;
    for (const auto& [category, item] : selector->GetContextualMenu().GetItems()) items.push_back(item);
    return items;
  }
  static bool Shows(const QARDialog* control) { return control && control->GetVisibility() == QARDlgShow; }
  static bool Enabled(const QARDialog* control) { return control && control->GetSensitivity() == QARDlgEnable; }
  bool MoreShown() const { return panel && Shows(panel->GetMoreFrame()); }

  QARTestBoxPart box{};
  QARFrmEditor* editor = nullptr;
  QARSpecObject* sketch = nullptr;  // "Sketch.2", a closed rectangle on the XY plane
  SpyPrismCommand* command = nullptr;
  QARPrtPrismPanel* panel = nullptr;
};

}  // namespace prismpaneltest
