// The logo filter's dialog: the range "Height" fills the "More" part.
#include "defeaturing/filterdialogs/QARPrtDefeaturingLogoFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Gives the base a constant 1 as its "More" flag, so this kind asks for the advanced part whatever
// the filter holds, and adds "Height" after the base's layout.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingLogoFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingLogoFilterDlg::QARPrtDefeaturingLogoFilterDlg(QARCommand* father)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingLogoFilterDlg", father, 1, 0) {}

QARPrtDefeaturingLogoFilterDlg::~QARPrtDefeaturingLogoFilterDlg() = default;

void QARPrtDefeaturingLogoFilterDlg::InternalBuildLayout() {
  QARPrtDefeaturingFilterWithRangeBaseDlg::InternalBuildLayout();
  // The frame appears only if "Height" was bound through SetRangeParams before the layout was
  // built.
  BuildAdvancedRange("Height");
}

QARString QARPrtDefeaturingLogoFilterDlg::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtDefeaturingLogoFilterDlg", index);
}
