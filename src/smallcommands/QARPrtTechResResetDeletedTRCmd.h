// QARPrtTechResResetDeletedTRCmd: puts back the technological results deleted from the output of
// each body the user picks, until the command is cancelled.
#pragma once

#include "qar/statecommand.h"

class QARPathElementAgent;

class QARPrtTechResResetDeletedTRCmd : public QARStateCommand {
  QAR_DECLARE_CLASS(QARPrtTechResResetDeletedTRCmd)
 public:
  QARPrtTechResResetDeletedTRCmd();
  ~QARPrtTechResResetDeletedTRCmd() override;
  void BuildGraph() override;
  const char* GetResourceFilename(int index) const override;

 private:
  // Always false: the command stays for the next body.
  bool ResetDeleted(void* data);

  QARPathElementAgent* bodyAgent_ = nullptr;
};
