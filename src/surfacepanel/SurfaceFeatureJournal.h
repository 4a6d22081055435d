// The automation calls a macro makes on a surface feature, written into the active macro journal,
// and the reference such a call names a face by. Each call answers E_FAIL and writes nothing
// without an active journal. Receiver is the feature's
// automation interface (OrvekSplit, OrvekSewing), which names the call's receiver.
#pragma once

#include <functional>

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/journal.h"

// method on the feature with one integer.
template <class Receiver>
HRESULT JournalSurfaceIntegerCall(const QARISpecObject_var& feature, const char* method, int value) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  QARHandle<Receiver> receiver(feature);
  WriteFeatureEntry(item.get(), method, Receiver::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
  return S_OK;
}

// method on the feature with element's reference, a null argument without element.
template <class Receiver>
HRESULT JournalSurfaceReferenceCall(const QARISpecObject_var& feature, const char* method,
                                    const QARISpecObject_var& element) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  QARHandle<Receiver> receiver(feature);
  OrvekReference_var reference = GetReferenceFromSpec(element.get());
  WriteFeatureEntry(item.get(), method, Receiver::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  return S_OK;
}

// method on the shape factory of the feature's part, with the arguments fill writes; fill is given
// the part's null reference, which a new surface feature's elements start from.
HRESULT JournalOnShapeFactory(const QARISpecObject_var& feature, const char* method,
                              const std::function<void(QARICallTrac2*, OrvekReference*)>& fill);

// The reference a macro names a face by: the cell the face designates in the result of the feature
// that made the cell, as a pick of the face reads; any other element by itself.
OrvekReference_var FaceReferenceOf(const QARISpecObject_var& element);
