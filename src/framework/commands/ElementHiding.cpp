// Hiding and showing a model element, announced.
#include "framework/commands/ElementHiding.h"

#include "qar/graphicproperties.h"

// The attribute is set before the notice goes out. The two announcements number a change
// oppositely: hiding sends 0 for Shown but QARNoShow, 1, for ShowAttribute.
void SetHidden(QARBaseUnknown* element, bool hidden, HidingAnnouncement announcement) {
  QARIGraphicProperties_var properties(element);
  QARIMMNotifier_var notifier(element);
  if (!properties || !notifier) return;
  const QARShowAttr attribute = hidden ? QARNoShow : QARShow;
  properties->SetShowAttr(attribute);
  notifier->Notify(announcement == HidingAnnouncement::ShowAttribute ? attribute : (hidden ? 0 : 1));
}
