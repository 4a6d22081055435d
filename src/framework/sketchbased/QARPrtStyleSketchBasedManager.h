// Style manager of sketch-based features: also translates between a limit's types (0 to 4) and
// their positions in the panel's limit-type list, which shows only the allowed types.
#pragma once

#include "framework/panels/QARPrtStyleManager.h"

class QARPrtStyleSketchBasedManager : public QARPrtStyleManager {
 public:
  explicit QARPrtStyleSketchBasedManager(int itemCount);
  QARMetaClass* GetMetaObject() const override;
  static QARMetaClass* MetaObject();

  // For the concrete manager's own use; the base never calls it.
  virtual int GetItemStyle(int item) = 0;
  // The item that holds the mask of limit number limit.
  virtual int GetLimitItem(int limit) = 0;

  // The position (from 0) of type among the allowed types of limit, or -1.
  int GetComboIndexFromLimitType(int limit, int type);
  // The type shown at position of limit's list, or -1 when there is none.
  int GetLimitTypeFromComboIndex(int limit, int position);

 private:
  static constexpr int kLimitTypeCount = 5;
  bool IsLimitTypeAllowed(int limit, int type);

  static QARMetaClass* meta_object;
};
