// The hole filter's dialog: the range "Depth" fills the "More" part when the filter has it.
#include "defeaturing/filterdialogs/QARPrtDefeaturingHoleFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Passes the depth flag to the base as its "More" flag, then asks for the "Depth" range once the
// ranged base has laid out its own part.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingHoleFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

QARPrtDefeaturingHoleFilterDlg::QARPrtDefeaturingHoleFilterDlg(QARCommand* father, int depth)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingHoleFilterDlg", father, depth, 0) {}

QARPrtDefeaturingHoleFilterDlg::~QARPrtDefeaturingHoleFilterDlg() = default;

void QARPrtDefeaturingHoleFilterDlg::InternalBuildLayout() {
  QARPrtDefeaturingFilterWithRangeBaseDlg::InternalBuildLayout();
  // No test of the flag is needed: without a "More" frame, or without a bound "Depth" range, this
  // adds nothing.
  BuildAdvancedRange("Depth");
}

QARString QARPrtDefeaturingHoleFilterDlg::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtDefeaturingHoleFilterDlg", index);
}
