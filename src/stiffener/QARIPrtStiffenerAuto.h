// QARIPrtStiffenerAuto: the automation interface of stiffeners, through which the stiffener
// commands journal each change they made to a stiffener. The library declares it under its own
// identifier; each operation reads the stiffener's current value and writes one macro entry
// (nothing when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtStiffenerAuto = {
    0xD4843D00, 0x7427, 0x11D4, {0xA7, 0x44, 0x00, 0x04, 0xAC, 0xB7, 0x14, 0x70}};

class QARIPrtStiffenerAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtStiffenerAuto)
 public:
  // "SetProfileElement" with element (nothing for a null element), or with the profile's first.
  virtual void LogProfileElement(const QARISpecObject_var& element) = 0;
  virtual void LogProfileElementFromFeature() = 0;
  virtual void LogIsSymmetric() = 0;
  virtual void LogReverseThickness() = 0;
  virtual void LogReverseDepth() = 0;
  virtual void LogIsFromTop() = 0;
};
using QARIPrtStiffenerAuto_var = QARHandle<QARIPrtStiffenerAuto>;
