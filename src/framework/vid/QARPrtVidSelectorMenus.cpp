// The items of the selector fields' context menus, in the order the user sees them.
#include "framework/vid/QARPrtVidSelectorMenus.h"

#include <array>
#include <initializer_list>

#include "framework/panels/SelectorContextItems.h"
#include "qar/brep.h"
#include "qar/profileservices.h"
#include "qar/sketch.h"

namespace {

const char* const kWireframe = kWireframeCategory;
const char* const kOperations = kOperationsCategory;
const char* const kSurfaces = "QARZVNSurfacesCategory";
const char* const kGoToProfile = "QARZVNGoToProfileDefMenu";

struct Item {
  const char* category;  // null: no category
  const char* name;
};

// The menu shows the items in the order of the list, since each one is joined after those before
// it.
QARGuiContextualMenuData join(std::initializer_list<Item> items) {
  QARGuiContextualMenuData menu;
  for (const Item& item : items) menu = menu | QARGuiContextualMenuData(item.category, item.name);
  return menu;
}

// SurfaceMenu and LimitMenu both build on this, so an item added here appears in both.
QARGuiContextualMenuData operationsMenu() {
  return join({{kOperations, "QARZVNExtrapolMenu"}, {kOperations, "QARZVNAssembleMenu"}});
}

// The sketches a profile or curve field offers first; creating one opens the sketcher stacked over
// the panel's command.
QARGuiContextualMenuData sketchItems() {
  // This item is built apart because it takes five arguments, while Item carries only a category
  // and a name.
  const QARGuiContextualMenuData sketchBased(nullptr, "QARZVNSketchBased", "I_Sketcher", "ZVNSketchStacked", "");
  return join({{kWireframe, "QARZVNSketchMenu"}, {kWireframe, "QARZVNSketchPosMenu"}}) | sketchBased;
}

// Shared by the profile and centre curve menus, which both place these after their wireframe
// items.
QARGuiContextualMenuData profileOperations() {
  return join(
      {{kOperations, "QARZVNAssembleMenu"}, {kOperations, "QARZVNExtractMenu"}, {kOperations, "QARZVNTesselateMenu"}});
}

}  // namespace

// The reference returned is to a static table that is filled on the first call and stays valid
// afterwards, so callers need not copy it to keep it.
const QARGuiContextualMenuData& QARPrtVidSelectorMenus::ProfileMenu(bool withGoToProfile, bool withFill) {
  // A field's menu is set again at each new profile: each of the four is made once.
  static const auto menus = [] {
    std::array<QARGuiContextualMenuData, 4> all;
    // The index is a pair of bits: bit 0 adds the go-to-profile item, bit 1 the fill item. Entry 0
    // has neither, entry 1 only go-to-profile, entry 2 only fill and entry 3 both.
    for (int i = 0; i < 4; ++i) {
      QARGuiContextualMenuData menu = sketchItems();
      // Added at this point so that it sits between the sketch items and the operations; the fill
      // item comes last of all.
      if (i & 1) menu = menu | QARGuiContextualMenuData(nullptr, kGoToProfile);
      menu = menu | profileOperations();
      all[static_cast<size_t>(i)] = i & 2 ? menu | QARGuiContextualMenuData(kSurfaces, "QARZVNFillMenu") : menu;
    }
    return all;
  }();
  // This must use the same bits as the loop that fills the table: go-to-profile without fill gives
  // 1, both give 3.
  return menus[(withGoToProfile ? 1U : 0U) | (withFill ? 2U : 0U)];
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::CenterCurveMenu() {
  return sketchItems() | QARGuiContextualMenuData(kWireframe, "QARZVNLineMenu") | profileOperations();
}

// True for a sketch itself and also for an edge whose underlying feature is a sketch, so picking
// one edge of a sketch counts as well.
bool QARPrtVidSelectorMenus::IsOnSketch(const QARISpecObject_var& element) {
  if (QARISketch_var(element)) return true;
  QARIMfWireRedge_var edge(element);
  return edge && QARISketch_var(edge->GetUnderlyingFeature());
}

void QARPrtVidSelectorMenus::SetProfileMenu(QARKstVidSelector* selector, const QARISpecObject_var& profile) {
  QARIPrtProfile_var elements(profile);
  // Without a selector, or when the profile is not a list of elements, the field keeps the menu it
  // had.
  if (!selector || !elements) return;
  const bool empty = elements->GetElementCount() == 0;
  // An empty profile gets the go-to-profile item too, and the short circuit then keeps
  // GetElement(1) from being asked of an empty list. The fill item is offered in either case.
  selector->SetContextualMenu(ProfileMenu(empty || IsOnSketch(elements->GetElement(1)), true));
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::DirectionMenu(bool withDefaultSelection) {
  QARGuiContextualMenuData menu = ContextualItemsMenu(kWireframe, kDirectionItems);
  // The optional item is joined last, so the direction items keep their places whether or not it
  // is there.
  if (withDefaultSelection) menu = menu | QARGuiContextualMenuData(nullptr, "QARZVNForceDefaultSelMenu");
  return menu;
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::AxisMenu(bool withRemove) {
  // The line item comes first, then the reference axes, and the remove item closes the menu when
  // asked for.
  QARGuiContextualMenuData menu = QARGuiContextualMenuData(kWireframe, kLineItem) | ReferenceAxesMenu();
  if (withRemove) menu = menu | RemoveMenu();
  return menu;
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::ReferencePlanesMenu() {
  return ContextualItemsMenu(kWireframe, kPlaneItems);
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::PlaneMenu() {
  return ContextualItemsMenu(kWireframe, kPlaneAndBrowserItems);
}

// AxisMenu includes these items, so a change here shows there as well.
QARGuiContextualMenuData QARPrtVidSelectorMenus::ReferenceAxesMenu() {
  return ContextualItemsMenu(kWireframe, kReferenceAxisItems);
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::SurfaceMenu() { return operationsMenu(); }

// The operations come before the plane items, and a change to PlaneMenu also reaches the limit
// fields.
QARGuiContextualMenuData QARPrtVidSelectorMenus::LimitMenu() { return operationsMenu() | PlaneMenu(); }

QARGuiContextualMenuData QARPrtVidSelectorMenus::SelectedElementMenu() {
  QARGuiContextualMenuData menu;
  for (const char* item : {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                           "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu"})
    menu = menu | QARGuiContextualMenuData("", item);
  return menu;
}

QARGuiContextualMenuData QARPrtVidSelectorMenus::RemoveMenu() {
  return QARGuiContextualMenuData(nullptr, "QARZVNRemoveMenu");
}
