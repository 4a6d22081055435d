#include "surfacepanel/SurfaceFieldMenus.h"

namespace {

constexpr SurfaceFieldMenuEntry kSurfaceItems[] = {
    {"QARZVNWireframeCategory", "QARZVNPlaneMenu"},           {"QARZVNWireframeCategory", "QARZVNRefXYPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefYZPlaneMenu"},      {"QARZVNWireframeCategory", "QARZVNRefZXPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalXYPlaneMenu"}, {"QARZVNWireframeCategory", "QARZVNRefLocalYZPlaneMenu"},
    {"QARZVNWireframeCategory", "QARZVNRefLocalZXPlaneMenu"}, {"QARZVNWireframeCategory", "QARZVNRefPlaneBrowserMenu"},
    {"QARZVNOperationsCategory", "QARZVNExtractMenu"},        {"QARZVNOperationsCategory", "QARZVNTesselateMenu"},
    {"QARZVNOperationsCategory", "QARZVNAssembleMenu"}};
constexpr std::size_t kPlaneCount = 8;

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
