// The events of the face fields of the shell, thickness and thick-surface widgets, each taken by a
// member of the widget: the list of faces to remove or thicken (a click on its editor or its list
// opened, its remove and replace buttons), and the table of faces with thicknesses of their own (a
// click on its editor, its list opened or a row's label clicked choose a row; a row removed gives
// its face up). A field the style lacks takes nothing.
#pragma once

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/kstselectors.h"

template <class Widget>
void SubscribeFaceList(QARKstVidMultiSelector* list, Widget* widget,
                       QARPrtVidEventSubscription::Method<Widget> onEditor,
                       QARPrtVidEventSubscription::Method<Widget> onRemove,
                       QARPrtVidEventSubscription::Method<Widget> onReplace) {
  using M = QARKstVidMultiSelector;
  using S = QARPrtVidEventSubscription;
  if (!list) return;
  S::Subscribe(list, M::QARVidClickOnMultiSelectorEditor(), widget, onEditor);
  S::Subscribe(list, M::QARKstVidMultiSelectorOpenList(), widget, onEditor);
  S::Subscribe(list, M::QARKstClickOnMultiSelectorRemoveButton(), widget, onRemove);
  S::Subscribe(list, M::QARKstClickOnMultiSelectorReplaceButton(), widget, onReplace);
}

template <class Widget>
void SubscribeOtherThicknessTable(QARKstVidMultiSelector* table, Widget* widget,
                                  QARPrtVidEventSubscription::Method<Widget> onChoose,
                                  QARPrtVidEventSubscription::Method<Widget> onRemoveRow) {
  using M = QARKstVidMultiSelector;
  using S = QARPrtVidEventSubscription;
  if (!table) return;
  for (QARSYPEvent* event : {M::QARVidClickOnMultiSelectorEditor(), M::QARKstVidMultiSelectorOpenList(),
                             M::QARKstVidClickOnMultiSelectorLabelInMultiTable()})
    S::Subscribe(table, event, widget, onChoose);
  S::Subscribe(table, M::QARKstVidMultiSelectorRemoveRowInMultiTable(), widget, onRemoveRow);
}
