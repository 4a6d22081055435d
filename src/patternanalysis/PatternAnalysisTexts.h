// What both pattern analysis panels show of a record, from their own catalogs: the texts of its
// type, its nature and what it repeats, indexed by the record's codes (0 to 3), and the counts of
// the filter labels; the names of the filter boxes and of their counts.
#pragma once

#include <array>
#include <cstddef>

#include "qar/strings.h"

class QARPrtPatternAnalysisRecord;

namespace pattern_analysis {

using Texts = std::array<QARUnicodeString, 4>;

struct RecordTexts {
  Texts types;
  Texts natures;
  Texts objects;
};

// The texts of the catalog; a key it lacks gives an empty text.
RecordTexts TextsOf(const char* catalog);

// The text of a code, empty for a code out of 0 to 3.
QARUnicodeString TextOf(const Texts& texts, int code);

// What the objects cell of a text-only row shows for the record's object kind.
QARUnicodeString ObjectText(const RecordTexts& texts, const QARPrtPatternAnalysisRecord& record);

// The filter boxes and their counts, rectangular, circular, user, then solid, volume, surface. Each
// count has a name of its own, so that each can be found and told apart.
struct Filter {
  const char* box;
  const char* count;
};
constexpr std::array<Filter, 6> kFilters = {{{"RectPattTypeFilterChkBx", "NumRectLbl"},
                                             {"CircPattTypeFilterChkBx", "NumCircLbl"},
                                             {"UserPattTypeFilterChkBx", "NumUserLbl"},
                                             {"SolidNatureFilterChkBx", "NumSolidLbl"},
                                             {"VolumeNatureFilterChkBx", "NumVolumeLbl"},
                                             {"SurfaceNatureFilterChkBx", "NumSurfaceLbl"}}};

// A count as the labels show it ("%d").
QARUnicodeString CountText(int count);

// The catalog's total of the patterns found: their count, then its "PatternsNosLbl".
QARUnicodeString TotalText(int patterns, const char* catalog);

// The counts a panel shows (values, rectangular to surface, as kFilters): the three pattern kinds'
// total on the total label and each count on its label (labels missing are passed over), shown
// as the panel's labels show a text (show, given the label and the text).
template <class Label, class Show>
void ShowCounts(Label* total, const std::array<Label*, 6>& counts, const std::array<int, 6>& values,
                const char* catalog, Show show) {
  if (total) show(total, TotalText(values[0] + values[1] + values[2], catalog));
  for (std::size_t i = 0; i < counts.size(); ++i)
    if (counts[i]) show(counts[i], CountText(values[i]));
}

}  // namespace pattern_analysis
