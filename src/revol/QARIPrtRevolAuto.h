// QARIPrtRevolAuto: the automation interface of shafts and grooves, through which the definition
// command journals each change it made to a revolution. The library declares it under its own
// identifier; each operation reads the revolution's current value and writes one macro entry
// (nothing when no journal records), or records a limit's parameter in the macro.
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtRevolAuto = {
    0x6BE29750, 0x7427, 0x11D4, {0xA7, 0x44, 0x00, 0x04, 0xAC, 0xB7, 0x14, 0x70}};

class QARIPrtRevolAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevolAuto)
 public:
  // "SetProfileElement" with element (nothing for a null element), or with the profile's first.
  virtual void JournalProfileElement(const QARISpecObject_var& element) = 0;
  virtual void JournalFirstProfileElement() = 0;
  virtual void JournalRevoluteAxis() = 0;
  virtual void JournalIsThin() = 0;
  virtual void JournalMergeEnd() = 0;
  virtual void JournalNeutralFiber() = 0;
  virtual void JournalFirstLimitMode() = 0;
  virtual void SaveFirstAngleInMacro() = 0;
  virtual void JournalFirstLimitingElement() = 0;
  virtual void SaveFirstOffsetInMacro() = 0;
  virtual void JournalSecondLimitMode() = 0;
  virtual void SaveSecondAngleInMacro() = 0;
  virtual void JournalSecondLimitingElement() = 0;
  virtual void SaveSecondOffsetInMacro() = 0;
};
using QARIPrtRevolAuto_var = QARHandle<QARIPrtRevolAuto>;
