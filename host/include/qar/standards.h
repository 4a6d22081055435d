// Standards: the design tables that size holes and threads. A thread standard lists threads (a row
// key such as "M10", the nominal diameter and the pitch); a hole standard lists, for one hole type,
// descriptions that fix the hole's diameter and depth (and the counter values of its type). The
// session knows the built-in tables (the two metric thread standards, one hole standard per type)
// and the user tables registered since the last reset; a hole names the ones it follows.
#pragma once

#include <string>
#include <vector>

#include "qar/features/spec.h"

struct QARThreadStandardRow {
  std::string key;
  double diameter = 0.0;
  double pitch = 0.0;
  // The diameter of the hole a thread of this row is cut in: the nominal diameter less the pitch.
  double HoleDiameter() const { return diameter - pitch; }
};

struct QARThreadStandardTable {
  std::string name;  // "Metric_Thin_Pitch", "Metric_Thick_Pitch" or a user standard's name
  std::string file;  // the file a user standard was read from; empty for the built-in ones
  std::string unit = "mm";
  std::vector<QARThreadStandardRow> rows;
};

struct QARHoleStandardRow {
  std::string description;
  double diameter = 0.0;
  double depth = 0.0;
  double counterDiameter = 0.0;  // counterbore, countersink or counterdrill diameter; 0: not fixed
  double counterDepth = 0.0;
};

struct QARHoleStandardTable {
  std::string name;
  int holeType = 0;
  std::string unit = "mm";
  std::vector<QARHoleStandardRow> rows;
  bool fixesDepth = false;  // the row's depth is the hole's, which the user no longer changes
  bool fixesBottomAngle = false;
  std::string threadStandard;  // the thread standard the hole's thread follows; empty: none fixed
  // With a thread standard: the thread is designated by its row key rather than sized by its
  // diameter, and its depth is the standard's, which the user no longer limits.
  bool fixesThreadDescription = false;
  bool fixesThreadDepth = false;
  // A countersunk hole's mode the standard fixes (0 depth and angle, 1 depth and diameter, 2 angle
  // and diameter): the values that mode gives are the standard's; -1 fixes none.
  int countersinkMode = -1;
};

// The thread standard a hole without one takes: named " " (one space), without rows.
inline constexpr const char* kQARNoThreadStandard = " ";

// The thread standard a new hole's thread follows, from the row as wide as the thread (the
// no-standard name by default, back to it at the session reset).
const std::string& QARGetNewHoleThreadStandard();
void QARSetNewHoleThreadStandard(const std::string& name);

// The geometric standard a new hole of its type follows, from the description as wide as the hole,
// whose values the hole takes once it is shown for its creation (none, an empty name, by default,
// back to none at the session reset).
const std::string& QARGetNewHoleGeometricStandard();
void QARSetNewHoleGeometricStandard(const std::string& name);

// The thread-standard management option of the session: non-zero when the hole's diameter is the
// drill's and its thread is cut wider than it (0, the hole's diameter is the thread's, by default,
// back to 0 at the session reset).
int RetrieveThreadStandardManagementOption();
void QARSetThreadStandardManagementOption(int option);

// The names of the thread standards, built-in first, then the user ones in registration order.
std::vector<std::string> QARGetThreadStandardNames();
// The table of that name (the " " table included), or null.
const QARThreadStandardTable* QARFindThreadStandard(const std::string& name);
// A user thread standard; replaces one of the same name. Forgotten at the session reset.
void QARRegisterThreadStandard(const QARThreadStandardTable& table);

// Row look-up modes of a thread standard: 0 by key when one is given, else the first row whose
// diameter is at least the first non-zero diameter given; 2 the row nearest that diameter. The
// found row's index (0-based), -1 when none fits.
int QARFindThreadStandardRow(const QARThreadStandardTable& table, int mode, const std::string& key, double diameter);

// The names of the hole standards of a hole type, built-in first.
std::vector<std::string> QARGetNamesOfHoleStandard(int holeType);
const QARHoleStandardTable* QARFindHoleStandard(const std::string& name);
void QARRegisterHoleStandard(const QARHoleStandardTable& table);
// The descriptions of a hole standard, in table order (empty for an unknown name).
std::vector<std::string> QARGetListOfDescriptionForStandard(const std::string& name);

// Forgets a user hole standard (its file left the standards' directory); the holes that follow it
// keep the copy of its table they store.
void QARForgetHoleStandard(const std::string& name);

// What the geometric standard a hole follows fixes: 1 when it fixes the main depth, the thread
// standard, the bottom angle; 0 otherwise, and for a hole that follows none.
int IsMainDepthIncludedInHoleStandard(QARISpecObject* hole);
void IsThreadStandardIncludedInHoleStandard(QARISpecObject* hole, int& included);
void IsBottomAngleIncludedInHoleStandard(QARISpecObject* hole, int& included);
void IsThreadDescriptionIncludedInHoleStandard(QARISpecObject* hole, int& included);
void IsThreadDepthIncludedInHoleStandard(QARISpecObject* hole, int& included);
// The countersink mode the geometric standard hole follows fixes; -1 when it fixes none or the hole
// follows none.
int FindCSModeInHoleStandard(QARISpecObject* hole);
// Whether the part stores, with hole, the table of the standard name.
void IsStandardAlreadyStoredInData(QARISpecObject* hole, const QARUnicodeString& name, bool& stored);

// The unit check of a standard against the model (millimetres): true when they differ, with the
// two unit texts.
bool QARCheckStandardUnit(const std::string& unit, std::string& modelUnit, std::string& standardUnit);

// The regression level granted for holes: a level is granted when it is at most the session's
// grant (0 by default: none).
bool QARIsTqzLevelForHoleGranted(int level);
void QARSetTqzLevelForHole(int level);
