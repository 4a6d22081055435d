// Threads and taps as the feature modeler presents them: a thread (on a shaft) or a tap (in a bore)
// on a cylindrical lateral face, starting at a planar limit face and going down by a depth, the
// support's height or up to a bottom plane; the thread standards it may follow, as design tables
// of the part; the automation object of a thread. The part's factory (QARIPrtFactory::CreateThread,
// qar/features/prism.h) makes them.
#pragma once

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/hole.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"
#include "qar/path.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Thread" (under "ShapeFeature"). A thread made by the factory holds the length parameters
// "Diameter" (10), "Depth" (10), "Pitch" (1), "SupportDiameter" and "SupportHeight" (0), the text
// parameter "Description" (empty), and the integers "Side" (0 right, 1 left), "Polarity" (0 thread,
// 1 tap), "PolarityExplicit", "Direction", "LimitMode" (0 dimension, 1 support depth, 2 up to
// plane) and "CreationMode"; its inputs "LateralFace", "LimitFace" and "BottomLimit" and its
// standard's design table "StandardTable" are objects.
// "ThreadDesignTable" (under "SpecObject"): a design table of the part, holding "TableName" and
// "File"; its rows are those of the thread standard of that name (qar/standards.h).

// ---------------------------------------------------------------------------------------------
// Model notifications, dispatched on the thread's implementation object
// ---------------------------------------------------------------------------------------------
#define QAR_THREAD_MODEL_NOTIFICATIONS(X)                                        \
  X(QARPrtModifyThreadSupportNotification)  /* the lateral face changed */       \
  X(QARPrtModifyThreadLimitNotification)    /* the limit face changed */         \
  X(QARPrtModifyThreadPositionNotification) /* what places the thread changed */ \
  X(QARPrtModifyThreadTypeNotification)     /* the polarity may have changed */

#define QAR_DECLARE_THREAD_MODEL_NOTIFICATION(Name)  \
  class Name : public QARModelEntityNotification {   \
    QAR_DECLARE_CLASS(Name)                          \
   public:                                           \
    explicit Name(QARBaseUnknown* object = nullptr); \
  };
QAR_THREAD_MODEL_NOTIFICATIONS(QAR_DECLARE_THREAD_MODEL_NOTIFICATION)
#undef QAR_DECLARE_THREAD_MODEL_NOTIFICATION
// Every change of a value or an input also dispatches QARPrtModifyAfterNotification (a reversal
// QARPrtModifyRevNotification before it).

// The modeler's thread.
class QARIThread : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIThread)
 public:
  // 0 when the thread refuses the picked element: a cell of its own result, or an element the test
  // marked with the integer attribute "ThreadRefused".
  virtual int CheckSelectedElement(QARPathElement* path) = 0;
  virtual double GetDiameter() = 0;
  virtual QARIQvoParm_var GetDiameterParm() = 0;
  virtual HRESULT SetDiameter(double diameter) = 0;
  virtual double GetDepth() = 0;
  virtual QARIQvoParm_var GetDepthParm() = 0;
  virtual HRESULT SetDepth(double depth) = 0;
  virtual double GetPitch() = 0;
  virtual QARIQvoParm_var GetPitchParm() = 0;
  virtual HRESULT SetPitch(double pitch) = 0;
  virtual int GetSide() = 0;
  virtual HRESULT SetSide(int side) = 0;
  virtual QARISpecObject_var GetLateralFace() = 0;
  virtual HRESULT SetLateralFace(const QARISpecObject_var& face) = 0;
  virtual QARISpecObject_var GetLimitFace() = 0;
  virtual HRESULT SetLimitFace(const QARISpecObject_var& face) = 0;
  virtual int GetDirection() = 0;
  virtual HRESULT SetDirection(int direction) = 0;
  virtual int GetPolarity() = 0;
  // An explicit choice: the type no longer follows the support.
  virtual HRESULT SetPolarity(int polarity) = 0;
  virtual QARISpecObject_var GetBottomLimit() = 0;
  virtual HRESULT SetBottomLimit(const QARISpecObject_var& element) = 0;
  virtual int GetLimitMode() = 0;
  virtual HRESULT SetLimitMode(int mode) = 0;
};
using QARIThread_var = QARHandle<QARIThread>;

