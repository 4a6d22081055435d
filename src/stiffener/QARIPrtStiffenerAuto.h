// QARIPrtStiffenerAuto: the automation interface of stiffeners, through which macros drive the
// feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtStiffenerAuto = {
    0xD4843D00, 0x7427, 0x11D4, {0xA7, 0x44, 0x00, 0x04, 0xAC, 0xB7, 0x14, 0x70}};

class QARIPrtStiffenerAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtStiffenerAuto)
};
