// The hole filter's edit: the range "Depth" from level 10 of the defeaturing.
#include "defeaturing/filters/QARPrtModifyDefeaturingHoleFilterCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingHoleFilterDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingHoleFilterPanelVid.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Edits a hole filter through the ranged base, adding the range "Depth" when the defeaturing level
// is at least 10. CheckFilter settles this in depth_, and creating, initialising and updating the
// dialog all follow that one flag. GetInitialState of the base calls CheckFilter before the
// others, an order the flag depends on.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingHoleFilterCmd, QARPrtModifyDefeaturingFilterWithRangeBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {
// Key of the range in both the filter and the dialog. If the filter's getters fail for it,
// InitializeDialog fails and no state is returned.
const QARUnicodeString kDepth("Depth");
}  // namespace

QARPrtModifyDefeaturingHoleFilterCmd::QARPrtModifyDefeaturingHoleFilterCmd(const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterWithRangeBaseCmd("QARPrtModifyDefeaturingHoleFilterCmd", filter) {}

QARPrtModifyDefeaturingHoleFilterCmd::~QARPrtModifyDefeaturingHoleFilterCmd() = default;

const char* QARPrtModifyDefeaturingHoleFilterCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyDefeaturingHoleFilterCmd", index);
}

void QARPrtModifyDefeaturingHoleFilterCmd::BuildGraph() { GetInitialState("InitialState_HoleFilter"); }

HRESULT QARPrtModifyDefeaturingHoleFilterCmd::CheckFilter() {
  if (FAILED(QARPrtModifyDefeaturingFilterWithRangeBaseCmd::CheckFilter())) return E_FAIL;
  // Level 9 gives 0 and level 10 gives 1. The level is read after the base check, so the filter is
  // known to exist.
  depth_ = GetDefeaturingLevel() >= 10 ? 1 : 0;
  return S_OK;
}

QARPrtDefeaturingFilterBaseDlg* QARPrtModifyDefeaturingHoleFilterCmd::CreateFilterDialog() {
  // The dialog is built with the same flag that later decides whether "Depth" is filled, so the
  // two agree.
  return new QARPrtDefeaturingHoleFilterDlg(this, depth_);
}

QARPrtDefeaturingFilterBasePanelVid* QARPrtModifyDefeaturingHoleFilterCmd::CreateFilterVidPanel() {
  return new QARPrtDefeaturingHoleFilterPanelVid(this, depth_);
}

HRESULT QARPrtModifyDefeaturingHoleFilterCmd::InitializeDialog() {
  // With the flag at 0 the range is not even asked for, and the filter need not have it.
  if (depth_ && FAILED(InitializeRangeInDialog(kDepth))) return E_FAIL;
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog();
}

HRESULT QARPrtModifyDefeaturingHoleFilterCmd::UpdateDialog() {
  if (depth_) UpdateRangeInDialog(kDepth);
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateDialog();
}
