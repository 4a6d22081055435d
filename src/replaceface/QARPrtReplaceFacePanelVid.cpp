/*
 * Gives the framework a widget for the dialog on demand, built with the stored context code and
 * kept in a pointer that later requests reuse.
 */
#include "replaceface/QARPrtReplaceFacePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "replaceface/QARPrtReplaceFacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtReplaceFacePanelVid)

QARPrtReplaceFacePanelVid::QARPrtReplaceFacePanelVid(QARCommand* father, int context)
    : QARKstMasterPanelVid(father, "QARPrtReplaceFacePanelVid"), context_(context) {}

// Clears the pointer without deleting the widget.
QARPrtReplaceFacePanelVid::~QARPrtReplaceFacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtReplaceFacePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtReplaceFacePanelVidWidget", context_);
}
