/*
 * Small stateless helpers that classify a chamfer mode, match elements by the cells they designate
 * and turn a propagation line into a notification.
 */
#include "chamfer/ChamferInputs.h"

#include <algorithm>
#include <vector>

#include "fillet/services/FilletElementCells.h"
#include "notifications/QARPrtNotifications.h"

bool IsHoldCurveMode(int mode) { return mode == 4 || mode == 5; }

QARISpecObject_var SameCellsIn(const QARListValQARISpecObject_var& elements, const QARISpecObject_var& other) {
  const std::vector<QARCell*> cells = DesignatedCells(other);
  // An element without cells matches nothing, not even another one without cells.
  if (cells.empty()) return nullptr;
  for (int i = 1; i <= elements.Size(); ++i) {
    std::vector<QARCell*> held = DesignatedCells(elements[i]);
    // The order of the cells does not matter, but their number does: {a, b} matches {b, a} and not
    // {a}.
    if (std::is_permutation(held.begin(), held.end(), cells.begin(), cells.end())) return elements[i];
  }
  return nullptr;
}

QARNotification* PropagationNotificationOf(int line) {
  switch (line) {
    case 0:
      return new QARPrtTangencyPropagNotification();
    case 1:
      return new QARPrtMinimalPropagNotification();
    case 2:
      return new QARPrtInterTanPropagNotification();
    default:
      return nullptr;
  }
}
