#include "surfacepanel/SurfaceFieldMenus.h"

#include <array>
#include <iterator>

#include "framework/panels/SelectorContextItems.h"

namespace {

// The plane items of the wireframe category, then the surface operations.
constexpr auto kSurfaceItems = [] {
  constexpr const char* kOperations[] = {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"};
  std::array<SurfaceFieldMenuEntry, kPlaneAndBrowserItems.size() + std::size(kOperations)> entries{};
  std::size_t next = 0;
  for (const char* item : kPlaneAndBrowserItems) entries[next++] = {kWireframeCategory, item};
  for (const char* item : kOperations) entries[next++] = {kOperationsCategory, item};
  return entries;
}();
constexpr std::size_t kPlaneCount = kPlaneAndBrowserItems.size();

}  // namespace

QARGuiContextualMenuData SurfaceFieldViewItems() {
  return QARGuiContextualMenuData(nullptr, "QARZVNCenterGraphMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNReframeOnHSOMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNSwapHideShowMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOpenPropertyMenu") |
         QARGuiContextualMenuData(nullptr, "QARZVNOtherSelectionsMenu");
}

std::span<const SurfaceFieldMenuEntry> SurfaceFieldPlaneItems() {
  return std::span<const SurfaceFieldMenuEntry>(kSurfaceItems).first(kPlaneCount);
}

std::span<const SurfaceFieldMenuEntry> SurfaceFieldItems() { return kSurfaceItems; }

QARGuiContextualMenuData SurfaceFieldMenu(std::span<const SurfaceFieldMenuEntry> entries) {
  QARGuiContextualMenuData menu;
  for (const SurfaceFieldMenuEntry& entry : entries) menu = menu | QARGuiContextualMenuData(entry.category, entry.item);
  return menu;
}
