// The logo filter's edit: the range "Height"; no dialog below level 10 of the defeaturing.
#include "defeaturing/filters/QARPrtModifyDefeaturingLogoFilterCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingLogoFilterDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVid.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Edits a logo filter through the ranged base, with the range "Height" beside the base's
// "Default". Whether there is a dialog depends on the defeaturing level, which HasDialog answers
// for the base and for the methods here.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingLogoFilterCmd, QARPrtModifyDefeaturingFilterWithRangeBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

namespace {
const QARUnicodeString kHeight("Height");
}  // namespace

QARPrtModifyDefeaturingLogoFilterCmd::QARPrtModifyDefeaturingLogoFilterCmd(const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterWithRangeBaseCmd("QARPrtModifyDefeaturingLogoFilterCmd", filter) {}

QARPrtModifyDefeaturingLogoFilterCmd::~QARPrtModifyDefeaturingLogoFilterCmd() = default;

const char* QARPrtModifyDefeaturingLogoFilterCmd::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtModifyDefeaturingLogoFilterCmd", index);
}

void QARPrtModifyDefeaturingLogoFilterCmd::BuildGraph() { GetInitialState("InitialState_LogoFilter"); }

// Read afresh from the configuration on each call and not stored, unlike the hole command's flag.
// The level must therefore stay the same while the state is built, since creation and
// initialisation ask separately. Level 9 gives false, level 10 true.
bool QARPrtModifyDefeaturingLogoFilterCmd::HasDialog() { return GetDefeaturingLevel() >= 10; }

QARPrtDefeaturingFilterBaseDlg* QARPrtModifyDefeaturingLogoFilterCmd::CreateFilterDialog() {
  // The base asks HasDialog before it calls this; the test here covers other callers, who must
  // expect null.
  return HasDialog() ? new QARPrtDefeaturingLogoFilterDlg(this) : nullptr;
}

QARPrtDefeaturingFilterBasePanelVid* QARPrtModifyDefeaturingLogoFilterCmd::CreateFilterVidPanel() {
  return HasDialog() ? new QARPrtDefeaturingLogoFilterPanelVid(this) : nullptr;
}

HRESULT QARPrtModifyDefeaturingLogoFilterCmd::InitializeDialog() {
  // "Height" is filled first, then the base fills "Default" and initialises the dialog itself.
  if (HasDialog() && FAILED(InitializeRangeInDialog(kHeight))) return E_FAIL;
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::InitializeDialog();
}

HRESULT QARPrtModifyDefeaturingLogoFilterCmd::UpdateDialog() {
  // Needs no test of HasDialog: without a dialog, UpdateRangeInDialog finds neither class to
  // update and sets nothing.
  UpdateRangeInDialog(kHeight);
  return QARPrtModifyDefeaturingFilterWithRangeBaseCmd::UpdateDialog();
}
