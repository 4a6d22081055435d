// QAREPrtSweepPreviewVisu: the preview extension of ribs and slots (late types "Rib" and "Slot"):
// a sweep is previewed only while the rib and slot command defines it and finds it complete.
#pragma once

#include "qar/previewvisu.h"

class QAREPrtSweepPreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtSweepPreviewVisu)
 public:
  QAREPrtSweepPreviewVisu() = default;
  ~QAREPrtSweepPreviewVisu() override = default;

 protected:
  bool HasPreview() override;
};
