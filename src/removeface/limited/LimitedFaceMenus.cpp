// The limiting-element field's menu, built from its categories in the order the user sees them.
#include "removeface/limited/LimitedFaceMenus.h"

#include "framework/panels/SelectorContextItems.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/zvnselector.h"

QARGuiContextualMenuData LimitedFaceMenus::LimitingElementMenu() {
  // The operands are joined in the order the user sees, so moving one changes the menu.
  return QARPrtVidSelectorMenus::PlaneMenu() | QARGuiContextualMenuData("QARZVNSurfacesCategory", "QARZVNExtrudeMenu") |
         ContextualItemsMenu(kOperationsCategory, {"QARZVNExtractMenu", "QARZVNExtrapolMenu", "QARZVNTesselateMenu"});
}

// Adds the items straight to a classic field; a null field is left alone. The extrude item is set
// between the two groups to keep its place in the middle, under its own category.
void LimitedFaceMenus::OfferLimitingElementItems(QARZVNUISelector* field) {
  if (!field) return;
  AddContextualItems(field, kPlaneAndBrowserItems, kWireframeCategory);
  field->SetContextualItem("QARZVNExtrudeMenu", "QARZVNSurfacesCategory");
  AddContextualItems(field, {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNExtrapolMenu"}, kOperationsCategory);
}
