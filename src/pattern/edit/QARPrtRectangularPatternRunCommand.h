// QARPrtRectangularPatternRunCommand: the run-command extension of rectangular patterns (late type "RectPattern").
#pragma once

#include "pattern/edit/PatternRunCommand.h"

class QARPrtRectangularPatternRunCommand : public PatternRunCommand {
  QAR_DECLARE_CLASS(QARPrtRectangularPatternRunCommand)
 public:
  QARPrtRectangularPatternRunCommand() : PatternRunCommand("RectPattern") {}
  ~QARPrtRectangularPatternRunCommand() override = default;
};
