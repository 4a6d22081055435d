// SketchBasedPreviewVisu: what the preview extensions of the sketch-based solids share: they build
// a preview of their own (the feature's update, after each feature's check), which the host's base
// would not.
#pragma once

#include "qar/previewvisu.h"

class SketchBasedPreviewVisu : public QARExtPrtPreviewVisu {
 protected:
  bool HasPreview() override { return true; }
};
