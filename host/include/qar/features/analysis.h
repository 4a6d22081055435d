// The analyses of the feature library: the hole and the pattern analysis services, components made
// by name that list the holes (the patterns) of a part, one record each, for the analysis commands
// to filter and show. The analyses read the part and never change it.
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

// ---------------------------------------------------------------------------------------------
// Pattern analysis
// ---------------------------------------------------------------------------------------------
// The pattern analysis services, a component made by name ("QAREPrtPatternAnalysisServices"): one
// record per pattern of a part, and the counts of the records by type and by nature.
enum QARPrtPatternAnalysisType : int {
  PrtPatternAnalysisNoType = 0,
  PrtPatternAnalysisRectangular = 1,
  PrtPatternAnalysisCircular = 2,
  PrtPatternAnalysisUser = 3,
};
enum QARPrtPatternAnalysisNature : int {
  PrtPatternAnalysisNoNature = 0,
  PrtPatternAnalysisSolid = 1,
  PrtPatternAnalysisVolume = 2,
  PrtPatternAnalysisSurface = 3,
};
// What a pattern repeats: the current solid, objects of its own, a list of objects.
enum QARPrtPatternAnalysisObjectKind : int {
  PrtPatternAnalysisCurrentSolid = 0,
  PrtPatternAnalysisObjects = 1,
  PrtPatternAnalysisObjectList = 2,
};

// One pattern found; the caller of the services owns the records and deletes each one.
class QARPrtPatternAnalysisRecord {
 public:
  QARPrtPatternAnalysisRecord();
  virtual ~QARPrtPatternAnalysisRecord();
  QARPrtPatternAnalysisRecord(const QARPrtPatternAnalysisRecord&) = delete;
  QARPrtPatternAnalysisRecord& operator=(const QARPrtPatternAnalysisRecord&) = delete;

  QARISpecObject_var _Pattern;
  int _Type = PrtPatternAnalysisNoType;
  int _Nature = PrtPatternAnalysisNoNature;
  int _Instances = 0;
  int _ObjectKind = PrtPatternAnalysisCurrentSolid;
  QARUnicodeString _ObjectLabel;  // what kind 1 shows without objects
  QARListValQARISpecObject_var _Objects;

  // Records alive, for tests that check the caller deletes what it was given.
  static int GetLiveCount();
};

class QARIPrtPatternAnalysisServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternAnalysisServices)
 public:
  // The patterns of the part, in the order of its tree.
  virtual HRESULT GetPatterns(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& patterns) = 0;
  // Appends one new record per pattern of the part to records.
  virtual HRESULT ComputePatternRecords(const QARBaseUnknown_var& part, QARRawCollPV& records) = 0;
  // The counts of the records: rectangular, circular, user; solid, volume, surface.
  virtual HRESULT CountPatternRecords(const QARRawCollPV& records, int* rectangular, int* circular, int* user,
                                      int* solid, int* volume, int* surface) = 0;
};
using QARIPrtPatternAnalysisServices_var = QARHandle<QARIPrtPatternAnalysisServices>;

// The host's control of the pattern services, for tests: the component refused by name.
class QARPrtPatternAnalysisControl {
 public:
  static void RefuseComponent(bool refuse);
};
