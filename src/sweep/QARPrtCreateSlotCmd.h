// QARPrtCreateSlotCmd: the interactive creation command of slots: the in-work-object check and
// the refusal of a slot as the first feature of the main body, then the slot's creation and its
// definition command.
#pragma once

#include "sweep/QARPrtSlotCmd.h"

class QARPrtCreateSlotCmd : public QARPrtSlotCmd {
  QAR_DECLARE_CLASS(QARPrtCreateSlotCmd)
 public:
  QARPrtCreateSlotCmd() = default;
  ~QARPrtCreateSlotCmd() override = default;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
};
