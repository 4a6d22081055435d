// The session's standard tables: the built-in ones, made once, and the user ones registered since
// the last session reset.
#include "qar/standards.h"

#include <algorithm>
#include <cmath>

#include "qar/objectmodeler.h"

namespace {

struct Tables {
  std::vector<QARThreadStandardTable> threads;
  std::vector<QARHoleStandardTable> holes;
  int grantedLevel = 0;
  std::string newHoleThread;
  std::string newHoleGeometric;
  int threadManagement = 0;
};

std::vector<QARThreadStandardTable> builtInThreads() {
  QARThreadStandardTable thin{"Metric_Thin_Pitch", "", "mm", {}};
  QARThreadStandardTable thick{"Metric_Thick_Pitch", "", "mm", {}};
  const struct {
    double diameter, thinPitch, thickPitch;
  } sizes[] = {{3, 0.35, 0.5},  {4, 0.5, 0.7},   {5, 0.5, 0.8},  {6, 0.75, 1.0}, {8, 1.0, 1.25},
               {10, 1.25, 1.5}, {12, 1.5, 1.75}, {16, 1.5, 2.0}, {20, 2.0, 2.5}};
  for (const auto& size : sizes) {
    const std::string key = "M" + std::to_string(static_cast<int>(size.diameter));
    thin.rows.push_back({key + "x" + std::to_string(size.thinPitch).substr(0, 4), size.diameter, size.thinPitch});
    thick.rows.push_back({key, size.diameter, size.thickPitch});
  }
  return {thin, thick, {kQARNoThreadStandard, "", "mm", {}}};
}

std::vector<QARHoleStandardTable> builtInHoles() {
  return {
      {"ISO_Simple", 0, "mm", {{"D6", 6, 12, 0, 0}, {"D8", 8, 16, 0, 0}, {"D10", 10, 20, 0, 0}}, false, false, ""},
      {"ISO_Counterbored",
       2,
       "mm",
       {{"M6", 6.6, 20, 11, 6.4}, {"M8", 9, 25, 15, 8.6}, {"M10", 11, 30, 18, 10.6}},
       false,
       false,
       ""},
      {"ISO_Countersunk", 3, "mm", {{"M6", 6.6, 20, 12.4, 0}, {"M8", 9, 25, 16.4, 0}}, false, false, ""},
      {"ISO_Counterdrilled", 4, "mm", {{"M6", 6.6, 20, 11, 4}, {"M8", 9, 25, 15, 5}}, false, false, ""},
  };
}

Tables& tables() {
  static Tables session = [] {
    QARAddSessionResetHook([] {
      tables().threads = builtInThreads();
      tables().holes = builtInHoles();
      tables().grantedLevel = 0;
      tables().newHoleThread = kQARNoThreadStandard;
      tables().newHoleGeometric.clear();
      tables().threadManagement = 0;
    });
    return Tables{builtInThreads(), builtInHoles(), 0, kQARNoThreadStandard, "", 0};
  }();
  return session;
}

template <class Table>
void registerTable(std::vector<Table>& list, const Table& table) {
  auto same = std::find_if(list.begin(), list.end(), [&](const Table& t) { return t.name == table.name; });
  if (same != list.end())
    *same = table;
  else
    list.push_back(table);
}

}  // namespace

std::vector<std::string> QARGetThreadStandardNames() {
  std::vector<std::string> names;
  for (const QARThreadStandardTable& table : tables().threads)
    if (table.name != kQARNoThreadStandard) names.push_back(table.name);
  return names;
}

const QARThreadStandardTable* QARFindThreadStandard(const std::string& name) {
  for (const QARThreadStandardTable& table : tables().threads)
    if (table.name == name) return &table;
  return nullptr;
}

void QARRegisterThreadStandard(const QARThreadStandardTable& table) { registerTable(tables().threads, table); }

int QARFindThreadStandardRow(const QARThreadStandardTable& table, int mode, const std::string& key, double diameter) {
  const int count = static_cast<int>(table.rows.size());
  if (mode == 0 && !key.empty()) {
    for (int i = 0; i < count; ++i)
      if (table.rows[i].key == key) return i;
    return -1;
  }
  if (mode == 2) {
    int nearest = -1;
    for (int i = 0; i < count; ++i)
      if (nearest < 0 ||
          std::abs(table.rows[i].diameter - diameter) < std::abs(table.rows[nearest].diameter - diameter))
        nearest = i;
    return nearest;
  }
  for (int i = 0; i < count; ++i)
    if (table.rows[i].diameter >= diameter) return i;
  return -1;
}

