/*
 * Turns each change of a trim into a method name with one or two object references and passes them
 * to Write, the only place that touches the journal. Write does nothing when no journal item is
 * active, so callers need not ask whether recording is on. For the same reason the return values
 * do not tell whether an entry was written.
 */
#include "trim/QARPrtTrimAuto.h"

#include <cstring>
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/trim.h"
#include "qar/journal.h"
#include "surfacepanel/SurfaceFeatureJournal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtTrimAuto, QARBaseUnknown, TypeOfClass_Implementation, "Trim")

QARPrtTrimAuto::QARPrtTrimAuto(const QARISpecObject_var& feature)
    : className_(OrvekTrim::ClassName()), feature_(feature.get()) {}

void QARPrtTrimAuto::Write(const char* method, const QARISpecObject_var& first, const QARISpecObject_var& second) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  const OrvekReference_var firstReference = FaceReferenceOf(first);
  const OrvekReference_var secondReference = second ? FaceReferenceOf(second) : OrvekReference_var();
  WriteFeatureEntry(item.get(), method, className_, OrvekTrim_var(feature_.get()).get(), [&](QARICallTrac2* entry) {
    // The second argument is set only when there is a second reference, so the plain methods are
    // journaled with one argument and those ending in "2" with two.
    entry->SetObjectArgument(1, firstReference.get(), 1, 1);
    if (secondReference) entry->SetObjectArgument(2, secondReference.get(), 1, 2);
  });
}

HRESULT QARPrtTrimAuto::AddFace(const QARISpecObject_var& face, const QARISpecObject_var& adjacent, const char* kind) {
  const bool remove = kind && std::strcmp(kind, "REMOVE") == 0;
  // "REMOVE" with an adjacent face gives "AddFaceToRemove2"; a null kind without one gives
  // "AddFaceToKeep".
  const std::string method = std::string(remove ? "AddFaceToRemove" : "AddFaceToKeep") + (adjacent ? "2" : "");
  if (face) Write(method.c_str(), face, adjacent);
  return 0;
}

HRESULT QARPrtTrimAuto::WithdrawFace(const QARISpecObject_var& face, const QARISpecObject_var& adjacent,
                                     const char* kind) {
  const bool remove = kind && std::strcmp(kind, "REMOVE") == 0;
  const std::string method =
      std::string(remove ? "WithdrawFaceToRemove" : "WithdrawFaceToKeep") + (adjacent ? "2" : "");
  if (face) Write(method.c_str(), face, adjacent);
  return 0;
}

HRESULT QARPrtTrimAuto::SetOperatedObject(const QARISpecObject_var& object) {
  if (!object) return E_FAIL;
  Write("SetOperatedObject", object, QARISpecObject_var());
  return 1;
}

HRESULT QARPrtTrimAuto::SetOperatingVolume(const QARISpecObject_var& volume) {
  if (!volume) return E_FAIL;
  Write("SetOperatingVolume", volume, QARISpecObject_var());
  return 1;
}
