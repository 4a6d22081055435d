// The hole's modification journal: one entry per change event, on the hole's or its limit's
// automation object.
#include "hole/QARPrtHoleJournalAgent.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/automation.h"
#include "qar/features/part.h"

namespace {

// Turns changes of a hole into macro journal entries: each callback reads the new state back from
// the model and writes it as a call with its arguments. SetHole replaces the hole and has
// ManageCallbacks remake the subscriptions, so the handlers run only while a hole is set. Entries
// on the hole pass through WriteHoleEntry, which writes nothing when no journal item is active,
// while RecordParameter makes no such test. The two limit handlers fetch the item themselves, and
// limitHasElement_ carries what was last journaled from one limit event to the next.
void WriteHoleEntry(QARINewHole* hole, const char* method, const std::function<void(QARICallTrac2*)>& fill) {
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  OrvekHole_var receiver(hole);
  WriteFeatureEntry(item, method, OrvekHole::ClassName(), receiver.get(), fill);
}

void WriteInteger(QARINewHole* hole, const char* method, int value) {
  WriteHoleEntry(hole, method, [value](QARICallTrac2* item) { item->SetIntegerArgument(1, value); });
}

// What a macro passes for "no element": the null reference of the hole's part.
QARBaseUnknown* NullReferenceOf(QARINewHole* hole, OrvekReference_var& kept) {
  // A missing feature or part leaves kept as the caller passed it, so an empty kept gives null.
  // The returned pointer is borrowed from kept, which must outlive its use.
  QARIMechanicalFeature_var feature(hole);
  OrvekPart_var part(feature ? feature->GetPart() : QARISpecObject_var());
  if (part) kept = part->GetNullReference();
  return kept.get();
}

}  // namespace

void RecordParameter(const QARIQvoParm_var& parameter) {
  if (parameter) QARQvoParamFrame::SaveInMacro(parameter.get());
}

void WriteHoleText(QARINewHole* hole, const char* method, const QARUnicodeString& text) {
  WriteHoleEntry(hole, method, [&](QARICallTrac2* item) { item->SetTextArgument(1, text); });
}

void WriteHoleTexts(QARINewHole* hole, const char* method, const QARUnicodeString& first,
                    const QARUnicodeString& second) {
  // The lambda refers to the caller's strings, so it has to run before this call returns and must
  // not be stored.
  WriteHoleEntry(hole, method, [&](QARICallTrac2* item) {
    item->SetTextArgument(1, first);
    item->SetTextArgument(2, second);
  });
}

void WriteHoleElement(QARINewHole* hole, const char* method, const QARISpecObject_var& element) {
  WriteHoleEntry(hole, method, [&](QARICallTrac2* item) {
    // The reference is a temporary that lives to the end of this statement, so its pointer must
    // not be taken out into a variable. An empty element gives a null argument here, not the
    // part's null reference that OnDirection sends.
    item->SetObjectArgument(1, element ? GetReferenceFromSpec(element.get()).get() : nullptr, 1, 1);
  });
}

// The hole is used without a test, so it must not be null. A type without a case, such as a simple
// hole, records nothing.
void JournalHoleTypeParameters(QARINewHole* hole) {
  switch (hole->GetType()) {
    case PrtHoleTapered:
      if (QARITaperedHole_var tapered{hole}) RecordParameter(tapered->GetAngle());
      break;
    case PrtHoleCounterdrilled: {
      QARICounterDrilledHole_var drilled(hole);
      QARIPrtCDSHoleManagement_var cds(hole);
      // Mode stays 0 when either interface is missing, and the mode entry is still written. It can
      // be 1 only after cds was found, which is what lets the sunk diameter be read from cds
      // further down.
      int mode = 0;
      if (drilled && cds) {
        RecordParameter(drilled->GetDiameter());
        RecordParameter(drilled->GetDepth());
        RecordParameter(drilled->GetAngle());
        mode = cds->GetMode();
      }
      WriteInteger(hole, "put_CounterDrilledMode", mode == 1 ? 1 : 0);
      if (mode == 1) RecordParameter(cds->GetSunkDiameter());
      break;
    }
    case PrtHoleCountersunk: {
      QARICounterSunkHole_var sunk(hole);
      const int mode = sunk ? sunk->GetMode() : 0;
      // The mode is written ahead of the parameters, and as 0 when the interface is missing, hence
      // the null test only after it.
      WriteInteger(hole, "put_CounterSunkMode", mode == 1 || mode == 2 ? mode : 0);
      if (!sunk) break;
      // Two of the three parameters are recorded, according to the mode: 0 takes depth and angle,
      // 1 diameter and depth, 2 diameter and angle.
      if (mode == 1 || mode == 2) RecordParameter(sunk->GetDiameter());
      if (mode == 0 || mode == 1) RecordParameter(sunk->GetDepth());
      if (mode == 0 || mode == 2) RecordParameter(sunk->GetAngle());
      break;
    }
    case PrtHoleCounterbored:
      if (QARICounterBoredHole_var bored{hole}) {
        RecordParameter(bored->GetDiameter());
        RecordParameter(bored->GetDepth());
      }
      break;
    default:
      break;
  }
}

