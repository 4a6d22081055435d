// QARIPrtRevolAuto: the automation interface of shafts and grooves, through which macros drive a
// revolution feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtRevolAuto = {
    0x6BE29750, 0x7427, 0x11D4, {0xA7, 0x44, 0x00, 0x04, 0xAC, 0xB7, 0x14, 0x70}};

class QARIPrtRevolAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRevolAuto)
};
