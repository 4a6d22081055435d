// Rendering settings of the 3D viewers: each viewer draws on a support, which keeps the highlight
// rendering modes pushed on it and the highlight rendering (mode and colours) set for each. Nothing
// is drawn; a test reads what the support was given.
#pragma once

#include <map>
#include <vector>

// A colour with its alpha, 0 to 255 each.
struct QARVisColor {
  int red = 0, green = 0, blue = 0, alpha = 255;
  friend bool operator==(const QARVisColor&, const QARVisColor&) = default;
};

// How highlighted elements are drawn: a mode (1: coloured) and three colours (the highlighted
// elements, their edges, and what is preselected).
class QARVisHighlightRenderingData {
 public:
  QARVisHighlightRenderingData(int mode, const QARVisColor& first, const QARVisColor& second, const QARVisColor& third)
      : mode_(mode), colors_{first, second, third} {}
  int GetMode() const { return mode_; }
  const QARVisColor& GetColor(int index) const { return colors_[index]; }

 private:
  int mode_;
  QARVisColor colors_[3];
};

// The drawing support of a viewer.
class QARSupport {
 public:
  // The highlight rendering modes pushed, in order, and the rendering set for each mode.
  const std::vector<int>& GetHighlightRenderingModes() const { return pushedModes_; }
  const QARVisHighlightRenderingData* GetHighlightRendering(int mode) const;

 private:
  friend class QARVisRenderingQualityManager;
  std::vector<int> pushedModes_;
  std::map<int, QARVisHighlightRenderingData> renderings_;
};

class QARVisRenderingQualityManager {
 public:
  static void PushHighlightRenderingMode(QARSupport& support, int mode);
  static void SetHighlightRendering(QARSupport& support, int mode, const QARVisHighlightRenderingData& data);
};
