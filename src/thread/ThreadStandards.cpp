// The thread standards of a thread, through its host interfaces.
#include "thread/ThreadStandards.h"

#include <cmath>
#include <cstdio>

#include "qar/catalogs.h"
#include "qar/features/events.h"
#include "qar/features/thread.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "thread/QARIPrtThreadAuto.h"

namespace {

// One metric standard: the name its design table goes by, the key of its message in a catalog, and
// the text handed over as that message's default.
struct MetricStandard {
  const char* name;
  const char* key;
  const char* shown;
};
constexpr MetricStandard kMetric[] = {{"Metric_Thin_Pitch", "MetricThin", "Metric Thin Pitch"},
                                      {"Metric_Thick_Pitch", "MetricThick", "Metric Thick Pitch"}};

// Both conversions below compare or return this same text, so they undo each other only when given
// the same catalog.
QARUnicodeString shownOf(const MetricStandard& metric, const char* catalog) {
  return QARMsgCatalog::BuildMessage(catalog, metric.key, nullptr, 0, metric.shown);
}

// Largest difference between a support diameter and the standard's that still counts as equal.
constexpr double kTolerance = 1e-3;

}  // namespace

QARUnicodeString ThreadStandardDisplayName(const QARUnicodeString& name, const char* catalog) {
  for (const MetricStandard& metric : kMetric)
    if (name == QARUnicodeString(metric.name)) return shownOf(metric, catalog);
  return name;
}

// A text that matches neither metric display name comes back unchanged, so a plain standard name
// can be passed as well.
QARUnicodeString ThreadStandardOfDisplayName(const QARUnicodeString& shown, const char* catalog) {
  for (const MetricStandard& metric : kMetric)
    if (shown == shownOf(metric, catalog)) return QARUnicodeString(metric.name);
  return shown;
}

QARUnicodeString ThreadTableName(const QARISpecObject_var& table) {
  QARIDesignTable_var design(table);
  return design ? design->GetTableName() : QARUnicodeString();
}

// name is read and rewritten: it comes back as the standard name even when no table is found.
// table is nulled first, so an early return leaves it null.
void GetOrCreateStandardTable(const QARISpecObject_var& thread, QARUnicodeString& name, QARISpecObject_var& table) {
  table = nullptr;
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standards(thread);
  if (!thread || !prt || !standards) return;
  name = ThreadStandardOfDisplayName(name, "QARPrtThreadPanel");
  std::vector<QARUnicodeString> first, files, names;
  standards->GetStandards(first, files, names);
  // One-based rank of the name among the listed standards, 0 when it is not listed. The third name
  // gives 3 and so files[2].
  size_t position = 0;
  for (size_t i = 0; i < names.size() && position == 0; ++i)
    if (names[i] == name) position = i + 1;
  // The list of files may be shorter than the list of names; the file is then empty.
  QARUnicodeString file = position != 0 && position <= files.size() ? files[position - 1] : QARUnicodeString();
  // The thread that follows that standard already keeps its table: choosing it again changes
  // nothing in the part.
  const QARISpecObject_var current = prt->GetStandardTable();
  if (current && ThreadTableName(current) == name) {
    table = current;
    return;
  }
  if (position != 0) {
    // The old table goes before the new one is looked up or made. A name that is not listed skips
    // this block, and its old table is merely replaced by the last line.
    RemoveThreadStandardTable(thread);
    standards->GetTableByName(name, table);
    if (!table) {
      standards->CreateUserTable(file, name);
      // Only a table this choice made is journaled: one that existed rebuilds nothing.
      if (QARIPrtThreadAuto_var journal{thread}; journal && QARIThread_var(thread))
        journal->CreateUserStandardDesignTable(file, name);
    }
  }
  // Fetches the table just made, or, for a name that is not listed, looks it up for the first
  // time. When nothing is found, the thread is left with a null table.
  standards->GetTableByName(name, table);
  prt->SetStandardTable(table);
}

void RemoveThreadStandardTable(const QARISpecObject_var& thread) {
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standards(thread);
  if (!prt || !standards) return;
  if (QARISpecObject_var table = prt->GetStandardTable()) {
    bool removable = false;
    // Whether the table can go is asked while the thread still refers to it. The thread then lets
    // go before the table is removed, so it does not refer to a removed one.
    standards->IsRemovableTable(table, removable);
    prt->SetStandardTable(QARISpecObject_var());
    if (removable) standards->RemoveTable(table);
  }
  // Reached without a table too, so the standard values are reset in either case.
  prt->SetStandardTable(QARISpecObject_var());
  standards->ResetStandardValues();
}

