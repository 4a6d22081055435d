// The thickness checks of a shell's pairs of thicknesses.
#include "shell/ShellThicknessCheck.h"

#include <cmath>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/errors.h"
#include "qar/features/part.h"

void ShellThicknessCheck::ShowFailures(const QARIShell_var& shell, QARPrtModifyCmd* command) {
  if (!shell || !command) return;
  QARToleranceServices tolerances;
  tolerances.SetContext(QARISpecObject_var(shell).get());
  const double tolerance = tolerances.GetTolerance();
  const bool checkDeviation = shell->GetSmoothingMode() == 1 && shell->GetConstantThickness() == 0;
  const double deviation = shell->GetMaximumDeviation();
  for (int row = 0; row <= shell->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var insideParm;
    QARIQvoParm_var outsideParm;
    if (FAILED(shell->GetFaceAndThicknessParameters(row, face, insideParm, outsideParm)) || !insideParm || !outsideParm)
      continue;
    const double inside = insideParm->GetRealValue();
    const double outside = outsideParm->GetRealValue();
    if (std::fabs(inside + outside) <= tolerance)
      command->ManageError(new QARPrtShellInputError(0x20002, "PrtShellInp2", "QARPrtErrorMsg"));
    else if (inside + outside < 0)
      command->ManageError(new QARPrtShellInputError(0x20008, "PrtShellInp8", "QARPrtErrorMsg"));
    if (checkDeviation && ((std::fabs(inside) <= tolerance && std::fabs(outside) <= deviation) ||
                           (std::fabs(outside) <= tolerance && std::fabs(inside) <= deviation)))
      command->ManageError(new QARPrtShellInputError(0x20007, "PrtShellInp7", "QARPrtErrorMsg"));
  }
}
