// The values widget's apply buttons and row clicks, each heard by a member of the values or setback
// command that tells the command itself.
#pragma once

#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"

template <class Command>
void SubscribeDressUpValuesEvents(QARPrtDressUpValuesPanelVidWidget* widget, Command* command,
                                  QARPrtVidEventSubscription::Method<Command> applyToAll,
                                  QARPrtVidEventSubscription::Method<Command> applyToSelected,
                                  QARPrtVidEventSubscription::Method<Command> rowClicked) {
  using W = QARPrtDressUpValuesPanelVidWidget;
  QARPrtVidEventSubscription::Subscribe(widget, W::QARPrtDressUpValuesOnCkickApplyToAllButton(), command, applyToAll);
  QARPrtVidEventSubscription::Subscribe(widget, W::QARPrtDressUpValuesOnCkickApplyToSelectedButton(), command,
                                        applyToSelected);
  QARPrtVidEventSubscription::Subscribe(widget, W::QARPrtDressUpValuesOnClickInRow(), command, rowClicked);
}
