// The variable fillet definition command's panels brought in line with the toolbar's intersect-edge
// setting: the propagation it implies shown in the combo when the command starts, and the tangency
// answer the panels give when the setting chose the propagation for them.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "notifications/QARPrtUserFilterToolbarListener.h"

void QARPrtModifyVarFilletCommand::UpdatePanelWithToolbar() {
  using Listener = QARPrtUserFilterToolbarListener;
  const int mode = userFilterListener_ ? userFilterListener_->GetIntersectionMode() : Listener::NoIntersectionEdges;
  SetDialogVidPropagComboSensitivity(true);
  if (mode != Listener::NoIntersectionEdges) {
    // Only the panels show the setting's propagation: the fillet keeps its own until the user acts.
    constexpr int kIntersection = 8;
    int shown = mode == Listener::IntersectionEdges ? kIntersection : ToolbarSettingPropagation(mode, 0);
    SetDialogVidComboCurrentPropagation(shown);
    // A shape design takes its intersection edges through the toolbar alone.
    SetDialogVidPropagComboSensitivity(!IsInShapeContext());
  }
  RefreshByCompatibility();
}

void QARPrtModifyVarFilletCommand::AnswerToolbarTangency() {
  if (filletPanel_) {
    filletPanel_->SetTangencyPropagation();
    return;
  }
  if (vidPanel_) SendNotification(this, this, new QARPrtTangencyPropagNotification());
}
