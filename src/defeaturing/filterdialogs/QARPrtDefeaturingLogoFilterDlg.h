// QARPrtDefeaturingLogoFilterDlg: the dialog of a logo filter: the range "Height" in its "More" part.
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

class QARPrtDefeaturingLogoFilterDlg : public QARPrtDefeaturingFilterWithRangeBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingLogoFilterDlg)
 public:
  explicit QARPrtDefeaturingLogoFilterDlg(QARCommand* father);
  ~QARPrtDefeaturingLogoFilterDlg() override;
  QARString GetResourceFilename(int index) const override;

 protected:
  void InternalBuildLayout() override;
};
