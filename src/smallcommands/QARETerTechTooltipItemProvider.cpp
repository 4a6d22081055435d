// The technological results' tooltip item provider.
#include "smallcommands/QARETerTechTooltipItemProvider.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARETerTechTooltipItemProvider, QARI3DMTooltipItemProvider, TypeOfClass_CacheExtension,
                        "QARTRHole", "QARTRThread", "QARTRUserFeature")

HRESULT QARETerTechTooltipItemProvider::GetItems(QARListValQARBaseUnknown_var& items) {
  items.Append(QARBaseUnknown_var(GetImpl()));
  return S_OK;
}
