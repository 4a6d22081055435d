#include "surfacepanel/SelectorEvents.h"

#include <cstring>

bool IsSelectorIndicatorClick(const QARSYPEventArgs* args) {
  const char* name = args ? args->GetEventName() : nullptr;
  return name && std::strcmp(name, "QARKstClickOnSelectorIndicator") == 0;
}

QARListValQARBaseUnknown_var AsSelectorObjects(const QARListValQARISpecObject_var& list) {
  QARListValQARBaseUnknown_var objects;
  for (int i = 1; i <= list.Size(); ++i) objects.Append(QARBaseUnknown_var(list[i].get()));
  return objects;
}
