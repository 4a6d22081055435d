// QARPrtDefeaturingPanelVidWidget: the widget of the defeaturing panel. It shows the filters in a
// one-column table, the kinds that may be added in a combo with an add button, a remove-all
// button, the industry context with its detection button and, in the volume context, the volume
// to defeature. It decides nothing: it raises its named events, and the command reads what it
// needs through the getters. The combo always shows the kinds last given, so that the kind the
// user chose is the kind added.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/defeaturing.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/lists.h"
#include "qar/vidcontrols.h"

class QARPrtDefeaturingPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtDefeaturingPanelVidWidget)
 public:
  QARPrtDefeaturingPanelVidWidget(QARCommand* dialog, const QARString& name, int context);
  QARPrtDefeaturingPanelVidWidget();
  ~QARPrtDefeaturingPanelVidWidget() override;
  QARPrtDefeaturingPanelVidWidget(const QARPrtDefeaturingPanelVidWidget&) = delete;
  QARPrtDefeaturingPanelVidWidget& operator=(const QARPrtDefeaturingPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;

  void Update(const QARListValQARUnicodeString& filterNames, const QARListValQARUnicodeString& kinds);
  void SetSupport(const QARISpecObject_var& support);
  void UpdateIndustryContextCombo(QARSurfacicIndustryType type);
  void GetSelectedIndustryContextCombo(int& line) const;
  void SetSelection(bool focus);
  int GetActivatedFilterIndex() const { return activatedFilter_; }
  int GetActivatedRowIndex() const { return activatedRow_; }
  int GetLastRemovedRow() const;

  static QARSYPEvent* QARPrtIndustryContextComboEvent();
  static QARSYPEvent* QARPrtAutoDetectComboEvent();
  static QARSYPEvent* QARPrtVolSupportSelEvent();
  static QARSYPEvent* QARPrtClearSelectionEvent();
  static QARSYPEvent* QARPrtOKPreviewEnableEvent();
  static QARSYPEvent* QARPrtOKPreviewDisableEvent();
  static QARSYPEvent* QARPrtRemoveFilterEvent();
  static QARSYPEvent* QARPrtAddFilterEvent();
  static QARSYPEvent* QARPrtRemoveAllFiltersEvent();
  static QARSYPEvent* QARPrtEditFilterEvent();

  void IndustryContextComboTextChanged(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void AutoDetectBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnVolSupportSelClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnVolSupportClearSelection(QARCommand* sender, QARNotification* notification, void* data);
  void OnRemoveFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveAllFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAddNewFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnEditFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  void InitializeIndustryFrame();
  void InitializeSupportFrame();
  void InitializeTableFrame();
  void AddEventHandlers();
  void FillFilterCombo();
  void Raise(QARSYPEvent* event);

  QARListValQARUnicodeString filterNames_;
  QARListValQARUnicodeString kinds_;
  int activatedFilter_ = 0;
  int activatedRow_ = 0;
  int context_ = 0;
  QARKstVidGenericTable* table_ = nullptr;
  QARKstVidSelector* volume_ = nullptr;
  QARVidGPLabel* volumeLabel_ = nullptr;
  QARVidGPLabel* industryLabel_ = nullptr;
  QARVidCtlSimpleCombo* industry_ = nullptr;
  QARVidCtlButton* autoDetect_ = nullptr;
  QARVidCtlButton* removeAll_ = nullptr;
  QARVidCtlSimpleCombo* filterCombo_ = nullptr;
  QARVidCtlButton* addFilter_ = nullptr;
  QARVidGPLabel* filterLabel_ = nullptr;
};