QARPrtHoleJournalAgent::QARPrtHoleJournalAgent() : QARDialogAgent("HoleJournalAgent", 0, QARCommandModeUndefined) {}

// The handlers capture this, so no subscription may outlive the agent.
QARPrtHoleJournalAgent::~QARPrtHoleJournalAgent() { ManageCallbacks(0); }

void QARPrtHoleJournalAgent::SetHole(QARINewHole* hole) {
  // The old subscriptions go before hole_ changes, because the handlers read hole_ when they run
  // and would journal the new hole for an event of the old one.
  ManageCallbacks(0);
  hole_ = QARINewHole_var(hole);
  if (hole_) ManageCallbacks(1);
}

void QARPrtHoleJournalAgent::WriteOption(const char* method, int value) { WriteInteger(hole_.get(), method, value); }

void QARPrtHoleJournalAgent::ManageCallbacks(int subscribe) {
  if (!subscribe) {
    callbacks_.RemoveAll();
    return;
  }
  QARINewHole* hole = hole_.get();
  // A null hole, or one that is not a spec object, gets no subscription.
  if (!QARISpecObject_var(hole)) return;
  const std::pair<Subscription, const char*> events[] = {
      {Type, QARPrtModifyTypeNotification::ClassName()},
      {Anchor, QARPrtModifyAnchorTypeNotification::ClassName()},
      {BottomType, QARPrtModifyBottomTypeNotification::ClassName()},
      {Threading, QARPrtModifyThreadingNotification::ClassName()},
      {ThreadInit, QARPrtInitThreadNotification::ClassName()},
      {ThreadSide, QARPrtModifyThreadSideNotification::ClassName()},
      {Reverse, QARPrtModifyRevNotification::ClassName()},
      {Direction, QARPrtModifyDirectionNotification::ClassName()},
      {DepthManipulator, QARPrtModifyManipNotification::ClassName()},
      {Origin, QARPrtModifyManipHoleOriginNotification::ClassName()},
      {CountersinkMode, QARPrtModifyCSModeNotification::ClassName()},
      {CounterdrillMode, QARPrtModifyCDModeNotification::ClassName()},
  };
  // Paired with events by position: handlers[i] answers events[i], so a line added, removed or
  // moved in one table needs the same in the other. Threading and ThreadInit share one body
  // because both end in the same threading state.
  const std::function<void()> handlers[] = {
      [this] { OnType(); },
      [this] { WriteOption("put_AnchorMode", hole_->GetAnchorMode()); },
      [this] { WriteOption("put_BottomType", hole_->GetBottomType()); },
      // The automation's threading mode counts the other way round: 1 a plain hole, 0 a threaded one.
      [this] { WriteOption("put_ThreadingMode", hole_->IsThreaded() ? 0 : 1); },
      [this] { WriteOption("put_ThreadingMode", hole_->IsThreaded() ? 0 : 1); },
      [this] { WriteOption("put_ThreadSide", hole_->GetThreadSide() != 0 ? 1 : 0); },
      [this] { WriteHoleEntry(hole_.get(), "Reverse", nullptr); },
      [this] { OnDirection(); },
      [this] {
        if (QARIHoleLimit_var limit{hole_->GetLimit()}) RecordParameter(limit->GetLength());
      },
      [this] { OnOrigin(); },
      [this] { OnCountersinkMode(); },
      [this] { OnCounterdrillMode(); },
  };
  for (size_t i = 0; i < std::size(events); ++i) callbacks_.Add(events[i].first, hole, events[i].second, handlers[i]);
  QARISpecObject_var limit = hole->GetLimit();
  QARIHoleLimit_var holeLimit(limit);
  // Taken from the limit as it stands, so that removing an element set before the subscription is
  // still journaled as a removal.
  limitHasElement_ = holeLimit && holeLimit->GetLimitingElement();
  // The notification class is the one already used for Type; the object listened to, limit instead
  // of hole, and the slot tell the two apart.
  callbacks_.Add(LimitKind, limit.get(), QARPrtModifyTypeNotification::ClassName(), [this] { OnLimitKind(); });
  callbacks_.Add(LimitingElement, limit.get(), QARPrtModifyInitNotification::ClassName(),
                 [this] { OnLimitingElement(); });
}

