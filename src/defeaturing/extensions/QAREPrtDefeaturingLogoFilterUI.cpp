/*
 * Starts the editing of a logo filter: the extended object is taken as a filter and given to a
 * newly made command.
 */
#include "defeaturing/extensions/QAREPrtDefeaturingLogoFilterUI.h"

#include "defeaturing/filters/QARPrtModifyDefeaturingLogoFilterCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingLogoFilterUI, QARIPrtDefeaturingFilterUI, TypeOfClass_CacheExtension,
                        "DefeaturingLogoFilter")

QARCommand* QAREPrtDefeaturingLogoFilterUI::CreateFilterEditCommand() {
  return new QARPrtModifyDefeaturingLogoFilterCmd(QARIPrtDefeaturingFilter_var(GetImpl()));
}
