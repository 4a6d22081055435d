// QARPrtStyleRevolManager: the options a use of the shaft and groove definition command offers.
// Five items: 1 the profile options, 3 and 4 the kinds allowed for the first and second angular
// limit (bit 1 << kind); items 2 and 5 are kept for the sketch-based layout and read by no one here.
#pragma once

#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"

class QARPrtStyleRevolManager : public QARPrtStyleSketchBasedManager {
  QAR_DECLARE_CLASS(QARPrtStyleRevolManager)
 public:
  QARPrtStyleRevolManager();

  // Items 1 to 5: 15, 0, 31, 31, 0; any other item 0.
  int GetDefaultStyle(int item) override;
  // The profile item.
  int GetProfileItem() override { return kProfileItem; }
  // 3 for the first limit, 4 for the second.
  int GetLimitItem(int limit) override { return LimitItemOf(limit); }

  static constexpr int kItemCount = 5;
};
