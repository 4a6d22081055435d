// QARPrtStylePrismManager: the options a use of the pad and pocket definition command offers. Five
// items: 1 the profile options, 2 unused by pads and pockets, 3 and 4 the limit kinds allowed for
// the first and second limit (bit 1 << kind), 5 the thin option.
#pragma once

#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"

class QARPrtStylePrismManager : public QARPrtStyleSketchBasedManager {
  QAR_DECLARE_CLASS(QARPrtStylePrismManager)
 public:
  QARPrtStylePrismManager();

  // Items 1 to 5: 15, 0, 31, 31, 1; any other item 0.
  int GetDefaultStyle(int item) override;
  // The profile item.
  int GetProfileItem() override { return kProfileItem; }
  // 3 for the first limit, 4 for the second.
  int GetLimitItem(int limit) override { return LimitItemOf(limit); }

  // Profile option: a profile selection removes the sketch's constraints.
  static constexpr int kRemoveConstraints = 8;
  // Thin option: the classic panel builds its thin controls.
  static constexpr int kThinOption = 1;
  static constexpr int kItemCount = 5;
};
