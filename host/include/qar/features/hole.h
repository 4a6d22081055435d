// Holes as the feature modeler presents them: the hole with its type, anchor, bottom, thread and
// direction, its limit (a sub-object that publishes its own change events), its positioning
// sketch, the views of its counterbore, countersink, counterdrill and taper, the consistency
// checks of those values, its standards, and the part's hole factory with its ten creations.
#pragma once

#include <string>
#include <vector>

#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/features/prism.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"

class QARBody;
class QARSO;

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Hole" (under "ShapeFeature"), "FunctionalHole" (a functional feature whose "Hole" is its hole),
// "HoleLimit" (under "Limit": a limit with a bottom angle), "HoleSketch" (under "Sketch": a sketch
// the editor can make UI-active). A hole made by the factory holds, as attributes and children:
// "Limit" (a "HoleLimit" with the parameters "Length" 10 mm, "Offset" 0 mm and "BottomAngle" 120
// degrees), "Sketch" (its positioning sketch, a "HoleSketch" on the support plane through the
// hole's position, holding the position point "Point", a "2DPoint" at the plane's origin),
// "HolePlane" (the plane the sketch lies on; sketch and plane hidden), "Support"; the parameters
// "Diameter" (10 mm),
// "ThreadDiameter", "ThreadDepth", "TaperAngle", "CBDiameter", "CBDepth", "CSDiameter", "CSDepth",
// "CSAngle", "CDDiameter", "CDDepth", "CDAngle", "CDSDiameter", "ThreadPitch"; the integers "HoleType",
// "AnchorMode", "BottomType", "Threaded", "ThreadSide", "ThreadBottomType", "CSMode", "CDMode",
// "Reversed", "LimitRestriction" (1: only the blind kind), "LimitListMode", "VersionLevel" (the level of the data,
// 120 for new holes), "CreationOperation" (which of the factory's ten creations made it, 1 to 10);
// the double lists "Origin" and "Direction"; the texts "GeometricStandard", "Description",
// "ThreadStandard" and "ThreadRow". Angles are degrees wherever they are stored.

enum QARPrtHoleType : int {
  PrtHoleSimple = 0,
  PrtHoleTapered = 1,
  PrtHoleCounterbored = 2,
  PrtHoleCountersunk = 3,
  PrtHoleCounterdrilled = 4,
};

enum QARPrtHoleBottomType : int { PrtHoleFlat = 0, PrtHoleVBottom = 1, PrtHoleTrimmed = 2 };

// ---------------------------------------------------------------------------------------------
// Model notifications, dispatched on the hole's implementation object (the limit's kind and
// element changes dispatch QARPrtModifyTypeNotification and QARPrtModifyInitNotification on the
// limit, qar/features/prism.h).
// ---------------------------------------------------------------------------------------------
#define QAR_HOLE_MODEL_NOTIFICATIONS(X)                                                    \
  X(QARPrtModifyAnchorTypeNotification)      /* anchor mode changed */                     \
  X(QARPrtModifyBottomTypeNotification)      /* bottom type changed */                     \
  X(QARPrtModifyThreadingNotification)       /* threading switched */                      \
  X(QARPrtInitThreadNotification)            /* the thread values were set up */           \
  X(QARPrtModifyThreadSideNotification)      /* thread side changed */                     \
  X(QARPrtModifyCSModeNotification)          /* countersink mode changed */                \
  X(QARPrtModifyCDModeNotification)          /* counterdrill mode changed */               \
  X(QARPrtModifyManipNotification)           /* the depth was dragged on its handle */     \
  X(QARPrtModifyManipHoleOriginNotification) /* the position was dragged on its handle */  \
  X(QARPrtPreviewRemoveCBNotification)       /* the type is about to change: its former */ \
                                             /* parameters are left by their followers */  \
  X(QARPrtModifyAfterNotification)           /* any value of the hole or its limit changed */

