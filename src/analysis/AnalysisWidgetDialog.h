// What the analyses' widget dialogs do alike: a window with an analyse button (the default) and a
// button that dismisses it, neither minimised nor compact and that may be resized, titled with its
// icon and its two buttons labelled from the analysis's catalog, whose widget is styled, given the dialog's feature and
// father and made the window's own at once; shown by the analysis command only for visibility 2; the command's calls
// passed on to the widget.
#pragma once

#include "qar/kst.h"

// The analyse button (Preview), the default, and the button that dismisses the window (dismiss),
// which Escape presses too.
void OfferAnalysisButtons(QARKstMasterPanelVid& dialog, int dismiss);
// The window's frame flags.
void FrameAnalysisDialog(QARKstMasterPanelVid& dialog);
// The texts an analysis's widget dialog shows: its catalog, the keys of its title and of its two
// buttons' labels, and its icon.
struct AnalysisDialogTexts {
  const char* catalog;
  const char* title;
  const char* icon;
  const char* analyse;
  const char* dismiss;
};
// The window's title and icon, and the labels of the analyse and dismiss buttons.
void LabelAnalysisDialog(QARKstMasterPanelVid& dialog, const AnalysisDialogTexts& texts, int dismiss);
// widget styled, initialised for the dialog's feature under father, and put in the window.
void StartAnalysisWidget(QARKstMasterPanelVid& dialog, QARKstMasterPanelVidWidget& widget, QARCommand* father);
// The window shown for 2, hidden for anything else.
HRESULT ShowAnalysisDialog(QARKstMasterPanelVid& dialog, unsigned long visibility);
// call made on the dialog's widget; E_FAIL while the dialog has none.
template <class Widget, class Call>
HRESULT OnAnalysisWidget(Widget* widget, Call call) {
  if (!widget) return E_FAIL;
  call(*widget);
  return S_OK;
}