void QARPrtHoleJournalAgent::OnType() {
  // The type is journaled first, so that on replay the parameters that follow find a hole of the
  // type they belong to.
  WriteOption("put_Type", hole_->GetType());
  JournalHoleTypeParameters(hole_.get());
}

void WriteHoleOption(QARINewHole* hole, const char* method, int value) { WriteInteger(hole, method, value); }

void QARPrtHoleJournalAgent::OnDirection() {
  QARISpecObject_var element = hole_->GetDirectionElement();
  WriteHoleEntry(hole_.get(), "SetDirection", [&](QARICallTrac2* item) {
    if (element) {
      item->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
      return;
    }
    // Declared outside the condition because it keeps the null reference alive while the argument
    // is set. When the part gives none, no argument is set.
    OrvekReference_var none;
    if (QARBaseUnknown* reference = NullReferenceOf(hole_.get(), none)) item->SetObjectArgument(1, reference, 1, 1);
  });
}

void QARPrtHoleJournalAgent::OnOrigin() {
  QARMathPoint origin;
  QARMathVector direction;
  // GetOrigin gives both values, but only the point is journaled here; the direction has its own
  // entry in OnDirection.
  hole_->GetOrigin(origin, direction);
  WriteHoleEntry(hole_.get(), "SetOrigin", [&](QARICallTrac2* item) {
    item->SetRealArgument(1, origin.GetX());
    item->SetRealArgument(2, origin.GetY());
    item->SetRealArgument(3, origin.GetZ());
  });
}

void QARPrtHoleJournalAgent::OnCountersinkMode() {
  QARICounterSunkHole_var sunk(hole_.get());
  // A hole without the interface writes nothing here, whereas JournalHoleTypeParameters would
  // write mode 0 for it.
  if (!sunk) return;
  const int mode = sunk->GetMode();
  WriteOption("put_CounterSunkMode", mode == 1 || mode == 2 ? mode : 0);
}

void QARPrtHoleJournalAgent::OnCounterdrillMode() {
  QARIPrtCDSHoleManagement_var cds(hole_.get());
  if (cds) WriteOption("put_CounterDrilledMode", cds->GetMode() == 1 ? 1 : 0);
}

void QARPrtHoleJournalAgent::OnLimitKind() {
  QARIHoleLimit_var limit(hole_->GetLimit());
  QARICallTrac2_var item = ActiveJournalItem();
  if (limit && item) WriteLimitModeEntry(item, hole_->GetLimit(), limit->GetLimitType());
}

// An element taken off the limit (a kind without element clears it) is journaled as the null
// reference, else a replay would keep the element set before; while the limit has none already,
// clearing it again writes nothing.
void QARPrtHoleJournalAgent::OnLimitingElement() {
  QARIHoleLimit_var limit(hole_->GetLimit());
  QARICallTrac2_var item = ActiveJournalItem();
  // Leaving here also leaves limitHasElement_ unchanged: a change that was not journaled must not
  // alter what a replay is known to have set.
  if (!limit || !item) return;
  QARISpecObject_var element = limit->GetLimitingElement();
  // Setting an element comes here and turns the flag on. Clearing it then takes the other branch
  // and turns the flag off, and a second clearing comes here again with an empty element.
  if (element || !limitHasElement_) {
    WriteLimitingElementEntry(item, hole_->GetLimit(), element);
  } else {
    OrvekLimit_var receiver(hole_->GetLimit());
    OrvekReference_var none;
    QARBaseUnknown* reference = NullReferenceOf(hole_.get(), none);
    WriteFeatureEntry(item, "put_LimitingElement", OrvekLimit::ClassName(), reference ? receiver.get() : nullptr,
                      [&](QARICallTrac2* filled) { filled->SetObjectArgument(1, reference, 1, 1); });
  }
  limitHasElement_ = static_cast<bool>(element);
}
