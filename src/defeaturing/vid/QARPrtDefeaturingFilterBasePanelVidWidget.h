// QARPrtDefeaturingFilterBasePanelVidWidget: the base of the filter widgets. It keeps the filter's
// named values (single values here, ranges in the ranged widget), each with the controls its style
// gives it, the "More" expander and its preference, and sends the filter command what the user
// switched.
#pragma once

#include "defeaturing/filterdialogs/FilterValueRecords.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/defeaturing.h"
#include "qar/kst.h"
#include "qar/vidcontrols.h"

class QARPrtDefeaturingFilterBasePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingFilterBasePanelVidWidget)
 public:
  using Records = FilterValueRecords<QARVidCtlCheckBox, QARVidCtl, QARVidCtl>;

  QARPrtDefeaturingFilterBasePanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtDefeaturingFilterBasePanelVidWidget();
  ~QARPrtDefeaturingFilterBasePanelVidWidget() override;

  void SetFatherCmd(QARCommand* command) { father_ = command; }
  void SetFilter(const QARIPrtDefeaturingFilter_var& filter) { filter_ = filter; }
  void SetFilterResourceFileName(const QARString& name) { resourceName_ = name; }
  const QARString& GetFilterResourceFileName() const { return resourceName_; }

  // The single value of that name, made when missing; a name a range has is refused.
  void SetSingleValueParam(const QARUnicodeString& name, const QARIQvoParm_var& parameter);
  void SetSingleValActivity(const QARUnicodeString& name, bool on);
  void SetSingleValueCtlVisibility(const QARUnicodeString& name, bool visible);
  QARVidCtlCheckBox* GetSingleValSubActivity(const QARUnicodeString& name);
  // Checks the sub-activity box, without a notification.
  void CheckSingleValSubActivity(const QARUnicodeString& name);
  QARVidCtlCheckBox* GetSingleValActivity(const QARUnicodeString& name);
  QARVidCtl* GetSingleValueFrame(const QARUnicodeString& name);

  void InitializeMoreExpander();
  void InitializeWidget() override;
  void SaveVidPreferences() override;
  QARVidCtlExpander* GetMoreExpander() const { return more_; }

 protected:
  Records& GetRecords() { return records_; }
  const QARIPrtDefeaturingFilter_var& GetFilter() const { return filter_; }
  void SetMoreExpander(QARVidCtlExpander* expander) { more_ = expander; }
  // Sends notification (a new one) to the filter command; freed when there is none.
  void SendNotif(QARNotification* notification);
  void UpdateFrameForSingleParm(const QARUnicodeString& name);
  // The handlers of a single value's boxes.
  void SingleActivityChanged(const QARUnicodeString& name);
  void SingleSubActivityChanged(const QARUnicodeString& name);
  QARUnicodeString FilterText(const QARString& key) const;

 private:
  Records records_;
  QARVidCtlExpander* more_ = nullptr;  // borrowed from the widget tree
  QARString resourceName_;
  QARIPrtDefeaturingFilter_var filter_;
  QARCommand* father_ = nullptr;
};
