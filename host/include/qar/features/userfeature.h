// The user-feature services: whether an object is a user feature, an instance of a feature the
// user defined once and placed again (the late type "UdfFeatureInstance", whose features answer
// QARIUdfFeatureInstancePrivate).
#pragma once

#include "qar/objectmodeler.h"

class QARMmiUdfServices {
 public:
  // True for an instance of a user feature; false for any other object and for none.
  static bool IsAUserFeature(QARBaseUnknown* object);
};
