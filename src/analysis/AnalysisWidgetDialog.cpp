#include "analysis/AnalysisWidgetDialog.h"

void FrameAnalysisDialog(QARKstMasterPanelVid& dialog) {
  dialog.SetMinimizeButtonFlag(0);
  dialog.SetResizableFlag(1);
  dialog.SetCompactFlag(0);
}

void StartAnalysisWidget(QARKstMasterPanelVid& dialog, QARKstMasterPanelVidWidget& widget, QARCommand* father) {
  widget.ApplyStyle();
  widget.SetFeature(dialog.GetFeature());
  widget.InitializeWidget();
  widget.SetFatherCommand(father);
  dialog.SetApplicativeWidget(&widget);
}

HRESULT ShowAnalysisDialog(QARKstMasterPanelVid& dialog, unsigned long visibility) {
  dialog.SetVisibleFlag(visibility == 2 ? 1 : 0);
  return S_OK;
}
