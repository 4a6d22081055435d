// The forwarding of the host's command-stack notifications from a panel widget to its command.
#include "framework/vid/QARPrtVidCommandStackRelay.h"

void QARPrtVidCommandStackRelay::Resend(QARCommand* widget, QARCommand* father, QARNotification* notification) {
  if (!father || !notification) return;
  // The notification is still in its first delivery, so the engine gives the second delivery a
  // reference of its own.
  widget->SendNotification(widget, father, notification);
}

void QARPrtVidCommandStackRelay::SendGoToProfile(QARCommand* widget, QARCommand* father,
                                                 const QARISpecObject_var& profile) {
  if (!father || !profile) return;
  auto info = QARHandle<QARGuiCommandStackInfo>::Adopt(
      new QARGuiCommandStackInfo(1, profile, QARUnicodeString(), "ItemGoToProfileDef"));
  widget->SendNotification(widget, father, new QARGuiCommandStackNotification(info.get(), -1));
}
