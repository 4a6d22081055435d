/*
 * Turns changes of a sew surface into journal entries and leaves the feature itself as it is.
 * Integer settings go through put_Value, and surface or face references through
 * JournalSurfaceReferenceCall. Support, deviation and intersection mode fetch the active journal
 * item themselves and fill the entry in a lambda. In those three, every test that can refuse the
 * call comes before WriteFeatureEntry, so a refused call starts no entry.
 */
#include "sewing/QARPrtSewingAuto.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/sewing.h"
#include "qar/journal.h"
#include "surfacepanel/SurfaceFeatureJournal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSewingAuto, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

HRESULT QARPrtSewingAuto::AddNewSewSurface(const QARISpecObject_var& feature, int context) {
  // Both branches journal this wrapper of the feature as the call's returned object.
  const OrvekSewing_var made(feature);
  // Contexts 4 and 1 pass the context as argument 1, which moves the rest up by one: the two empty
  // references take 2 and 3, the integer 4 and the result 5. In the general call below they take
  // 1, 2 and 3, with a single reference.
  if (context == 4 || context == 1)
    return JournalOnShapeFactory(feature, context == 4 ? "AddNewVolumeSewSurface" : "AddNewSurfacicSewSurface",
                                 [&](QARICallTrac2* entry, OrvekReference* nothing) {
                                   entry->SetIntegerArgument(1, context);
                                   entry->SetObjectArgument(2, nothing, 1, 2);
                                   entry->SetObjectArgument(3, nothing, 1, 3);
                                   entry->SetIntegerArgument(4, 0);
                                   entry->SetReturnedObject(5, made.get(), 0);
                                 });
  return JournalOnShapeFactory(feature, "AddNewSewSurface", [&](QARICallTrac2* entry, OrvekReference* nothing) {
    entry->SetObjectArgument(1, nothing, 1, 1);
    entry->SetIntegerArgument(2, 0);
    entry->SetReturnedObject(3, made.get(), 0);
  });
}

HRESULT QARPrtSewingAuto::put_Surface(const QARISpecObject_var& feature, const QARISpecObject_var& surface) {
  return JournalSurfaceReferenceCall<OrvekSewing>(feature, "put_Surface", surface);
}

HRESULT QARPrtSewingAuto::put_SewingSide(const QARISpecObject_var& feature, int side) {
  return put_Value(feature, "put_SewingSide", side);
}

HRESULT QARPrtSewingAuto::put_DeviationMode(const QARISpecObject_var& feature, int mode) {
  return put_Value(feature, "put_DeviationMode", mode);
}

HRESULT QARPrtSewingAuto::put_Deviation(const QARISpecObject_var& feature, const QARIQvoParm_var& deviation) {
  // Starting from automatic means that a feature without QARISewing fails the manual test below
  // and is refused as well.
  int mode = QARSewingDeviationAuto;
  if (const QARISewing_var sewing{feature}) sewing->GetDeviationMode(mode);
  if (mode != QARSewingDeviationManual) return E_FAIL;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  OrvekSewing_var receiver(feature);
  // A null parameter is journaled as 0.0 and is not refused.
  const double value = deviation ? deviation->GetRealValue() : 0.0;
  WriteFeatureEntry(item.get(), "put_Deviation", OrvekSewing::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetRealArgument(1, value); });
  return S_OK;
}

HRESULT QARPrtSewingAuto::SetSupport(const QARISpecObject_var& feature, const QARISpecObject_var& support,
                                     int context) {
  if (context != 4 && context != 1) return E_FAIL;
  // A null support gives a null reference, which the test below refuses together with a feature
  // that is no sewing.
  OrvekReference_var reference = support ? GetReferenceFromSpec(support.get()) : OrvekReference_var();
  OrvekSewing_var receiver(feature);
  if (!reference || !receiver) return E_FAIL;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  WriteFeatureEntry(item.get(), context == 4 ? "SetVolumeSupport" : "SetSurfaceSupport", OrvekSewing::ClassName(),
                    receiver.get(), [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  return S_OK;
}

HRESULT QARPrtSewingAuto::put_SewingIntersectionMode(const QARISpecObject_var& feature, bool on) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return E_FAIL;
  OrvekSewing_var receiver(feature);
  WriteFeatureEntry(item.get(), "put_SewingIntersectionMode", OrvekSewing::ClassName(), receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetBooleanArgument(1, on); });
  return S_OK;
}

HRESULT QARPrtSewingAuto::ChangeFaceToRemove(const QARISpecObject_var& feature, const char* method,
                                             const QARISpecObject_var& face) {
  // A null face is refused here, whereas put_Surface hands a null surface on to the same journal
  // helper.
  if (!face) return E_FAIL;
  return JournalSurfaceReferenceCall<OrvekSewing>(feature, method, face);
}

HRESULT QARPrtSewingAuto::put_Value(const QARISpecObject_var& feature, const char* method, int value) {
  return JournalSurfaceIntegerCall<OrvekSewing>(feature, method, value);
}
