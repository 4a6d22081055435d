// The highlight rendering kept on the supports of the viewers.
#include "qar/rendering.h"

// Keeps highlight rendering data by mode on a support and looks it up, answering null for a mode
// without data. Setting a mode again replaces its data; pushing a mode just appends to a separate
// list.
const QARVisHighlightRenderingData* QARSupport::GetHighlightRendering(int mode) const {
  auto it = renderings_.find(mode);
  return it == renderings_.end() ? nullptr : &it->second;
}

void QARVisRenderingQualityManager::PushHighlightRenderingMode(QARSupport& support, int mode) {
  support.pushedModes_.push_back(mode);
}

void QARVisRenderingQualityManager::SetHighlightRendering(QARSupport& support, int mode,
                                                          const QARVisHighlightRenderingData& data) {
  support.renderings_.insert_or_assign(mode, data);
}
