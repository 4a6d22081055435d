// QARPrtStyleHoleManager: the style manager of the hole definition command. Item 1 lets the
// positioning sketch be edited (bit 2), item 3 lists the limit modes of the hole's limit (bits 1
// blind, 2 up to next, 4 up to last, 8 up to plane, 16 up to surface), item 5 offers the
// main-diameter annotation (bit 1).
#pragma once

#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"

class QARPrtStyleHoleManager : public QARPrtStyleSketchBasedManager {
  QAR_DECLARE_CLASS(QARPrtStyleHoleManager)
 public:
  QARPrtStyleHoleManager();

  // Items 1 to 5: 2, 0, 31, 31, 1; any other item 0.
  int GetDefaultStyle(int item) override;
  // The sketch item: the hole's name for the base's profile item.
  int GetSketchItem() const { return kProfileItem; }
  int GetProfileItem() override { return GetSketchItem(); }
  // 3 for the hole's limit.
  int GetLimitItem(int limit) override { return LimitItemOf(limit); }

  static constexpr int kItemCount = 5;
};
