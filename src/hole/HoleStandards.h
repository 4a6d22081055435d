// The standards a hole follows, as both hole panels set them, journalled: the thread standard's name
// and row, the thread taking the diameter of the row that fits it; the geometric standard with its
// first description.
#pragma once

#include <string>

#include "qar/errors.h"
#include "qar/features/hole.h"
#include "qar/standards.h"
#include "threading/ThreadStandardServices.h"

// The standard and the row the hole follows, by name (the no-standard name and an empty row give
// the standard up), with their journal lines; the thread description offers the standard's rows.
void SetHoleThreadStandard(QARINewHole* hole, const QARUnicodeString& name, const QARUnicodeString& row);

// The thread description of feature may name the rows of table only; nothing for a feature
// without a thread standard.
void FillThreadStandardValues(QARBaseUnknown* feature, const QARThreadStandardTable& table);

// The description of hole may name the descriptions of its geometric standard only (none
// without one).
void FillGeometricStandardDescriptions(QARINewHole* hole);

// The panels show the two metric thread standards by the texts of their own catalog: the name of a
// standard as shown, and the standard a shown text names (any other text names itself).
QARUnicodeString ShownThreadStandardName(const std::string& name, const char* catalog);
QARUnicodeString ThreadStandardNameOf(const QARUnicodeString& shown, const char* catalog);
// Whether name is one of the two metric thread standards every session has, not a user's.
bool IsBuiltInThreadStandard(const std::string& name);

// Whether the hole's thread follows a thread standard.
bool HasThreadStandard(QARINewHole* hole);

// A thread switched off gives its standard up first, so that no unthreaded hole names one; nothing
// when the thread follows none.
void GiveThreadStandardUp(QARINewHole* hole);

// Makes hole follow the thread standard name from its first row as wide as the thread, whose
// diameter and pitch the thread then takes (journalled); when no row is that wide the thread
// follows the row nearest it and rowFitted, when given, becomes false. The input error
// "PrtThreadInp24", naming the standard, when there is none of that name; the hole is then left as
// it was.
// The thread standard the user chose, by name, journaled with the file of its table when the session
// lists it, so that a macro makes the table before the hole follows it.
void JournalThreadStandardTable(QARINewHole* hole, const QARUnicodeString& name);
QARError* ApplyThreadStandard(QARINewHole* hole, const QARUnicodeString& name, bool* rowFitted = nullptr);

// The warning that the units of a standard differ from the model's: "PrtHoleInp18" with the model's
// and the standard's units; for a geometric standard whose thread standard differs too,
// "PrtHoleInp25" with both pairs. Null when the units agree or the standard is not known.
QARError* ThreadStandardUnitsWarning(const std::string& name);
QARError* GeometricStandardUnitsWarning(const std::string& name);

// Makes hole follow the geometric standard name (empty: none) with the standard's first
// description. The input error "PrtHoleInp31" when the counter values the description gives do not
// fit the hole; the standard is kept, so that the user can choose another description.
// With checkCounters false the counter values are left to judge to the caller (the widget panel judges
// them when it reports the description written).
QARError* ApplyHoleStandard(QARINewHole* hole, const QARUnicodeString& name, bool checkCounters = true);
