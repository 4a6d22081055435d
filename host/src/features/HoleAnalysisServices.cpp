// The hole analysis services: the holes of a part, found depth first in its tree, each given as a
// record of its type, main diameter and main depth.
#include <memory>
#include <vector>

#include "qar/features/analysis.h"
#include "qar/features/hole.h"

namespace {

// Reports the holes of one part from two sources: the hole features in its tree and the held holes
// listed in this file. A caller first has CreateAnalysisContext resolve an object to its part,
// then passes that context to ComputeHoleRecords, which fills the records and the lists that go
// with them. The counters, the refusal flag and the held holes are shared by all service objects
// and are reached through QARPrtHoleAnalysisControl.
int liveRecords = 0;
int computeCount = 0;
bool componentRefused = false;

// A hole that is no feature: held by an object, known by its name, with free parameters.
struct HeldHole {
  QARSpecObject* part;  // the part it is reported for (not held: the session keeps parts)
  QARBaseUnknown_var holder;
  QARUnicodeString name;
  int type;
  QARIQvoParm_var diameter;
  QARIQvoParm_var depth;
};
std::vector<HeldHole>& HeldHoles() {
  static std::vector<HeldHole> holes;
  return holes;
}

// The comma expression makes the call run during static initialization and gives the constant its
// value.
const bool holeAnalysisResetHooked = (QARAddSessionResetHook(&QARPrtHoleAnalysisControl::Reset), true);

}  // namespace

namespace qar_hole_analysis {

// The context of one analysis: the part it looks at.
class QARPrtHoleAnalysisContext : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtHoleAnalysisContext)
 public:
  explicit QARPrtHoleAnalysisContext(QARSpecObject* part) : part_(part) {}
  QARSpecObject* Part() const { return part_.get(); }

 private:
  QARHandle<QARSpecObject> part_;
};
QAR_IMPLEMENT_CLASS(QARPrtHoleAnalysisContext, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

void CollectHoles(QARSpecObject& object, std::vector<QARSpecObject*>& holes) {
  // The starting object itself is not tested. A hole comes before any holes beneath it, since the
  // search also goes down into holes. The pointers are borrowed from the tree, which must keep its
  // holes while the list is in use.
  for (const QARHandle<QARSpecObject>& child : object.GetChildren()) {
    if (child->IsAKindOf("Hole")) holes.push_back(child.get());
    CollectHoles(*child, holes);
  }
}

// The record is made with new and handed over as a plain pointer; it counts as live until it is
// deleted.
QARPrtHoleAnalysisRecord* RecordOf(QARSpecObject* hole) {
  auto* record = new QARPrtHoleAnalysisRecord;
  record->_Feature = QARISpecObject_var(hole);
  // The modeler counts its types from 0, the analysis from 1.
  if (QARINewHole_var typed{hole}) {
    record->_Type = typed->GetType() + 1;
    record->_Diameter = typed->GetDiameterParm();
  }
  // Asked for separately, so a hole that does not answer QARINewHole can still report its depth.
  if (QARIPrtHoleManagement_var management{hole}) record->_Depth = management->GetMainDepthParm();
  return record;
}

class QARPrtHoleAnalysisServices : public QARIPrtHoleAnalysisServices {
  QAR_DECLARE_CLASS(QARPrtHoleAnalysisServices)
 public:
  HRESULT CreateAnalysisContext(const QARBaseUnknown_var& part, QARBaseUnknown_var& context) override {
    QARSpecObject* spec = QARSpecObject::From(part.get());
    QARSpecObject* root = spec ? spec->GetPartObject() : nullptr;
    if (!root) return E_FAIL;
    context = QARBaseUnknown_var(new QARPrtHoleAnalysisContext(root));
    // The variable holds its own reference by now, so the one from new is given back.
    context->Release();
    return S_OK;
  }

  HRESULT ComputeHoleRecords(const QARBaseUnknown_var& context, QARRawCollPV& records,
                             QARListValQARISpecObject_var& features, QARListValQARBaseUnknown_var& holders,
                             QARListValQARUnicodeString& names, int& holeCount, int& featureCount,
                             int& otherCount) override {
    // A null context and an object of another class both fail here, before the run is counted or
    // an output is touched.
    auto* analysis = dynamic_cast<QARPrtHoleAnalysisContext*>(context.get());
    if (!analysis || !analysis->Part()) return E_FAIL;
    ++computeCount;
    std::vector<QARSpecObject*> holes;
    CollectHoles(*analysis->Part(), holes);
    // Only the counts start afresh. The lists are appended to, so they agree with the counts only
    // if the caller passes them empty.
    featureCount = otherCount = 0;
    for (QARSpecObject* hole : holes) {
      records.Append(RecordOf(hole));
      features.Append(QARISpecObject_var(hole));
      ++featureCount;
    }
    // Held holes follow the features in records. With two hole features and one held hole, records
    // gains three entries, features two, holders and names one each, and holeCount is 3.
    for (const HeldHole& held : HeldHoles()) {
      if (held.part != analysis->Part()) continue;
      auto* record = new QARPrtHoleAnalysisRecord;
      record->_Reference = held.holder;
      record->_Name = held.name;
      // Taken as given, without the shift by one that RecordOf applies, so AddHeldHole expects the
      // analysis numbering.
      record->_Type = held.type;
      record->_Diameter = held.diameter;
      record->_Depth = held.depth;
      records.Append(record);
      holders.Append(held.holder);
      names.Append(held.name);
      ++otherCount;
    }
    holeCount = featureCount + otherCount;
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtHoleAnalysisServices, QARIPrtHoleAnalysisServices, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

}  // namespace qar_hole_analysis

namespace {

struct HoleAnalysisRegistration {
  HoleAnalysisRegistration() {
    QARFillDictionary::RegisterFunctionCreation("QAREPrtHoleAnalysisServices", []() -> QARBaseUnknown* {
      // The flag is read at each creation, so a refusal affects later requests and not services
      // already made.
      return componentRefused ? nullptr : new qar_hole_analysis::QARPrtHoleAnalysisServices;
    });
  }
} const holeAnalysisRegistration;

QARIQvoParm_var FreeLength(const char* name, double value) {
  QARQvoParm* made = QARCreateParameter(name, QARParmLength, value);
  QARIQvoParm_var parameter(made);
  made->Release();
  return parameter;
}

}  // namespace

QAR_IMPLEMENT_INTERFACE(QARIPrtHoleAnalysisServices, QARBaseUnknown)

QARPrtHoleAnalysisRecord::QARPrtHoleAnalysisRecord() { ++liveRecords; }
QARPrtHoleAnalysisRecord::~QARPrtHoleAnalysisRecord() { --liveRecords; }

int QARPrtHoleAnalysisRecord::GetLiveCount() { return liveRecords; }

int QARPrtHoleAnalysisControl::GetComputeCount() { return computeCount; }

void QARPrtHoleAnalysisControl::AddHeldHole(QARSpecObject* part, QARBaseUnknown* holder, const QARUnicodeString& name,
                                            int type, double diameter, double depth) {
  HeldHoles().push_back(
      {part, QARBaseUnknown_var(holder), name, type, FreeLength("Diameter", diameter), FreeLength("Depth", depth)});
}

void QARPrtHoleAnalysisControl::RefuseComponent(bool refuse) { componentRefused = refuse; }

// The count of live records is left alone: records still held elsewhere lower it when they are
// deleted, and zeroing it would drive it negative.
void QARPrtHoleAnalysisControl::Reset() {
  HeldHoles().clear();
  componentRefused = false;
  computeCount = 0;
}
