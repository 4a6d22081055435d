// The part-context shaft creation command: its resource file; its graph is the common one.
#include "revol/QARPrtCreatePrtShaftCom.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreatePrtShaftCom, QARPrtCreateShaftCom, TypeOfClass_Implementation, "QARNull")

QARPrtCreatePrtShaftCom::QARPrtCreatePrtShaftCom(QARString* context, QARCommandMode mode)
    : QARPrtCreateShaftCom(context, mode) {}

const char* QARPrtCreatePrtShaftCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtCreatePrtShaftCom" : QARPrtCreateShaftCom::GetResourceFilename(level - 1);
}