std::vector<std::string> QARGetNamesOfHoleStandard(int holeType) {
  std::vector<std::string> names;
  for (const QARHoleStandardTable& table : tables().holes)
    if (table.holeType == holeType) names.push_back(table.name);
  return names;
}

const QARHoleStandardTable* QARFindHoleStandard(const std::string& name) {
  for (const QARHoleStandardTable& table : tables().holes)
    if (table.name == name) return &table;
  return nullptr;
}

void QARRegisterHoleStandard(const QARHoleStandardTable& table) { registerTable(tables().holes, table); }

std::vector<std::string> QARGetListOfDescriptionForStandard(const std::string& name) {
  std::vector<std::string> descriptions;
  if (const QARHoleStandardTable* table = QARFindHoleStandard(name))
    for (const QARHoleStandardRow& row : table->rows) descriptions.push_back(row.description);
  return descriptions;
}

void QARForgetHoleStandard(const std::string& name) {
  std::vector<QARHoleStandardTable>& holes = tables().holes;
  holes.erase(std::remove_if(holes.begin(), holes.end(), [&](const QARHoleStandardTable& t) { return t.name == name; }),
              holes.end());
}

namespace {
// The table of the standard hole follows; null when it follows none or the session no longer knows it.
const QARHoleStandardTable* followedStandard(QARISpecObject* hole) {
  QARSpecObject* spec = hole ? QARSpecObject::From(hole) : nullptr;
  if (!spec) return nullptr;
  const std::string name = spec->GetString("GeometricStandard").ConvertToChar();
  return name.empty() ? nullptr : QARFindHoleStandard(name);
}
}  // namespace

int IsMainDepthIncludedInHoleStandard(QARISpecObject* hole) {
  const QARHoleStandardTable* table = followedStandard(hole);
  return table && table->fixesDepth ? 1 : 0;
}

void IsThreadStandardIncludedInHoleStandard(QARISpecObject* hole, int& included) {
  const QARHoleStandardTable* table = followedStandard(hole);
  included = table && !table->threadStandard.empty() ? 1 : 0;
}

void IsBottomAngleIncludedInHoleStandard(QARISpecObject* hole, int& included) {
  const QARHoleStandardTable* table = followedStandard(hole);
  included = table && table->fixesBottomAngle ? 1 : 0;
}

void IsThreadDescriptionIncludedInHoleStandard(QARISpecObject* hole, int& included) {
  const QARHoleStandardTable* table = followedStandard(hole);
  included = table && !table->threadStandard.empty() && table->fixesThreadDescription ? 1 : 0;
}

void IsThreadDepthIncludedInHoleStandard(QARISpecObject* hole, int& included) {
  const QARHoleStandardTable* table = followedStandard(hole);
  included = table && !table->threadStandard.empty() && table->fixesThreadDepth ? 1 : 0;
}

int FindCSModeInHoleStandard(QARISpecObject* hole) {
  const QARHoleStandardTable* table = followedStandard(hole);
  return table && table->holeType == 3 ? table->countersinkMode : -1;
}

void IsStandardAlreadyStoredInData(QARISpecObject* hole, const QARUnicodeString& name, bool& stored) {
  QARSpecObject* spec = hole ? QARSpecObject::From(hole) : nullptr;
  stored = spec && !name.IsNull() && spec->GetString("StoredStandard") == name;
}

bool QARCheckStandardUnit(const std::string& unit, std::string& modelUnit, std::string& standardUnit) {
  modelUnit = "mm";
  standardUnit = unit;
  return unit != modelUnit;
}

bool QARIsTqzLevelForHoleGranted(int level) { return tables().grantedLevel >= level && level > 0; }

void QARSetTqzLevelForHole(int level) { tables().grantedLevel = level; }

const std::string& QARGetNewHoleThreadStandard() { return tables().newHoleThread; }

void QARSetNewHoleThreadStandard(const std::string& name) { tables().newHoleThread = name; }

const std::string& QARGetNewHoleGeometricStandard() { return tables().newHoleGeometric; }

void QARSetNewHoleGeometricStandard(const std::string& name) { tables().newHoleGeometric = name; }

int RetrieveThreadStandardManagementOption() { return tables().threadManagement; }

void QARSetThreadStandardManagementOption(int option) { tables().threadManagement = option; }
