// A fillet's update that fails: the fillet is left in error, the modeler's finding, as an update of
// the part would leave it.
#pragma once

#include <gtest/gtest.h>

#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"

inline void FailAnUpdateOf(QARSpecObject* fillet) {
  QARMfUpdateControl::FailNextUpdates(fillet, "broken");
  try {
    fillet->Update();
  } catch (QARError* error) {
    error->Release();
  }
  ASSERT_NE(QARIUpdateError_var(fillet)->IsInError(), 0);
}
