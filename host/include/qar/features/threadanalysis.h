// The thread and tap analysis of the feature library: the services that find the threads and
// taps of a part (threads, threaded holes, and their propagated technological results), count them
// by kind, and make what an analysis shows of them: a label at each item, the geometry of its
// thread as a body of the part's geometric factory, and that body as a feature of a geometrical
// set. The kind of an item is 0 for a thread, 1 for a tap; anything else is neither. Diameters are
// in millimetres. The analysis reads the part; only the permanent geometry adds to it.
#pragma once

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
};
using QARIPrtThreadAnalysisServices_var = QARHandle<QARIPrtThreadAnalysisServices>;

// Appends to found each of holes that is a thread or a tap (QARIPrtThreadStandard's
// GetThreadAnalysisValues) and adds 1 to threads or taps for each.
HRESULT AnalyzeHoleThreadServices(const QARListValQARISpecObject_var& holes, QARListValQARISpecObject_var& found,
                                  int& taps, int& threads);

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

// The body of a thread's (or a threaded hole's) threaded faces, a new body of the part's geometric
// factory (the caller removes it); mode 0 for the display, 1 for the permanent geometry. E_FAIL,
// nothing made, for an item with no threaded face.
HRESULT ComputeThreadAnalysisBody(const QARISpecObject_var& feature, int mode, QARBody_var& body);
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
