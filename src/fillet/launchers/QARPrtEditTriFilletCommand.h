// QARPrtEditTriFilletCommand: the edit command of a tritangent fillet.
#pragma once

#include "fillet/launchers/FilletEditCommand.h"

class QARPrtEditTriFilletCommand : public FilletEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditTriFilletCommand)
 public:
  explicit QARPrtEditTriFilletCommand(QARISpecObject_var fillet);
};
