// The standards a hole follows.
#include "hole/HoleStandards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hole/HoleValueChecks.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "qar/catalogs.h"
#include "qar/standards.h"

// Writes a hole's thread and geometric standards, journals them, and builds the errors and
// warnings that go with them. Thread changes end in SetHoleThreadStandard, which
// ApplyThreadStandard calls with a matched row and GiveThreadStandardUp with the no-standard name.
// Geometric changes go through ApplyHoleStandard, which refreshes the allowed descriptions before
// choosing one. In both cases the list of permitted values is filled before a value is picked from
// it. The units warnings only compare and leave the hole unchanged.
void SetHoleThreadStandard(QARINewHole* hole, const QARUnicodeString& name, const QARUnicodeString& row) {
  QARSpecObject* spec = QARSpecObject::From(hole);
  spec->SetAttribute("ThreadStandard", name);
  // The rows offered are the new standard's before the hole follows one of them.
  if (const QARThreadStandardTable* table = QARFindThreadStandard(name.str())) FillThreadStandardValues(hole, *table);
  if (QARIPrtThreadStandard_var thread{hole}) thread->SetThreadRow(row);
  WriteHoleText(hole, "put_ThreadStandard", name);
  WriteHoleText(hole, "put_ThreadRow", row);
}

// Passes on the row keys alone, in table order; diameters and pitches are read from the table
// again when a row is applied.
void FillThreadStandardValues(QARBaseUnknown* feature, const QARThreadStandardTable& table) {
  QARIPrtThreadStandard_var thread{feature};
  if (!thread) return;
  std::vector<std::string> rows;
  rows.reserve(table.rows.size());
  for (const QARThreadStandardRow& row : table.rows) rows.push_back(row.key);
  thread->SetAllowedRows(rows);
}

// Reads the standard back from the hole, so the new standard must be set before this is called.
void FillGeometricStandardDescriptions(QARINewHole* hole) {
  if (QARIPrtHoleManagement_var management{hole})
    management->SetDescriptions(
        QARGetListOfDescriptionForStandard(std::string(management->GetGeometricStandard().ConvertToChar())));
}

namespace {
struct ShownStandard {
  const char* name;
  const char* key;
};
// The one list of built-in standards: showing a name, reading a shown text back and
// IsBuiltInThreadStandard all search it, so a row added here reaches all three.
constexpr ShownStandard kShownStandards[] = {{"Metric_Thin_Pitch", "MetricThin"},
                                             {"Metric_Thick_Pitch", "MetricThick"}};
QARUnicodeString shownText(const char* catalog, const char* key) { return QARMsgCatalog::BuildMessage(catalog, key); }
}  // namespace

// A name outside the table is shown as it is, which is how user standards appear.
QARUnicodeString ShownThreadStandardName(const std::string& name, const char* catalog) {
  for (const ShownStandard& shown : kShownStandards)
    if (name == shown.name) return shownText(catalog, shown.key);
  return QARUnicodeString(name.c_str());
}

bool IsBuiltInThreadStandard(const std::string& name) {
  for (const ShownStandard& standard : kShownStandards)
    if (name == standard.name) return true;
  return false;
}

// Must be given the same catalog as ShownThreadStandardName, because the match is on the catalog's
// text: the text of "MetricThin" leads back to "Metric_Thin_Pitch".
QARUnicodeString ThreadStandardNameOf(const QARUnicodeString& shown, const char* catalog) {
  for (const ShownStandard& standard : kShownStandards)
    if (shown == shownText(catalog, standard.key)) return QARUnicodeString(standard.name);
  return shown;
}

// Both an empty attribute and the explicit no-standard name count as following none.
bool HasThreadStandard(QARINewHole* hole) {
  const std::string standard = QARSpecObject::From(hole)->GetString("ThreadStandard").ConvertToChar();
  return !standard.empty() && standard != kQARNoThreadStandard;
}

void GiveThreadStandardUp(QARINewHole* hole) {
  if (HasThreadStandard(hole)) SetHoleThreadStandard(hole, QARUnicodeString(kQARNoThreadStandard), QARUnicodeString());
}

void JournalThreadStandardTable(QARINewHole* hole, const QARUnicodeString& name) {
  const std::string wanted = name.ConvertToChar();
  const std::vector<std::string> listed = QARGetThreadStandardNames();
  // A name the session does not list writes no journal line at all.
  if (std::find(listed.begin(), listed.end(), wanted) == listed.end()) return;
  const QARThreadStandardTable* table = QARFindThreadStandard(wanted);
  WriteHoleTexts(hole, "CreateUserStandardDesignTable", name, QARUnicodeString(table ? table->file.c_str() : ""));
}

