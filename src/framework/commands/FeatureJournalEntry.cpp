// The feature, profile and limit entries of the automation extensions.
#include "framework/commands/FeatureJournalEntry.h"

#include "qar/automation.h"
#include "qar/sketch.h"

// Adopt takes over the reference the query returns, so the caller's handle must outlive the raw
// item pointer passed to the writers below.
QARICallTrac2_var ActiveJournalItem() { return QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2()); }

void WriteFeatureEntry(QARICallTrac2* item, const char* method, const char* receiverClass, QARBaseUnknown* receiver,
                       const std::function<void(QARICallTrac2*)>& fill) {
  // Without a recording journal there is no item: the command goes on and nothing is written.
  if (!item) return;
  // A null receiver skips the filling but not the insertion, which is how the callers below get an
  // unfilled entry.
  if (receiver) {
    item->SetMethod(method, 0);
    item->SetReceiver(receiverClass, receiver);
    if (fill) fill(item);
  }
  QARIExecLogEnv::InsertLogItem(item);
}

void WriteProfileElementEntry(QARICallTrac2* item, const char* receiverClass, QARBaseUnknown* receiver,
                              const QARISpecObject_var& element) {
  // A missing element is turned into a null receiver, so the lambda never runs and no reference is
  // asked of a null element.
  WriteFeatureEntry(item, "SetProfileElement", receiverClass, element ? receiver : nullptr, [&](QARICallTrac2* filled) {
    filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
  });
}

void WriteFirstProfileElementEntry(QARICallTrac2* item, const char* receiverClass, QARBaseUnknown* receiver,
                                   const QARISpecObject_var& profile) {
  QARIPrtProfile_var access(profile);
  // Elements count from 1, so the count is tested before the first is read. A null profile, one
  // without the interface or an empty one all give a null element, and so an unfilled entry.
  WriteProfileElementEntry(item, receiverClass, receiver,
                           access && access->GetElementCount() > 0 ? access->GetElement(1) : QARISpecObject_var());
}

void WriteLimitModeEntry(QARICallTrac2* item, const QARISpecObject_var& limit, int kind) {
  if (!item) return;
  OrvekLimit_var receiver(limit);
  item->SetMethod("put_LimitMode", 0);
  item->SetReceiver(OrvekLimit::ClassName(), receiver);
  item->SetIntegerArgument(1, kind);
  QARIExecLogEnv::InsertLogItem(item);
}

void WriteLimitingElementEntry(QARICallTrac2* item, const QARISpecObject_var& limit,
                               const QARISpecObject_var& element) {
  OrvekLimit_var receiver(limit);
  // The lambda captures by reference, which holds because WriteFeatureEntry calls it before
  // returning and keeps no copy.
  WriteFeatureEntry(
      item, "put_LimitingElement", OrvekLimit::ClassName(), element ? receiver.get() : nullptr,
      [&](QARICallTrac2* filled) { filled->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1); });
}
