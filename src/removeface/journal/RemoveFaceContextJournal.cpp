/*
 * Journals the context, support and keep-edges flag of a remove-face feature as successive entries
 * on that feature, and writes nothing for one whose context is 0.
 */
#include "removeface/journal/RemoveFaceContextJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/removeface.h"

namespace {

void JournalInteger(OrvekRemoveFace* receiver, const char* method, int value) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekRemoveFace::ClassName(), receiver,
                    [value](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
}

}  // namespace

void JournalRemoveFaceContext(const QARISpecObject_var& feature) {
  const QARIRemoveFace_var removeFace(feature);
  OrvekRemoveFace_var receiver(feature.get());
  if (!removeFace || !receiver || removeFace->GetContext() == 0) return;
  JournalInteger(receiver.get(), "put_Context", removeFace->GetContext());
  // The support is optional. With context 4, no support and a keep-edges flag of 0, the entries
  // are put_Context 4 and put_KeepEdges 0.
  if (const QARISpecObject_var support = removeFace->GetSupport())
    WriteFeatureEntry(ActiveJournalItem().get(), "put_Support", OrvekRemoveFace::ClassName(), receiver.get(),
                      [&support](QARICallTrac2* entry) {
                        entry->SetObjectArgument(1, GetReferenceFromSpec(support.get()).get(), 1, 1);
                      });
  // A flag of 0 is still written; only a failed read leaves the entry out.
  if (int keep = 0; SUCCEEDED(removeFace->GetKeepEdges(keep))) JournalInteger(receiver.get(), "put_KeepEdges", keep);
}
