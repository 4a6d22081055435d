// QARPrtModifyDefeaturingFilterWithRangeBaseCmd: the base of the filter commands whose filters
// have ranges. Its edit-range agent takes the dialog's value notifications: a bound or a single
// value switched on or off, a value's sub-activity switched, a value set.
#pragma once

#include <functional>

#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "qar/journal.h"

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
  // A value or an activity the notification gives written to the filter, and journaled.
  void EditValue(QARIPrtDefeaturingFilterWithRange& values,
                 const QARDefeaturingFilterWithRangeNotification_EditValue& value);
  void EditActivity(QARIPrtDefeaturingFilterWithRange& values,
                    const QARDefeaturingFilterWithRangeNotification_EditValueActivity& activity);
  // method on the filter's named value: (position, name, then what fill writes).
  void JournalNamedValue(const char* method, const QARUnicodeString& name,
                         const std::function<void(QARICallTrac2*)>& fill);

  QARDialogAgent* editRangeAgent_ = nullptr;
};
