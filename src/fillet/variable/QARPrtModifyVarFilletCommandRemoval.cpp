// The variable fillet definition command's withdrawal of objects to fillet: what lies on them goes
// first, the withdrawal is journaled, the panel's options are written back, the propagation is
// shown again and a values table that is open is made again on what the fillet still holds.
#include <utility>

#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/errors.h"
#include "qar/settings.h"

void QARPrtModifyVarFilletCommand::RemoveFilletElts(const QARListValQARISpecObject_var& objects) {
  try {
    if (GetFillet()) {
      // The values table is made again once, when the objects are gone: a second table started
      // before the first one ended would stay open under it.
      QARPrtModifyVarFilletEditValuesCom* open = std::exchange(editValuesCommand_, nullptr);
      RemovePointsAlong(objects);
      editValuesCommand_ = open;
      WithdrawBlendsOfObjects(objects);
      JournalObjects(WithdrawMethod(), objects, false);
    }
    WithdrawFilletElts(objects);
    RenewEditValuesCommand();
    // The toolbar or a panel may have changed the options since the last pick: the fillet left
    // with fewer objects holds what the panel shows.
    WritePanelOptions();
    PropagateFillet();
  } catch (QARError* error) {
    ManageError(error);
  }
  UpdateDialogVidBlendCtxMenu();
  RefreshPanelsAfterWithdrawal();
}

void QARPrtModifyVarFilletCommand::RenewEditValuesCommand() {
  if (!editValuesCommand_) return;
  ReleaseEditValuesCommand(true);
  StartEditValuesCommand(nullptr);
}

void QARPrtModifyVarFilletCommand::RefreshPanelsAfterWithdrawal() {
  if (filletPanel_) filletPanel_->ClearPointSelection();
  if (prt_ui_modification) UpdateDialogVidPanel();
  RefreshPointDependentControls();
}
