// The sew surface ("SewSurface") as the part-design library presents it: a surface sewn onto the
// part's body, onto a support volume (which becomes its input shape) or onto a support surface,
// optionally with faces of the support removed, on a side, with its intersect-body and
// simplify-geometry options and its deviation (tolerant) mode with a maximum-deviation parameter.
// QARISewing holds the sewing's own values; QARIPrtSewing the part-design side (the faces to
// remove, the support kind). This host has no geometry kernel: a sew surface's result is its
// input's body; its update fails without a surface to sew, and, leaving the surface's body as its
// error geometry ("listErrorGeom1", qar/faultygeometry.h), when the surface has edges but no face.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARPathElement;

// The support kinds, which are also the sew command's context codes.
enum QARSewingSupport : int { QARSewingOnBody = 0, QARSewingOnSurface = 1, QARSewingOnVolume = 4 };

// The deviation modes: none, automatic (the default), manual (the maximum deviation is the
// feature's parameter).
enum QARSewingDeviationMode : int {
  QARSewingDeviationNone = 1,
  QARSewingDeviationAuto = 2,
  QARSewingDeviationManual = 3
};

// The modification whose level enables the deviation mode in the classic panel; a sew surface
// made now stands at this level.
inline constexpr char ModifSewing1[] = "ModifSewing1";
inline constexpr int QARModifSewing1CurrentLevel = 104;

class QARISewing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISewing)
 public:
  // The surface to sew (null: none); setting null clears it.
  virtual HRESULT SetSurface(const QARISpecObject_var& surface) = 0;
  virtual QARISpecObject_var GetSurface() = 0;
  // 0 or 1.
  virtual HRESULT SetSewingSide(int side) = 0;
  virtual int GetSewingSide() = 0;
  // Intersect body: 1 on, 0 off.
  virtual HRESULT SetIntersectionMode(int mode) = 0;
  virtual int GetIntersectionMode() = 0;
  // Simplify geometry: 1 on, 0 off.
  virtual HRESULT SetSimplifyMode(int mode) = 0;
  virtual int GetSimplifyMode() = 0;
  // The support surface of a surface-support sewing.
  virtual HRESULT SetSurfaceSupport(const QARISpecObject_var& support) = 0;
  virtual QARISpecObject_var GetSurfaceSupport() = 0;
  // The maximum-deviation parameter (null: none yet).
  virtual HRESULT SetDeviationParm(const QARIQvoParm_var& parameter) = 0;
  virtual QARIQvoParm_var GetDeviationParm() = 0;
  // E_INVALIDARG outside QARSewingDeviationMode (the mode is left as it was).
  virtual HRESULT SetDeviationMode(int& mode) = 0;
  virtual HRESULT GetDeviationMode(int& mode) = 0;
  // Nonzero when the picked face may become a face to remove: a face of the feature's input body.
  virtual int AcceptsFace(QARPathElement* path) = 0;
  // The same for a feature in a geometrical set: non-negative when accepted, -1 otherwise.
  virtual int AcceptsFaceInSet(QARPathElement* path) = 0;
};
using QARISewing_var = QARHandle<QARISewing>;

class QARIPrtSewing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSewing)
 public:
  // E_FAIL for a null face or one held already (adding), or one not held (removing).
  virtual HRESULT AddFaceToRemove(const QARISpecObject_var& face) = 0;
  virtual HRESULT RemoveFaceToRemove(const QARISpecObject_var& face) = 0;
  // The faces to remove in the order they came.
  virtual HRESULT GetFacesToRemove(QARListValQARISpecObject_var& faces) = 0;
  QARListValQARISpecObject_var GetFacesToRemove() {
    QARListValQARISpecObject_var faces;
    GetFacesToRemove(faces);
    return faces;
  }
  virtual int GetFacesToRemoveCount() = 0;
  // 1-based; null out of range.
  virtual QARISpecObject_var GetFaceToRemove(int position) = 0;
  // The listed face that designates the picked face alone; null when none does.
  virtual QARISpecObject_var FindFaceToRemove(QARPathElement* path) = 0;
  // The support kind (QARSewingSupport).
  virtual int GetSewingType() = 0;
};
using QARIPrtSewing_var = QARHandle<QARIPrtSewing>;

// The automation object of a sew surface: what the shape factory's "AddNew...SewSurface" returns
// and the receiver of its entries.
class OrvekSewing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekSewing)
};
using OrvekSewing_var = QARHandle<OrvekSewing>;

// The sew surface the part's factory makes (QARIPrtFactory::CreateSewSurface and its volume and
// surfacic variants): inserted like every factory feature after the part's current feature, on its
// result (the body support), on support as its input (the volume support) or holding support as
// its support surface; with the surface given (none for null), side 0, deviation mode 2 and a
// maximum-deviation parameter "Deviation" of a tenth of the part's tolerance.
QARISpecObject_var QARInsertSewSurface(QARSpecObject& part, const QARISpecObject_var& surface, int supportKind,
                                       const QARISpecObject_var& support);
