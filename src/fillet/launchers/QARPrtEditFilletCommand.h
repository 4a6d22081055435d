// QARPrtEditFilletCommand: the edit command of an edge fillet. Its definition command follows the
// radius kind: the variable-radius command for a variable radius, the constant-radius one for a
// constant or chordal radius (the older one under force_old_cst_fillet_cmd); none for another kind.
#pragma once

#include "fillet/launchers/FilletEditCommand.h"

class QARPrtEditFilletCommand : public FilletEditCommand {
  QAR_DECLARE_CLASS(QARPrtEditFilletCommand)
 public:
  // The context string is not used: the context comes from the fillet.
  explicit QARPrtEditFilletCommand(QARISpecObject_var fillet, const char* context = nullptr);
};
