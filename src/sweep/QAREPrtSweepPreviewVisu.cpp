// The sweep's preview: allowed by the command that defines the sweep.
#include "sweep/QAREPrtSweepPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "sweep/QARPrtSweepModifyCmd.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtSweepPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Rib", "Slot")

bool QAREPrtSweepPreviewVisu::HasPreview() {
  return QARPrtSweepModifyCmd::CanPreviewSweep(QARISpecObject_var(GetImpl())) == 1;
}
