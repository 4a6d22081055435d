// QARPrtShellEdit: the edit extension of shells (late type "Shell"): the surfacic services' command
// when they take the edition, else a shell definition command on the shell.
#pragma once

#include "qar/editextensions.h"

class QARPrtShellEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtShellEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
