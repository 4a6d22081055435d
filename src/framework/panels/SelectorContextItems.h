// The items a selector field offers in its contextual menu to create the element to select without
// leaving the panel: the plane item and the reference planes, the reference axes and the compass
// direction, the line and the planes' browser, as constant lists in the order the user sees them,
// and what adds a list under one category to a classic panel's selector or makes a widget's menu
// of it. A field whose menu differs composes it from these pieces.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "qar/guimenus.h"

class QARZVNUISelector;

inline constexpr const char* kWireframeCategory = "QARZVNWireframeCategory";
inline constexpr const char* kOperationsCategory = "QARZVNOperationsCategory";

inline constexpr const char* kPlaneItem = "QARZVNPlaneMenu";
inline constexpr const char* kLineItem = "QARZVNLineMenu";
inline constexpr const char* kPlaneBrowserItem = "QARZVNRefPlaneBrowserMenu";

// The reference planes, global then local.
inline constexpr std::array<const char*, 6> kReferencePlaneItems = {
    "QARZVNRefXYPlaneMenu",      "QARZVNRefYZPlaneMenu",      "QARZVNRefZXPlaneMenu",
    "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu"};

// The reference axes, global then local, and the compass direction.
inline constexpr std::array<const char*, 7> kReferenceAxisItems = {
    "QARZVNRefXAxisMenu",      "QARZVNRefYAxisMenu",      "QARZVNRefZAxisMenu",     "QARZVNRefLocalXAxisMenu",
    "QARZVNRefLocalYAxisMenu", "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"};

// The items of lists, one list after the other.
template <std::size_t... N>
constexpr std::array<const char*, (N + ...)> JoinItems(const std::array<const char*, N>&... lists) {
  std::array<const char*, (N + ...)> joined{};
  std::size_t next = 0;
  ((std::copy(lists.begin(), lists.end(), joined.begin() + next), next += lists.size()), ...);
  return joined;
}

// The plane item, then the reference planes.
inline constexpr auto kPlaneItems = JoinItems(std::array{kPlaneItem}, kReferencePlaneItems);
// The plane items, then the planes' browser: what a field that takes a plane offers.
inline constexpr auto kPlaneAndBrowserItems = JoinItems(kPlaneItems, std::array{kPlaneBrowserItem});
// The line and the plane items, then the reference axes: what a direction field offers.
inline constexpr auto kDirectionItems = JoinItems(std::array{kLineItem, kPlaneItem}, kReferenceAxisItems);

using SelectorItems = std::span<const char* const>;

// Adds items to selector's contextual menu, in order, each under category ("" for none); a null
// selector is left alone.
void AddContextualItems(QARZVNUISelector* selector, SelectorItems items, const char* category);
void AddContextualItems(QARZVNUISelector* selector, std::initializer_list<const char*> items, const char* category);
// A widget's menu of items, in order, each under category.
QARGuiContextualMenuData ContextualItemsMenu(const char* category, SelectorItems items);
QARGuiContextualMenuData ContextualItemsMenu(const char* category, std::initializer_list<const char*> items);

// The plane items, the reference axes and the surface operations (assemble, extrapolate), under
// their categories.
void AddReferencePlaneItems(QARZVNUISelector* selector);
void AddReferenceAxisItems(QARZVNUISelector* selector);
void AddSurfaceOperationItems(QARZVNUISelector* selector);
