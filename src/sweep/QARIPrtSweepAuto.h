// QARIPrtSweepAuto: the automation interface of ribs and slots, through which the rib and slot
// commands journal each change they made to a sweep. The library declares it under its own
// identifier; each operation reads the sweep's current value and writes one macro entry (nothing
// when no journal records).
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtSweepAuto = {
    0xAAEE40D4, 0x1142, 0x11D4, {0x9E, 0xE6, 0x00, 0x50, 0x8B, 0x13, 0x16, 0xF4}};

class QARIPrtSweepAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweepAuto)
 public:
  // "SetProfileElement" with element (nothing for a null element), or with the profile's first.
  virtual void LogProfileElement(const QARISpecObject_var& element) = 0;
  virtual void LogProfileElementFromFeature() = 0;
  // "put_CenterCurveElement" with element (nothing for a null element), or with the sweep's own.
  virtual void LogCenterCurveElement(const QARISpecObject_var& element) = 0;
  virtual void LogCenterCurveElementFromFeature() = 0;
  virtual void LogKeepAngleOption() = 0;
  virtual void LogPullingDirElement() = 0;
  virtual void LogReferenceSurfaceElement() = 0;
  virtual void LogMergeMode() = 0;
  // "AddNewRibFromRef" or "AddNewSlotFromRef" on the part, once for a sweep.
  virtual void LogCreation() = 0;
  virtual void LogIsThin() = 0;
  virtual void LogMergeEnd() = 0;
  virtual void LogNeutralFiber() = 0;
  virtual void LogMoveProfileToPath() = 0;
  virtual void LogNormalAxisDirReverse() = 0;
  virtual void LogAnchorDirReverse() = 0;
};
using QARIPrtSweepAuto_var = QARHandle<QARIPrtSweepAuto>;
