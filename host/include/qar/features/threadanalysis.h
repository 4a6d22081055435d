// The thread and tap analysis of the feature library: the services that find the threads and
// taps of a part (threads, threaded holes, the instances of patterned ones and of functional
// molding holes, thread technological results, and their propagated technological results), count
// them by kind, and make what an analysis shows of them: a label at each item, the geometry of its
// thread as a body of the part's geometric factory, and that body as a feature of a geometrical
// set. The kind of an item is 0 for a thread, 1 for a tap; anything else is neither. Diameters are
// in millimetres. The analysis reads the part; only the permanent geometry adds to it.
#pragma once

#include <memory>
#include <vector>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/mathematics.h"
#include "qar/strings.h"
#include "qar/visualization.h"

// ---------------------------------------------------------------------------------------------
// Finding the items
// ---------------------------------------------------------------------------------------------
// The analysis services, a component made by name ("QAREPrtThreadAnalysisServices").
class QARIPrtThreadAnalysisServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThreadAnalysisServices)
 public:
  // The part's holes and threads (the features that answer QARIPrtThreadStandard), depth first in
  // its tree, appended to holes.
  virtual HRESULT GetHoles(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& holes) = 0;
  // The part's patterns (QARIPrtPattern), depth first, appended to patterns.
  virtual HRESULT GetPatterns(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& patterns) = 0;
  // The thread technological results ("QARTRThread") the part's bodies publish, depth first,
  // appended to results; S_FALSE, no list, when no body of the part publishes results.
  virtual HRESULT GetTechResults(const QARBaseUnknown_var& part, QARListValQARISpecObject_var& results) = 0;
};
using QARIPrtThreadAnalysisServices_var = QARHandle<QARIPrtThreadAnalysisServices>;

// Appends to found each of holes that is a thread or a tap (QARIPrtThreadStandard's
// GetThreadAnalysisValues) and adds 1 to threads or taps for each; a hole listed twice (a molding
// hole the functional services gave before the analysis services found it again) counts once.
HRESULT AnalyzeHoleThreadServices(const QARListValQARISpecObject_var& holes, QARListValQARISpecObject_var& found,
                                  int& taps, int& threads);

// Where the instances of a patterned or molded item stand: one transformation for each, owned by
// the list.
using QARThreadAnalysisTransformations = std::vector<std::unique_ptr<QARMathTransformation>>;

// For each item of patterns that is among found (a thread or tap the holes' analysis found), each
// position of the pattern but the item's own (where the transformation is the identity): the item
// to instances, the transformation that moves it there to transformations and the pattern to
// references, at the same rank; adds 1 to taps or threads for each.
HRESULT AnalyzePatternServices(const QARListValQARISpecObject_var& patterns, QARListValQARISpecObject_var& instances,
                               QARThreadAnalysisTransformations& transformations,
                               QARListValQARBaseUnknown_var& references, int& taps, int& threads,
                               const QARListValQARISpecObject_var& found);

// The instances of the functional molding holes of holes (the holes the functional services gave,
// qar/services.h), hole after hole: for each hole, its number of instances to counts, or -1 for a
// hole that is not repeated, and the transformation of each of its instances, its own place first,
// to transformations.
HRESULT AnalyzeFQYHoleServices(const QARListValQARISpecObject_var& holes, std::vector<int>& counts,
                               QARThreadAnalysisTransformations& transformations);

// A thread technological result ("QARTRThread"): its thread diameter ("Diameter", millimetres)
// and kind ("Kind", 0 thread, 1 tap); E_FAIL for a result that holds no diameter.
class QARIPrtTechResThread : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTechResThread)
 public:
  virtual HRESULT GetThreadValues(double& diameter, int& kind) = 0;
};
using QARIPrtTechResThread_var = QARHandle<QARIPrtTechResThread>;

// Where a thread technological result runs: from "Origin" along "Axis" (lists of three coordinates)
// over "Depth"; the body of its threaded face, a new body of the part's geometric factory (the
// caller removes it). E_FAIL, nothing made, for a result without axis.
class QARIPrtTechResThreadRepresentation : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTechResThreadRepresentation)
 public:
  virtual HRESULT GetThreadPlacement(QARMathPoint& origin, QARMathVector& axis) = 0;
  virtual HRESULT ComputeThreadBody(int mode, QARBody_var& body) = 0;
};
using QARIPrtTechResThreadRepresentation_var = QARHandle<QARIPrtTechResThreadRepresentation>;

// Appends to found each of results that answers QARIPrtTechResThread with a thread or a tap and
// adds 1 to threads or taps for each.
HRESULT AnalyzeTRServices(const QARListValQARISpecObject_var& results, QARListValQARISpecObject_var& found, int& taps,
                          int& threads);

