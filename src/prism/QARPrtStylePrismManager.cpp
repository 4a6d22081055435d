// The pad and pocket style manager: its defaults and its meta-class.
#include "prism/QARPrtStylePrismManager.h"

#include "library/VelmorUIFramework.h"

QARMetaClass* QARPrtStylePrismManager::meta_object = nullptr;

QARMetaClass* QARPrtStylePrismManager::MetaObject() {
  if (!meta_object)
    meta_object = fct_RetrieveMetaObject("QARPrtStylePrismManager", TypeOfClass_Implementation,
                                         QARPrtStyleSketchBasedManager::MetaObject(), "QARNull", kVelmorUIFramework,
                                         sizeof(QARPrtStylePrismManager));
  return meta_object;
}

QARMetaClass* QARPrtStylePrismManager::GetMetaObject() const { return MetaObject(); }

QARPrtStylePrismManager::QARPrtStylePrismManager() : QARPrtStyleSketchBasedManager(kItemCount) {}

int QARPrtStylePrismManager::GetDefaultStyle(int item) {
  static constexpr int defaults[kItemCount] = {15, 0, 31, 31, 1};
  return item >= 1 && item <= kItemCount ? defaults[item - 1] : 0;
}
