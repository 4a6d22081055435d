// The reverse-side rule of shafts and grooves: an open contour's ends measured against the axis
// within the part's tolerance, or the outer side of a groove in a body that adds material.
#include "revol/RevolReverseSideMode.h"

#include "framework/sketchbased/ReverseSideTest.h"
#include "qar/features/part.h"
#include "qar/features/revol.h"

namespace {

// An open contour off the axis has a side; one whose both ends touch the axis closes on it.
bool HasEndOffAxis(QARIPrtContour* contour, const QARMathLine& axis, QARBaseUnknown* revolution) {
  QARMathPoint first, second;
  if (FAILED(contour->GetEndPoints(first, second))) return false;
  QARToleranceServices tolerance;
  tolerance.SetContext(revolution);
  const double limit = tolerance.GetTolerance();
  return axis.DistanceTo(first) > limit || axis.DistanceTo(second) > limit;
}

}  // namespace

int RevolReverseSideMode(QARBaseUnknown* revolution) {
  QARIRevol_var revol(revolution);
  QARIPrtRevol_var modeled(revolution);
  if (!revol || !modeled || !modeled->HasValidAxis()) return 0;
  QARIPrtRevolProfile_var profile(revol->GetProfile());
  const int count = profile ? profile->GetContourCount() : 0;
  if (count == 0) return 0;
  QARIPrtContour_var first(profile->GetContour(1));
  if (count == 1 && first && !first->IsClosed()) {
    QARMathLine axis;
    return SUCCEEDED(modeled->GetAxisLine(axis)) && HasEndOffAxis(first.get(), axis, revolution) ? 1 : 0;
  }
  if (revol->GetProfileMode() == 0 && QARIGroove_var(revolution) && IsInAddPolarityBody(revolution)) return 2;
  return 0;
}
