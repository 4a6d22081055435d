// The chamfer's widget dialog: the widget it makes once and hands the window.
#include "chamfer/QARPrtCreateChamferPanelVid.h"

#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Serves the host's requests for the panel: one widget is kept in widget_ and returned again at
// later requests.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCreateChamferPanelVid)

QARPrtCreateChamferPanelVid::QARPrtCreateChamferPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtCreateChamferPanelVid") {}

QARPrtCreateChamferPanelVid::~QARPrtCreateChamferPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCreateChamferPanelVid::GiveMyVidPanelWidget() {
  QARPrtCreateChamferPanelVidWidget* widget = QARPrtVidCachedWidget(widget_, this, "QARPrtCreateChamferPanelVidWidget");
  // The widget's constructors leave its context at 0, so the dialog's own must be set before
  // InitializeWidget chooses the controls to show.
  if (widget) widget->SetContext(context_);
  return widget;
}
