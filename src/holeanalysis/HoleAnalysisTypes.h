// What both hole analysis panels know of the five hole types, in the order of the type flags
// (simple, tapered, counterbored, countersunk, counterdrilled): the icon of a row, the filter check
// box, and the counts of the records, shown or not, that a panel shows for each type; and the text
// that names a hole that is no feature; the total and the counts a panel shows.
#pragma once

#include <array>

#include "qar/lists.h"
#include "qar/strings.h"

class QARPrtHoleAnalysisRecord;

namespace hole_analysis {

constexpr int kTypeCount = 5;

struct HoleType {
  const char* icon;
  const char* filterCheckBox;
};

inline constexpr std::array<HoleType, kTypeCount> kTypes = {{
    {"I_Kst_HolePanel_S.png", "SimpleHoleTypeFilterChkBx"},
    {"I_Kst_HolePanel_T.png", "TaperedHoleTypeFilterChkBx"},
    {"I_Kst_HolePanel_CB.png", "CounterBoredHoleTypeFilterChkBx"},
    {"I_Kst_HolePanel_CS.png", "CounterSunkHoleTypeFilterChkBx"},
    {"I_Kst_HolePanel_CD.png", "CounterDrilledHoleTypeFilterChkBx"},
}};

// Whether a record's type is one of the five (1 to 5).
inline bool IsKnownType(int type) { return type >= 1 && type <= kTypeCount; }

// The records of each type among all records, whatever the filters kept.
std::array<int, kTypeCount> CountTypes(const QARRawCollPV& all);

// The counts of CountTypes as a panel shows them, one text a type.
std::array<QARUnicodeString, kTypeCount> CountTexts(const QARRawCollPV& all);

// The total a panel shows: the count, a space and the word "Elements" of the panel's catalog.
QARUnicodeString TotalText(const char* catalog, int count);

// The rows a table shows: the records the filters kept, read only where both lists hold a
// position, so that lists of different lengths are never read past their ends.
QARRawCollPV ShownRecords(const QARRawCollPV& shown, const QARRawCollPV& all);

// The name of a hole that is no feature: its name, " in " and the alias of its holder.
QARUnicodeString HeldHoleName(const QARPrtHoleAnalysisRecord& record);

}  // namespace hole_analysis
