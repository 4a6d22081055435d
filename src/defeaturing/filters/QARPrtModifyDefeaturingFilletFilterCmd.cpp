// The fillet filter's edit: its flagged values before the range "Default".
#include "defeaturing/filters/QARPrtModifyDefeaturingFilletFilterCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingFilletFilterDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingFilletFilterPanelVid.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/settings.h"

// Adds up to two ranges and one single value to the ranged edit, depending on flags. CheckFilter
// sets the flags from a setting and the filter's level, and the dialog, the panel and the value
// methods all read them. It must therefore run before the others, or they would work with flags
// not yet set for this filter.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingFilletFilterCmd, QARPrtModifyDefeaturingFilterWithRangeBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {
const QARUnicodeString kRibbonAngle("RibbonAngle");
const QARUnicodeString kRibbonLength("RibbonLength");
const QARUnicodeString kWallMaxThickness("WallMaxThickness");
}  // namespace

QARPrtModifyDefeaturingFilletFilterCmd::QARPrtModifyDefeaturingFilletFilterCmd(
    const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterWithRangeBaseCmd("QARPrtModifyDefeaturingFilletFilterCmd", filter) {}

QARPrtModifyDefeaturingFilletFilterCmd::~QARPrtModifyDefeaturingFilletFilterCmd() = default;

const char* QARPrtModifyDefeaturingFilletFilterCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyDefeaturingFilletFilterCmd", index);
}

// The fillet filter's state is the one the base declares.
void QARPrtModifyDefeaturingFilletFilterCmd::BuildGraph() { QARPrtModifyDefeaturingFilterBaseCmd::BuildGraph(); }

HRESULT QARPrtModifyDefeaturingFilletFilterCmd::CheckFilter() {
  // When the base refuses the filter, the flags are left as they were.
  if (FAILED(QARPrtModifyDefeaturingFilterWithRangeBaseCmd::CheckFilter())) return E_FAIL;
  // One setting governs both ribbon ranges: any value other than 0 gives 1 for each.
  ribbonAngle_ = ribbonLength_ = prt_defeaturing_fillet_angleandlength != 0 ? 1 : 0;
  // The wall thickness depends on the defeaturing level: level 9 gives 0, level 10 and above give
  // 1.
  wallThickness_ = GetDefeaturingLevel() >= 10 ? 1 : 0;
  return S_OK;
}

QARPrtDefeaturingFilterBaseDlg* QARPrtModifyDefeaturingFilletFilterCmd::CreateFilterDialog() {
  // The dialog gets the same flags that InitializeDialog tests, so the values it is built for
  // match those handed to it.
  return new QARPrtDefeaturingFilletFilterDlg(this, ribbonAngle_, ribbonLength_, wallThickness_);
}

QARPrtDefeaturingFilterBasePanelVid* QARPrtModifyDefeaturingFilletFilterCmd::CreateFilterVidPanel() {
  return new QARPrtDefeaturingFilletFilterPanelVid(this, ribbonAngle_, ribbonLength_, wallThickness_);
}

HRESULT QARPrtModifyDefeaturingFilletFilterCmd::InitializeDialog() {
  // A flag of 0 skips the call, so an absent value is no failure; a value that is flagged but
  // cannot be initialized ends the method before the later ones and the base.
  if (ribbonAngle_ && FAILED(InitializeRangeInDialog(kRibbonAngle))) return E_FAIL;
  if (ribbonLength_ && FAILED(InitializeRangeInDialog(kRibbonLength))) return E_FAIL;
  if (wallThickness_ && FAILED(InitializeSingleValueInDialog(kWallMaxThickness))) return E_FAIL;
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog();
}

HRESULT QARPrtModifyDefeaturingFilletFilterCmd::UpdateDialog() {
  // The same flags as at initialization, so only values that were given to the dialog are
  // refreshed. Results are not looked at here; the returned status is the base's.
  if (ribbonAngle_) UpdateRangeInDialog(kRibbonAngle);
  if (ribbonLength_) UpdateRangeInDialog(kRibbonLength);
  if (wallThickness_) UpdateSingleValueInDialog(kWallMaxThickness);
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateDialog();
}
