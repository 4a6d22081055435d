// QARPrtDefeaturingFilletFilterDlg: the dialog of a fillet filter: in its "More" part, when flagged, the ranges
// "RibbonLength" and "RibbonAngle" and the single value "WallMaxThickness".
#pragma once

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

class QARPrtDefeaturingFilletFilterDlg : public QARPrtDefeaturingFilterWithRangeBaseDlg {
  QAR_DECLARE_CLASS(QARPrtDefeaturingFilletFilterDlg)
 public:
  QARPrtDefeaturingFilletFilterDlg(QARCommand* father, int ribbonAngle, int ribbonLength, int wallThickness);
  ~QARPrtDefeaturingFilletFilterDlg() override;
  QARString GetResourceFilename(int index) const override;

 protected:
  void InternalBuildLayout() override;
};
