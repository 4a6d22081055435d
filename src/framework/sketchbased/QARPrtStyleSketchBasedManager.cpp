// Limit types and list positions of sketch-based panels.
#include "framework/sketchbased/QARPrtStyleSketchBasedManager.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtStyleSketchBasedManager, QARPrtStyleManager, TypeOfClass_Implementation, "QARNull")

QARPrtStyleSketchBasedManager::QARPrtStyleSketchBasedManager(int itemCount) : QARPrtStyleManager(itemCount) {}

// A type is offered only when both the current and the default mask of the limit's item allow it.
bool QARPrtStyleSketchBasedManager::IsLimitTypeAllowed(int limit, int type) {
  const int item = GetLimitItem(limit);
  const int allowed = (GetStyle(item) & GetDefaultStyle(item)) & 0xFFFF;
  return (allowed & (1 << type)) != 0;
}

int QARPrtStyleSketchBasedManager::GetComboIndexFromLimitType(int limit, int type) {
  if (type < 0 || type >= kLimitTypeCount || !IsLimitTypeAllowed(limit, type)) return -1;
  int position = -1;
  for (int t = 0; t <= type; ++t)
    if (IsLimitTypeAllowed(limit, t)) ++position;
  return position;
}

int QARPrtStyleSketchBasedManager::GetLimitTypeFromComboIndex(int limit, int position) {
  // A list with nothing chosen gives a negative position: it shows no type, rather than type 0,
  // which the limit may not even allow.
  if (position < 0) return -1;
  for (int t = 0; t < kLimitTypeCount; ++t) {
    if (IsLimitTypeAllowed(limit, t) && --position < 0) return t;
  }
  return -1;
}

void SetStyles(QARPrtStyleManager& manager, std::initializer_list<unsigned long> masks) {
  manager.ResetStyles();
  for (unsigned long mask : masks) manager.AddStyle(static_cast<int>(mask));
}
