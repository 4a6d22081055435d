// The keep-specification control of the pattern panels.
#include "pattern/base/PatternKeepSpecification.h"

#include "pattern/base/PatternParameterJournal.h"
#include "qar/brep.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/profileservices.h"
#include "qar/settings.h"

namespace {

// The flag written as the user's own change, which a recorded macro replays.
void SetFlag(const QARISpecObject_var& pattern, QARIPrtPattern* common, int flag) {
  common->SetKeepSpecMode(flag);
  JournalKeepSpecification(pattern, flag);
}

// A direct-shape-editing feature keeps no specification of its own.
bool IsDirectShapeEditing(const QARISpecObject_var& item) {
  // A null item, or one with no spec object behind it, counts as not direct.
  const QARSpecObject* object = QARSpecObject::From(item.get());
  return object && object->GetLateTypeMeta()->IsAKindOf("RemodixFeature");
}

}  // namespace

// For example, checking the control in context 0 with flag 0 writes and journals 1; in context 1
// or 4, or for a direct-shape-editing item, the check is refused and the answer goes back
// unchecked.
PatternKeepSpecification::Outcome PatternKeepSpecification::Apply(const QARISpecObject_var& pattern, bool checked,
                                                                  bool singleItemList) {
  const QARIPrtPattern_var common(pattern);
  if (!common) return {checked, Enabling::Unchanged};
  const QARSpecAttrKey listKey = ListSpecificationKey(pattern);
  const QARIPrtPatternObj_var side(pattern);
  const int context = common->GetContextCode();
  const QARISpecObject_var item = side ? side->GetItem() : QARISpecObject_var();
  const bool direct = IsDirectShapeEditing(item);
  // Read once, before any write: the tests below need the flag as it was before this change.
  const int flag = common->GetKeepSpecMode();
  const bool shapeContext = context == 1 || context == 4;
  Outcome outcome;
  if (checked && !shapeContext && !direct) {
    outcome.checked = true;
    // Already kept: returning here avoids a second journal entry and a second copy of the item in
    // the list.
    if (flag == 1) return outcome;
    SetFlag(pattern, common.get(), 1);
    if (prt_pattern_1n == 1 && side) KeepListSpecification(pattern, listKey, item);
    return outcome;
  }
  if (flag != 0) SetFlag(pattern, common.get(), 0);
  // Reached only to clear or refuse. A flag that was already 0 in an ordinary context leaves the
  // list and the tool alone.
  if (flag != 0 || shapeContext || direct) {
    if (prt_pattern_1n == 1) {
      ReleaseListSpecification(pattern, listKey);
      outcome.enabling = Enabling::Enabled;
    }
    if (context == 0 && singleItemList) LeaveListOfItems(pattern);
  }
  // Comes last so that Disabled overrides the Enabled set above.
  if ((side && side->GetListTest()) || direct) outcome.enabling = Enabling::Disabled;
  return outcome;
}

void PatternKeepSpecification::KeepListSpecification(const QARISpecObject_var& pattern, const QARSpecAttrKey& listKey,
                                                     const QARISpecObject_var& item) {
  const QARISpecAttrAccess_var access(pattern);
  const QARIPrtPatternObj_var side(pattern);
  if (!access || !side) return;
  // The item first, then the sketches it is built on that stand on their own: a sketch the item
  // holds inside itself comes with the item.
  if (item) {
    access->AppendSpecObject(listKey, item.get());
    const QARListValQARISpecObject_var sketches = GiveMeYourFavoriteSketches(QARIShapeFeatureProperties_var(item));
    // These lists count from 1, and the bound is included.
    for (int k = 1; k <= sketches.Size(); ++k) {
      const QARISpecObject_var& sketch = sketches[k];
      if (!QARISketch_var(sketch)) continue;
      // The two sides are compared as spec objects, so that different interface handles on one
      // object still match.
      const QARISpecObject_var father = sketch->GetFather();
      if (QARSpecObject::From(father.get()) == QARSpecObject::From(item.get())) continue;
      access->AppendSpecObject(listKey, sketch.get());
    }
  }
  // A tool already there is kept; only a pattern without one gets a new one from the factory.
  if (side->GetGenerTool()) return;
  const QARIPrtFactory_var factory(pattern->GetFeatContainer());
  if (factory) side->SetGenerTool(factory->CreatePatternGenerTool());
}

void PatternKeepSpecification::ReleaseListSpecification(const QARISpecObject_var& pattern,
                                                        const QARSpecAttrKey& listKey) {
  if (const QARISpecAttrAccess_var access{pattern}) access->ResetList(listKey);
  // Setting a null handle is how the tool is let go.
  if (const QARIPrtPatternObj_var side{pattern}; side && side->GetGenerTool()) side->SetGenerTool(QARISpecObject_var());
}

int PatternKeepSpecification::CountKeptBeyondSketches(const QARISpecObject_var& pattern) {
  const QARSpecAttrKey listKey = ListSpecificationKey(pattern);
  const QARISpecAttrAccess_var access(pattern);
  if (!access) return 0;
  int n = 0;
  // An item kept with two sketches gives 1; without attribute access the answer is 0.
  for (int k = 1; k <= access->GetListSize(listKey); ++k)
    if (!QARISketch_var(access->GetSpecObjectFromList(listKey, k))) ++n;
  return n;
}

// The rectangular key is the fallback: an object that is neither a user nor a circular pattern
// gets it without a test.
QARSpecAttrKey PatternKeepSpecification::ListSpecificationKey(const QARISpecObject_var& pattern) {
  if (QARIUserPatt_var(pattern)) return QARKeySetVelmor::GetKeyUserPatternListSpecItem();
  if (QARICircPatt_var(pattern)) return QARKeySetVelmor::GetKeyCircPatternListSpec();
  return QARKeySetVelmor::GetKeyRectPatternListSpec();
}
