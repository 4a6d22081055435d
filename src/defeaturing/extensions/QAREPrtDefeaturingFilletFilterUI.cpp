/*
 * Supplies the edit command of fillet filters by wrapping the extended object as a filter and
 * passing it to a new command, which the caller receives.
 */
#include "defeaturing/extensions/QAREPrtDefeaturingFilletFilterUI.h"

#include "defeaturing/filters/QARPrtModifyDefeaturingFilletFilterCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingFilletFilterUI, QARIPrtDefeaturingFilterUI, TypeOfClass_CacheExtension,
                        "DefeaturingFilletFilter")

QARCommand* QAREPrtDefeaturingFilletFilterUI::CreateFilterEditCommand() {
  return new QARPrtModifyDefeaturingFilletFilterCmd(QARIPrtDefeaturingFilter_var(GetImpl()));
}
