// The thread-standard services of threaded features.
#include "threading/ThreadStandardServices.h"

#include "qar/features/hole.h"
#include "qar/features/thread.h"
#include "qar/standards.h"

bool IsThreadStandardUsable(const QARISpecObject_var& feature, const QARISpecObject_var& table,
                            QARUnicodeString& modelUnit, QARUnicodeString& standardUnit) {
  QARIDesignTable_var design(table);
  // Whatever cannot be compared counts as usable: a feature without the interface, a table that is
  // no design table, or a table name that matches no known standard.
  if (!QARIPrtThreadStandard_var(feature) || !design) return true;
  const QARThreadStandardTable* standard = QARFindThreadStandard(design->GetTableName().ConvertToChar());
  if (!standard) return true;
  std::string model, unit;
  // The unit texts are written only past this test, so a caller's strings stay as they were
  // whenever the answer is true.
  if (!QARCheckStandardUnit(standard->unit, model, unit)) return true;
  modelUnit = QARUnicodeString(model.c_str());
  standardUnit = QARUnicodeString(unit.c_str());
  return false;
}

void RefreshThreadFromStandard(QARISpecObject_var& feature) {
  if (QARIPrtThreadStandard_var thread{feature}) thread->RefreshFromStandard();
}

void FillThreadStandardValues(const QARISpecObject_var& feature, const QARISpecObject_var& table) {
  QARIPrtThreadStandard_var standard(feature);
  std::vector<std::string> descriptions;
  // The allowed rows are replaced only after the descriptions were read with S_OK; otherwise the
  // earlier rows stay in force.
  if (standard && standard->GetDescriptions(table, descriptions) == S_OK) standard->SetAllowedRows(descriptions);
}
