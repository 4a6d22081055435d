// Sent by the hole-analysis panels to their command when the selection in the result list changes:
// the row records of the selected rows, in the list's selection order. The list is the notification's;
// the row records stay the panel's.
#pragma once

#include "notifications/QARPrtNotification.h"
#include "qar/lists.h"

class QARPrtHoleAnalysisListSelectionNotif : public QARPrtNotification {
  QAR_DECLARE_CLASS(QARPrtHoleAnalysisListSelectionNotif)
 public:
  QARPrtHoleAnalysisListSelectionNotif();
  QARPrtHoleAnalysisListSelectionNotif(const QARPrtHoleAnalysisListSelectionNotif& other);
  QARPrtHoleAnalysisListSelectionNotif& operator=(const QARPrtHoleAnalysisListSelectionNotif& other);
  ~QARPrtHoleAnalysisListSelectionNotif() override;

  // Filled by the panel by assignment, read by the command.
  QARRawCollPV _SelectedRows;
};
