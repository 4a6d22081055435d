// QARPrtDefeaturingChamferFilterDlg: the dialog of a chamfer filter: its range "Default" alone, without a "More" part.
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

class QARPrtDefeaturingChamferFilterDlg : public QARPrtDefeaturingFilterWithRangeBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingChamferFilterDlg)
 public:
  explicit QARPrtDefeaturingChamferFilterDlg(QARCommand* father);
  ~QARPrtDefeaturingChamferFilterDlg() override;
  QARString GetResourceFilename(int index) const override;
};
