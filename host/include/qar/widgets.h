// The widget toolkit, as far as the command layers use it so far: the widget dialog of a command
// (a node of the command tree that sends its events to its father command), shown by its visible
// flag, with an enable flag per standard button.
#pragma once

#include <map>

#include "qar/engine.h"

// Standard buttons of a widget dialog, a bit field.
enum QARVidStandardButton : int {
  QARVidButtonOK = 2,
  QARVidButtonCancel = 16,
  QARVidButtonPreview = 128,  // the Preview (or Apply) button
};

class QARVidFraDialog : public QARCommand {
  QAR_DECLARE_CLASS(QARVidFraDialog)
 public:
  // A hidden dialog under father, every button enabled.
  QARVidFraDialog(const char* name, QARCommand* father);
  ~QARVidFraDialog() override;

  void SetVisibleFlag(int visible) { visible_ = visible != 0; }
  int GetVisibleFlag() const { return visible_ ? 1 : 0; }
  void SetButtonEnableFlag(int button, bool enabled) { disabled_[button] = !enabled; }
  bool GetButtonEnableFlag(int button) const;

 private:
  bool visible_ = false;
  std::map<int, bool> disabled_;
};
