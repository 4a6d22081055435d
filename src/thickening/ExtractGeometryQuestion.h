// The question a shell or a thickness of one face asks when its update fails: extract the
// geometry that could not be offset instead, and keep the feature deactivated.
#pragma once

#include "qar/features/spec.h"

class QARPrtModifyCmd;

class ExtractGeometryQuestion {
 public:
  // Asked in the command's "Extract Geometry" panel: the update's diagnostic (when the feature
  // keeps an update error), a line break, then the text of key "Extract" of catalog. On Yes the
  // feature forgets its update error and is deactivated, and the answer is true.
  static bool Accepted(QARPrtModifyCmd& command, const QARISpecObject_var& feature, const char* catalog);
};
