// QARIPrtPatternAnalysisPanel: the panel of the pattern analysis, which the classic and the widget
// dialog both implement, so that the analysis command reaches its panel whichever of them it shows.
// The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIPrtPatternAnalysisPanel = {
    0xA1DFA1EC, 0x8436, 0x46BE, {0x86, 0x15, 0x36, 0xE6, 0x58, 0x65, 0x54, 0x47}};

class QARIPrtPatternAnalysisPanel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternAnalysisPanel)
};
