/*
 * Prepares an analysis's widget window: its buttons, frame, texts and widget. The same dismiss
 * value must go to OfferAnalysisButtons and LabelAnalysisDialog, or the label is set for a button
 * other than the one offered.
 */
#include "analysis/AnalysisWidgetDialog.h"

#include "qar/catalogs.h"

void OfferAnalysisButtons(QARKstMasterPanelVid& dialog, int dismiss) {
  dialog.SetStandardButtons(QARVidButtonPreview | dismiss);
  dialog.SetDefaultButton(QARVidButtonPreview);
  dialog.SetEscapeButton(dismiss);
}

void FrameAnalysisDialog(QARKstMasterPanelVid& dialog) {
  dialog.SetMinimizeButtonFlag(0);
  dialog.SetResizableFlag(1);
  dialog.SetCompactFlag(0);
}

void LabelAnalysisDialog(QARKstMasterPanelVid& dialog, const AnalysisDialogTexts& texts, int dismiss) {
  dialog.SetTitle(QARMsgCatalog::BuildMessage(texts.catalog, texts.title));
  dialog.SetIconName(texts.icon);
  dialog.SetButtonLabel(QARVidButtonPreview, QARMsgCatalog::BuildMessage(texts.catalog, texts.analyse));
  dialog.SetButtonLabel(dismiss, QARMsgCatalog::BuildMessage(texts.catalog, texts.dismiss));
}

// The feature is set before InitializeWidget runs, and the dialog receives the widget last, once
// it is ready.
void StartAnalysisWidget(QARKstMasterPanelVid& dialog, QARKstMasterPanelVidWidget& widget, QARCommand* father) {
  widget.ApplyStyle();
  widget.SetFeature(dialog.GetFeature());
  widget.InitializeWidget();
  widget.SetFatherCommand(father);
  dialog.SetApplicativeWidget(&widget);
}

HRESULT ShowAnalysisDialog(QARKstMasterPanelVid& dialog, unsigned long visibility) {
  // Visibility 2 gives 1; 0, 1 and 3 all give 0.
  dialog.SetVisibleFlag(visibility == 2 ? 1 : 0);
  return S_OK;
}
