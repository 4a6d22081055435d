// Mirrors as the part-design library presents them: the mirroring element and the objects a mirror
// replicates about it, its keep-specification option and the container of the copies it keeps,
// the part's factory of mirrors (the mirror of a list of objects, and with none the older mirror
// of the current solid), the move-validity check of what a mirror produces, the event a mirror
// publishes when its keep-specification option is pushed, and its automation object.
#pragma once

#include "qar/features/events.h"
#include "qar/features/pattern.h"
#include "qar/features/spec.h"
#include "qar/lists.h"

// "Mirror" (under "ShapeFeature").
inline constexpr const char* QARMirrorType = "Mirror";
// The container of the copies a mirror that keeps its objects' definitions holds ("Copies").
inline constexpr const char* QARMirrorCopiesType = "MirrorCopies";

// The mirror's own view: its mirroring element ("MirroringElement": a plane or a featurized
// planar face), the objects it mirrors ("Objects", in order; none: the current solid once the
// objects are taken away or the mirror is made about an element alone, "CurrentSolid") and its
// mode ("Mode": 1 when the host checks what the mirror produces while it is defined, 0 at OK).
class QARIMirror : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMirror)
 public:
  // Raises a QARMfErrSelfDescendingImport ("PrtInp7") for an element built on the mirror itself.
  virtual HRESULT SetMirroringElement(const QARISpecObject_var& element) = 0;
  virtual HRESULT GetMirroringElement(QARISpecObject_var& element) = 0;
  virtual QARListValQARISpecObject_var GetObjectsToMirror() = 0;
  // Appends object (once); an empty handle clears the objects.
  virtual HRESULT AddObjectToMirror(const QARISpecObject_var& object) = 0;
  virtual int GetMode() = 0;
  virtual HRESULT SetMode(int mode) = 0;
  // The mirror's result object: the container of the copies it keeps, null without one.
  virtual QARISpecObject_var GetResult() = 0;
};
using QARIMirror_var = QARHandle<QARIMirror>;

// The part-design view: the keep-specification flag ("KeepSpec", 0 off, 1 on), the objects, the
// container of copies (one per object of a list, unless the pattern lists are results,
// prt_patternlist_asresult, and the flag is off) and whether the mirror is of the older kind
// ("OlderKind": a mirror of the current solid made about an element; its objects are not edited).
class QARIPrtMirror : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMirror)
 public:
  virtual int GetKeepSpec() = 0;
  virtual HRESULT SetKeepSpec(int keep) = 0;
  // True when the mirror replicates a list of objects rather than the current solid.
  virtual bool IsMirrorOfList() = 0;
  virtual QARListValQARISpecObject_var GetListedObjects() = 0;
  // object becomes the only object; an empty handle clears the objects.
  virtual HRESULT SetObjectToMirror(const QARISpecObject_var& object) = 0;
  // The container of copies, null when there is none.
  virtual HRESULT GetResultContainer(QARISpecObject_var& container) = 0;
  virtual bool IsOlderKind() = 0;
  virtual HRESULT SetOlderKind(bool older) = 0;
  // The mirror's single copy as a position: a grid of one vector, zero (the caller deletes it),
  // and the own transformation of position (0, 0), the reflection about the mirroring element
  // (false, and the identity left, without an element or at any other position).
  virtual QARMathGridOfVectors* GetGridOfVectors() = 0;
  virtual bool GetInstanceTransformation(int i, int j, QARMathTransformation& transformation) = 0;
  // Computes the copies again: the mirror is updated, its build making each copy's body its
  // object's body reflected about the mirroring element; the update's error (QARMfErrUpdate, or
  // any error a test made its update raise) is raised out of the call.
  virtual HRESULT Recompute() = 0;
};
using QARIPrtMirror_var = QARHandle<QARIPrtMirror>;

// The part's factory of mirrors: a new mirror after the current feature of the part's current
// tool, made current, about element (may be null) of objects (empty: the current solid), in mode
// 1; null when the part refuses (QARPrtFactoryControl).
class QARIPrtMirrorFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMirrorFactory)
 public:
  virtual QARISpecObject_var CreateMirror(const QARISpecObject_var& element,
                                          const QARListValQARISpecObject_var& objects) = 0;
};
using QARIPrtMirrorFactory_var = QARHandle<QARIPrtMirrorFactory>;

// Published on a mirror when its keep-specification option is pushed in a panel.
class QARPrtMirrorPushKeepSpecNotification : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARPrtMirrorPushKeepSpecNotification)
 public:
  explicit QARPrtMirrorPushKeepSpecNotification(QARBaseUnknown* mirror = nullptr);
};

// The shape classification of a feature: 1 for what may be mirrored or patterned on its own (a
// solid feature that adds material, a body with a result), 0 otherwise; a feature the host
// classified itself ("ShapeClassification") answers that.
int QARShapeClassificationOf(QARBaseUnknown* feature);

// The mirror's automation object ("AddObjectToMirror", "put_DesignIntent", "put_MirroringPlane").
class OrvekMirror : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekMirror)
};
using OrvekMirror_var = QARHandle<OrvekMirror>;
