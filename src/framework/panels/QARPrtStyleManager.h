// Option masks of the numbered items of a definition command's panel: the panel asks the manager
// whether an option is offered for an item; each concrete manager gives its panel's defaults.
#pragma once

#include <vector>

#include "qar/objectmodeler.h"

class QARPrtStyleManager {
 public:
  explicit QARPrtStyleManager(int itemCount);
  virtual QARMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* name) const;
  virtual ~QARPrtStyleManager();
  // The default mask of item i (1-based).
  virtual int GetDefaultStyle(int item) = 0;

  static QARMetaClass* MetaObject();

  // Writes the next item's mask while there is room; answers how many were written.
  int AddStyle(int mask);
  // The mask of item i, or 0 outside 1..n.
  int GetStyle(int item) const;
  // Every item back to its default; AddStyle starts again at item 1.
  void ResetStyles();
  // The mask of item i ANDed with flag, or 0 outside 1..n.
  int IsStyleSet(int flag, int item) const;

  QARPrtStyleManager(const QARPrtStyleManager&) = delete;
  QARPrtStyleManager& operator=(const QARPrtStyleManager&) = delete;

 private:
  static QARMetaClass* meta_object;
  int itemCount_;
  int addedCount_ = 0;
  std::vector<int> masks_;
};
