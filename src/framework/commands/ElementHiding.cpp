// Hiding and showing a model element, announced.
#include "framework/commands/ElementHiding.h"

#include "qar/graphicproperties.h"

void SetHidden(QARBaseUnknown* element, bool hidden) {
  QARIGraphicProperties_var properties(element);
  QARIMMNotifier_var notifier(element);
  if (!properties || !notifier) return;
  properties->SetShowAttr(hidden ? QARNoShow : QARShow);
  notifier->Notify(hidden ? 0 : 1);
}
