// What the profile selector of a sweep or stiffener widget shows of the feature's profile: one
// element drawn on its own (a single sketch, or an empty profile) shows that element with no flag;
// several elements, or a face or edge of a solid, show the profile with its first element flagged.
// The widget applies the rule when it is initialised and the command after each profile change.
#pragma once

#include "qar/features/spec.h"

class QARPrtVidProfileContent {
 public:
  // The element and flag object to show for profile. Answers false, leaving both as they were,
  // when profile is not a list of elements (the selector then shows nothing new).
  static bool Of(const QARISpecObject_var& profile, QARISpecObject_var& element, QARISpecObject_var& flagObject);
};
