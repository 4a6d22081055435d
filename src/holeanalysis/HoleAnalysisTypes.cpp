// The hole types both panels show and the counts and rows they make of the command's records.
#include "holeanalysis/HoleAnalysisTypes.h"

#include <algorithm>
#include <string>

#include "qar/catalogs.h"
#include "qar/features/analysis.h"
#include "qar/features/part.h"

namespace hole_analysis {

std::array<int, kTypeCount> CountTypes(const QARRawCollPV& all) {
  std::array<int, kTypeCount> counts{};
  for (int i = 1; i <= all.Size(); ++i) {
    const auto* record = static_cast<const QARPrtHoleAnalysisRecord*>(all[i]);
    if (record && IsKnownType(record->_Type)) ++counts[static_cast<size_t>(record->_Type - 1)];
  }
  return counts;
}

std::array<QARUnicodeString, kTypeCount> CountTexts(const QARRawCollPV& all) {
  const std::array<int, kTypeCount> counts = CountTypes(all);
  std::array<QARUnicodeString, kTypeCount> texts;
  for (size_t i = 0; i < counts.size(); ++i) texts[i].BuildFromNum(counts[i], "%d");
  return texts;
}

QARUnicodeString TotalText(const char* catalog, int count) {
  return QARUnicodeString((std::to_string(count) + " ").c_str()) + QARMsgCatalog::BuildMessage(catalog, "Elements");
}

QARRawCollPV ShownRecords(const QARRawCollPV& shown, const QARRawCollPV& all) {
  QARRawCollPV rows;
  const int length = std::min(shown.Size(), all.Size());
  for (int i = 1; i <= length; ++i)
    if (shown[i]) rows.Append(shown[i]);
  return rows;
}

QARUnicodeString HeldHoleName(const QARPrtHoleAnalysisRecord& record) {
  const QARIAlias_var alias(record._Reference);
  const QARUnicodeString holder = alias ? alias->GetAlias() : QARUnicodeString();
  return QARUnicodeString((record._Name.str() + " in " + holder.str()).c_str());
}

}  // namespace hole_analysis
