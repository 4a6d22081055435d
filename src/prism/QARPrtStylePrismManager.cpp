// The pad and pocket style manager: its defaults and its meta-class.
#include "prism/QARPrtStylePrismManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStylePrismManager, QARPrtStyleSketchBasedManager, TypeOfClass_Implementation, "QARNull")

QARPrtStylePrismManager::QARPrtStylePrismManager() : QARPrtStyleSketchBasedManager(kItemCount) {}

int QARPrtStylePrismManager::GetDefaultStyle(int item) {
  static constexpr int defaults[kItemCount] = {15, 0, 31, 31, 1};
  return item >= 1 && item <= kItemCount ? defaults[item - 1] : 0;
}
