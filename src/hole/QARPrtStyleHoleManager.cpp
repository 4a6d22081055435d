// The hole style manager: its defaults and its meta-class, made once on first use.
#include "hole/QARPrtStyleHoleManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QARMetaClass* QARPrtStyleHoleManager::MetaObject() {
  static QARMetaClass* const meta = QARPrtRetrieveClassMetaObject("QARPrtStyleHoleManager", TypeOfClass_Implementation,
                                                                  QARPrtStyleSketchBasedManager::MetaObject(),
                                                                  sizeof(QARPrtStyleHoleManager), {"QARNull"});
  return meta;
}

QARMetaClass* QARPrtStyleHoleManager::GetMetaObject() const { return MetaObject(); }

QARPrtStyleHoleManager::QARPrtStyleHoleManager() : QARPrtStyleSketchBasedManager(kItemCount) {}

int QARPrtStyleHoleManager::GetDefaultStyle(int item) {
  constexpr int defaults[] = {2, 0, 31, 31, 1};
  return item >= 1 && item <= kItemCount ? defaults[item - 1] : 0;
}
