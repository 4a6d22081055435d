// A draft's journal entries: the automation object of the draft or of its side's domain as the
// receiver, the arguments as a macro gives them.
#include "draft/commands/DraftJournalEntries.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/draft.h"

namespace {

// A side the automation has no domain for gets no entry rather than one on another side.
QARBaseUnknown_var Receiver(const QARIDraft_var& draft, int domain, const char*& receiverClass) {
  OrvekDraft_var automation(draft);
  if (domain == 0) {
    receiverClass = OrvekDraft::ClassName();
    return QARBaseUnknown_var(automation.get());
  }
  // receiverClass is set before the domain is looked up, so a null receiver can still come with a
  // class name. A null automation object gives a null receiver instead of a call through it.
  receiverClass = OrvekDraftDomain::ClassName();
  return automation ? QARBaseUnknown_var(automation->GetDraftDomain(static_cast<short>(domain)).get())
                    : QARBaseUnknown_var();
}

}  // namespace

void WriteDraftReferenceEntry(const QARIDraft_var& draft, QARBaseUnknown* element, const char* method, int domain,
                              const std::function<void(QARICallTrac2*)>& moreArguments) {
  // Without an element the journal is not even asked for its item, so the one test below covers
  // both a missing element and no active item.
  QARICallTrac2_var item = element ? ActiveJournalItem() : QARICallTrac2_var();
  if (!item) return;
  // An element that yields no reference leaves both receiver and receiverClass null for
  // WriteFeatureEntry.
  OrvekReference_var reference = GetReferenceFromSpec(element);
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = reference ? Receiver(draft, domain, receiverClass) : QARBaseUnknown_var();
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(), [&](QARICallTrac2* filled) {
    // The reference takes argument 1, so moreArguments must number its own from 2.
    filled->SetObjectArgument(1, reference.get(), 1, 1);
    if (moreArguments) moreArguments(filled);
  });
}

void WriteDraftNoElementEntry(const QARIDraft_var& draft, QARBaseUnknown* part, const char* method, int domain) {
  QARICallTrac2_var item = ActiveJournalItem();
  OrvekPart_var automationPart(part);
  // The null reference comes from the part's automation object. When there is none, no entry is
  // written, since the call would lack its argument.
  OrvekReference_var none = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
  if (!item || !none) return;
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = Receiver(draft, domain, receiverClass);
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(),
                    [&](QARICallTrac2* filled) { filled->SetObjectArgument(1, none.get(), 1, 1); });
}

namespace {

// method on the draft or its domain with the one argument fill writes.
void WriteDraftValueEntry(const QARIDraft_var& draft, const char* method, int domain,
                          const std::function<void(QARICallTrac2*)>& fill) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  const char* receiverClass = nullptr;
  QARBaseUnknown_var receiver = Receiver(draft, domain, receiverClass);
  WriteFeatureEntry(item.get(), method, receiverClass, receiver.get(), fill);
}

}  // namespace

// For example, value 2 with put_BothSidesMode and domain 0 becomes that call on the draft itself,
// with the integer 2 as argument 1.
void WriteDraftIntegerEntry(const QARIDraft_var& draft, int value, const char* method, int domain) {
  WriteDraftValueEntry(draft, method, domain, [&](QARICallTrac2* filled) { filled->SetIntegerArgument(1, value); });
}

void WriteDraftRealEntry(const QARIDraft_var& draft, double value, const char* method, int domain) {
  WriteDraftValueEntry(draft, method, domain, [&](QARICallTrac2* filled) { filled->SetRealArgument(1, value); });
}

void WriteDraftPullingDirectionEntry(const QARIDraft_var& draft, int side) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  // This direction is journaled as it stands when the draft gives no QARIPrtDraft to ask.
  QARMathVector direction(1.0, 0.0, 0.0);
  if (QARIPrtDraft_var sides{draft}) sides->GetPullingDirection(side, direction);
  const char* receiverClass = nullptr;
  // side picks both the direction read and the receiver: side 2 journals side 2's direction on
  // domain 2.
  QARBaseUnknown_var receiver = Receiver(draft, side, receiverClass);
  WriteFeatureEntry(item.get(), "SetPullingDirection", receiverClass, receiver.get(), [&](QARICallTrac2* filled) {
    // A direction (0, 0, 1) goes out as three real arguments, 0, 0 and 1, in that order.
    filled->SetRealArgument(1, direction.GetX());
    filled->SetRealArgument(2, direction.GetY());
    filled->SetRealArgument(3, direction.GetZ());
  });
}