// What the part's thread computes. The axis of a thread is that of its cylindrical support; its
// origin is where that axis meets the limit plane; its thread direction runs from the origin into
// the support (turned round by each reversal).
class QARIPrtThread : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThread)
 public:
  // The standard's design table ("ThreadDesignTable"), null for none.
  virtual QARISpecObject_var GetStandardTable() = 0;
  virtual HRESULT SetStandardTable(const QARISpecObject_var& table) = 0;
  virtual int GetPolarity() = 0;
  virtual int IsPolarityExplicit() = 0;
  // Unless the polarity was chosen: a tap in a bore (the support's normal points to its axis), a
  // thread on a shaft.
  virtual HRESULT RecomputeType() = 0;
  virtual HRESULT RecomputePosition() = 0;
  virtual double MeasureSupportRadius() = 0;
  virtual double GetSupportDiameter() = 0;
  virtual HRESULT SetSupportDiameter(double diameter) = 0;
  virtual QARIQvoParm_var GetSupportDiameterParm() = 0;
  // The support's length along the axis from the origin, kept until asked for.
  virtual HRESULT ComputeSupportHeight() = 0;
  virtual double GetComputedSupportHeight() = 0;
  virtual HRESULT SetSupportHeight(double height) = 0;
  virtual QARIQvoParm_var GetSupportHeightParm() = 0;
  // The support's height (0 without support or limit).
  virtual double GetMaxDepth() = 0;
  // 0 when the thread direction leaves the support (the direction was reversed out of it).
  virtual int CheckDirection() = 0;
  virtual HRESULT RefreshFromStandard() = 0;
  // Limit mode 1: the depth becomes the support's height; mode 2: the distance from the origin to
  // the bottom plane along the thread direction.
  virtual HRESULT ComputeDepthFromSupport() = 0;
  // E_FAIL for a plane parallel to the axis or behind the origin.
  virtual HRESULT CheckBottomPlane(QARPlane* plane) = 0;
  // Recorded in the host's edition events ("PrepareThreadEdition").
  virtual HRESULT PrepareEdition() = 0;
  virtual HRESULT SetCreationMode(int mode) = 0;
  virtual HRESULT GetOrigin(QARMathPoint& origin) = 0;
  virtual HRESULT GetAxisDirection(QARMathVector& axis) = 0;
  virtual HRESULT GetThreadDirection(QARMathVector& direction) = 0;
  // The preview's bodies: the thread's preview body, its result body, and the body of its threaded
  // faces (a new body of the part's geometric factory, with the threaded face and its two circles;
  // the caller removes it). E_FAIL, nothing made, without both faces.
  virtual HRESULT GetPreviewBody(QARBody_var& body) = 0;
  virtual HRESULT GetPreviewResultBody(QARBody* preview, QARBody_var& result) = 0;
  virtual HRESULT GetThreadedFacesBody(QARBody* result, QARBody_var& faces) = 0;
  // The debug geometry of the thread's computation: the first debug body (which 0), and from it the
  // second (its edges are the thread's helix pieces); E_FAIL without both faces. Cleaning forgets
  // them (recorded in the host's edition events, "CleanThreadDebugGeometry").
  virtual HRESULT GetDebugBody(int which, QARBody_var& body) = 0;
  virtual HRESULT GetDebugBodyFrom(QARBody* first, QARBody_var& second) = 0;
  virtual HRESULT CleanDebugGeometry() = 0;
};
using QARIPrtThread_var = QARHandle<QARIPrtThread>;

// The preview computation of a thread (recorded in the host's edition events,
// "ComputeThreadPreview"); E_FAIL without both faces.
class QARIPrtPreview : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPreview)
 public:
  virtual HRESULT ComputePreview() = 0;
};
using QARIPrtPreview_var = QARHandle<QARIPrtPreview>;

// ---------------------------------------------------------------------------------------------
// The standards of threads (QARIPrtThreadStandard, qar/features/hole.h, answered by threads)
// ---------------------------------------------------------------------------------------------
// The tables: the standards of the session (qar/standards.h) as design tables of the part, each
// found by its name among the part's "ThreadDesignTable" objects.
// A design table's cells: column 1 the row key, 2 the diameter, 3 the support diameter of a tap
// (the diameter less the pitch), 4 the pitch.
class QARIDesignTable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDesignTable)
 public:
  virtual QARUnicodeString GetTableName() = 0;
  virtual int GetRowCount() = 0;
  // Rows and columns from 1; empty out of range.
  virtual QARUnicodeString GetCell(int row, int column) = 0;
};
using QARIDesignTable_var = QARHandle<QARIDesignTable>;

// The record level of the part's thread modifications: a level is granted when it is at most the
// session's grant (0 by default: none; back to 0 at the session reset).
void IsTqzLevelForThreadGranted(int level, unsigned char& granted);
void QARSetTqzLevelForThread(int level);

// The automation object of a thread, the receiver of its journal entries.
class OrvekThread : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekThread)
};
using OrvekThread_var = QARHandle<OrvekThread>;
