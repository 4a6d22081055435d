// QARPrtDefeaturingFilterBaseDlg: the base of the classic dialogs in which a defeaturing filter's
// values are edited. It keeps the filter's named values (single values here, ranges in the ranged
// base), builds the basic frame and the "More" part, titles itself from the filter's catalog and
// keeps whether the "More" part was open in the preference "<filter kind>_More". Its check boxes
// tell the filter command through notifications; its parameter fields write the filter's
// parameters themselves.
#pragma once

#include "defeaturing/filterdialogs/FilterValueRecords.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/defeaturing.h"
#include "qar/paramframe.h"

class QARDlgCheckButton;

class QARPrtDefeaturingFilterBaseDlg : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtDefeaturingFilterBaseDlg)
 public:
  using Records = FilterValueRecords<QARDlgCheckButton, QARQvoParamFrame, QARDlgFrame>;

  // more: the dialog has a "More" part when it is not 0.
  QARPrtDefeaturingFilterBaseDlg(const QARString& name, QARCommand* father, int more, QARDlgStyle style);
  ~QARPrtDefeaturingFilterBaseDlg() override;
  QARString GetResourceFilename(int index) const override;

  void SetFilter(const QARIPrtDefeaturingFilter_var& filter) { filter_ = filter; }
  void SetFilterResourceFileName(const QARString& name) { resourceName_ = name; }
  const QARString& GetFilterResourceFileName() const { return resourceName_; }
  // Keeps the part, lays the dialog out, restores its "More" part and titles it.
  void Initialize(const QARBaseUnknown_var& part);
  const QARBaseUnknown_var& GetPart() const { return part_; }

  QARDlgFrame* CreateBasicFrame();
  QARDlgFrame* CreateAdvancedFrame();
  QARDlgFrame* GetBasicFrame() const { return basicFrame_; }
  QARDlgFrame* GetAdvancedFrame() const { return advancedFrame_; }
  // The frame of a single value (parent null: the basic frame), made once.
  QARDlgFrame* CreateEditFrame(QARDlgFrame* parent, const QARUnicodeString& name, QARDlgStyle style);

  // The single value of that name, made when missing; a name a range has is refused.
  void SetSingleValueParam(const QARUnicodeString& name, const QARIQvoParm_var& parameter);
  void SetSingleValActivity(const QARUnicodeString& name, bool on);
  QARDlgCheckButton* GetSingleValActivity(const QARUnicodeString& name);
  QARDlgCheckButton* GetSingleValSubActivity(const QARUnicodeString& name);
  QARQvoParamFrame* GetSingleValueFrame(const QARUnicodeString& name);

  // Sends notification (a new one) to the father command; freed when there is none.
  void SendNotif(QARNotification* notification);
  // Written at the filter command's OK.
  void SaveMoreVisibilityToRepository();

  virtual void Clean();

 protected:
  virtual void InternalBuildLayout();
  Records& GetRecords() { return records_; }
  const QARIPrtDefeaturingFilter_var& GetFilter() const { return filter_; }
  // The text of key in the filter's own catalog.
  QARUnicodeString FilterText(const QARString& key) const;
  // The check boxes' callback: the record whose box was toggled says what to send.
  void OnCheck(QARCommand* sender, QARNotification* notification, void* data);
  void ListenTo(QARDlgCheckButton* check);
  // A value's frames as its boxes say.
  void UpdateSingleValueVisibility(Records::Single& single);
  virtual void UpdateRangeVisibility(Records::Range&) {}

 private:
  Records records_;
  QARString resourceName_;
  QARIPrtDefeaturingFilter_var filter_;
  QARDlgFrame* basicFrame_ = nullptr;
  QARDlgFrame* advancedFrame_ = nullptr;
  QARBaseUnknown_var part_;
  bool hasMore_ = false;
};
