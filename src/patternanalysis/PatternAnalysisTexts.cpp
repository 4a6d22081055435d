// The record texts of the pattern analysis panels.
#include "patternanalysis/PatternAnalysisTexts.h"

#include "qar/catalogs.h"
#include "qar/features/analysis.h"

namespace pattern_analysis {

namespace {

// The position of a key is the code its text is shown for, so the order of the four keys in
// TextsOf is what ties a text to a record's type or nature.
Texts Lookup(const char* catalog, const std::array<const char*, 4>& keys) {
  Texts texts;
  for (size_t i = 0; i < keys.size(); ++i) texts[i] = QARMsgCatalog::BuildMessage(catalog, keys[i]);
  return texts;
}

}  // namespace

// Position 0 of the types and natures is the unknown text. The objects are laid out differently:
// ObjectText reads them at the fixed positions 0, 2 and 3.
RecordTexts TextsOf(const char* catalog) {
  return {Lookup(catalog, {"UnknownErrorNls", "TypeRect", "TypeCirc", "TypeUser"}),
          Lookup(catalog, {"UnknownErrorNls", "NatureSolid", "NatureVolume", "NatureSurface"}),
          Lookup(catalog, {"ObjectCurrentSolid", "UnknownErrorNls", "ObjectList", "UnknownErrorNls"})};
}

// The range is checked before the cast, because a code of -1 cast to size_t would become a huge
// index.
QARUnicodeString TextOf(const Texts& texts, int code) {
  return code >= 0 && code <= 3 ? texts[static_cast<size_t>(code)] : QARUnicodeString();
}

QARUnicodeString ObjectText(const RecordTexts& texts, const QARPrtPatternAnalysisRecord& record) {
  switch (record._ObjectKind) {
    case PrtPatternAnalysisCurrentSolid:
      return texts.objects[0];
    case PrtPatternAnalysisObjects:
      return record._ObjectLabel;
    case PrtPatternAnalysisObjectList:
      return texts.objects[2];
    default:
      return texts.objects[3];
  }
}

QARUnicodeString CountText(int count) {
  QARUnicodeString text;
  text.BuildFromNum(count, "%d");
  return text;
}

QARUnicodeString TotalText(int patterns, const char* catalog) {
  return CountText(patterns) + QARUnicodeString(" ") + QARMsgCatalog::BuildMessage(catalog, "PatternsNosLbl");
}

}  // namespace pattern_analysis
