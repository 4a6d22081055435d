// QARPrtThreadAnalysisGeneralPanel: the classic panel base of the thread and tap analysis. It builds
// the counts, the display options, the filters, the diameter and the progress bar in either of its
// two layouts (the older one with the filters in its More part, the newer one without), titles its
// buttons by the base library's switches, and answers the analysis command's reads and writes of
// them. The diameter editor follows its box.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/engine.h"
#include "threadanalysis/ThreadAnalysisChoices.h"

class QARDlgCheckButton;
class QARDlgEditor;
class QARDlgLabel;
class QARDlgProgressBar;

class QARPrtThreadAnalysisGeneralPanel : public QARPrtDialog, public ThreadAnalysisChoices {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisGeneralPanel)
 public:
  // withMore is 1 for the older layout.
  QARPrtThreadAnalysisGeneralPanel(const QARString& name, QARDlgStyle style, int withMore);
  ~QARPrtThreadAnalysisGeneralPanel() override;
  QARPrtThreadAnalysisGeneralPanel(const QARPrtThreadAnalysisGeneralPanel&) = delete;
  QARPrtThreadAnalysisGeneralPanel& operator=(const QARPrtThreadAnalysisGeneralPanel&) = delete;

  QARString GetResourceFilename(int index) const override;

  virtual void BuildLayout();
  virtual void NewBuildLayout();
  // The layout and the callbacks.
  virtual void Initialize();
  virtual void SetNotificationCB();
  virtual void UnsetNotificationCB();

  // ---- ThreadAnalysisChoices ----------------------------------------------------------------------
  void GetFilterThreadStatus(int& status) override { status = IsChecked("ChkVisuThread"); }
  void GetFilterTapStatus(int& status) override { status = IsChecked("ChkVisuTap"); }
  void GetFilterUselessThreadStatus(int& status) override { status = IsChecked("ChkFilterUselessThread"); }
  void GetFilterUselessTapStatus(int& status) override { status = IsChecked("ChkFilterUselessTap"); }
  void GetFilterDiameterStatus(int& status) override { status = IsChecked("ChkFilterDiam"); }
  bool ReadFilterDiameterValue(double& value) override;
  void GetShowGeometryStatus(int& status) override { status = IsChecked("ChkVisuGeo"); }
  void GetShowValueStatus(int& status) override { status = IsChecked("ChkVisuVal"); }
  void GetPermanentGeometryStatus(int& status) override { status = IsChecked("ChkPermanentGeo"); }
  void GetShowSymbolicView(int& status) override { status = IsChecked("ChkSymbVisuThread"); }
  bool GetShowSymbolicEnableFlag() override;
  void SetShowGeometryStatus(int& status) override { SetChecked("ChkVisuGeo", status); }
  void SetPermanentGeometryStatus(int& status) override { SetChecked("ChkPermanentGeo", status); }
  void SetShowSymbolicView(int& status) override { SetChecked("ChkSymbVisuThread", status); }
  void GetCheckThreadTapStatus(int& status) override { status = filterChanged_; }
  void InitializeCheckDiamTapThread() override { filterChanged_ = 0; }
  void RefreshProgressBar(int& position) override;

  virtual void GetFilterDiameterValue(double& value) { ReadFilterDiameterValue(value); }
  virtual void SetFilterDiameterStatus(int& status);
  virtual void SetFilterDiameterValue(const double& value);
  virtual void SetNbTap(int count) { SetCount("LabValTap", count); }
  virtual void SetNbThread(int count) { SetCount("LabValThread", count); }
  void SetNbUselessTap(int count) { SetCount("LabValUselessTap", count); }
  void SetNbUselessThread(int count) { SetCount("LabValUselessThread", count); }

  // ---- Callbacks -------------------------------------------------------------------------------
  virtual void ModifyFilterDiameterCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifyChkSymbVisuThread(QARCommand*, QARNotification*, void*) {}
  virtual void OnModifyVisuGeo(QARCommand*, QARNotification*, void*) {}

 protected:
  int IsChecked(const char* box) const;
  void SetChecked(const char* box, int status);
  QARDlgCheckButton* Box(const char* name) const;
  void SetSensitive(const char* control, bool sensitive);
  QARDlgProgressBar* Progress() const { return progress_; }
  void MarkFilterChanged() { filterChanged_ = 1; }
  bool IsNewLayout() const { return newLayout_; }

 private:
  void InitializeDataMembers();
  void SetCount(const char* label, int count);
  // A control titled from the panel's resources: by its own name for those the user reads, by
  // "<name>.Title" for the others.
  template <class Control>
  Control* Titled(Control* control, bool byName = false);
  void BuildStatusFrame(QARDlgFrame* status);
  void BuildGeometryFrame(QARDlgFrame* geometry);
  // The counts of taps and threads, at 0, in their frame: what both layouts show alike.
  void BuildCountValues(QARDlgFrame* counts);
  // The status and geometry frames, and the threads' and taps' visibility check boxes in checks.
  void BuildFramesAndVisibilityChecks(QARDlgFrame* status, QARDlgFrame* geometry, QARDlgFrame* checks);

  QARDlgProgressBar* progress_ = nullptr;
  QARCallbackId symbolicCallback_ = 0;
  QARCallbackId geometryCallback_ = 0;
  int filterChanged_ = 0;
  bool newLayout_ = false;
};
