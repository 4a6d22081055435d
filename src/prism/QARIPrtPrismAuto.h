// QARIPrtPrismAuto: the automation interface of pads and pockets, through which macros drive a
// prism feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtPrismAuto = {
    0xE759C2E8, 0xCB37, 0x11D2, {0xA6, 0x91, 0x00, 0x60, 0x94, 0xB9, 0x78, 0x9E}};

class QARIPrtPrismAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrismAuto)
};