void SetNoStandard(const QARISpecObject_var& thread) {
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standards(thread);
  if (!thread || !prt || !standards) return;
  RemoveThreadStandardTable(thread);
  QARISpecObject_var none;
  // The absence of a standard is itself looked up as a table by name; none stays null if there is
  // none. The description is emptied afterwards so that it does not name a row of the former
  // standard.
  standards->GetTableByName(QARUnicodeString(kQARNoThreadStandard), none);
  prt->SetStandardTable(none);
  if (QARIQvoParm_var description = standards->GetDescriptionParm()) description->ValuateText(QARUnicodeString());
}

// Picks one search key and leaves the others empty or zero. hadStandard is only read, and row
// keeps its value when an interface is missing.
void ComputeStandardRow(const QARISpecObject_var& thread, const QARISpecObject_var& table, int& hadStandard, int& row) {
  QARIThread_var modeler(thread);
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standards(thread);
  if (!modeler || !prt || !standards) return;
  const QARUnicodeString description = standards->GetDescription();
  QARUnicodeString lookUp;
  double first = 0.0, second = 0.0, third = 0.0;
  // Without a description a diameter is the key: first takes the thread's diameter, or the
  // support's in its place, and second takes a tap's support diameter. A polarity of 1 with a
  // nonzero option and a support of 8.5 searches with first 0 and second 8.5.
  if (description.GetLengthInChar() == 0) {
    if (prt_thread_warning == 0) {
      first = prt->GetSupportDiameter();
    } else if (hadStandard != 0) {
      first = modeler->GetDiameter();
    } else {
      const int option = RetrieveThreadStandardManagementOption();
      const int polarity = prt->GetPolarity();
      if (polarity == 0)
        first = prt->GetSupportDiameter();
      else if (option == 0)
        first = modeler->GetDiameter();
      else
        second = prt->GetSupportDiameter();
    }
  } else if (prt_thread_warning != 0) {
    first = modeler->GetDiameter();
  } else {
    lookUp = description;
  }
  // Row 0 asks for a search by the keys; ApplyStandardRow passes a row number instead to read that
  // row.
  standards->LookUpRow(table, 0, lookUp, first, second, third, row);
}

// Reads the row's description into the thread. row is both the row asked for and, on return, the
// one the look-up reports.
void ApplyStandardRow(const QARISpecObject_var& thread, const QARISpecObject_var& table, int& row) {
  QARIPrtThreadStandard_var standards(thread);
  if (!QARIThread_var(thread) || !QARIPrtThread_var(thread) || !standards) return;
  const QARUnicodeString old = standards->GetDescription();
  QARIQvoParm_var parameter = standards->GetDescriptionParm();
  QARUnicodeString description;
  double first = 0.0, second = 0.0, third = 0.0;
  int found = 0;
  // Row 0: no row was found for the thread; the table's second row is read in its place.
  standards->LookUpRow(table, row == 0 ? 2 : row, description, first, second, third, found);
  if (parameter) {
    // With row 0 the description is written even when it equals the old one, because the row read
    // is a substitute.
    if (row != 0 && description == old) {
      // The same description again: nothing is written, its followers are told it changed.
      if (QARIParmEvents_var events{parameter}) {
        // Adopt takes over the reference from new, so the handle frees the notification after the
        // dispatch.
        QARHandle<QARModify> changed = QARHandle<QARModify>::Adopt(new QARModify(parameter.get()));
        events->GetDispatcher()->Dispatch(changed.get());
      }
    } else {
      parameter->ValuateText(description);
    }
  }
  row = found;
}

// Also 1 when there is nothing to compare: a missing interface, a polarity other than 1, or no
// table. shown and expected are then left untouched.
int CheckSupportDiameterWithStandard(const QARISpecObject_var& thread, QARUnicodeString& shown,
                                     QARUnicodeString& expected) {
  QARIThread_var modeler(thread);
  QARIPrtThread_var prt(thread);
  QARIPrtThreadStandard_var standards(thread);
  if (!modeler || !prt || !standards || prt->GetPolarity() != 1) return 1;
  const QARISpecObject_var table = prt->GetStandardTable();
  if (!table) return 1;
  QARUnicodeString description = standards->GetDescription();
  double diameter = modeler->GetDiameter();
  double wanted = 0.0, third = 0.0;
  int row = 0;
  standards->LookUpRow(table, 0, description, diameter, wanted, third, row);
  // With 8.5 wanted, a support of 8.5005 passes and one of 8.502 does not.
  if (std::abs(prt->GetSupportDiameter() - wanted) <= kTolerance) return 1;
  QARIQvoParm_var parameter = prt->GetSupportDiameterParm();
  shown = parameter ? parameter->Show() : QARUnicodeString();
  char text[64] = {};
  std::snprintf(text, sizeof text, "%g", wanted);
  expected = QARUnicodeString(text);
  // The table's own cell text replaces the number formatted above, which remains when the table
  // lacks the design table interface.
  if (QARIDesignTable_var design{table}) expected = design->GetCell(row, 3);
  return 0;
}
