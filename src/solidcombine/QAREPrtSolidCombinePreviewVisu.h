// QAREPrtSolidCombinePreviewVisu: the preview extension of solid combines (late type
// "SolidCombine"): no preview is built while the feature's own check refuses it.
#pragma once

#include "qar/previewvisu.h"

class QAREPrtSolidCombinePreviewVisu : public QARExtPrtPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtSolidCombinePreviewVisu)
 public:
  QAREPrtSolidCombinePreviewVisu() = default;
  ~QAREPrtSolidCombinePreviewVisu() override = default;

 protected:
  // E_FAIL with "PrtSolCombInp1" while the feature's check fails; the caller owns the error.
  HRESULT InternalBuildPreview(QARError*& error) override;
  bool HasPreview() override { return true; }
};
