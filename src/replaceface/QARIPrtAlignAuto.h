// QARIPrtAlignAuto: the automation interface of replace-face features (late type "Align"), through
// which their definition command journals what it changes. The library declares it under its own
// identifier; each operation writes one macro entry (nothing when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtAlignAuto = {
    0xE5BE7F62, 0x60B3, 0x48AB, {0x9A, 0x6E, 0x60, 0xAB, 0xFC, 0xAE, 0x2A, 0x67}};

class QARIPrtAlignAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAlignAuto)
 public:
  // "put_SplittingSide" with the feature's splitting side.
  virtual void put_SplittingSide() = 0;
  // "AddRemoveFace" and "DeleteRemoveFace" with the face's reference (a null one for a face
  // without reference).
  virtual void AddRemoveFace(const QARISpecObject_var& face) = 0;
  virtual void DeleteRemoveFace(const QARISpecObject_var& face) = 0;
  // "AddSplitPlane" with the surface's reference.
  virtual void AddSplitPlane(const QARISpecObject_var& surface) = 0;
  // "SetObjectToAlign" with the reference of the volume whose faces a volume replace face replaces.
  virtual void SetObjectToAlign(const QARISpecObject_var& volume) = 0;
  // The creation on the part's shape factory ("AddNewVolumeReplaceFace" for a volume replace face):
  // 0 when written, E_FAIL without an active journal or without the feature's container.
  virtual HRESULT AddNewReplaceFace() = 0;
};
using QARIPrtAlignAuto_var = QARHandle<QARIPrtAlignAuto>;
