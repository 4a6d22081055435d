// QAREPrtRevolPreviewVisu: the preview extension of shafts and grooves (late types "Groove" and
// "Shaft"). A revolution made by an older release is brought up to date before each preview.
#pragma once

#include "framework/sketchbased/SketchBasedPreviewVisu.h"

class QAREPrtRevolPreviewVisu : public SketchBasedPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtRevolPreviewVisu)
 public:
  QAREPrtRevolPreviewVisu() = default;
  ~QAREPrtRevolPreviewVisu() override = default;

 protected:
  HRESULT InternalBuildPreview(QARError*& error) override;
};
