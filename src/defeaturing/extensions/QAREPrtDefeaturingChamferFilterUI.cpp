/*
 * Gives chamfer filters their edit command: each call makes a new command on the filter this
 * extension belongs to and hands it to the caller.
 */
#include "defeaturing/extensions/QAREPrtDefeaturingChamferFilterUI.h"

#include "defeaturing/filters/QARPrtModifyDefeaturingChamferFilterCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingChamferFilterUI, QARIPrtDefeaturingFilterUI, TypeOfClass_CacheExtension,
                        "DefeaturingChamferFilter")

QARCommand* QAREPrtDefeaturingChamferFilterUI::CreateFilterEditCommand() {
  return new QARPrtModifyDefeaturingChamferFilterCmd(QARIPrtDefeaturingFilter_var(GetImpl()));
}
