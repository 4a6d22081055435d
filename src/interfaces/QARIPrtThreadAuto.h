// QARIPrtThreadAuto: the automation interface of threads and taps, through which macros drive the
// feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtThreadAuto = {
    0xA5960495, 0xEE20, 0x11D4, {0x9E, 0x0C, 0x00, 0x50, 0x8B, 0x13, 0x16, 0xF4}};

class QARIPrtThreadAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtThreadAuto)
};
