// The mechanical interface of a hole.
#include "hole/HoleMechanicalInterface.h"

// Decides whether a hole gets the mechanical interface frame and, separately, picks the kind text
// shown in it from the hole's type and thread state.
bool HasMechanicalInterface(QARINewHole* hole, int context) {
  return hole && context == 0 && !QARSpecObject::From(hole)->IsAKindOf("QARSm_Hole3D");
}

QARUnicodeString MechanicalInterfaceKind(QARINewHole* hole) {
  static constexpr const char* kinds[] = {
      "Hole",       "Tapered",       "Counterbored",       "Countersunk",       "Counterdrilled",
      "HoleThread", "TaperedThread", "CounterboredThread", "CountersunkThread", "CounterdrilledThread"};
  // A null hole takes type -1 and so gets the empty text.
  const int type = hole ? hole->GetType() : -1;
  if (type < 0 || type > 4) return QARUnicodeString();
  // The threaded names start at index 5: a threaded hole of type 2 reads kinds[7],
  // "CounterboredThread".
  return QARUnicodeString(kinds[5 * (hole->IsThreaded() == 1 ? 1 : 0) + type]);
}
