// What the files of the classic hole panel share.
#include "hole/HolePanelControls.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/dialog.h"
#include "qar/features/prism.h"

namespace hole_panel {

// Builds the selector menus of the classic hole panel, the plane and direction ones taken from the
// menus the widget panels use, and gives the panel its running command and displayed limit mode.
QARGuiContextualMenuData PlaneMenu() { return QARPrtVidSelectorMenus::PlaneMenu(); }
QARGuiContextualMenuData SurfaceMenu() {
  return PlaneMenu() |
         ContextualItemsMenu(kOperationsCategory, {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"});
}
QARGuiContextualMenuData DirectionMenu() { return QARPrtVidSelectorMenus::DirectionMenu(false); }
void ShowLimitMenu(QARDlgSelectorList* selector, int kind) {
  if (kind == PrtLimitUpToPlane) selector->SetContextualMenu(PlaneMenu());
  if (kind == PrtLimitUpToSurface) selector->SetContextualMenu(SurfaceMenu());
}
// Null when the current command is of another class, so callers must test the result.
QARPrtModifyHoleCom* HoleCommand() { return dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent()); }

// Folds the value for display only; the hole's own limit mode is not touched.
int ShownKind(int kind) { return kind == PrtLimitUpToNextPocket ? PrtLimitUpToNext : kind; }

}  // namespace hole_panel