#define QAR_DECLARE_HOLE_MODEL_NOTIFICATION(Name)    \
  class Name : public QARModelEntityNotification {   \
    QAR_DECLARE_CLASS(Name)                          \
   public:                                           \
    explicit Name(QARBaseUnknown* object = nullptr); \
  };
QAR_HOLE_MODEL_NOTIFICATIONS(QAR_DECLARE_HOLE_MODEL_NOTIFICATION)
#undef QAR_DECLARE_HOLE_MODEL_NOTIFICATION

// ---------------------------------------------------------------------------------------------
// The hole
// ---------------------------------------------------------------------------------------------
// Each setter records the change (undo) and dispatches its notification, then
// QARPrtModifyAfterNotification on the hole.
class QARINewHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARINewHole)
 public:
  virtual int GetType() = 0;
  // QARPrtModifyTypeNotification on the hole.
  virtual HRESULT SetType(int type) = 0;
  virtual int GetAnchorMode() = 0;
  virtual HRESULT SetAnchorMode(int mode) = 0;
  virtual int GetBottomType() = 0;
  virtual HRESULT SetBottomType(int type) = 0;
  virtual int IsThreaded() = 0;
  virtual HRESULT SetThreaded(int threaded) = 0;
  virtual int GetThreadSide() = 0;
  virtual HRESULT SetThreadSide(int side) = 0;
  // 0 dimension, 1 support depth (the thread depth follows the hole depth), 2 up to plane.
  virtual int GetThreadBottomType() = 0;
  virtual HRESULT SetThreadBottomType(int type) = 0;
  virtual QARISpecObject_var GetThreadBottomElement() = 0;
  virtual HRESULT SetThreadBottomElement(const QARISpecObject_var& element) = 0;

  virtual QARIQvoParm_var GetDiameterParm() = 0;
  virtual double GetDiameter() = 0;
  virtual HRESULT SetDiameter(double diameter) = 0;
  virtual QARIQvoParm_var GetThreadDiameterParm() = 0;
  virtual double GetThreadDiameter() = 0;
  virtual HRESULT SetThreadDiameter(double diameter) = 0;
  virtual QARIQvoParm_var GetThreadDepthParm() = 0;
  virtual double GetThreadDepth() = 0;
  virtual HRESULT SetThreadDepth(double depth) = 0;
  virtual QARIQvoParm_var GetThreadPitchParm() = 0;

  // The limit sub-object (QARIPrtLimit, QARIHoleLimit).
  virtual QARISpecObject_var GetLimit() = 0;
  // Kind and element at once (the element is cleared for the kinds that take none).
  virtual HRESULT SetLimit(int kind, const QARISpecObject_var& element) = 0;
  // 1 when only the blind kind is allowed.
  virtual int GetLimitRestriction() = 0;
  // The set of limit kinds the hole's handles offer ("LimitListMode"): 5 leaves up to next and
  // up to last out; 0, the default, offers every kind.
  virtual int GetLimitListMode() = 0;

  // The direction element (a line or a plane); null: normal to the support.
  virtual QARISpecObject_var GetDirectionElement() = 0;
  // QARPrtModifyDirectionNotification on the hole.
  virtual HRESULT SetDirectionElement(const QARISpecObject_var& element) = 0;
  // QARPrtModifyRevNotification on the hole.
  virtual HRESULT Reverse() = 0;
  // The origin (the position on the support) and the drilling direction (reversed when the hole is).
  virtual HRESULT GetOrigin(QARMathPoint& origin, QARMathVector& direction) = 0;
};
using QARINewHole_var = QARHandle<QARINewHole>;

