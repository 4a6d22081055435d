// QARPrtDefeaturingDraftFilterDlg: the dialog of a draft filter. Its "More" part holds the pulling
// direction (a selector, with the filter's direction tolerance) beside the single value
// "MaxWallThickness". A pick in the selector, and its remove item, go to the filter command.
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

class QARZVNUISelector;

class QARPrtDefeaturingDraftFilterDlg : public QARPrtDefeaturingFilterWithRangeBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingDraftFilterDlg)
 public:
  explicit QARPrtDefeaturingDraftFilterDlg(QARCommand* father);
  ~QARPrtDefeaturingDraftFilterDlg() override;
  QARString GetResourceFilename(int index) const override;

  // Shows the direction (null: none) in the selector.
  void SetPullingDirection(const QARISpecObject_var& direction);
  QARZVNUISelector* GetPullingDirectionSelector() const { return selector_; }

 protected:
  void InternalBuildLayout() override;

 private:
  void OnSelectorClick(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectorRemove(QARCommand* sender, QARNotification* notification, void* data);

  QARZVNUISelector* selector_ = nullptr;
};
