/*
 * Writes the creation of a defeaturing and later changes to it and its filters into the journal.
 * Filter entries go from JournalFilterEntry, which finds the filter's position, to
 * JournalDefeaturingEntry, which finds the automation object and writes. Nothing is kept between
 * calls: part, position and journal item are looked up each time, so a call must come while the
 * objects are in the state to record.
 */
#include "defeaturing/command/DefeaturingJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/part.h"

namespace {

// Goes from feature to container to part; a missing feature or container gives an empty handle,
// which callers must test.
QARBaseUnknown_var PartOf(const QARISpecObject_var& feature) {
  const QARIPrtContainer_var container(feature ? feature->GetFeatContainer().get() : nullptr);
  return container ? QARBaseUnknown_var(container->GetPart().get()) : QARBaseUnknown_var();
}

}  // namespace

void JournalNewDefeaturing(const QARISpecObject_var& defeaturing, bool volume) {
  const OrvekShapeFactory_var factory(PartOf(defeaturing).get());
  const OrvekDefeaturing_var made(defeaturing.get());
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  if (factory && made) {
    item->SetMethod(volume ? "AddNewVolumeDefeaturing" : "AddNewDefeaturing", 0, 1);
    item->SetReceiver(OrvekShapeFactory::ClassName(), factory.get());
    // The returned object takes position 1 because this method has no arguments before it.
    item->SetReturnedObject(1, made.get(), 0);
  }
  QARIExecLogEnv::InsertLogItem(item);
}

void JournalCurrentFeatureAfterCreation(const QARISpecObject_var& defeaturing) {
  const QARBaseUnknown_var part = PartOf(defeaturing);
  const QARIPrtPart_var prtPart(part.get());
  const QARISpecObject_var current = prtPart ? prtPart->GetCurrentFeature() : QARISpecObject_var();
  // Compares implementations, since two handles may reach one object through different interfaces.
  // An empty defeaturing has no part, hence no current feature, and returns before it is
  // dereferenced.
  if (!current || current->GetImpl() == defeaturing->GetImpl()) return;
  WriteFeatureEntry(ActiveJournalItem().get(), "put_CurrentFeature", OrvekPart::ClassName(),
                    OrvekPart_var(part.get()).get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, current.get(), 1, 1); });
}

void JournalDefeaturingEntry(const QARIPrtDefeaturing_var& defeaturing, const char* method,
                             const std::function<void(QARICallTrac2*)>& fill) {
  const OrvekDefeaturing_var receiver(defeaturing.get());
  if (!receiver) return;
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekDefeaturing::ClassName(), receiver.get(), fill);
}

int FilterPosition(const QARIPrtDefeaturing_var& defeaturing, const QARIPrtDefeaturingFilter_var& filter) {
  QARListValQARIPrtDefeaturingFilter_var filters;
  if (!defeaturing || !filter || FAILED(defeaturing->GetFilters(filters))) return 0;
  // The list counts from 1, which leaves 0 free for "not listed": the third filter gives 3.
  for (int i = 1; i <= filters.Size(); ++i)
    if (filters[i] && filters[i]->GetImpl() == filter->GetImpl()) return i;
  return 0;
}

void JournalFilterEntry(const QARIPrtDefeaturingFilter_var& filter, const char* method,
                        const std::function<void(QARICallTrac2*)>& fill) {
  // An empty filter gives no defeaturing, then position 0, and so no entry.
  const QARIPrtDefeaturing_var defeaturing(filter ? filter->GetDefeaturing().get() : nullptr);
  const int position = FilterPosition(defeaturing, filter);
  if (position == 0) return;
  JournalDefeaturingEntry(defeaturing, method, [&](QARICallTrac2* entry) {
    entry->SetIntegerArgument(1, position);
    if (fill) fill(entry);
  });
}

void SetElementArgument(QARICallTrac2* entry, int position, const QARISpecObject_var& element,
                        const QARISpecObject_var& inPart) {
  if (element) {
    entry->SetObjectArgument(position, GetReferenceFromSpec(element.get()).get(), 1, position);
    return;
  }
  // With neither element nor part, the argument is left unset.
  if (const OrvekPart_var part{PartOf(inPart).get()})
    entry->SetObjectArgument(position, part->GetNullReference().get(), 1, position);
}