// What the modeler computes of a hole: its positioning sketch, the checks of its counter values,
// the bottom plane of its thread, the move of its position point.
class QARIPrtHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHole)
 public:
  virtual QARISpecObject_var GetPositioningSketch() = 0;
  // The plane the positioning sketch lies on ("HolePlane", a geometric plane hidden at first), or
  // null for a hole made without one.
  virtual QARISpecObject_var GetHolePlane() = 0;
  virtual QARISpecObject_var GetSupport() = 0;
  // The consistency checks: negative when refused. Counterbore: diameter above the main diameter,
  // depth below the main depth; countersink: diameter above the main diameter, depth below the
  // main depth with an angle strictly between 0 and 180 degrees.
  virtual int CheckCounterboreDiameter() = 0;
  virtual int CheckCounterboreDepth() = 0;
  virtual int CheckCountersinkDiameter() = 0;
  virtual int CheckCountersinkDepthAndAngle() = 0;
  // True when Apply skips its thread check (the hole checks its thread itself: data level 120 or
  // more with attribute "ThreadSelfChecked").
  virtual bool ChecksOwnThread() = 0;
  // True when a flat or V bottom is kept against a limiting plane or surface (attribute
  // "BottomOnElementKept"); otherwise such a limit trims the bottom of a hole that checks its thread.
  virtual bool KeepsBottomOnLimitElement() = 0;
  // Non-zero when a hole that checks its thread ends on a plane or a surface with a flat or V bottom
  // it does not keep there: the bottom it shows is not the one it is built with.
  virtual int GetBottomWarning() = 0;
  // E_FAIL for a plane that does not cross the hole's axis.
  virtual HRESULT CheckBottomPlane(QARBaseUnknown* plane) = 0;
  // Moves the position point (the positioning sketch's first QARI2DPoint child) to (u, v) in the
  // sketch's plane, and the hole's origin with it. The move is published by the point's change
  // event only: the hole's own values are unchanged. E_FAIL, nothing moved, for coordinates that
  // are not finite or a sketch without a point.
  virtual HRESULT MovePositionPoint(double u, double v) = 0;
  // The thread depth follows the hole depth again (thread bottom type 1).
  virtual HRESULT ResynchronizeThreadDepth() = 0;
  // The thread goes down to its new bottom limit (thread bottom type 2): the thread depth becomes the
  // distance along the hole's axis from its origin to the bottom plane. E_FAIL, the depth unchanged,
  // for a hole without bottom element, an element that gives no plane, or a plane the axis meets
  // behind the origin or never.
  virtual HRESULT ComputeThreadDepthFromBottomLimit() = 0;
  // Whether threadDepth can follow length: 0 when a formula driving length takes threadDepth among
  // its inputs (the depth would follow itself), 1 otherwise.
  virtual int CanBindThreadDepth(QARIQvoParm* length, QARIQvoParm* threadDepth) = 0;
  // The thread takes the diameter and the pitch of the row of its thread standard it follows;
  // nothing for a thread that follows no row.
  virtual HRESULT UpdateHoleThread() = 0;
  // The parameter that follows the hole depth while the thread goes down to the support's depth
  // (the thread depth): a relation driving the depth from it would make the depth follow itself.
  virtual QARIQvoParm_var GetDepthFollowingParameter() = 0;
  // The count of updates the command asked for (the update stamp the hole was handed last).
  virtual HRESULT SetUpdateStamp(long stamp) = 0;
  // The tolerancing annotation that one of the hole's parameters carries: the annotation of the
  // parameter held by key K is the object the hole holds by "K" "Annotation" ("DiameterAnnotation",
  // "CBDiameterAnnotation"...). E_FAIL and null when the parameter is not the hole's or carries none.
  virtual HRESULT GetParameterAnnotation(QARIQvoParm* parameter, QARBaseUnknown_var& annotation) = 0;
  // Adds to set the geometry that carries one of the hole's parameters, as the annotation services
  // take it: a path from the hole to the parameter. E_FAIL, nothing added, for a parameter that is
  // not the hole's, or while the hole's last update failed (it has no shape to carry it).
  virtual HRESULT FillParameterGeometry(QARIQvoParm* parameter, QARSO* set) = 0;
  // A new hole handed to its definition command for its first definition.
  virtual HRESULT StartNewDefinition() = 0;
  // Whether the flat or V bottom of a hole that ends on a plane or a surface is trimmed by it (1:
  // the bottom shown is not the one built, see GetBottomWarning) and kept there (1).
  virtual HRESULT GetBottomOnLimitElement(short& trimmed, short& kept) = 0;
  // The body of a threaded hole's thread geometry (one reference for the caller): its start and end
  // circles, of the thread diameter, on the hole's axis at its origin and at the thread depth.
  // Null for a hole without thread.
  virtual QARBody* GetThreadBody() = 0;
};
using QARIPrtHole_var = QARHandle<QARIPrtHole>;

