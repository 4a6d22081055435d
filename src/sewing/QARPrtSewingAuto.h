// QARPrtSewingAuto: the journal writer of sew surfaces. Each operation writes the automation call
// a macro makes for one change of a sew surface into the active macro journal; without one it
// writes nothing and answers E_FAIL, and the command goes on.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"

class QARPrtSewingAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtSewingAuto)
 public:
  // On the part's shape factory: "AddNewVolumeSewSurface" (context 4), "AddNewSurfacicSewSurface"
  // (context 1), "AddNewSewSurface" (any other); the new sew surface returned.
  static HRESULT AddNewSewSurface(const QARISpecObject_var& feature, int context);
  // "put_Surface" with the surface's reference (a null argument without one).
  static HRESULT put_Surface(const QARISpecObject_var& feature, const QARISpecObject_var& surface);
  static HRESULT put_SewingSide(const QARISpecObject_var& feature, int side);
  static HRESULT put_DeviationMode(const QARISpecObject_var& feature, int mode);
  // "put_Deviation" with the parameter's value, only when the feature's deviation mode is manual.
  static HRESULT put_Deviation(const QARISpecObject_var& feature, const QARIQvoParm_var& deviation);
  // "SetVolumeSupport" (context 4) or "SetSurfaceSupport" (context 1) with the support's reference;
  // nothing in another context, which has no support to set, nor without a reference.
  static HRESULT SetSupport(const QARISpecObject_var& feature, const QARISpecObject_var& support, int context);
  // "put_SewingIntersectionMode" with a boolean.
  static HRESULT put_SewingIntersectionMode(const QARISpecObject_var& feature, bool on);
  // The faces to remove and the simplify mode, which a macro needs to make the same sew surface:
  // method ("AddFaceToRemove", "RemoveFaceToRemove") with the face's reference; "put_SimplifyMode".
  static HRESULT ChangeFaceToRemove(const QARISpecObject_var& feature, const char* method,
                                    const QARISpecObject_var& face);
  static HRESULT put_Value(const QARISpecObject_var& feature, const char* method, int value);
};
