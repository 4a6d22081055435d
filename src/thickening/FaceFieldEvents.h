// The events of the table of faces with thicknesses of their own in the shell, thickness and
// thick-surface widgets, each taken by a member of the widget: a click on its editor, its list
// opened or a row's label clicked choose a row; a row removed gives its face up. A table the style
// lacks takes nothing. (Their lists of faces to remove or thicken follow the shared layer's
// multi-selector list events.)
#pragma once

#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/features/spec.h"
#include "qar/kstselectors.h"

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

// A row the user removed from table: its row, and the face its first deleted item held (face is
// left as it was when nothing was deleted).
inline void TakeRemovedRow(QARKstVidMultiSelector& table, int& row, QARISpecObject_var& face) {
  row = table.GetDeletedRowInMultiTable();
  const QARListValQARBaseUnknown_var deleted = table.GetListOfDeletedItemContentInMultiTable();
  if (deleted.Size() > 0) face = QARISpecObject_var(deleted[1].get());
}
