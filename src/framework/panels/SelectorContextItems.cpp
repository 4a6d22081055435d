/*
 * Turns ordered lists of item names into contextual menus, either added one by one to a selector
 * or combined into a menu value for a widget. The named helpers at the end pass fixed lists
 * through the same loop, so its null check covers them too.
 */
#include "framework/panels/SelectorContextItems.h"

#include "qar/zvnselector.h"

void AddContextualItems(QARZVNUISelector* selector, SelectorItems items, const char* category) {
  if (!selector) return;
  for (const char* item : items) selector->SetContextualItem(item, category);
}

void AddContextualItems(QARZVNUISelector* selector, std::initializer_list<const char*> items, const char* category) {
  // The span only borrows the list's array, which lives at least until this call returns.
  AddContextualItems(selector, SelectorItems(items.begin(), items.size()), category);
}

QARGuiContextualMenuData ContextualItemsMenu(const char* category, SelectorItems items) {
  QARGuiContextualMenuData menu;
  // The combined menu must be assigned back at each step; an empty list returns the
  // default-constructed menu.
  for (const char* item : items) menu = menu | QARGuiContextualMenuData(category, item);
  return menu;
}

QARGuiContextualMenuData ContextualItemsMenu(const char* category, std::initializer_list<const char*> items) {
  return ContextualItemsMenu(category, SelectorItems(items.begin(), items.size()));
}

void AddReferencePlaneItems(QARZVNUISelector* selector) {
  AddContextualItems(selector, kPlaneItems, kWireframeCategory);
}

void AddReferenceAxisItems(QARZVNUISelector* selector) {
  AddContextualItems(selector, kReferenceAxisItems, kWireframeCategory);
}

void AddSurfaceOperationItems(QARZVNUISelector* selector) {
  AddContextualItems(selector, {"QARZVNAssembleMenu", "QARZVNExtrapolMenu"}, kOperationsCategory);
}
