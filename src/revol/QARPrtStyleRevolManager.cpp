// The shaft and groove style manager: its defaults and its meta-class, made once on first use.
#include "revol/QARPrtStyleRevolManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QARMetaClass* QARPrtStyleRevolManager::MetaObject() {
  static QARMetaClass* const meta = QARPrtRetrieveClassMetaObject("QARPrtStyleRevolManager", TypeOfClass_Implementation,
                                                                  QARPrtStyleSketchBasedManager::MetaObject(),
                                                                  sizeof(QARPrtStyleRevolManager), {"QARNull"});
  return meta;
}

QARMetaClass* QARPrtStyleRevolManager::GetMetaObject() const { return MetaObject(); }

QARPrtStyleRevolManager::QARPrtStyleRevolManager() : QARPrtStyleSketchBasedManager(kItemCount) {}

int QARPrtStyleRevolManager::GetDefaultStyle(int item) {
  switch (item) {
    case 1:
      return 15;
    case 3:
    case 4:
      return 31;
    default:
      return 0;
  }
}
