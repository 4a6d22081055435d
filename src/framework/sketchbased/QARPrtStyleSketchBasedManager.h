// Style manager of sketch-based features: also translates between a limit's types (0 to 4) and
// their positions in the panel's limit-type list, which shows only the allowed types.
#pragma once

#include <initializer_list>

#include "framework/panels/QARPrtStyleManager.h"

class QARPrtStyleSketchBasedManager : public QARPrtStyleManager {
  QAR_DECLARE_CLASS(QARPrtStyleSketchBasedManager)
 public:
  explicit QARPrtStyleSketchBasedManager(int itemCount);

  // The layout every sketch-based manager keeps: the profile's (or the sketch's) options in item 1,
  // the kinds allowed for the first and second limit in items 3 and 4.
  static constexpr int kProfileItem = 1;
  static constexpr int LimitItemOf(int limit) { return limit + 2; }

  // The item of the profile's (or the sketch's) options, for the concrete manager's own use; the
  // base never calls it.
  virtual int GetProfileItem() = 0;
  // The item that holds the mask of limit number limit.
  virtual int GetLimitItem(int limit) = 0;

  // The position (from 0) of type among the allowed types of limit, or -1.
  int GetComboIndexFromLimitType(int limit, int type);
  // The type shown at position of limit's list, or -1 when there is none.
  int GetLimitTypeFromComboIndex(int limit, int position);

 private:
  static constexpr int kLimitTypeCount = 5;
  bool IsLimitTypeAllowed(int limit, int type);
};

// Every mask of manager back to its default, then masks written from item 1 on while there is
// room: the restriction a sketch-based command puts on a use of its panel.
void SetStyles(QARPrtStyleManager& manager, std::initializer_list<unsigned long> masks);
