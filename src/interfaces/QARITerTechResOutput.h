// QARITerTechResOutput: an interface of the technological-result framework, which the
// technological-result and boolean commands ask objects for. The library makes its meta-class,
// under the framework name "QARTechResultInterfaces".
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARITerTechResOutput = {
    0xDE108378, 0x2B9D, 0x42F8, {0xA2, 0xF8, 0x3C, 0xB4, 0x17, 0xC2, 0x6A, 0xFF}};

// A body's publication of its technological results.
class QARITerTechResOutput : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITerTechResOutput)
 public:
  // The results the body publishes (an object answering the host's QARITerTechResResults), with
  // one reference for the caller; made when create is true and there are none yet.
  virtual HRESULT GetResults(QARBaseUnknown** results, bool create) = 0;
  // The body's output object (a spec object), with one reference for the caller; made when create
  // is true and the body has none yet.
  virtual HRESULT GetOutput(QARBaseUnknown** output, bool create) = 0;
};
using QARITerTechResOutput_var = QARHandle<QARITerTechResOutput>;
