// QARPrtCreateRibCmd: the interactive creation command of ribs, under its own resources.
#pragma once

#include "sweep/QARPrtRibCmd.h"

class QARPrtCreateRibCmd : public QARPrtRibCmd {
  QAR_DECLARE_CLASS(QARPrtCreateRibCmd)
 public:
  QARPrtCreateRibCmd() = default;
  ~QARPrtCreateRibCmd() override = default;

  const char* GetResourceFilename(int level) const override;
};
