// QARPrtDefeaturingDlg: the classic panel of the defeaturing command. It lists the feature's
// filters, offers the kinds that may be added in the menu of its Plus button, removes the selected
// filters with Minus, edits a filter on a double click, shows the industry context with its
// detection button and, in the volume context, the volume to defeature. Every action of the user
// goes to the command as a notification; the panel changes no feature itself.
#pragma once

#include <vector>

#include "framework/panels/QARPrtDialog.h"
#include "qar/lists.h"

class QARDlgCombo;
class QARDlgContextualMenu;
class QARDlgLabel;
class QARDlgMultiList;
class QARDlgPushButton;
class QARDlgPushItem;
class QARZVNUIMultiList;
class QARZVNUISelector;

class QARPrtDefeaturingDlg : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtDefeaturingDlg)
 public:
  // context: 4 in the volume context.
  QARPrtDefeaturingDlg(QARCommand* father, int context);
  ~QARPrtDefeaturingDlg() override;
  QARString GetResourceFilename(int index) const override;

  // The filters' titles and the late types of the kinds that may be added.
  void UpdateList(const QARListValQARUnicodeString& titles, const QARListValQARUnicodeString& kinds);
  // The line of the feature's industry value, selected as a user's choice would be.
  void SetIndustryLine(int featureValue);
  void GetSelectedIndustryLine(int& line) const;
  void ShowSupport(const QARISpecObject_var& element);
  void EmptySupport();
  void SetSupportFocus(bool focus);

  QARDlgMultiList* GetList() const;
  QARDlgContextualMenu* GetKindsMenu() const { return kindsMenu_; }

 private:
  void BuildIndustryFrame(QARDlgFrame* main);
  void BuildSupportFrame(QARDlgFrame* main);
  std::vector<int> SelectedRows() const;
  void UpdateTooltip();
  void OnListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnListActivate(QARCommand* sender, QARNotification* notification, void* data);
  void OnPlus(QARCommand* sender, QARNotification* notification, void* data);
  void OnMinus(QARCommand* sender, QARNotification* notification, void* data);
  void OnKind(QARCommand* sender, QARNotification* notification, void* data);
  void OnAutoDetect(QARCommand* sender, QARNotification* notification, void* data);
  void OnIndustry(QARCommand* sender, QARNotification* notification, void* data);
  void OnSupport(QARCommand* sender, QARNotification* notification, void* data);
  void OnClear(QARCommand* sender, QARNotification* notification, void* data);

  QARDlgPushButton* plus_ = nullptr;
  QARDlgPushButton* minus_ = nullptr;
  QARZVNUIMultiList* list_ = nullptr;
  QARDlgContextualMenu* kindsMenu_ = nullptr;
  std::vector<QARCallbackId> kindCallbacks_;  // the kinds menu's, removed with it
  QARListValQARUnicodeString titles_;
  QARListValQARUnicodeString kinds_;
  QARZVNUISelector* support_ = nullptr;
  QARDlgLabel* supportLabel_ = nullptr;
  QARDlgPushItem* clear_ = nullptr;
  int context_ = 0;
  QARDlgLabel* industryLabel_ = nullptr;
  QARDlgCombo* industry_ = nullptr;
  QARDlgPushButton* autoDetect_ = nullptr;
};