// The table is looked up before anything is written, so an unknown name returns the error with the
// hole unchanged and rowFitted not set.
QARError* ApplyThreadStandard(QARINewHole* hole, const QARUnicodeString& name, bool* rowFitted) {
  const QARThreadStandardTable* table = QARFindThreadStandard(name.ConvertToChar());
  if (!table) {
    auto* error = new QARPrtThreadInputError(0x20024, "PrtThreadInp24", "QARPrtErrorMsg");
    error->SetNLSParameters(1, &name);
    return error;
  }
  // Row indexes start at 0 and a negative one means no match, hence the >= 0 tests below.
  int row = QARFindThreadStandardRow(*table, 0, "", hole->GetThreadDiameter());
  if (rowFitted) *rowFitted = row >= 0;
  // A thread wider than every row still follows one: the nearest.
  if (row < 0) row = QARFindThreadStandardRow(*table, 2, "", hole->GetThreadDiameter());
  // A table that yields no row even for the nearest search still sets the standard, with an empty
  // row key, and the diameter and pitch stay as they are.
  SetHoleThreadStandard(hole, name, row >= 0 ? QARUnicodeString(table->rows[row].key.c_str()) : QARUnicodeString());
  if (row >= 0) {
    // The thread takes the row's diameter even when the nearest row was used, so its size may
    // change here; a false rowFitted tells the caller so.
    hole->SetThreadDiameter(table->rows[row].diameter);
    RecordParameter(hole->GetThreadDiameterParm());
    // The pitch is written and journaled only if the hole has that parameter and its value differs
    // from the row's.
    if (QARIQvoParm_var pitch = hole->GetThreadPitchParm(); pitch && pitch->GetRealValue() != table->rows[row].pitch) {
      pitch->Valuate(table->rows[row].pitch);
      RecordParameter(pitch);
    }
  }
  return nullptr;
}

namespace {

// The units of a table against the model's: whether they differ, and the two texts.
bool UnitsDiffer(const std::string& unit, QARUnicodeString texts[2]) {
  std::string model, standard;
  const bool differ = QARCheckStandardUnit(unit, model, standard);
  // Both texts are filled whether or not the units differ, the model's first, in the order the
  // messages take them.
  texts[0] = QARUnicodeString(model.c_str());
  texts[1] = QARUnicodeString(standard.c_str());
  return differ;
}

QARError* UnitsWarning(int id, const char* key, int count, const QARUnicodeString* texts) {
  auto* warning = new QARPrtHoleInputError(id, key, "QARPrtErrorMsg");
  warning->SetNLSParameters(count, texts);
  return warning;
}

}  // namespace

// An unknown standard gives no warning here; ApplyThreadStandard is what reports it.
QARError* ThreadStandardUnitsWarning(const std::string& name) {
  const QARThreadStandardTable* table = QARFindThreadStandard(name);
  QARUnicodeString texts[2];
  if (!table || !UnitsDiffer(table->unit, texts)) return nullptr;
  return UnitsWarning(0x20018, "PrtHoleInp18", 2, texts);
}

QARError* GeometricStandardUnitsWarning(const std::string& name) {
  const QARHoleStandardTable* table = QARFindHoleStandard(name);
  if (!table) return nullptr;
  // Slots 0 and 1 hold the pair for the geometric standard, slots 2 and 3 the pair for its thread
  // standard.
  QARUnicodeString texts[4];
  const bool own = UnitsDiffer(table->unit, texts);
  const QARThreadStandardTable* thread =
      table->threadStandard.empty() ? nullptr : QARFindThreadStandard(table->threadStandard);
  // A geometric standard that names no thread standard, or one that is not found, leaves this
  // false and the last two slots unused.
  const bool threads = thread && UnitsDiffer(thread->unit, texts + 2);
  if (own && threads) return UnitsWarning(0x20025, "PrtHoleInp25", 4, texts);
  // With a single mismatch, the two-text warning gets the pair that differs: texts + 2 when only
  // the thread standard's units disagree.
  if (own || threads) return UnitsWarning(0x20018, "PrtHoleInp18", 2, own ? texts : texts + 2);
  return nullptr;
}

// Null means success, but also covers a hole without the management interface, where nothing is
// written.
QARError* ApplyHoleStandard(QARINewHole* hole, const QARUnicodeString& name, bool checkCounters) {
  QARIPrtHoleManagement_var management(hole);
  if (!management) return nullptr;
  management->SetGeometricStandard(name);
  FillGeometricStandardDescriptions(hole);
  WriteHoleText(hole, "put_HoleStandard", name);
  const std::vector<std::string> descriptions = QARGetListOfDescriptionForStandard(name.ConvertToChar());
  // Without descriptions, as a standard with none gives, the standard is kept, no description is
  // chosen and the counter values are not checked.
  if (descriptions.empty()) return nullptr;
  management->SetDescription(QARUnicodeString(descriptions.front().c_str()));
  WriteHoleText(hole, "put_Description", management->GetDescription());
  // The check runs last because it judges the values after the description has been set; a failure
  // returns the error without undoing either write.
  if (!checkCounters || SUCCEEDED(CheckHoleCounterValues(hole))) return nullptr;
  return new QARPrtHoleInputError(0x20031, "PrtHoleInp31", "QARPrtErrorMsg");
}
