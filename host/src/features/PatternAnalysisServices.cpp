// The pattern analysis services: the patterns of a part, found depth first in its tree, each given
// as a record of its type, nature, number of instances and what it repeats.
#include <vector>

#include "qar/features/analysis.h"
#include "qar/features/pattern.h"

namespace {

// Walks a part's tree for patterns and turns each one found into a record allocated on the heap,
// which can then be tallied by type and by nature. GetPatterns gathers the objects,
// ComputePatternRecords builds on it to make the records, and CountPatternRecords takes the
// collection so filled. Two file-wide variables sit beside this: a count of live records, kept by
// the record's constructor and destructor, and a flag that makes the creation function of the
// component yield null.
int livePatternRecords = 0;
bool patternComponentRefused = false;

// The hook lifts the refusal only. The live count is left alone, since a record that outlives the
// reset still decrements it when destroyed.
const bool patternAnalysisResetHooked = (QARAddSessionResetHook([] { patternComponentRefused = false; }), true);

// The object passed in is not tested itself, only what lies below it. A pattern is entered before
// the patterns nested under it.
void CollectPatterns(QARSpecObject& object, QARListValQARISpecObject_var& patterns) {
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (child->IsAKindOf(QARPatternType)) patterns.Append(QARISpecObject_var(child.get()));
    CollectPatterns(*child, patterns);
  }
}

int TypeOf(const QARISpecObject_var& pattern) {
  if (pattern->IsAKindOf(QARRectPatternType)) return PrtPatternAnalysisRectangular;
  if (pattern->IsAKindOf(QARCircPatternType)) return PrtPatternAnalysisCircular;
  if (pattern->IsAKindOf(QARUserPatternType)) return PrtPatternAnalysisUser;
  return PrtPatternAnalysisNoType;
}

// The context a pattern works in: a part's solid, a volume or a shape.
int NatureOf(QARIPrtPattern& pattern) {
  switch (pattern.GetContextCode()) {
    case 0:
      return PrtPatternAnalysisSolid;
    case 4:
      return PrtPatternAnalysisVolume;
    case 1:
      return PrtPatternAnalysisSurface;
    default:
      return PrtPatternAnalysisNoNature;
  }
}

int InstancesOf(QARIPrtPattern& pattern) {
  int count = 0;
  // Positions are asked for from 1 upwards until one fails: three positions give successes at 1, 2
  // and 3, a failure at 4 and a count of 3. The indices i and j are discarded.
  for (int i = 0, j = 0; SUCCEEDED(pattern.GetPositionIndices(count + 1, i, j));) ++count;
  return count;
}

QARPrtPatternAnalysisRecord* PatternRecordOf(const QARISpecObject_var& pattern) {
  auto* record = new QARPrtPatternAnalysisRecord;
  record->_Pattern = pattern;
  record->_Type = TypeOf(pattern);
  if (QARIPrtPattern_var view{pattern}) {
    record->_Nature = NatureOf(*view);
    record->_Instances = InstancesOf(*view);
    // The list flag decides first, so a pattern of a list is recorded with its items even if it
    // also has a single item to copy.
    if (view->GetListFlag()) {
      record->_ObjectKind = PrtPatternAnalysisObjectList;
      record->_Objects = view->GetItems();
    } else if (const QARISpecObject_var item = view->GetItemToCopy()) {
      record->_ObjectKind = PrtPatternAnalysisObjects;
      record->_Objects.Append(item);
    }
  }
  return record;
}

}  // namespace

namespace qar_pattern_analysis {

class QARPrtPatternAnalysisServices : public QARIPrtPatternAnalysisServices {
  QAR_DECLARE_CLASS(QARPrtPatternAnalysisServices)
 public:
  HRESULT GetPatterns(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& patterns) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    QARSpecObject* root = spec ? spec->GetPartObject() : nullptr;
    if (!root) return E_FAIL;
    CollectPatterns(*root, patterns);
    return S_OK;
  }

  HRESULT ComputePatternRecords(const QARBaseUnknown_var& part, QARRawCollPV& records) override {
    QARListValQARISpecObject_var patterns;
    if (FAILED(GetPatterns(part, patterns))) return E_FAIL;
    // Records go in as raw pointers from new and are not deleted here, so they live on with
    // whoever holds the collection.
    for (int i = 1; i <= patterns.Size(); ++i) records.Append(PatternRecordOf(patterns[i]));
    return S_OK;
  }

  HRESULT CountPatternRecords(const QARRawCollPV& records, int* rectangular, int* circular, int* user, int* solid,
                              int* volume, int* surface) override {
    // Slot 0 is null so that types and natures 1 to 3 index directly. A null pointer from the
    // caller just leaves that count out.
    int* byType[] = {nullptr, rectangular, circular, user};
    int* byNature[] = {nullptr, solid, volume, surface};
    for (int i = 1; i <= records.Size(); ++i) {
      const auto* record = static_cast<const QARPrtPatternAnalysisRecord*>(records[i]);
      if (!record) continue;
      // The counts are added to what the caller's integers already hold; they are not zeroed here.
      if (record->_Type >= 1 && record->_Type <= 3 && byType[record->_Type]) ++*byType[record->_Type];
      if (record->_Nature >= 1 && record->_Nature <= 3 && byNature[record->_Nature]) ++*byNature[record->_Nature];
    }
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtPatternAnalysisServices, QARIPrtPatternAnalysisServices, TypeOfClass_Implementation,
                    "QARNull", "QARHost")

}  // namespace qar_pattern_analysis

namespace {

struct PatternAnalysisRegistration {
  PatternAnalysisRegistration() {
    QARFillDictionary::RegisterFunctionCreation("QAREPrtPatternAnalysisServices", []() -> QARBaseUnknown* {
      return patternComponentRefused ? nullptr : new qar_pattern_analysis::QARPrtPatternAnalysisServices;
    });
  }
} const patternAnalysisRegistration;

}  // namespace

QAR_IMPLEMENT_INTERFACE(QARIPrtPatternAnalysisServices, QARBaseUnknown)

QARPrtPatternAnalysisRecord::QARPrtPatternAnalysisRecord() { ++livePatternRecords; }
QARPrtPatternAnalysisRecord::~QARPrtPatternAnalysisRecord() { --livePatternRecords; }

int QARPrtPatternAnalysisRecord::GetLiveCount() { return livePatternRecords; }

void QARPrtPatternAnalysisControl::RefuseComponent(bool refuse) { patternComponentRefused = refuse; }
