// The thread's tooltip item provider.
#include "thread/QAREThreadTooltipItemProvider.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QAREThreadTooltipItemProvider, QARI3DMTooltipItemProvider, TypeOfClass_CacheExtension, "Thread")

HRESULT QAREThreadTooltipItemProvider::GetItems(QARListValQARBaseUnknown_var& items) {
  // The provider, itself an extension of the thread, is appended; entries already in the list
  // stay.
  items.Append(QARBaseUnknown_var(this));
  return 0;
}
