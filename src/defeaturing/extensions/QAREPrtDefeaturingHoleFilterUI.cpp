/*
 * Answers a request to edit a hole filter with a new command built on that filter; the extension
 * itself keeps no pointer to it.
 */
#include "defeaturing/extensions/QAREPrtDefeaturingHoleFilterUI.h"

#include "defeaturing/filters/QARPrtModifyDefeaturingHoleFilterCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingHoleFilterUI, QARIPrtDefeaturingFilterUI, TypeOfClass_CacheExtension,
                        "DefeaturingHoleFilter")

QARCommand* QAREPrtDefeaturingHoleFilterUI::CreateFilterEditCommand() {
  return new QARPrtModifyDefeaturingHoleFilterCmd(QARIPrtDefeaturingFilter_var(GetImpl()));
}
