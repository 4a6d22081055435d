// QAREPrtPrismPreviewVisu: the preview extension of pads and pockets (late types "Pad" and
// "Pocket"). A prism that has nothing to preview is refused with "PrtPrismInp1" instead of being
// updated.
#pragma once

#include "framework/sketchbased/SketchBasedPreviewVisu.h"

class QAREPrtPrismPreviewVisu : public SketchBasedPreviewVisu {
  QAR_DECLARE_CLASS(QAREPrtPrismPreviewVisu)
 public:
  QAREPrtPrismPreviewVisu() = default;
  ~QAREPrtPrismPreviewVisu() override = default;

 protected:
  HRESULT InternalBuildPreview(QARError*& error) override;
};