// The parameters of a feature take back the values the modeler restores after an update the user
// confirmed (holes answer it).
class QARIParmRestore : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIParmRestore)
 public:
  virtual HRESULT RestoreParameters() = 0;
};
using QARIParmRestore_var = QARHandle<QARIParmRestore>;

// The modeler's trace of the hole operations the commands asked of a hole, in order, for the
// session: "StartNewDefinition", "GetBottomOnLimitElement", "RestoreParameters",
// "ComputeThreadDepthFromBottomLimit".
const std::vector<std::string>& QARGetHoleOperations(QARBaseUnknown* hole);

// The texture that shows a threaded hole's thread (or tap) on its cylinder: a visual property of
// the hole ("_ThreadTapTexture"), undone with the model.
class QARPrtThreadTapVisu {
 public:
  // The user's option of showing threads by their texture: set while the base library's switch
  // prt_thread_symbolic_view is.
  static int RetrieveThreadTapVisuOption();
  // Gives the hole its texture (E_FAIL, nothing given, for an object that is not a threaded hole),
  // or takes it away.
  static HRESULT ComputeThreadTapTextureEffect(QARBaseUnknown* hole);
  static HRESULT ResetThreadTapTextureEffect(QARBaseUnknown* hole);
  static int HasThreadTapTextureEffect(QARBaseUnknown* hole);
};

// The limit of a hole ("HoleLimit"); also QARIPrtLimit for its kind, length, offset and element.
class QARIHoleLimit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIHoleLimit)
 public:
  virtual int GetLimitType() = 0;
  virtual QARIQvoParm_var GetLength() = 0;
  virtual double GetLengthValue() = 0;
  virtual QARIQvoParm_var GetBottomAngle() = 0;
  virtual QARISpecObject_var GetLimitingElement() = 0;
};
using QARIHoleLimit_var = QARHandle<QARIHoleLimit>;

// ---------------------------------------------------------------------------------------------
// The views of a hole by type: a hole answers the view of its own type only.
// ---------------------------------------------------------------------------------------------
class QARITaperedHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITaperedHole)
 public:
  virtual QARIQvoParm_var GetAngle() = 0;
};
using QARITaperedHole_var = QARHandle<QARITaperedHole>;

class QARICounterBoredHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICounterBoredHole)
 public:
  virtual QARIQvoParm_var GetDiameter() = 0;
  virtual QARIQvoParm_var GetDepth() = 0;
};
using QARICounterBoredHole_var = QARHandle<QARICounterBoredHole>;

class QARICounterSunkHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICounterSunkHole)
 public:
  virtual QARIQvoParm_var GetDiameter() = 0;
  virtual QARIQvoParm_var GetDepth() = 0;
  virtual QARIQvoParm_var GetAngle() = 0;
  // 0 depth and angle given, 1 depth and diameter, 2 angle and diameter; QARPrtModifyCSModeNotification.
  virtual int GetMode() = 0;
  virtual HRESULT SetMode(int mode) = 0;
};
using QARICounterSunkHole_var = QARHandle<QARICounterSunkHole>;

class QARICounterDrilledHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICounterDrilledHole)
 public:
  virtual QARIQvoParm_var GetDiameter() = 0;
  virtual QARIQvoParm_var GetDepth() = 0;
  virtual QARIQvoParm_var GetAngle() = 0;
};
using QARICounterDrilledHole_var = QARHandle<QARICounterDrilledHole>;

