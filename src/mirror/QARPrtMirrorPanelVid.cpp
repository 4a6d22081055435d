/*
 * Ties the mirror dialog to its widget: the panel passes itself as the dialog and keeps the
 * pointer it obtains, which the destructor clears without deleting anything.
 */
#include "mirror/QARPrtMirrorPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtMirrorPanelVid)

QARPrtMirrorPanelVid::QARPrtMirrorPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtMirrorPanelVid") {}

QARPrtMirrorPanelVid::~QARPrtMirrorPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtMirrorPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtMirrorPanelVidWidget");
}
