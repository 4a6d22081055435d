// The variable fillet definition command's activation and deactivation: what it takes over from
// the values command, the objects a change of the part left without a ribbon, its agents armed
// again, the fillet's propagation shown again with its dimensions, the temporary setback editable
// while the command is current, and the widget's indicators shown while it is.
#include "fillet/base/IndicatorsWhileActive.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

QARStatusChangeRC QARPrtModifyVarFilletCommand::Activate(QARCommand* cmd, QARNotification* notification) {
  RefreshPointDependentControls();
  // Only the end of the values command hands its selection over: the end of a table that a
  // withdrawal replaced leaves the new one running and followed.
  if (cmd == editValuesCommand_) TakeOverFromEditValuesCommand();
  setbackEditionRunning_ = 0;
  SwitchTempSetbackAccess(0, QARParmAccessEditable);
  if (GetFillet()) {
    QARXHContext::Guard([&] { OfferChangeShape(); });
    if (QARError* error = QARXHContext::Catch([&] { ResumeOnFillet(); })) error->Flush();
  }
  return ShowIndicatorsAfter(edgeVidWidget_, &QARPrtEdgeFilletPanelVidWidget::SetEdgeFilletIndicatorVisibility,
                             [&] { return QARPrtModifyEdgeFilletCommand::Activate(cmd, notification); });
}

QARStatusChangeRC QARPrtModifyVarFilletCommand::Desactivate(QARCommand* cmd, QARNotification* notification) {
  SwitchTempSetbackAccess(QARParmAccessEditable, 0);
  return HideIndicatorsBefore(edgeVidWidget_, &QARPrtEdgeFilletPanelVidWidget::SetEdgeFilletIndicatorVisibility,
                              [&] { return QARPrtPanelCmd::Desactivate(cmd, notification); });
}

void QARPrtModifyVarFilletCommand::ResumeOnFillet() {
  for (QARDialogAgent* agent : std::initializer_list<QARDialogAgent*>{
           radiusAgent_, propagationModeAgent_, variationModeAgent_, edgeAgent_, edgeSelectionAgent_, pointAgent_,
           vertexAgent_, vertexBlendAgent_, pointManipAgent_, boundaryModeAgent_, keepEdgeAgent_,
           keepEdgeSelectionAgent_, partingAgent_, filletTypeAgent_, spineAgent_, trimModeAgent_})
    if (agent) agent->InitializeAcquisition();
  // The graph just built has shown the fillet already.
  if (graphJustBuilt_) {
    graphJustBuilt_ = false;
    return;
  }
  PropagateFillet();
  if (QARHSO* hso = GetHSO()) {
    if (highlightedDimension_) {
      hso->AddElement(highlightedDimension_);
    } else {
      for (QARPathElement* dimension : highlightedDimensions_) hso->AddElement(dimension);
    }
  }
  if (GetNumberOfUnresolved() == 0) ActCreateDimensions(ActivePart());
}

void QARPrtModifyVarFilletCommand::RefreshPointDependentControls() {
  if (filletPanel_ && prt_edit_variable_fillet) filletPanel_->SetEditValuesSensitivity();
}

void QARPrtModifyVarFilletCommand::SwitchTempSetbackAccess(int from, int to) {
  const QARIQvoParm_var setback = GetTempSetBackParm();
  if (setback && setback->GetUserAccessMode() == from) setback->SetUserAccessMode(to);
}
