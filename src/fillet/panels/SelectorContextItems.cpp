/*
 * Offers host menu items, by name, in the contextual menu of a selector field. A panel calls just
 * the functions whose groups suit its field, and may call several on one selector. Nothing is kept
 * between calls, and the selector is used without a null test, so it must exist beforehand.
 */
#include "fillet/panels/SelectorContextItems.h"

#include "qar/zvnselector.h"

namespace {

constexpr const char* kWireframe = "QARZVNWireframeCategory";
constexpr const char* kOperations = "QARZVNOperationsCategory";

}  // namespace

void AddReferencePlaneItems(QARZVNUISelector* selector) {
  for (const char* item : {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                           "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu"})
    selector->SetContextualItem(item, kWireframe);
}

void AddReferenceAxisItems(QARZVNUISelector* selector) {
  for (const char* item : {"QARZVNRefXAxisMenu", "QARZVNRefYAxisMenu", "QARZVNRefZAxisMenu", "QARZVNRefLocalXAxisMenu",
                           "QARZVNRefLocalYAxisMenu", "QARZVNRefLocalZAxisMenu", "QARZVNRefCompassDirMenu"})
    selector->SetContextualItem(item, kWireframe);
}

void AddSurfaceOperationItems(QARZVNUISelector* selector) {
  selector->SetContextualItem("QARZVNAssembleMenu", kOperations);
  selector->SetContextualItem("QARZVNExtrapolMenu", kOperations);
}
