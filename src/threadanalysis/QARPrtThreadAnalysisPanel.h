// QARPrtThreadAnalysisPanel: the classic panel the thread and tap analysis shows. It arranges the
// frames of its layout, loads the counts from the running analysis, flags the filter changes that
// make the permanent geometry again, and keeps the geometry options and the symbolic view exclusive,
// Cancel usable only while one that changes the part is on.
#pragma once

#include "threadanalysis/QARPrtThreadAnalysisGeneralPanel.h"

class QARPrtThreadAnalysisPanel : public QARPrtThreadAnalysisGeneralPanel {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisPanel)
 public:
  QARPrtThreadAnalysisPanel(const QARString& name, QARDlgStyle style, int withMore);
  ~QARPrtThreadAnalysisPanel() override;
  QARPrtThreadAnalysisPanel(const QARPrtThreadAnalysisPanel&) = delete;
  QARPrtThreadAnalysisPanel& operator=(const QARPrtThreadAnalysisPanel&) = delete;

  QARString GetResourceFilename(int index) const override;
  void BuildLayout() override;
  void SetNotificationCB() override;
  void UnsetNotificationCB() override;
  // The counts of the running analysis shown, and the progress bar ranged on the kinds kept.
  void RefreshNbThreadTap();

  // ---- Callbacks -------------------------------------------------------------------------------
  void ModifyFilterDiameterCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnModifyChkSymbVisuThread(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnModifyVisuGeo(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnModifyPermanentGeo(QARCommand* sender, QARNotification* notification, void* data);
  void OnModifyVisuVal(QARCommand* sender, QARNotification* notification, void* data);
  void SetCheckThreadTapStatus(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void ShowCounts(int taps, int threads, int uselessTaps, int uselessThreads);
  void SetCancelSensitive(bool sensitive);

  std::vector<QARCallbackId> geometryCallbacks_;  // those of the permanent geometry's switch
};
