// QARIPrtHoleAnalysisPanel: the panel of the hole analysis, which the classic and the widget dialog
// both implement, so that the analysis command reaches its panel whichever of them it shows. The
// library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtHoleAnalysisPanel = {
    0x21C3FC55, 0xA015, 0x47A0, {0x89, 0xF0, 0x2C, 0x0B, 0x98, 0x4B, 0x61, 0x80}};

class QARIPrtHoleAnalysisPanel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHoleAnalysisPanel)
};
