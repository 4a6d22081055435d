// QARIPrtAlignAuto: the automation interface of replace-face features (late type "Align"), through
// which their definition command journals what it changes. The library declares it under its own
// identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtAlignAuto = {
    0xE5BE7F62, 0x60B3, 0x48AB, {0x9A, 0x6E, 0x60, 0xAB, 0xFC, 0xAE, 0x2A, 0x67}};

class QARIPrtAlignAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAlignAuto)
};
