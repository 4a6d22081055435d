// The variable fillet definition command's setters of the options both panels show: each value
// goes to the classic panel and to the widget, translated where the two panels count differently.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/dialog.h"

void QARPrtModifyVarFilletCommand::SetDialogVidFilletTypeSensitivity(unsigned sensitivity) {
  if (filletPanel_) filletPanel_->SetFilletTypeSensitivity(sensitivity);
  unsigned char sensitive = sensitivity == QARDlgEnable ? 1 : 0;
  if (edgeVidWidget_) edgeVidWidget_->SetVidFilletTypeSensitivity(sensitive);
}

void QARPrtModifyVarFilletCommand::SetDialogVidSharpEdgeRemovalSensitivity(unsigned sensitivity) {
  if (filletPanel_) filletPanel_->SetSharpEdgeRemovalSensitivity(sensitivity);
  // The widget has no greyed check: an option the fillet cannot take is not shown there.
  unsigned char visible = sensitivity == QARDlgEnable ? 1 : 0;
  if (edgeVidWidget_) edgeVidWidget_->SetVidSharpEdgeRemovalVisibility(visible);
}

void QARPrtModifyVarFilletCommand::SetDialogVidSharpEdgeRemovalState(unsigned state, int notify) {
  if (filletPanel_) filletPanel_->SetSharpEdgeRemovalState(static_cast<int>(state), notify);
  if (edgeVidWidget_) edgeVidWidget_->SetVidFilletInternalEdge(state == QARDlgCheck ? 1 : 0);
}

void QARPrtModifyVarFilletCommand::SetDialogVidSelectedFeaturesFrameVisibility(unsigned visibility) {
  if (filletPanel_) filletPanel_->SetSelectedFeaturesFrameVisibility(static_cast<int>(visibility));
  if (edgeVidWidget_) edgeVidWidget_->SetVidSelectedFeaturesFrameVisibility(visibility == QARDlgShow ? 1 : 0);
}

void QARPrtModifyVarFilletCommand::ModifyDialogVidParm(QARIQvoParm_var parameter) {
  if (filletPanel_) filletPanel_->ModifyRadiusParameter(parameter);
  if (edgeVidWidget_) edgeVidWidget_->ModifyVidRadiusParameter(parameter);
}

void QARPrtModifyVarFilletCommand::SetOKDialogVidSensitivity(unsigned char value) {
  // The classic OK knows only sensitive and insensitive: any other value leaves it as it is.
  if (filletPanel_ && value <= 1) filletPanel_->SetOKSensitivity(value == 1 ? QARDlgEnable : QARDlgDisable);
  if (vidPanel_) vidPanel_->SetButtonEnableFlag(QARVidButtonOK, value != 0);
}
