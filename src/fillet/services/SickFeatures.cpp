/*
 * Reads, trims and searches the list of sick features held by a feature's update error, treating a
 * feature without a spec or without an error as having none.
 */
#include "fillet/services/SickFeatures.h"

SickFeatures SickFeaturesOf(const QARISpecObject_var& feature) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  QARMfErrUpdate* updateError = spec ? spec->GetUpdateError() : nullptr;
  return {updateError, updateError ? updateError->GetSickFeatures() : QARListValQARBaseUnknown_var()};
}

// Looks the error up again instead of taking one from SickFeaturesOf, so an update run in between
// is accounted for.
void ForgetSickFeatures(const QARISpecObject_var& feature, const QARListValQARBaseUnknown_var& sick) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  if (QARMfErrUpdate* updateError = spec ? spec->GetUpdateError() : nullptr)
    for (int i = 1; i <= sick.Size(); ++i) updateError->RemoveSickFeature(sick[i].get());
}

bool HoldsHandle(const QARListValQARBaseUnknown_var& list, const QARISpecObject_var& element) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i].get() == element.get()) return true;
  return false;
}
