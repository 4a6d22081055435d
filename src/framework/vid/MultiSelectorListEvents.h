// The events by which a widget follows one of its multi-selector lists, each taken by a member of
// the widget: a click on the list's editor or the list opened (the list becomes the field the user
// works in), its remove button and its replace button. A list the style lacks takes nothing. And
// what the remove button took out of the list.
#pragma once

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/features/spec.h"
#include "qar/kstselectors.h"

template <class Widget>
void SubscribeMultiSelectorList(QARKstVidMultiSelector* list, Widget* widget,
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

// The objects the list's remove button took out of it, in order.
inline QARListValQARISpecObject_var ObjectsRemovedFromList(QARKstVidMultiSelector& list) {
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  list.GetListOfDeletedObjectInMultiTable(deleted, names);
  QARListValQARISpecObject_var removed;
  for (int i = 1; i <= deleted.Size(); ++i) removed.Append(QARISpecObject_var(deleted[i].get()));
  return removed;
}
