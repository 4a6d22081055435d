#include "thickening/OptionJournal.h"

#include "framework/commands/FeatureJournalEntry.h"

void JournalOption(const QARISpecObject_var& feature, const char* receiverClass, QARBaseUnknown* receiver,
                   const char* method, int value) {
  QARICallTrac2_var item = feature && receiver ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  WriteFeatureEntry(item.get(), method, receiverClass, receiver,
                    [value](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
}
