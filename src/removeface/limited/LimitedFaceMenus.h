// The context menu of a limiting-element field: the host's commands that make the planes and
// surfaces a limited face may be bounded by, offered while the limiting element is awaited.
#pragma once

#include "qar/guimenus.h"

class QARZVNUISelector;

class LimitedFaceMenus {
 public:
  // The planes (wireframe), the extruded surface, then extract, extrapolate and tessellate.
  static QARGuiContextualMenuData LimitingElementMenu();
  // A classic panel's field: the planes (wireframe), the extruded surface, then extract,
  // tessellate and extrapolate.
  static void OfferLimitingElementItems(QARZVNUISelector* field);
};
