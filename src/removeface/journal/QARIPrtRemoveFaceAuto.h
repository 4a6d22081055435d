// QARIPrtRemoveFaceAuto: the automation interface of remove-face features, through which their
// commands journal the creation of a feature and each face that joins or leaves its lists. The
// library declares it under its own identifier; each operation writes one macro entry (nothing
// when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtRemoveFaceAuto = {
    0xFFFE98F9, 0xC2DA, 0x4FED, {0xA1, 0xE4, 0xD6, 0x6F, 0xD4, 0xDE, 0x2B, 0xB0}};

class QARIPrtRemoveFaceAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRemoveFaceAuto)
 public:
  virtual void put_KeepFace(const QARISpecObject_var& face) = 0;
  virtual void put_RemoveFace(const QARISpecObject_var& face) = 0;
  virtual void remove_KeepFace(const QARISpecObject_var& face) = 0;
  virtual void remove_RemoveFace(const QARISpecObject_var& face) = 0;
  // The creation on the part's shape factory, with no face: the faces follow, one entry each.
  virtual void AddNewRemoveFace() = 0;
};
using QARIPrtRemoveFaceAuto_var = QARHandle<QARIPrtRemoveFaceAuto>;
