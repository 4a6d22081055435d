// QARIPrtThreadAuto: the automation interface of threads and taps, through which the thread
// commands and panels journal each change they made to a thread. The library declares it under its
// own identifier; each operation reads the thread's current value and writes one macro entry
// (nothing when no journal records).
#pragma once

#include "qar/objectmodeler.h"
#include "qar/strings.h"

inline constexpr IID IID_QARIPrtThreadAuto = {
    0xA5960495, 0xEE20, 0x11D4, {0x9E, 0x0C, 0x00, 0x50, 0x8B, 0x13, 0x16, 0xF4}};

class QARIPrtThreadAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThreadAuto)
 public:
  virtual void AddNewThreadWithOutRef() = 0;
  virtual void put_LateralFaceElement() = 0;
  virtual void put_LimitFaceElement() = 0;
  virtual void ReverseDirection() = 0;
  virtual void put_Side() = 0;
  virtual void put_Diameter() = 0;
  virtual void put_Pitch() = 0;
  virtual void put_Depth() = 0;
  virtual void CreateStandardThreadDesignTable(int type) = 0;
  virtual void SetExplicitPolarity() = 0;
  // The design table's file first, the standard's name second (the entry writes the name first).
  virtual void CreateUserStandardDesignTable(QARUnicodeString& file, QARUnicodeString& name) = 0;
};
using QARIPrtThreadAuto_var = QARHandle<QARIPrtThreadAuto>;
