// The keep-specification control of the user pattern panels.
#include "userpattern/UserPatternKeepSpecification.h"

#include "pattern/base/PatternParameterJournal.h"
#include "qar/features/pattern.h"
#include "qar/profileservices.h"
#include "qar/settings.h"

namespace {

// The flag written as the user's own change, which a recorded macro replays.
void SetFlag(const QARISpecObject_var& pattern, QARIUserPatt* user, int flag) {
  user->SetDesignIntent(flag);
  JournalKeepSpecification(pattern, flag);
}

}  // namespace

// Unchecking, or checking where the specification can't be kept, ends on the same clearing path.
// There the control comes back unchecked.
UserPatternKeepSpecification::Outcome UserPatternKeepSpecification::Apply(const QARISpecObject_var& pattern,
                                                                          bool checked, bool singleItemList) {
  const QARIUserPatt_var user(pattern);
  // The control keeps what it shows and stays enabled.
  if (!user) return {checked, true};
  const QARIPrtPattern_var common(pattern);
  const QARIPrtPatternObj_var side(pattern);
  const QARISpecAttrAccess_var access(pattern);
  const int context = common ? common->GetContextCode() : 0;
  const QARISpecObject_var item = side ? side->GetItem() : QARISpecObject_var();
  const QARSpecObject* itemObject = QARSpecObject::From(item.get());
  // A direct-shape-editing feature keeps no specification of its own.
  const bool direct = itemObject && itemObject->GetLateTypeMeta()->IsAKindOf("RemodixFeature");
  // Read before SetFlag changes it, since the tests further down ask for the flag as it was.
  const int flag = user->GetDesignIntent();
  const bool shapeContext = context == 1 || context == 4;
  const QARSpecAttrKey kept = QARKeySetVelmor::GetKeyUserPatternListSpecItem();
  Outcome outcome;
  if (checked && !shapeContext && !direct) {
    outcome.checked = true;
    // A flag already set is neither journaled twice nor is the item appended to the kept list a
    // second time.
    if (flag == 1) return outcome;
    SetFlag(pattern, user.get(), 1);
    if (prt_pattern_1n == 1 && side && access && item) access->AppendSpecObject(kept, item.get());
    return outcome;
  }
  outcome.checked = false;
  if (flag != 0) SetFlag(pattern, user.get(), 0);
  // With the flag already 0, an ordinary context and no direct feature, the kept list is left
  // alone.
  if (flag != 0 || shapeContext || direct) {
    if (prt_pattern_1n == 1 && access) access->ResetList(kept);
    // The list of items is left only in context 0, and only if the panel reported a single item.
    if (context == 0 && singleItemList) LeaveListOfItems(pattern);
  }
  // Reached on the clearing path only; a successful check returns with the control enabled.
  if ((side && side->GetListTest()) || direct) outcome.enabled = false;
  return outcome;
}
