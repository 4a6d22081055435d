// Option masks per panel item.
#include "framework/panels/QARPrtStyleManager.h"

#include "library/VelmorUIFramework.h"

// Keeps one option mask per panel item, addressed by 1-based item numbers over a 0-based vector.
// Masks start at 0; a caller fills them in item order with AddStyle or loads the subclass defaults
// with ResetStyles, and queries then go through GetStyle. The meta-class is made on first request
// and shared by all instances.
QARMetaClass* QARPrtStyleManager::meta_object = nullptr;

QARMetaClass* QARPrtStyleManager::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QARPrtStyleManager", TypeOfClass_Implementation, nullptr, "QARNull",
                                         kVelmorUIFramework, sizeof(QARPrtStyleManager));
  return meta_object;
}

QARMetaClass* QARPrtStyleManager::GetMetaObject() const { return MetaObject(); }
const char* QARPrtStyleManager::IsA() const { return GetMetaObject()->GetName(); }
int QARPrtStyleManager::IsAKindOf(const char* name) const { return GetMetaObject()->IsAKindOf(name); }

QARPrtStyleManager::QARPrtStyleManager(int itemCount)
    : itemCount_(itemCount > 0 ? itemCount : 0), masks_(static_cast<size_t>(itemCount_), 0) {}

QARPrtStyleManager::~QARPrtStyleManager() = default;

int QARPrtStyleManager::AddStyle(int mask) {
  // With two items, the first two calls return 1 and 2; a third drops its mask and returns 2
  // again.
  if (addedCount_ < itemCount_) masks_[static_cast<size_t>(addedCount_++)] = mask;
  return addedCount_;
}

int QARPrtStyleManager::GetStyle(int item) const {
  if (item < 1 || item > itemCount_) return 0;
  return masks_[static_cast<size_t>(item - 1)];
}

void QARPrtStyleManager::ResetStyles() {
  // Defaults come from a virtual function, so they are loaded here and not in the base
  // constructor, where the subclass override could not yet be called.
  for (int item = 1; item <= itemCount_; ++item) masks_[static_cast<size_t>(item - 1)] = GetDefaultStyle(item);
  addedCount_ = 0;
}

// The result is the shared bits, not 0 or 1: mask 6 with flag 4 gives 4, so test it against zero.
int QARPrtStyleManager::IsStyleSet(int flag, int item) const { return GetStyle(item) & flag; }
