// QARPrtEditCircPatternCommand: the edit command of an existing circular pattern, started by its
// edit extension.
#pragma once

#include "pattern/edit/PatternEditCommand.h"

class QARPrtEditCircPatternCommand : public PatternEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditCircPatternCommand)
 public:
  explicit QARPrtEditCircPatternCommand(QARISpecObject_var pattern);
  ~QARPrtEditCircPatternCommand() override = default;

  const char* GetResourceFilename(int level) const override;
};
