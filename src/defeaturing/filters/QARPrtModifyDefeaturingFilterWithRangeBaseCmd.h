// QARPrtModifyDefeaturingFilterWithRangeBaseCmd: the base of the filter commands whose filters
// have ranges. Its edit-range agent takes the dialog's value notifications: a bound or a single
// value switched on or off, a value's sub-activity switched, a value set.
#pragma once

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"

class QARPrtModifyDefeaturingFilterWithRangeBaseCmd : public QARPrtModifyDefeaturingFilterBaseCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingFilterWithRangeBaseCmd)
 public:
  QARPrtModifyDefeaturingFilterWithRangeBaseCmd(const char* name, const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingFilterWithRangeBaseCmd() override;
  const char* GetResourceFilename(int index) const override;

  void Clean() override;
  HRESULT CheckFilter() override;
  HRESULT InitializeDialog() override;
  HRESULT UpdateDialog() override;

 protected:
  QARDialogState* GetInitialState(const char* name) override;
  // The edit-range agent of state, with its transition.
  void AddEditRangeAgent(QARDialogState* state);
  HRESULT InitializeRangeInDialog(const QARUnicodeString& name);
  void UpdateRangeInDialog(const QARUnicodeString& name);
  // A kind's resource chain: its own class name, then this base's.
  const char* KindResourceFilename(const char* own, int index) const;

 private:
  bool EditRangeAction(void* data);

  QARDialogAgent* editRangeAgent_ = nullptr;
};
