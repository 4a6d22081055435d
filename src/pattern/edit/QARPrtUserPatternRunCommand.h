// QARPrtUserPatternRunCommand: the run-command extension of user patterns (late type "UserPattern").
#pragma once

#include "pattern/edit/PatternRunCommand.h"

class QARPrtUserPatternRunCommand : public PatternRunCommand {
  QAR_DECLARE_CLASS(QARPrtUserPatternRunCommand)
 public:
  QARPrtUserPatternRunCommand() : PatternRunCommand("UserPattern") {}
  ~QARPrtUserPatternRunCommand() override = default;
};
