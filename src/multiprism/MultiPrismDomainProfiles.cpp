// The domains' profiles, from the sketch's closed profiles.
#include "multiprism/MultiPrismDomainProfiles.h"

#include "framework/sketchbased/ProfileGeometry.h"

std::vector<QARBody_var> ReadDomainProfiles(const QARIMultiPrism_var& feature) {
  // A null feature gives a null sketch and so an empty vector.
  QARI2DLProfileAccess_var profiles(feature ? feature->GetSketch() : QARISpecObject_var());
  return profiles ? profiles->GetClosedProfiles() : std::vector<QARBody_var>();
}

// The origin is also a possible box centre, so a caller must test the profile to tell them apart.
QARMathPoint DomainPoint(const QARBody_var& profile) {
  return profile ? GetBodyBoxCentre(*profile) : QARMathPoint(0.0, 0.0, 0.0);
}
