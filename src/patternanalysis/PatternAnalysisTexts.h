// What both pattern analysis panels show of a record, from their own catalogs: the texts of its
// type, its nature and what it repeats, indexed by the record's codes (0 to 3), and the counts of
// the filter labels.
#pragma once

#include <array>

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

// A count as the labels show it ("%d").
QARUnicodeString CountText(int count);

}  // namespace pattern_analysis
