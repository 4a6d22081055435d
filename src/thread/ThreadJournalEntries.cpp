// The thread's journal entries of its bottom and its standard.
#include "thread/ThreadJournalEntries.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "thread/ThreadStandards.h"

// The mode is read before the entry is written and captured by value, so the entry carries the
// number as it stood at the call.
void JournalThreadBottomType(const QARISpecObject_var& thread) {
  QARIThread_var modeler(thread);
  if (!modeler) return;
  const int mode = modeler->GetLimitMode();
  WriteFeatureEntry(ActiveJournalItem(), "put_BottomType", OrvekThread::ClassName(), OrvekThread_var(thread),
                    [mode](QARICallTrac2* item) { item->SetIntegerArgument(1, mode); });
}

void JournalThreadBottomLimit(const QARISpecObject_var& thread) {
  QARIThread_var modeler(thread);
  QARSpecObject* spec = QARSpecObject::From(thread.get());
  // The part is needed even when the thread has a limit: it supplies the null reference, and
  // without it no entry is written.
  QARSpecObject* part = spec ? spec->GetPartObject() : nullptr;
  if (!modeler || !part) return;
  const QARISpecObject_var limit = modeler->GetBottomLimit();
  WriteFeatureEntry(ActiveJournalItem(), "put_BottomLimit", OrvekThread::ClassName(), OrvekThread_var(thread),
                    [&](QARICallTrac2* item) {
                      // A thread without a bottom limit still gets an entry, with the part's null
                      // reference, so that a replay can clear a limit.
                      item->SetObjectArgument(
                          1, limit ? GetReferenceFromSpec(limit.get()) : OrvekPart_var(part)->GetNullReference(), 1, 1);
                    });
}

// Both texts are read before the first entry is written. A thread without a table still gets both
// entries, the first with an empty name; a missing interface leaves out both.
void JournalThreadStandard(const QARISpecObject_var& thread) {
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standard(thread);
  if (!prt || !standard) return;
  const QARUnicodeString name = ThreadTableName(prt->GetStandardTable());
  const QARUnicodeString description = standard->GetDescription();
  WriteFeatureEntry(ActiveJournalItem(), "put_Standard", OrvekThread::ClassName(), OrvekThread_var(thread),
                    [&](QARICallTrac2* item) { item->SetTextArgument(1, name); });
  WriteFeatureEntry(ActiveJournalItem(), "put_Description", OrvekThread::ClassName(), OrvekThread_var(thread),
                    [&](QARICallTrac2* item) { item->SetTextArgument(1, description); });
}
