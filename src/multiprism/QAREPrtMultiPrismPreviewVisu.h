// QAREPrtMultiPrismPreviewVisu: the preview extension of multi-pads and multi-pockets (late types
// "MultiPad" and "MultiPocket"): the host's preview, always offered.
#pragma once

#include "qar/previewvisu.h"

class QAREPrtMultiPrismPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtMultiPrismPreviewVisu)
 public:
  QAREPrtMultiPrismPreviewVisu() = default;
  ~QAREPrtMultiPrismPreviewVisu() override = default;

 protected:
  bool HasPreview() override { return true; }
};
