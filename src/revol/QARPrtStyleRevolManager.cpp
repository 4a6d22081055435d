// The shaft and groove style manager: its defaults and its meta-class, made once on first use.
#include "revol/QARPrtStyleRevolManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStyleRevolManager, QARPrtStyleSketchBasedManager, TypeOfClass_Implementation, "QARNull")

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
