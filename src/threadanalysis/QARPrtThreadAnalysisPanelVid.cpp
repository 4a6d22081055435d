// The widget dialog of the thread and tap analysis: its frames, title and button labels.
#include "threadanalysis/QARPrtThreadAnalysisPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/catalogs.h"
#include "threadanalysis/QARPrtThreadAnalysisPanelVidWidget.h"

// Frames the analysis widget with a title, an icon and button labels, all texts coming from the
// message catalog named after the dialog. One of the two Initialize methods sets up the buttons,
// and both share SetTitleAndIcon.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtThreadAnalysisPanelVid)

namespace {

QARUnicodeString Message(const char* key) { return QARMsgCatalog::BuildMessage("QARPrtThreadAnalysisPanelVid", key); }

}  // namespace

QARPrtThreadAnalysisPanelVid::QARPrtThreadAnalysisPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtThreadAnalysisPanelVid") {}

// Only the pointer is dropped; the widget is not deleted here.
QARPrtThreadAnalysisPanelVid::~QARPrtThreadAnalysisPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtThreadAnalysisPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtThreadAnalysisPanelVidWidget");
}

void QARPrtThreadAnalysisPanelVid::SetTitleAndIcon() {
  SetTitle(Message("ThreadAnalysisTitle"));
  SetIconName("I_TapAnalysis.png");
}

void QARPrtThreadAnalysisPanelVid::InitializeWithOkCancelPreview() {
  // The base set-up runs first, so that the labels and the disabled Cancel are applied on top of
  // it.
  QARKstMasterPanelVid::InitializeWithOkCancelPreview();
  SetTitleAndIcon();
  SetButtonLabel(QARVidButtonPreview, Message("PREVIEWTitle"));
  SetButtonEnableFlag(QARVidButtonCancel, 0);
}

void QARPrtThreadAnalysisPanelVid::InitializeWithOkCancel() {
  QARKstMasterPanelVid::InitializeWithOkCancel();
  SetTitleAndIcon();
  SetButtonLabel(QARVidButtonOK, Message("OKTitle"));
  SetButtonLabel(QARVidButtonCancel, Message("CANCELTitle"));
}
