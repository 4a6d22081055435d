/*
 * Links draft filters to the command that edits them; the command is made anew on each request,
 * around the filter being extended, and returned without being kept.
 */
#include "defeaturing/extensions/QAREPrtDefeaturingDraftFilterUI.h"

#include "defeaturing/filters/QARPrtModifyDefeaturingDraftFilterCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingDraftFilterUI, QARIPrtDefeaturingFilterUI, TypeOfClass_CacheExtension,
                        "DefeaturingDraftFilter")

QARCommand* QAREPrtDefeaturingDraftFilterUI::CreateFilterEditCommand() {
  return new QARPrtModifyDefeaturingDraftFilterCmd(QARIPrtDefeaturingFilter_var(GetImpl()));
}
