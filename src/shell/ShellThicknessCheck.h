// The checks of a shell's thicknesses as the user types them, in either panel: every pair, the
// default one and each face's own, is checked, each failing test showing its own input error.
#pragma once

#include "qar/features/shell.h"

class QARPrtModifyCmd;

class ShellThicknessCheck {
 public:
  // Shows, through command, "PrtShellInp2" for a pair whose sum is nought, "PrtShellInp8" for a
  // negative sum, and "PrtShellInp7" for a manual smoothing without constant thickness whose
  // maximum deviation reaches a pair with one side nought. Nothing without shell or command.
  static void ShowFailures(const QARIShell_var& shell, QARPrtModifyCmd* command);
};
