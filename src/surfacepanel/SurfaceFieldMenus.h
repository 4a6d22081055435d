// The contextual menus of the surface features' fields: the view items of a field that holds an
// element, and the planes and operations a field that takes a surface offers to make one there.
#pragma once

#include <span>

#include "qar/guimenus.h"

struct SurfaceFieldMenuEntry {
  const char* category;
  const char* item;
};

// Centre, reframe, hide or show, properties and other selections, of no category.
QARGuiContextualMenuData SurfaceFieldViewItems();
// The planes a surface field offers (wireframe category), the absolute, local and browsed ones.
std::span<const SurfaceFieldMenuEntry> SurfaceFieldPlaneItems();
// Those planes, then extract, tessellate and assemble (operations category).
std::span<const SurfaceFieldMenuEntry> SurfaceFieldItems();
// entries as a widget's menu, in their order.
QARGuiContextualMenuData SurfaceFieldMenu(std::span<const SurfaceFieldMenuEntry> entries);
