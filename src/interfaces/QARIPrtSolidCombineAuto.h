// QARIPrtSolidCombineAuto: the automation interface of solid combines, through which macros drive
// the feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtSolidCombineAuto = {
    0xD43AD5FA, 0x1DAA, 0x4401, {0xA5, 0xF0, 0xC7, 0xC2, 0x4C, 0x94, 0x32, 0xD6}};

class QARIPrtSolidCombineAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombineAuto)
};
