// QARPrtHoleJournalAgent: records in the macro journal every change of the hole its definition
// command runs on, from the change events the hole and its limit publish, so that a macro replays
// the user's edits through the hole's automation object. It is never valued; it only listens.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/agents.h"
#include "qar/features/hole.h"

class QARPrtHoleJournalAgent : public QARDialogAgent {
 public:
  QARPrtHoleJournalAgent();
  ~QARPrtHoleJournalAgent() override;

  // Every subscription is removed, then made again for hole (none for null).
  void SetHole(QARINewHole* hole);

 private:
  enum Subscription {
    Type,
    Anchor,
    BottomType,
    Threading,
    ThreadInit,
    ThreadSide,
    Reverse,
    Direction,
    DepthManipulator,
    Origin,
    CountersinkMode,
    CounterdrillMode,
    LimitKind,
    LimitingElement,
    kSubscriptions
  };
  void ManageCallbacks(int subscribe);
  // An integer entry on the hole's automation object.
  void WriteOption(const char* method, int value);
  void OnType();
  void OnDirection();
  void OnOrigin();
  void OnLimitKind();
  void OnLimitingElement();
  void OnCountersinkMode();
  void OnCounterdrillMode();

  QARINewHole_var hole_;
  ModelCallbackSet callbacks_{kSubscriptions};
  bool limitHasElement_ = false;  // what a replay of the lines journaled so far leaves on the limit
};

// The settings of the hole's type, after a creation or a change of type, as a macro sets them: the
// parameters of the type, with the countersink and counterdrill modes (the parameters recorded
// whether or not a journal item is active; the host decides).
void JournalHoleTypeParameters(QARINewHole* hole);
// An entry on the hole's automation object with one integer, text or object argument, when a journal
// records: what a panel writes on the hole itself, so that a macro replays it.
void WriteHoleOption(QARINewHole* hole, const char* method, int value);
void WriteHoleText(QARINewHole* hole, const char* method, const QARUnicodeString& text);
void WriteHoleTexts(QARINewHole* hole, const char* method, const QARUnicodeString& first,
                    const QARUnicodeString& second);
void WriteHoleElement(QARINewHole* hole, const char* method, const QARISpecObject_var& element);
// A parameter written by code rather than typed, recorded as a macro sets it.
void RecordParameter(const QARIQvoParm_var& parameter);
