// The part-context drafted-filleted pad creation command: its resource file.
#include "prism/QARPrtCreatePrtPadDFCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtPadDFCom, QARPrtCreatePadDFCom, TypeOfClass_Implementation, "QARNull")

const char* QARPrtCreatePrtPadDFCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtPadDFCom" : QARPrtCreatePadDFCom::GetResourceFilename(level - 1);
}
