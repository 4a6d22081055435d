// The chamfer filter's edit.
#include "defeaturing/filters/QARPrtModifyDefeaturingChamferFilterCmd.h"

#include "defeaturing/filterdialogs/QARPrtDefeaturingChamferFilterDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingChamferFilterPanelVid.h"
#include "framework/registration/QARPrtMetaClasses.h"

// Supplies what is particular to chamfer filters, namely an initial state, a dialog, a panel and a
// resource name, and leaves the handling of values to the ranged base command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyDefeaturingChamferFilterCmd, QARPrtModifyDefeaturingFilterWithRangeBaseCmd,
                        TypeOfClass_Implementation, "QARNull")

QARPrtModifyDefeaturingChamferFilterCmd::QARPrtModifyDefeaturingChamferFilterCmd(
    const QARIPrtDefeaturingFilter_var& filter)
    : QARPrtModifyDefeaturingFilterWithRangeBaseCmd("QARPrtModifyDefeaturingChamferFilterCmd", filter) {}

QARPrtModifyDefeaturingChamferFilterCmd::~QARPrtModifyDefeaturingChamferFilterCmd() = default;

const char* QARPrtModifyDefeaturingChamferFilterCmd::GetResourceFilename(int index) const {
  // The kind's own name is handed to the base's helper together with the index.
  return KindResourceFilename("QARPrtModifyDefeaturingChamferFilterCmd", index);
}

// The initial state is asked for by its name and the result is not used, because this edit adds no
// state, agent or transition of its own.
void QARPrtModifyDefeaturingChamferFilterCmd::BuildGraph() { GetInitialState("InitialState_ChamferFilter"); }

QARPrtDefeaturingFilterBaseDlg* QARPrtModifyDefeaturingChamferFilterCmd::CreateFilterDialog() {
  // The command passes itself as the father, which is where the dialog sends its notifications.
  return new QARPrtDefeaturingChamferFilterDlg(this);
}

QARPrtDefeaturingFilterBasePanelVid* QARPrtModifyDefeaturingChamferFilterCmd::CreateFilterVidPanel() {
  return new QARPrtDefeaturingChamferFilterPanelVid(this);
}
