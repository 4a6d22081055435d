// QARPrtDefeaturingHoleFilterDlg: the dialog of a hole filter: with the depth flag, the range "Depth" in its "More"
// part.
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

class QARPrtDefeaturingHoleFilterDlg : public QARPrtDefeaturingFilterWithRangeBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingHoleFilterDlg)
 public:
  QARPrtDefeaturingHoleFilterDlg(QARCommand* father, int depth);
  ~QARPrtDefeaturingHoleFilterDlg() override;
  QARString GetResourceFilename(int index) const override;

 protected:
  void InternalBuildLayout() override;
};
