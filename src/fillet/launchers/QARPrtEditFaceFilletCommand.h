// QARPrtEditFaceFilletCommand: the edit command of a face-face fillet.
#pragma once

#include "fillet/launchers/FilletEditCommand.h"

class QARPrtEditFaceFilletCommand : public FilletEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditFaceFilletCommand)
 public:
  explicit QARPrtEditFaceFilletCommand(QARISpecObject_var fillet);
};
