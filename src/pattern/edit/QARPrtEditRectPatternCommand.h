// QARPrtEditRectPatternCommand: the edit command of an existing rectangular pattern, started by its
// edit extension.
#pragma once

#include "pattern/edit/PatternEditCommand.h"

class QARPrtEditRectPatternCommand : public PatternEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditRectPatternCommand)
 public:
  explicit QARPrtEditRectPatternCommand(QARISpecObject_var pattern);
  ~QARPrtEditRectPatternCommand() override = default;

  const char* GetResourceFilename(int level) const override;
};
