// The element-creation items of the fillet panels' selector menus: what a field offers to make the
// element it asks for (a point, a plane, a line), as (category, item) pairs joined into the menu.
#pragma once

#include <cstddef>

#include "qar/guimenus.h"

namespace fillet_menus {

inline constexpr const char* kWireframe = "QARZVNWireframeCategory";
inline constexpr const char* kOperations = "QARZVNOperationsCategory";

struct Item {
  const char* category;
  const char* name;
};

// The points a point field offers.
inline constexpr Item kPointItems[] = {
    {kWireframe, "QARZVNEndpointMenu"}, {kOperations, "QARZVNExtractMenu"},  {kOperations, "QARZVNTesselateMenu"},
    {kWireframe, "QARZVNExtremumMenu"}, {kWireframe, "QARZVNIntersectMenu"}, {kWireframe, "QARZVNMidpointMenu"},
    {kWireframe, "QARZVNPointMenu"},    {kWireframe, "QARZVNProjectMenu"},   {kWireframe, "QARZVNSRSPointMenu"}};

// The lines and axes a spine field offers.
inline constexpr Item kLineItems[] = {{kWireframe, "QARZVNLineMenu"},          {kOperations, "QARZVNAssembleMenu"},
                                      {kOperations, "QARZVNBoundaryMenu"},     {kOperations, "QARZVNExtractMenu"},
                                      {kOperations, "QARZVNTesselateMenu"},    {kWireframe, "QARZVNRefXAxisMenu"},
                                      {kWireframe, "QARZVNRefYAxisMenu"},      {kWireframe, "QARZVNRefZAxisMenu"},
                                      {kWireframe, "QARZVNRefLocalXAxisMenu"}, {kWireframe, "QARZVNRefLocalYAxisMenu"},
                                      {kWireframe, "QARZVNRefLocalZAxisMenu"}, {kWireframe, "QARZVNRefCompassDirMenu"}};

template <std::size_t N>
QARGuiContextualMenuData ElementItems(const Item (&items)[N]) {
  QARGuiContextualMenuData menu;
  for (const Item& item : items) menu = menu | QARGuiContextualMenuData(item.category, item.name);
  return menu;
}

}  // namespace fillet_menus
