/*
 * Opens a site's states, gets the length tolerance for a context, and compares an offset with a
 * tolerance axis by axis rather than by its length.
 */
#include "pattern/base/InstanceReading.h"

#include <cmath>

#include "qar/features/part.h"

void OpenSiteStates(const QARIPrtSite_var& site) {
  if (!site) return;
  site->Open();
  site->OpenAccess();
}

double LengthTolerance(QARBaseUnknown* context) {
  QARToleranceServices tolerance;
  tolerance.SetContext(context);
  return tolerance.GetTolerance();
}

// With tolerance 0.1, an offset of (0.09, 0.09, 0) is not away, though it is about 0.127 long;
// (0.11, 0, 0) is.
bool AwayFrom(const QARMathVector& offset, double tolerance) {
  return std::fabs(offset.GetX()) > tolerance || std::fabs(offset.GetY()) > tolerance ||
         std::fabs(offset.GetZ()) > tolerance;
}
