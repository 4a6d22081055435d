// The hole style manager: its defaults and its meta-class, made once on first use.
#include "hole/QARPrtStyleHoleManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStyleHoleManager, QARPrtStyleSketchBasedManager, TypeOfClass_Implementation, "QARNull")

QARPrtStyleHoleManager::QARPrtStyleHoleManager() : QARPrtStyleSketchBasedManager(kItemCount) {}

int QARPrtStyleHoleManager::GetDefaultStyle(int item) {
  constexpr int defaults[] = {2, 0, 31, 31, 1};
  return item >= 1 && item <= kItemCount ? defaults[item - 1] : 0;
}
