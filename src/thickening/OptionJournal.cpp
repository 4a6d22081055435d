/*
 * Adds entries to the active journal for options and elements given to a feature. Both functions
 * ask for the journal item only once their inputs are tested, then pass WriteFeatureEntry a lambda
 * that fills in the arguments.
 */
#include "thickening/OptionJournal.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"

void JournalOption(const QARISpecObject_var& feature, const char* receiverClass, QARBaseUnknown* receiver,
                   const char* method, int value) {
  QARICallTrac2_var item = feature && receiver ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  WriteFeatureEntry(item.get(), method, receiverClass, receiver,
                    [value](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
}

void JournalElementEntry(const QARBaseUnknown* feature, const char* receiverClass, QARBaseUnknown* receiver,
                         const char* method, const QARISpecObject_var& element, const double* values, int count) {
  QARICallTrac2_var item = feature && element ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  OrvekReference_var reference = GetReferenceFromSpec(element.get());
  WriteFeatureEntry(item.get(), method, receiverClass, receiver, [&](QARICallTrac2* entry) {
    entry->SetObjectArgument(1, reference.get(), 1, 1);
    // Argument 1 is the element, so the values start at 2: with a count of 2, values[0] goes to
    // argument 2 and values[1] to argument 3.
    for (int i = 0; values && i < count; ++i) entry->SetRealArgument(2 + i, values[i]);
  });
}
