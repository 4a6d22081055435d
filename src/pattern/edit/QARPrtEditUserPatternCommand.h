// QARPrtEditUserPatternCommand: the edit command of an existing user pattern, started by its
// edit extension.
#pragma once

#include "pattern/edit/PatternEditCommand.h"

class QARPrtEditUserPatternCommand : public PatternEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditUserPatternCommand)
 public:
  explicit QARPrtEditUserPatternCommand(QARISpecObject_var pattern);
  ~QARPrtEditUserPatternCommand() override = default;

  const char* GetResourceFilename(int level) const override;
};
