// The automation object of a boolean operation, and the journal entries written on it.
#include "boolean/BooleanAutomation.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/features/boolean.h"

namespace {

// Finds which automation interface a boolean operation answers and writes journal entries that
// name it as receiver. JournalOnOperation asks for the automation object only once it has both an
// operation and an active journal item. PartPropertyCall builds a call on the part instead and
// leaves its insertion to the caller.
template <class Automation>
bool Answers(const QARISpecObject_var& operation, BooleanAutomationObject& found) {
  const QARHandle<Automation> object(operation.get());
  if (!object) return false;
  found = {Automation::ClassName(), QARBaseUnknown_var(object.get())};
  return true;
}

}  // namespace

BooleanAutomationObject AutomationOfOperation(const QARISpecObject_var& operation) {
  // The result starts with the assemble name and no object. A null operation, or one that answers
  // no kind, therefore still carries a name: test the object, not the name, to know whether a kind
  // was found.
  BooleanAutomationObject found{OrvekAssemble::ClassName(), {}};
  if (!operation) return found;
  if (Answers<OrvekAdd>(operation, found) || Answers<OrvekRemove>(operation, found) ||
      Answers<OrvekIntersect>(operation, found))
    return found;
  Answers<OrvekAssemble>(operation, found);
  return found;
}

void JournalOnOperation(const QARISpecObject_var& operation, const char* method,
                        const std::function<void(QARICallTrac2*)>& fill) {
  QARICallTrac2_var item = operation ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  const BooleanAutomationObject automation = AutomationOfOperation(operation);
  WriteFeatureEntry(item.get(), method, automation.interfaceName, automation.object.get(), fill);
}

QARICallTrac2_var PartPropertyCall(OrvekPart* part, const char* property, QARBaseUnknown* value) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return item;
  item->SetMethod(property, 1, 0);
  item->SetReceiver(OrvekPart::ClassName(), part);
  item->SetObjectArgument(1, value, 1, 1);
  return item;
}