// The countersunk diameter of a counterdrilled hole; the mode 1 gives it.
class QARIPrtCDSHoleManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtCDSHoleManagement)
 public:
  virtual int GetMode() = 0;
  // QARPrtModifyCDModeNotification on the hole.
  virtual HRESULT SetMode(int mode) = 0;
  virtual QARIQvoParm_var GetSunkDiameter() = 0;
};
using QARIPrtCDSHoleManagement_var = QARHandle<QARIPrtCDSHoleManagement>;

// The depth and the geometric standard of a hole, and the counterdrill checks (a and b: which of
// the two values compared is at fault; both false: the values are inconsistent together).
class QARIPrtHoleManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHoleManagement)
 public:
  virtual QARIQvoParm_var GetMainDepthParm() = 0;
  virtual double GetMainDepth() = 0;
  virtual HRESULT SetMainDepth(double depth) = 0;
  // The name of the hole's geometric standard (empty: none) and its current description.
  virtual QARUnicodeString GetGeometricStandard() = 0;
  virtual HRESULT SetGeometricStandard(const QARUnicodeString& name) = 0;
  virtual QARUnicodeString GetDescription() = 0;
  // Writes the values the standard's row of that description fixes.
  virtual HRESULT SetDescription(const QARUnicodeString& description) = 0;
  // The text parameter that shows the description and in which the user types one (null until
  // created); the hole keeps it equal to its description.
  virtual QARIQvoParm_var GetDescriptionParm() = 0;
  virtual HRESULT CreateDescriptionParm() = 0;
  // The descriptions the description parameter offers, those of the geometric standard for the
  // hole's type (empty: none given); kept by the parameter, created first when missing.
  virtual std::vector<std::string> GetDescriptions() = 0;
  virtual HRESULT SetDescriptions(const std::vector<std::string>& descriptions) = 0;
  // The hole takes the values the row of its description fixes; nothing for a hole without a
  // geometric standard or whose description the standard does not list.
  virtual HRESULT UpdateFromGeometricStandard() = 0;
  // Negative when refused: the counterdrill diameter against the main diameter (a: main, b:
  // counterdrill), the counterdrill depth against the main depth (f: the main depth is at fault),
  // the counterdrill angle (E_FAIL), the countersunk diameter (a: main, b: counterdrill).
  virtual int CheckMainDiameterAgainstCounterdrill(bool& a, bool& b) = 0;
  virtual int CheckCounterdrillDiameter(bool& a, bool& b) = 0;
  virtual int CheckCounterdrillDepth(bool& f) = 0;
  virtual HRESULT CheckCounterdrillAngle() = 0;
  virtual int CheckSunkDiameter(bool& a, bool& b) = 0;
};
using QARIPrtHoleManagement_var = QARHandle<QARIPrtHoleManagement>;

