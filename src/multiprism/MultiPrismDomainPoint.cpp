// The domain's point, read from the sketch's closed profiles.
#include "multiprism/MultiPrismDomainPoint.h"

#include "framework/sketchbased/ProfileGeometry.h"
#include "qar/brep.h"

bool GetDomainPoint(const QARIMultiPrism_var& feature, int domain, QARMathPoint& point) {
  QARI2DLProfileAccess_var profiles(feature ? feature->GetSketch() : QARISpecObject_var());
  // Domains count from 1: with three closed profiles, 1 to 3 are accepted, while 0 and 4 return
  // false and leave point as it was.
  if (!profiles || domain < 1 || domain > profiles->GetClosedProfileCount()) return false;
  QARBody_var body = profiles->GetClosedProfile(domain);
  if (!body) return false;
  point = GetBodyBoxCentre(*body);
  return true;
}
