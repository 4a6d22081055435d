// The checks of a hole's values that both panels and the definition command run: the consistency
// of the counter values with the main diameter and depth, the clamping of the counter values, the
// thread values Apply checks, and the refusal of one changed value with its input error.
#pragma once

#include "qar/errors.h"
#include "qar/features/hole.h"

// S_OK when the hole is null or lacks its modeler interfaces; for a counterdrilled hole the five
// counterdrill checks, for a counterbored hole the two counterbore checks; E_FAIL at the first
// refusal.
HRESULT CheckHoleCounterValues(QARINewHole* hole);

// A counter depth above the main depth becomes it, a counter diameter below the main diameter
// becomes it, a countersunk diameter above the counterdrill diameter becomes it; each value
// written is also given back through its reference.
void ClampCounterValues(QARINewHole* hole, double& depth, double& diameter, double& sunkDiameter);

// The values a user can change, each checked against the others.
enum class HoleValue {
  MainDiameter,
  MainDepth,
  CounterboreDiameter,
  CounterboreDepth,
  CountersinkDiameter,
  CountersinkDepth,
  CountersinkAngle,
  CounterdrillDiameter,
  CounterdrillDepth,
  CounterdrillAngle,
  SunkDiameter,
};

// The input error that refuses the change of value on hole as it now stands, or null when the
// hole takes it. A refusal whose two flags are both set gets the key of the pair's first case, so
// that the user always reads why.
QARError* RefuseHoleValue(QARINewHole* hole, HoleValue value);

// Whether the geometric standard hole follows drives value, so that a change of it is neither
// checked nor previewed: the main diameter of a hole that follows one, the main depth its standard
// fixes.
bool IsHoleValueFixedByStandard(QARINewHole* hole, HoleValue value);

// Which countersink checks a change of the changed parameter of a countersunk hole runs, as far as
// its geometric standard fixes the values: none for the main diameter or a main depth the standard
// fixes, none for the countersink diameter of a standard in mode 1 (depth and diameter), and no
// diameter check for the countersink diameter or angle of one in mode 2 (angle and diameter). Both
// answers are true for a hole that follows no standard.
void SelectCSChecks(QARINewHole* hole, QARIQvoParm* changed, bool& runChecks, bool& runDiameterCheck);

// The parameter get gives of a hole of the type Interface; null for a hole of another type.
template <class Interface, QARIQvoParm_var (Interface::*get)()>
QARIQvoParm_var HoleParameterOf(QARINewHole* hole) {
  QARHandle<Interface> typed(hole);
  return typed ? (typed.get()->*get)() : QARIQvoParm_var();
}

// The parameter of that value on hole, null when the hole has none.
QARIQvoParm_var HoleValueParameter(QARINewHole* hole, HoleValue value);

// The depth a thread may take: the limit's length less the counterbore or counterdrill depth when
// the anchor is at the top (mode 0, or mode 1 with a blind limit).
double AvailableThreadDepth(QARINewHole* hole);

// The thread values of a threaded hole, checked against the length tolerance tolerance: null, or
// "PrtHoleInp7" (the thread diameter does not exceed the main diameter) or "PrtHoleInp1" (the thread
// is deeper than the available depth).
QARError* RefuseThreadValues(QARINewHole* hole, double tolerance);
