// How a panel widget hands the host's command-stack notifications to its father command (the
// definition command that drives the panel): the widget subscribes its resend callbacks with the
// Subscribe functions and implements each with one call of Resend or SendGoToProfile.
#pragma once

#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/mmui.h"

class QARPrtVidCommandStackRelay {
 public:
  // Subscribes widget->ResendNotifStackCommand to every QARGuiCommandStackNotification that
  // reaches the widget.
  template <class Widget>
  static void SubscribeCommandStack(Widget* widget) {
    widget->AddAnalyseNotificationCB(nullptr, QARGuiCommandStackNotification::ClassName(),
                                     &Widget::ResendNotifStackCommand, nullptr);
  }
  // Subscribes widget->ResendGoToProfileNotifStackCommand to every
  // QARGuiCommandStackGoToProfileNotification (the widgets of sketch-based features).
  template <class Widget>
  static void SubscribeGoToProfile(Widget* widget) {
    widget->AddAnalyseNotificationCB(nullptr, QARGuiCommandStackGoToProfileNotification::ClassName(),
                                     &Widget::ResendGoToProfileNotifStackCommand, nullptr);
  }

  // Sends the same notification on to father, from widget; nothing without a father.
  static void Resend(QARCommand* widget, QARCommand* father, QARNotification* notification);
  // Asks father to edit profile: a new command-stack notification (creation mode 1, the profile,
  // item "ItemGoToProfileDef"). Nothing without a profile or a father.
  static void SendGoToProfile(QARCommand* widget, QARCommand* father, const QARISpecObject_var& profile);
};
