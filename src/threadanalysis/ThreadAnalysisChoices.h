// ThreadAnalysisChoices: what the user chose in either panel of the thread and tap analysis, as the
// analysis command reads and sets it: the filters, the display options, the diameter, the
// filter-change flag and the progress of the analysis. An integer argument is 1 for a checked box,
// 0 for an unchecked or missing one.
#pragma once

class ThreadAnalysisChoices {
 public:
  ThreadAnalysisChoices() = default;
  virtual ~ThreadAnalysisChoices() = default;
  ThreadAnalysisChoices(const ThreadAnalysisChoices&) = delete;
  ThreadAnalysisChoices& operator=(const ThreadAnalysisChoices&) = delete;

  virtual void GetFilterThreadStatus(int& status) = 0;
  virtual void GetFilterTapStatus(int& status) = 0;
  virtual void GetFilterUselessThreadStatus(int& status) = 0;
  virtual void GetFilterUselessTapStatus(int& status) = 0;
  virtual void GetFilterDiameterStatus(int& status) = 0;
  // The typed diameter read as a number; false, value unchanged, when it is none or the editor is
  // missing.
  virtual bool ReadFilterDiameterValue(double& value) = 0;
  virtual void GetShowGeometryStatus(int& status) = 0;
  virtual void GetShowValueStatus(int& status) = 0;
  virtual void GetPermanentGeometryStatus(int& status) = 0;
  virtual void GetShowSymbolicView(int& status) = 0;
  virtual bool GetShowSymbolicEnableFlag() = 0;
  virtual void SetShowGeometryStatus(int& status) = 0;
  virtual void SetPermanentGeometryStatus(int& status) = 0;
  virtual void SetShowSymbolicView(int& status) = 0;
  // The filter-change flag: 1 when a filter that changes what is analysed changed since it was
  // last cleared.
  virtual void GetCheckThreadTapStatus(int& status) = 0;
  virtual void InitializeCheckDiamTapThread() = 0;
  virtual void RefreshProgressBar(int& position) = 0;
};
