// The interactive slot creation: a slot removes material, so it cannot be the main body's first
// feature; the command then says so and cancels without creating anything.
#include "sweep/QARPrtCreateSlotCmd.h"

#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "sweep/QARPrtSweepModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateSlotCmd, QARPrtSlotCmd, TypeOfClass_Implementation, "QARNull")

const char* QARPrtCreateSlotCmd::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreateSlotCmd" : QARPrtSlotCmd::GetResourceFilename(level - 1);
}

void QARPrtCreateSlotCmd::BuildGraph() {
  ManageInWorkObjectWarning(this, 0);
  if (SUCCEEDED(FirstInMainTool())) {
    BuildCommonGraph();
    return;
  }
  if (QARPrtSweepModifyCmd* definition = GetDefinitionCommand())
    definition->ManageError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
  AddTransition(GetInitialState("ModifState"), GetCancelState(), nullptr);
}