// A technological result of a thread or tap, propagated to the part: what it says of its item.
class QARIPrtTechResToPropagateThread : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtTechResToPropagateThread)
 public:
  // The diameter, the depth, the feature it comes from and the kind, in that order.
  virtual HRESULT GetThreadData(double& diameter, double& depth, QARISpecObject_var& feature, int& kind) = 0;
};
using QARIPrtTechResToPropagateThread_var = QARHandle<QARIPrtTechResToPropagateThread>;

// What the part answers of its propagated technological results: one for each thread and
// threaded hole, in the order of the tree; a new list each call.
class QARIPrtThreadAnalysisInPart : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThreadAnalysisInPart)
 public:
  virtual HRESULT GetPropagatedTechResults(QARListValQARBaseUnknown_var& results) = 0;
};
using QARIPrtThreadAnalysisInPart_var = QARHandle<QARIPrtThreadAnalysisInPart>;

// Tells the useless results of propagated (those whose feature the test marked with the integer
// attribute "UselessThread") from the valid ones: each goes to valid or useless, its feature to
// features, and adds 1 to the count of its kind and validity.
HRESULT AnalyzeTRTPServices(const QARListValQARBaseUnknown_var& propagated, QARListValQARISpecObject_var& features,
                            QARListValQARBaseUnknown_var& valid, QARListValQARBaseUnknown_var& useless, int& taps,
                            int& threads, int& uselessTaps, int& uselessThreads);

// ---------------------------------------------------------------------------------------------
// What the analysis shows
// ---------------------------------------------------------------------------------------------
// Where an item's label stands: point and direction (the thread's origin and axis, the hole's
// origin and drilling direction); handle is what DefineThreadAnalysisLabel reads back. E_FAIL,
// nothing changed, for a feature that is neither a thread nor a hole.
HRESULT DefineThreadAnalysisLabelPosition(const QARISpecObject_var& feature, QARBaseUnknown_var& handle,
                                          QARMathPoint& point, QARMathVector& direction);
// The label's text: the item's name, then its kind and diameter ("Thread.1 Thread D20").
HRESULT DefineThreadAnalysisLabel(const QARISpecObject_var& feature, const QARBaseUnknown_var& handle,
                                  const QARBaseUnknown_var& other, QARUnicodeString& text);
// A text with its leader at point, towards direction, added to rep.
HRESULT CreateTextLeader(const QARMathPoint& point, const QARMathVector& direction, const QARUnicodeString& text,
                         QAR3DCustomRep* rep);
// The label of a propagated result, added to rep.
HRESULT CreateTRTPTextRepAnalysis(const QARBaseUnknown_var& result, QAR3DCustomRep* rep);
// The label of a pattern instance: the item's label moved by transformation, the pattern (its
// reference) named after the item ("Hole.1 Tap D8 in RectPattern.1"), added to rep.
HRESULT CreatePatternTextRepAnalysis(const QARISpecObject_var& instance, const QARBaseUnknown_var& reference,
                                     const QARMathTransformation* transformation, QAR3DCustomRep* rep);
// The label of a thread technological result, its name, kind and diameter at its origin, added to
// rep.
HRESULT CreateTRTextRepAnalysis(const QARISpecObject_var& result, QAR3DCustomRep* rep);

// The body of a thread's (or a threaded hole's) threaded faces, a new body of the part's geometric
// factory (the caller removes it); mode 0 for the display, 1 for the permanent geometry. E_FAIL,
// nothing made, for an item with no threaded face.
HRESULT ComputeThreadAnalysisBody(const QARISpecObject_var& feature, int mode, QARBody_var& body);
// The same body moved by transformation: that of an instance of the item.
HRESULT ComputeThreadAnalysisInstanceBody(const QARISpecObject_var& feature,
                                          const QARMathTransformation& transformation, int mode, QARBody_var& body);
// The representation of body, drawn in the colour of kind, added to bag.
HRESULT CreateGeometricRep(QARBody* body, QAR3DBagRep* bag, int kind);
// The body of a propagated result (a new body of the part's geometric factory) and, in mode 0,
// its representation added to bag; flag tells whether a body was made.
HRESULT CreateTRTPGeometryRepAnalysis(const QARBaseUnknown_var& result, int& flag, QAR3DBagRep* bag, int mode,
                                      QARBody_var& body);

// The analysis's own geometrical set: its mark, which no set of the user's bears.
#define QARIPrtThreadAnalysisSet_MEMBERS(X) X(Int, GetAnalysisMark, SetAnalysisMark, "ThreadAnalysisMark")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtThreadAnalysisSet, QARIPrtThreadAnalysisSet_MEMBERS)

// The host's control of the services, for tests: how often each ran, and the component refused by
// name.
class QARPrtThreadAnalysisControl {
 public:
  static int GetHoleServicesCount();
  static void RefuseComponent(bool refuse);
  // Forgets the counts and the refusal (the session reset calls it).
  static void Reset();
};
