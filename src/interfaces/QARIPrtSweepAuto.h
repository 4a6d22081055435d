// QARIPrtSweepAuto: the automation interface of swept features (ribs and slots), through which
// macros drive them. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtSweepAuto = {
    0xAAEE40D4, 0x1142, 0x11D4, {0x9E, 0xE6, 0x00, 0x50, 0x8B, 0x13, 0x16, 0xF4}};

class QARIPrtSweepAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSweepAuto)
};
