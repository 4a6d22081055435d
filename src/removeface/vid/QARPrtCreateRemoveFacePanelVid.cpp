// The remove-face widget dialog: one widget for the dialog's life, made on the first request.
#include "removeface/vid/QARPrtCreateRemoveFacePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"

// Links the remove-face command to its widget: the constructor stores the panel variant, and the
// widget request hands it, with the kept pointer, to a helper that makes the widget by class name.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCreateRemoveFacePanelVid)

QARPrtCreateRemoveFacePanelVid::QARPrtCreateRemoveFacePanelVid(QARCommand* father, unsigned char variant)
    : QARKstMasterPanelVid(father, "QARPrtCreateRemoveFacePanelVid"), variant_(variant) {}

QARPrtCreateRemoveFacePanelVid::~QARPrtCreateRemoveFacePanelVid() { widget_ = nullptr; }

// The variant counts only on the call that makes the widget.
QARKstMasterPanelVidWidget* QARPrtCreateRemoveFacePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtCreateRemoveFacePanelVidWidget", variant_);
}
