/*
 * Tells a user feature by the private instance interface it answers to.
 */
#include "qar/features/bodyops.h"
#include "qar/features/userfeature.h"

bool QARMmiUdfServices::IsAUserFeature(QARBaseUnknown* object) {
  return object && QARIUdfFeatureInstancePrivate_var(object) != nullptr;
}
