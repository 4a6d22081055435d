// The chamfer filter's dialog: the ranged layout as it is.
#include "defeaturing/filterdialogs/QARPrtDefeaturingChamferFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingChamferFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingChamferFilterDlg::QARPrtDefeaturingChamferFilterDlg(QARCommand* father)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingChamferFilterDlg", father, 0, 0) {}

QARPrtDefeaturingChamferFilterDlg::~QARPrtDefeaturingChamferFilterDlg() = default;

QARString QARPrtDefeaturingChamferFilterDlg::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtDefeaturingChamferFilterDlg";
  if (index == 1) return "QARPrtDefeaturingFilterWithRangeBaseDlg";
  if (index == 2) return "QARPrtDefeaturingFilterBaseDlg";
  return QARDlgDialog::GetResourceFilename(index - 3);
}
