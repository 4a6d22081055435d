// QARIPrtRemoveFaceAuto: the automation interface of remove-face features, through which macros
// drive the feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtRemoveFaceAuto = {
    0xFFFE98F9, 0xC2DA, 0x4FED, {0xA1, 0xE4, 0xD6, 0x6F, 0xD4, 0xDE, 0x2B, 0xB0}};

class QARIPrtRemoveFaceAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtRemoveFaceAuto)
};
