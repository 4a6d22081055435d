// What the analyses' widget dialogs do alike: a window that is neither minimised nor compact and
// may be resized, whose widget is styled, given the dialog's feature and father and made the
// window's own at once; shown by the analysis command only for visibility 2; the command's calls
// passed on to the widget.
#pragma once

#include "qar/kst.h"

// The window's frame flags.
void FrameAnalysisDialog(QARKstMasterPanelVid& dialog);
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
