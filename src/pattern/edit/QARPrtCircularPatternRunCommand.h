// QARPrtCircularPatternRunCommand: the run-command extension of circular patterns (late type "CircPattern").
#pragma once

#include "pattern/edit/PatternRunCommand.h"

class QARPrtCircularPatternRunCommand : public PatternRunCommand {
  QAR_DECLARE_CLASS(QARPrtCircularPatternRunCommand)
 public:
  QARPrtCircularPatternRunCommand() : PatternRunCommand("CircPattern") {}
  ~QARPrtCircularPatternRunCommand() override = default;
};
