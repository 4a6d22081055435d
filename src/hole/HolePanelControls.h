// What the files of the classic hole panel share: the contextual menus of its selectors, the
// limit mode it shows and the running hole definition command.
#pragma once

#include "framework/panels/ControlSensitivity.h"
#include "qar/guimenus.h"

class QARDialog;
class QARDlgSelectorList;
class QARPrtModifyHoleCom;

namespace hole_panel {

// The selectors' menus: a plane, a surface (a plane or what makes one of surfaces), a direction.
QARGuiContextualMenuData PlaneMenu();
QARGuiContextualMenuData SurfaceMenu();
QARGuiContextualMenuData DirectionMenu();
// The limit's selector offers planes or surfaces as the limit mode asks; other modes keep its menu.
void ShowLimitMenu(QARDlgSelectorList* selector, int kind);
QARPrtModifyHoleCom* HoleCommand();
// The limit mode a panel shows: up to next in its second encoding reads as up to next.
int ShownKind(int kind);

}  // namespace hole_panel
