// The thread standards a thread follows: a standard name turned into the part's design table the
// thread refers to (made first for a listed standard that has none, and journaled), the row of the
// table that fits the thread, the "No Standard" choice, and a tap's support diameter checked
// against its standard. Each does nothing when the thread lacks an interface it needs.
#pragma once

#include "qar/features/spec.h"
#include "qar/strings.h"

// The display names of the two metric standards in catalog (the others are shown by their names),
// and the standard a shown text names.
QARUnicodeString ThreadStandardDisplayName(const QARUnicodeString& name, const char* catalog);
QARUnicodeString ThreadStandardOfDisplayName(const QARUnicodeString& shown, const char* catalog);

// name: a display name, turned into its standard name. The thread takes the design table of that
// name (made from the standard's file first for a listed standard that has none); table is it, null
// when there is none. The thread's current table is left as it is when it is that one.
void GetOrCreateStandardTable(const QARISpecObject_var& thread, QARUnicodeString& name, QARISpecObject_var& table);
// Takes the table off the thread, out of the part first when no other thread follows it.
void RemoveThreadStandardTable(const QARISpecObject_var& thread);
void SetNoStandard(const QARISpecObject_var& thread);
void ComputeStandardRow(const QARISpecObject_var& thread, const QARISpecObject_var& table, int& hadStandard, int& row);
void ApplyStandardRow(const QARISpecObject_var& thread, const QARISpecObject_var& table, int& row);
// 1 unless a tap's support diameter differs from its standard's; then shown and expected are filled.
int CheckSupportDiameterWithStandard(const QARISpecObject_var& thread, QARUnicodeString& shown,
                                     QARUnicodeString& expected);
// The name of a design table (empty for none).
QARUnicodeString ThreadTableName(const QARISpecObject_var& table);
