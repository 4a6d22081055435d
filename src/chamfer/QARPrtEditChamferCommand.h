// QARPrtEditChamferCommand: the edit launcher of an existing chamfer. It runs the chamfer
// definition command in the context the chamfer was made in; a cancel gives the chamfer back.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtEditChamferCommand : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditChamferCommand)
 public:
  explicit QARPrtEditChamferCommand(QARISpecObject_var feature);
  ~QARPrtEditChamferCommand() override = default;

  const char* GetResourceFilename(int level) const override;
};
