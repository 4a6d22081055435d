// The analyses' base: the refusal of a part not up to date and the OK that leaves the part as it was.
#include "analysis/QARPrtAnalysisCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/selection.h"

// Both ways of ending an analysis, OkAction and Cancel, drop its highlight first.
// RefuseOutOfDatePart stores its answer for IsRefused, which the launcher reads to end at once,
// while TellPartNotUpToDate only tells and answers.
QAR_PRT_IMPLEMENT_CLASS(QARPrtAnalysisCmd, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull")

QARPrtAnalysisCmd::QARPrtAnalysisCmd(const QARString& name, int createFlag)
    : QARPrtModifyCmd(name, createFlag, createFlag ? QARCommandModeUndefined : QARCommandModeExclusive, nullptr,
                      nullptr, QARString()) {}

QARPrtAnalysisCmd::~QARPrtAnalysisCmd() = default;

bool QARPrtAnalysisCmd::OkAction(void*) {
  ForgetHighlight();
  ExecuteUndoAtEnd();
  return true;
}

QARStatusChangeRC QARPrtAnalysisCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  ForgetHighlight();
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

void QARPrtAnalysisCmd::ForgetHighlight() {
  // Without MarkHighlighted the selection is not this analysis's, so it is left alone.
  if (!highlighted_) return;
  highlighted_ = false;
  if (QARCSO* selection = GetCSO()) selection->Empty();
  if (QARHSO* highlight = GetHSO()) highlight->Empty();
}

// Level 0 gives own and level 1 the modify command's file; level 2 asks the panel state command
// for its level 0, level 3 for its level 1.
const char* QARPrtAnalysisCmd::AnalysisResourceFilename(const char* own, int level) const {
  if (level < 1) return own;
  if (level == 1) return "QARPrtModifyCmd";
  return QARMMUIPanelStateCmd::GetResourceFilename(level - 2);
}

bool QARPrtAnalysisCmd::RefuseOutOfDatePart() {
  refused_ = TellPartNotUpToDate();
  return refused_;
}

bool QARPrtAnalysisCmd::TellPartNotUpToDate() {
  const QARISpecObject_var part(GetPart());
  // No part at all counts as nothing to refuse.
  if (!part || part->IsUpToDate()) return false;
  ManageError(new QARPrtInternalError(0x20007, "PrtInt7", "QARPrtErrorMsg"));
  return true;
}
