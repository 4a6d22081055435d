// The pad and pocket's 3D objects reading the prism's direction.
#include "prism/PrismDirectionReading.h"

#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/UnitDirection.h"
#include "qar/errors.h"
#include "qar/features/part.h"

QARMathVector ReadPrismDirection(QARIPrism* prism, QARIPrtAxis1* direction, QARIPrtProfile* profile) {
  QARMathVector vector;
  // Without a direction object the profile's support is not tried either, and the null vector goes
  // back.
  if (!direction) return vector;
  try {
    vector = direction->GetDirection();
  } catch (QARError* error) {
    QARMathPlane support;
    if (profile && GetProfileSupport(profile, support)) {
      vector = support.GetNormal();
      // The prism is given the unit normal, while the caller gets the normal as the support holds
      // it.
      prism->SetDirectionVector(UnitDirection(vector));
    }
    error->Flush();
  }
  return vector;
}

bool IsValidPrismDirection(QARIPrism* prism, const QARMathVector& vector) {
  QARToleranceServices tolerances;
  tolerances.SetContext(prism);
  // The comparison is strict, so the null vector of a failed reading does not pass.
  return vector.Norm() > tolerances.GetTolerance();
}

QARMathPoint GetPrismReferencePoint(QARIPrtProfile* profile, QARMathPoint profilePoint, const QARMathVector& direction,
                                    bool nonPlanar) {
  QARMathPoint point = profilePoint;
  // On a planar profile the point goes back unchanged.
  if (profile && nonPlanar) profile->MoveAlongDirectionOnto(UnitDirection(direction), point);
  return point;
}
