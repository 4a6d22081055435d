// The countersink mode change.
#include "hole/HoleModeChange.h"

#include <cmath>

#include "hole/QARPrtHoleJournalAgent.h"
#include "qar/mathematics.h"

// Switches the countersink mode, then recomputes the one parameter that the new mode takes as
// given no longer, from the other two and the hole diameter.
void SwitchCountersinkMode(QARINewHole* hole, int mode, HoleValueWatch& values) {
  QARICounterSunkHole_var sink(hole);
  if (!hole || !sink) return;
  const int old = sink->GetMode();
  sink->SetMode(mode);
  const double d = hole->GetDiameter();
  const double diameter = sink->GetDiameter()->GetRealValue();
  const double depth = sink->GetDepth()->GetRealValue();
  const double halfAngle = sink->GetAngle()->GetRealValue() * QARDegreeToRadian / 2.0;
  QARIQvoParm_var derived;
  double value = 0.0;
  if (old == 0 && (mode == 1 || mode == 2)) {
    // With a hole diameter of 10, a depth of 5 and a 90 degree angle, this gives 2 * (1 * 5 + 5) =
    // 20.
    derived = sink->GetDiameter();
    value = 2.0 * (std::tan(halfAngle) * depth + d / 2.0);
  } else if (old == 1 && (mode == 0 || mode == 2) && depth != 0.0) {
    derived = sink->GetAngle();
    // The inverse: (20 - 10) / 2 / 5 = 1, whose arctangent doubled is 90 degrees.
    value = 2.0 * std::atan((diameter - d) / 2.0 / depth) / QARDegreeToRadian;
  } else if (old == 2 && (mode == 0 || mode == 1) && std::tan(halfAngle) != 0.0) {
    derived = sink->GetDepth();
    value = (diameter / 2.0 - d / 2.0) / std::tan(halfAngle);
  }
  // Still null when the mode is unchanged or the divisor is zero, so nothing is written.
  if (derived)
    values.Together([&] {
      derived->Valuate(value);
      RecordParameter(derived);
    });
}
