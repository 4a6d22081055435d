// QARITerTechResOutput: an interface of the technological-result framework, which the
// technological-result and boolean commands ask objects for. The library makes its meta-class,
// under the framework name "QARTechResultInterfaces".
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARITerTechResOutput = {
    0xDE108378, 0x2B9D, 0x42F8, {0xA2, 0xF8, 0x3C, 0xB4, 0x17, 0xC2, 0x6A, 0xFF}};

class QARITerTechResOutput : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITerTechResOutput)
};
