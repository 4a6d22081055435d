// The analyses of the feature library: the hole analysis services, a component made by name
// ("QAREPrtHoleAnalysisServices") that lists the holes of a part, one record per hole, for the
// analysis command to filter and show. The analyses read the part and never change it.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/strings.h"

// ---------------------------------------------------------------------------------------------
// Hole analysis
// ---------------------------------------------------------------------------------------------
// The types of a hole record: 1 simple, 2 tapered, 3 counterbored, 4 countersunk, 5 counterdrilled;
// any other value is a hole of no type.
enum QARPrtHoleAnalysisType : int {
  PrtHoleAnalysisNoType = 0,
  PrtHoleAnalysisSimple = 1,
  PrtHoleAnalysisTapered = 2,
  PrtHoleAnalysisCounterbored = 3,
  PrtHoleAnalysisCountersunk = 4,
  PrtHoleAnalysisCounterdrilled = 5,
};

// One hole found: the hole feature, or, for a hole that is no feature of the part, the object that
// holds it and the hole's name; its type, its main diameter and main depth. The caller of the
// services owns the records and deletes each one.
class QARPrtHoleAnalysisRecord {
 public:
  QARPrtHoleAnalysisRecord();
  virtual ~QARPrtHoleAnalysisRecord();
  QARPrtHoleAnalysisRecord(const QARPrtHoleAnalysisRecord&) = delete;
  QARPrtHoleAnalysisRecord& operator=(const QARPrtHoleAnalysisRecord&) = delete;

  QARISpecObject_var _Feature;
  QARBaseUnknown_var _Reference;
  QARUnicodeString _Name;
  int _Type = PrtHoleAnalysisNoType;
  QARIQvoParm_var _Diameter;
  QARIQvoParm_var _Depth;

  // Records alive, for tests that check the caller deletes what it was given.
  static int GetLiveCount();
};

class QARIPrtHoleAnalysisServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHoleAnalysisServices)
 public:
  // The context of an analysis of part (its holes looked up once); E_FAIL without a part.
  virtual HRESULT CreateAnalysisContext(const QARBaseUnknown_var& part, QARBaseUnknown_var& context) = 0;
  // Appends one new record per hole of the context's part to records, in the order of the tree;
  // the hole features, the objects holding holes that are no features and the names of those holes
  // go to the three lists, and their counts (all holes, features, others) to the three integers.
  virtual HRESULT ComputeHoleRecords(const QARBaseUnknown_var& context, QARRawCollPV& records,
                                     QARListValQARISpecObject_var& features, QARListValQARBaseUnknown_var& holders,
                                     QARListValQARUnicodeString& names, int& holeCount, int& featureCount,
                                     int& otherCount) = 0;
};
using QARIPrtHoleAnalysisServices_var = QARHandle<QARIPrtHoleAnalysisServices>;

// The host's control of the services, for tests: how often each operation ran, a hole that is no
// feature added to what a part gives (a named hole held by an object), and the component refused
// by name.
class QARPrtHoleAnalysisControl {
 public:
  static int GetComputeCount();
  static void AddHeldHole(QARSpecObject* part, QARBaseUnknown* holder, const QARUnicodeString& name, int type,
                          double diameter, double depth);
  static void RefuseComponent(bool refuse);
  // Forgets every held hole and the refusal (the session reset calls it).
  static void Reset();
};
