// The chamfer filter's dialog: the ranged layout as it is.
#include "defeaturing/filterdialogs/QARPrtDefeaturingChamferFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingChamferFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingChamferFilterDlg::QARPrtDefeaturingChamferFilterDlg(QARCommand* father)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingChamferFilterDlg", father, 0, 0) {}

QARPrtDefeaturingChamferFilterDlg::~QARPrtDefeaturingChamferFilterDlg() = default;

// The name is the same one the constructor gives to the base. How the index is treated is left to
// KindResourceFilename, which the draft and fillet dialogs use in the same way.
QARString QARPrtDefeaturingChamferFilterDlg::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtDefeaturingChamferFilterDlg", index);
}
