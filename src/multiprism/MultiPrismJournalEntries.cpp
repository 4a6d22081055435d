// The multi-prism's journal entries, written on the feature as its automation object names it
// (a multi-pad or a multi-pocket) and on the limits of its domains.
#include "multiprism/MultiPrismJournalEntries.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/multiprism.h"
#include "qar/features/prism.h"
#include "qar/sketch.h"

namespace {

// method on the feature as the macro knows it: null for an object that is neither kind.
void WriteMultiPrismEntry(const QARISpecObject_var& feature, const char* method,
                          const std::function<void(QARICallTrac2*)>& fill) {
  // Without an active journal item nothing is written and fill is not called.
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  // The pad is tried first, and its handle stays null for another kind; the class name written
  // must match the object passed with it.
  if (OrvekMultiPad_var pad{feature.get()})
    WriteFeatureEntry(item, method, OrvekMultiPad::ClassName(), pad.get(), fill);
  else
    WriteFeatureEntry(item, method, OrvekMultiPocket::ClassName(), OrvekMultiPocket_var(feature.get()).get(), fill);
}

}  // namespace

void JournalMultiPrismDirection(const QARISpecObject_var& feature) {
  QARIMultiPrism_var multiPrism(feature);
  if (!multiPrism) return;
  if (QARISpecObject_var element = multiPrism->GetDirectionElement())
    WriteMultiPrismEntry(feature, "SetDirection", [&](QARICallTrac2* item) {
      item->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
    });
  else
    WriteMultiPrismEntry(feature, "put_DirectionType", [](QARICallTrac2* item) { item->SetIntegerArgument(1, 0); });
  // Written in both cases, and after the direction, so that a replay sets the orientation on the
  // direction already in place.
  JournalMultiPrismOrientation(feature);
}

void JournalMultiPrismOrientation(const QARISpecObject_var& feature) {
  QARIMultiPrism_var multiPrism(feature);
  QARSpecObject* direction = multiPrism ? QARSpecObject::From(multiPrism->GetDirection().get()) : nullptr;
  if (!direction) return;
  // Any value other than 0 is written as 1; without a direction object there is no entry at all.
  const int reversed = direction->GetInteger("Reversed") != 0 ? 1 : 0;
  WriteMultiPrismEntry(feature, "put_DirectionOrientation",
                       [reversed](QARICallTrac2* item) { item->SetIntegerArgument(1, reversed); });
}

void JournalMultiPrismLimitingElement(const QARISpecObject_var& feature, int limit, const std::vector<int>& domains) {
  QARIMultiPrism_var multiPrism(feature);
  if (!multiPrism) return;
  // A domain that is missing, or has no such limit, is skipped and the others are still written.
  // Each entry asks for its own journal item.
  for (int number : domains) {
    QARIPrtExtrusionDomain_var domain = multiPrism->GetDomain(number);
    QARISpecObject_var written = domain ? domain->GetLimit(limit) : QARISpecObject_var();
    QARIPrtLimit_var access(written);
    if (!access) continue;
    if (QARICallTrac2_var item = ActiveJournalItem())
      WriteLimitingElementEntry(item, written, access->GetLimitingElement());
  }
}

// The change comes before the journal, which reads the direction back from the feature: the other
// way round, the entry would hold the former direction. A feature without the modeler interface is
// neither changed nor journaled.
void MakeMultiPrismDirectionNormal(const QARISpecObject_var& feature) {
  QARIPrtMultiPrism_var modeler(feature);
  if (!modeler) return;
  modeler->SetNormalDirection();
  JournalMultiPrismDirection(feature);
}

// Only the orientation is journaled, since the direction element stays the same; it is read after
// the reversal.
void ReverseMultiPrismDirection(const QARISpecObject_var& feature) {
  QARIMultiPrism_var multiPrism(feature);
  if (!multiPrism) return;
  multiPrism->ReverseDirection();
  JournalMultiPrismOrientation(feature);
}
