// The close surface ("CloseSurface") as the part-design library presents it: a surface (the object
// to close) closed into a solid, or in the volume context into a volume. QARIClose holds the
// object to close; QARIPrtClose the mark by which a failed update asks for its faulty geometry to
// be extracted. This host has no geometry kernel: a close surface's result is its input's body;
// its update fails without an object to close, and, when the object's body holds edges but no
// face, it leaves that body as error geometry ("listErrorGeom1", qar/faultygeometry.h) and sets
// the extraction mark.
#pragma once

#include "qar/features/spec.h"

class QARIClose : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIClose)
 public:
  // The object to close (null: none); setting null clears it.
  virtual HRESULT SetSurface(const QARISpecObject_var& surface) = 0;
  virtual QARISpecObject_var GetSurface() = 0;
};
using QARIClose_var = QARHandle<QARIClose>;

class QARIPrtClose : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtClose)
 public:
  // 1 when the last update failed in a way whose geometry may be extracted, else 0.
  virtual int GetExtractionMark() = 0;
  virtual HRESULT SetExtractionMark(int mark) = 0;
};
using QARIPrtClose_var = QARHandle<QARIPrtClose>;

// The automation object of a close surface: what "AddNewCloseSurface" and
// "AddNewVolumeCloseSurface" return and the receiver of its entries.
class OrvekCloseSurface : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekCloseSurface)
};
using OrvekCloseSurface_var = QARHandle<OrvekCloseSurface>;

// The close surface the part's factory makes (QARIPrtFactory::CreateCloseSurface and
// CreateVolumeCloseSurface): inserted like every factory feature after the part's current feature,
// on its result, with the object to close given (none for null); volume marks a volume.
QARISpecObject_var QARInsertCloseSurface(QARSpecObject& part, const QARISpecObject_var& surface, bool volume);
