// The limiting-element field's menu, built from its categories in the order the user sees them.
#include "removeface/limited/LimitedFaceMenus.h"

#include <initializer_list>

namespace {

QARGuiContextualMenuData Category(const char* category, std::initializer_list<const char*> items) {
  QARGuiContextualMenuData menu;
  for (const char* item : items) menu = menu | QARGuiContextualMenuData(category, item);
  return menu;
}

}  // namespace

QARGuiContextualMenuData LimitedFaceMenus::LimitingElementMenu() {
  return Category("QARZVNWireframeCategory",
                  {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                   "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                   "QARZVNRefPlaneBrowserMenu"}) |
         Category("QARZVNSurfacesCategory", {"QARZVNExtrudeMenu"}) |
         Category("QARZVNOperationsCategory", {"QARZVNExtractMenu", "QARZVNExtrapolMenu", "QARZVNTesselateMenu"});
}
