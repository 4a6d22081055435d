/*
 * Turns each change of a split into one journal entry, through shared helpers that take the split,
 * the method name and the argument. put_SplitSide is put_Value with a fixed name.
 */
#include "split/QARPrtSplitAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/split.h"
#include "surfacepanel/SurfaceFeatureJournal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSplitAuto, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

HRESULT QARPrtSplitAuto::AddNewSplit(const QARISpecObject_var& feature) {
  // The lambda fills the arguments by position, counted from 1: the null reference, side 0, and in
  // third place the split as the returned object.
  return JournalOnShapeFactory(feature, "AddNewSplit", [&](QARICallTrac2* entry, OrvekReference* nothing) {
    entry->SetObjectArgument(1, nothing, 1, 1);
    entry->SetIntegerArgument(2, 0);
    entry->SetReturnedObject(3, OrvekSplit_var(feature).get(), 0);
  });
}

HRESULT QARPrtSplitAuto::put_Surface(const QARISpecObject_var& feature, const QARISpecObject_var& element) {
  return JournalSurfaceReferenceCall<OrvekSplit>(feature, "put_Surface", element);
}

HRESULT QARPrtSplitAuto::put_SplitSide(const QARISpecObject_var& feature, int side) {
  return put_Value(feature, "put_SplitSide", side);
}

HRESULT QARPrtSplitAuto::put_Value(const QARISpecObject_var& feature, const char* method, int value) {
  return JournalSurfaceIntegerCall<OrvekSplit>(feature, method, value);
}

HRESULT QARPrtSplitAuto::ChangeVolume(const QARISpecObject_var& feature, const char* method,
                                      const QARISpecObject_var& volume) {
  // A null volume is refused before the helper is called, so no entry is written for it.
  if (!volume) return E_FAIL;
  return JournalSurfaceReferenceCall<OrvekSplit>(feature, method, volume);
}
