/*
 * Joins eight items of one category into a single menu with the | operator, starting from an empty
 * menu and keeping the order of the list.
 */
#include "thread/ThreadPlaneMenu.h"

QARGuiContextualMenuData ThreadPlaneMenu() {
  using Menu = QARGuiContextualMenuData;
  Menu menu;
  for (const char* item : {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                           "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                           "QARZVNRefPlaneBrowserMenu"})
    menu = menu | Menu("QARZVNWireframeCategory", item);
  return menu;
}
