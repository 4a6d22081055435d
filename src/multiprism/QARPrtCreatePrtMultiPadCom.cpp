// The multi-pad creation command of the part context.
#include "multiprism/QARPrtCreatePrtMultiPadCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Puts its own resource file at level 0 and shifts the parent's down one, so level 1 gives
// "QARPrtCreateMultiPadCom".
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtMultiPadCom, QARPrtCreateMultiPadCom, TypeOfClass_Implementation, "QARNull")

const char* QARPrtCreatePrtMultiPadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtMultiPadCom" : QARPrtCreateMultiPadCom::GetResourceFilename(level - 1);
}
