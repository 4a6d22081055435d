// What the files of the classic hole panel share.
#include "hole/HolePanelControls.h"

#include <initializer_list>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/ControlSensitivity.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/dialog.h"
#include "qar/features/prism.h"

namespace {

QARGuiContextualMenuData MenuOf(const char* category, std::initializer_list<const char*> items) {
  QARGuiContextualMenuData menu;
  for (const char* item : items) menu = menu | QARGuiContextualMenuData(category, item);
  return menu;
}

}  // namespace

namespace hole_panel {

QARGuiContextualMenuData PlaneMenu() {
  return MenuOf("QARZVNWireframeCategory",
                {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                 "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                 "QARZVNRefPlaneBrowserMenu"});
}
QARGuiContextualMenuData SurfaceMenu() {
  return PlaneMenu() |
         MenuOf("QARZVNOperationsCategory", {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"});
}
QARGuiContextualMenuData DirectionMenu() {
  return MenuOf(
      "QARZVNWireframeCategory",
      {"QARZVNLineMenu", "QARZVNPlaneMenu", "QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu", "QARZVNRefZAxisMenu",
       "QARZVNRefLocalXAxisMenu", "QARZVNRefLocalYAxisMenu", "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"});
}
void ShowLimitMenu(QARDlgSelectorList* selector, int kind) {
  if (kind == PrtLimitUpToPlane) selector->SetContextualMenu(PlaneMenu());
  if (kind == PrtLimitUpToSurface) selector->SetContextualMenu(SurfaceMenu());
}
QARPrtModifyHoleCom* HoleCommand() { return dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent()); }

int ShownKind(int kind) { return kind == PrtLimitUpToNextPocket ? PrtLimitUpToNext : kind; }

}  // namespace hole_panel