// The row of its thread standard a hole's thread follows ("ThreadRow", empty: none) and the text
// parameter that shows it, the thread description. Every write of the row goes through SetThreadRow,
// so that the parameter follows it.
class QARIPrtThreadStandard : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThreadStandard)
 public:
  virtual QARUnicodeString GetThreadRow() = 0;
  virtual HRESULT SetThreadRow(const QARUnicodeString& row) = 0;
  // Null until created.
  virtual QARIQvoParm_var GetThreadDescriptionParm() = 0;
  virtual HRESULT CreateThreadDescriptionParm() = 0;
  // The description shows the row again, as the standard's table holds it on the hole.
  virtual HRESULT RefreshFromStandard() = 0;
  // The rows the thread description offers, those of the thread standard (empty: none given);
  // kept by the parameter, created first when missing.
  virtual std::vector<std::string> GetAllowedRows() = 0;
  virtual HRESULT SetAllowedRows(const std::vector<std::string>& rows) = 0;

  // What the thread analysis reads: the thread diameter and the kind, 0 a thread, 1 a tap (a
  // threaded hole); E_FAIL, nothing changed, for a hole without thread.
  virtual HRESULT GetThreadAnalysisValues(double&, int&) { return E_NOTIMPL; }

  // What a thread feature (qar/features/thread.h) answers besides; a hole answers E_NOTIMPL.
  // The standards offered: for each, an entry of the first list, the file a missing table is made
  // from and the name.
  virtual HRESULT GetStandards(std::vector<QARUnicodeString>&, std::vector<QARUnicodeString>&,
                               std::vector<QARUnicodeString>&) {
    return E_NOTIMPL;
  }
  // The names of the part's design tables that no offered standard names.
  virtual HRESULT GetUserStandards(std::vector<QARUnicodeString>&) { return E_NOTIMPL; }
  // The part's design table of that name, null when there is none.
  virtual HRESULT GetTableByName(const QARUnicodeString&, QARISpecObject_var&) { return E_NOTIMPL; }
  // A new design table of the part for the session's standard name (E_FAIL when it has none).
  virtual HRESULT CreateUserTable(const QARUnicodeString&, const QARUnicodeString&) { return E_NOTIMPL; }
  virtual HRESULT RemoveTable(const QARISpecObject_var&) { return E_NOTIMPL; }
  // A table no other thread of the part follows may be removed.
  virtual HRESULT IsRemovableTable(const QARISpecObject_var&, bool&) { return E_NOTIMPL; }
  virtual HRESULT GetDescriptions(const QARISpecObject_var&, std::vector<std::string>&) { return E_NOTIMPL; }
  // The description emptied and offering every text again.
  virtual HRESULT ResetStandardValues() { return E_NOTIMPL; }
  // A row of table: rowIn (from 1) read as it is; with rowIn 0 the row whose key is description,
  // else whose diameter is diameter, else whose support diameter is supportDiameter. The row's
  // key, diameter, support diameter and pitch come back with its number (0: no row fits).
  virtual HRESULT LookUpRow(const QARISpecObject_var&, int, QARUnicodeString&, double&, double&, double&, int&) {
    return E_NOTIMPL;
  }
  virtual QARIQvoParm_var GetDescriptionParm() { return QARIQvoParm_var(); }
  virtual QARUnicodeString GetDescription() { return QARUnicodeString(); }
};
using QARIPrtThreadStandard_var = QARHandle<QARIPrtThreadStandard>;

// The data level of a feature ("VersionLevel").
#define QARIPrtVersionManagement_MEMBERS(X) X(Int, GetLevel, SetLevel, "VersionLevel")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtVersionManagement, QARIPrtVersionManagement_MEMBERS)

// A functional hole ("FunctionalHole") gives its hole. Its functional set ("CFS", a list) is
// emptied on demand: a hole made in an assembly's context starts with none ("CFSEmptied" 1 after).
class QARIPrtFunctionalHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalHole)
 public:
  virtual QARISpecObject_var GetHole() = 0;
  virtual HRESULT SetHole(const QARISpecObject_var& hole) = 0;
  virtual HRESULT EmptyCFS() = 0;
};
using QARIPrtFunctionalHole_var = QARHandle<QARIPrtFunctionalHole>;

// The functional factory of a functional body (the functional design services give it,
// QARIPrtFunctionalServices::GetHoleFactory; functional bodies answer it). Each creation puts a new
// functional hole after the part's current feature when that feature lies in the body, else at the
// body's end, makes it current and answers it; the hole it holds, its child, is made as the part's
// factory makes one from the same arguments. Null when no hole could be made.
class QARIPrtFunctionalFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalFactory)
 public:
  virtual QARISpecObject_var CreateFunctionalHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                                  const QARISpecObject_var& line, int positioned) = 0;
  virtual QARISpecObject_var CreateFunctionalHole(QARMathPoint position, const QARISpecObject_var& support,
                                                  const QARISpecObject_var& line, int positioned) = 0;
  virtual QARISpecObject_var CreateFunctionalHole(QARMathPoint position, const QARISpecObject_var& edge1,
                                                  const QARISpecObject_var& edge2, const QARISpecObject_var& support,
                                                  const QARISpecObject_var& unused) = 0;
  virtual QARISpecObject_var CreateFunctionalHole(const QARISpecObject_var& support,
                                                  const QARISpecObject_var& unused) = 0;
};
using QARIPrtFunctionalFactory_var = QARHandle<QARIPrtFunctionalFactory>;

