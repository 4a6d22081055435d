// The script's hands on a widget panel: the shown widget dialog of the innermost running command
// (or of a command it runs in), its widgets found by name in its tree at any depth.
#pragma once

#include "testkit/PanelDriver.h"

class QARVidFraDialog;
class QARVidWidget;

class VidPanelDriver : public PanelDriver {
 public:
  bool IsOpen() override { return FindPanel() != nullptr; }
  void Type(const std::string& control, const std::string& text) override;
  void Click(const std::string& control) override;
  void Check(const std::string& control, bool on) override;
  void Select(const std::string& control, const std::string& line) override;
  void Press(Button button) override;
  void Print(std::ostream& out) override;

 private:
  static QARVidFraDialog* FindPanel();
  static QARVidFraDialog& Panel();
  static QARVidWidget& Control(const std::string& name);
};
