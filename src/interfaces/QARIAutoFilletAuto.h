// QARIAutoFilletAuto: the automation interface of automatic fillets, through which macros drive the
// feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIAutoFilletAuto = {
    0x66913D72, 0x40FF, 0x4380, {0x81, 0x51, 0x0E, 0x59, 0x3C, 0xE5, 0x75, 0xEE}};

class QARIAutoFilletAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIAutoFilletAuto)
};