// ---------------------------------------------------------------------------------------------
// The part's hole factory (answered by the part, its feature container)
// ---------------------------------------------------------------------------------------------
// A new hole is inserted after the part's current feature in its tool and becomes the current
// feature, positioned on support: at position when one is given, else at point's place, else at
// the support's reference point; edges constrain it, line gives its direction. The extra feature
// (the featurized support face of the "Velmor" context, may be null) is kept as "SupportFace". Each
// creation records its number (1 to 10, in the order below) as "CreationOperation". Null when the
// part has no tool, the support gives no plane, or a test made the factory refuse
// (QARPrtFactoryControl).
class QARIPrtHoleFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHoleFactory)
 public:
  virtual QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& edge1,
                                        const QARISpecObject_var& edge2, const QARISpecObject_var& support,
                                        const QARISpecObject_var& unused, const QARISpecObject* extra) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                        const QARISpecObject_var& line, int positioned,
                                        const QARISpecObject* extra) = 0;
  virtual QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& support,
                                        const QARISpecObject_var& line, int positioned,
                                        const QARISpecObject* extra) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& unused,
                                        const QARISpecObject* extra) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& line,
                                        const QARISpecObject_var& unused, const QARISpecObject* extra) = 0;
  virtual QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& edge1,
                                        const QARISpecObject_var& edge2, const QARISpecObject_var& support,
                                        const QARISpecObject_var& unused) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& point, const QARISpecObject_var& support,
                                        const QARISpecObject_var& line, int positioned) = 0;
  virtual QARISpecObject_var CreateHole(QARMathPoint position, const QARISpecObject_var& support,
                                        const QARISpecObject_var& line, int positioned) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& unused) = 0;
  virtual QARISpecObject_var CreateHole(const QARISpecObject_var& support, const QARISpecObject_var& line,
                                        const QARISpecObject_var& unused) = 0;
};
using QARIPrtHoleFactory_var = QARHandle<QARIPrtHoleFactory>;

// The view a hole's definition panel builds its type page with (implemented by the library).
class QARDlgCombo;
class QARDlgFrame;
class QARDlgPushButton;
class QARIHoleGUI : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIHoleGUI)
 public:
  virtual HRESULT BuildParameterFrame(QARDlgFrame* frame) = 0;
  virtual HRESULT ClearParameterFrame() = 0;
  // The combo of the countersink or counterdrill mode ("ComboMode"), null for other types.
  virtual QARDlgCombo* GetModeCombo() = 0;
  // Shows the rows of the hole's current mode.
  virtual HRESULT RefreshModeRows() = 0;
  // The lines of the mode combo, given before the frame is built.
  virtual HRESULT SetModeTexts(const QARUnicodeString& first, const QARUnicodeString& second,
                               const QARUnicodeString& third) = 0;
  // The annotation button of the type's own diameter ("EditKVD"), null for types without one.
  virtual QARDlgPushButton* GetKVDButton() = 0;
};
using QARIHoleGUI_var = QARHandle<QARIHoleGUI>;

// ---------------------------------------------------------------------------------------------
// The picked point of a pick in the view
// ---------------------------------------------------------------------------------------------
// A pick in the view on a surface carries, as its leaf, where the pointer met the surface.
class QARGraphicElementIntersection : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARGraphicElementIntersection)
 public:
  explicit QARGraphicElementIntersection(const QARMathPoint& point) : point_(point) {}
  const QARMathPoint& GetPoint() const { return point_; }

 private:
  QARMathPoint point_;
};

// The automation object of a hole, the receiver of its journal entries ("put_Type", "Reverse"...).
class OrvekHole : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekHole)
};
using OrvekHole_var = QARHandle<OrvekHole>;
