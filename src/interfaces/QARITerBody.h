// QARITerBody: an interface of the technological-result framework, which the technological-result
// and boolean commands ask objects for. The library makes its meta-class, under the framework name
// "QARTechResultInterfaces".
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARITerBody = {0xDD404FC5, 0x8FFC, 0x4B39, {0xAA, 0x23, 0xAB, 0x76, 0x47, 0xB5, 0x0A, 0x0F}};

class QARITerBody : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITerBody)
};
