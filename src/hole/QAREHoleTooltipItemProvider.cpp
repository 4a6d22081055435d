// The hole's tooltip item provider.
#include "hole/QAREHoleTooltipItemProvider.h"

#include "framework/registration/QARPrtMetaClasses.h"

// Offers the hole as a tooltip item: GetItems appends the extension itself and leaves the list's
// earlier entries in place.
QAR_PRT_IMPLEMENT_CLASS(QAREHoleTooltipItemProvider, QARI3DMTooltipItemProvider, TypeOfClass_CacheExtension, "Hole")

HRESULT QAREHoleTooltipItemProvider::GetItems(QARListValQARBaseUnknown_var& items) {
  items.Append(QARBaseUnknown_var(this));
  return 0;
}
