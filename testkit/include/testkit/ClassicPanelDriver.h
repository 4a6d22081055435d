// The script's hands on a classic panel: the shown dialog box of the innermost running command
// (or of a command it runs in), its controls found by name at any depth.
#pragma once

#include "testkit/PanelDriver.h"

class QARDialog;
class QARDlgDialog;

class ClassicPanelDriver : public PanelDriver {
 public:
  bool IsOpen() override { return FindPanel() != nullptr; }
  void Type(const std::string& control, const std::string& text) override;
  void Click(const std::string& control) override;
  void Check(const std::string& control, bool on) override;
  void Select(const std::string& control, const std::string& line) override;
  void Press(Button button) override;
  void Print(std::ostream& out) override;

 private:
  static QARDlgDialog* FindPanel();
  static QARDlgDialog& Panel();
  static QARDialog& Control(const std::string& name);
};
