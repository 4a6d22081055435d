/*
 * Each function writes one entry to the active journal item and returns at once when there is
 * none, so callers need no check of their own. It hands WriteFeatureEntry the operation's name,
 * the automation class, the object the operation is called on and a callback that fills in the
 * arguments, which are numbered from 1.
 */
#include "mirror/MirrorJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/mirror.h"
#include "qar/journal.h"

namespace mirror_journal {

namespace {

// Without an element the part supplies its null reference, so the entry still names a reference. A
// part that does not answer OrvekPart gives an empty handle.
OrvekReference_var ReferenceOf(const QARISpecObject_var& part, const QARISpecObject_var& element) {
  if (element) return GetReferenceFromSpec(element.get());
  const OrvekPart_var automation(part.get());
  return automation ? automation->GetNullReference() : OrvekReference_var();
}

}  // namespace

void NewMirror(const QARISpecObject_var& part, const QARISpecObject_var& element, const QARISpecObject_var& mirror) {
  const QARICallTrac2_var entry = ActiveJournalItem();
  if (!entry) return;
  const OrvekShapeFactory_var factory(part.get());
  // The factory is given as the entry's object only when there is a mirror; otherwise null goes in
  // its place.
  WriteFeatureEntry(entry.get(), "AddNewMirror", OrvekShapeFactory::ClassName(), mirror ? factory.get() : nullptr,
                    [&](QARICallTrac2* item) {
                      item->SetObjectArgument(1, ReferenceOf(part, element).get(), 1, 1);
                      // The returned mirror takes position 2, after the single argument.
                      item->SetReturnedObject(2, OrvekMirror_var(mirror.get()).get(), 0);
                    });
}

void AddObjectToMirror(const QARISpecObject_var& mirror, const QARISpecObject_var& object) {
  const QARICallTrac2_var entry = ActiveJournalItem();
  if (!entry) return;
  WriteFeatureEntry(entry.get(), "AddObjectToMirror", OrvekMirror::ClassName(), OrvekMirror_var(mirror.get()).get(),
                    [&](QARICallTrac2* item) { item->SetObjectArgument(1, OrvekBase_var(object.get()).get(), 1, 1); });
}

void DesignIntent(const QARISpecObject_var& mirror, double value) {
  const QARICallTrac2_var entry = ActiveJournalItem();
  if (!entry) return;
  WriteFeatureEntry(entry.get(), "put_DesignIntent", OrvekMirror::ClassName(), OrvekMirror_var(mirror.get()).get(),
                    [&](QARICallTrac2* item) { item->SetRealArgument(1, value); });
}

void MirroringPlane(const QARISpecObject_var& mirror, const QARISpecObject_var& element) {
  const QARICallTrac2_var entry = ActiveJournalItem();
  if (!entry) return;
  WriteFeatureEntry(entry.get(), "put_MirroringPlane", OrvekMirror::ClassName(), OrvekMirror_var(mirror.get()).get(),
                    [&](QARICallTrac2* item) {
                      // No part is at hand here to supply a null reference, so a missing element
                      // is passed as a plain null.
                      item->SetObjectArgument(1, element ? GetReferenceFromSpec(element.get()).get() : nullptr, 1, 1);
                    });
}

}  // namespace mirror_journal
