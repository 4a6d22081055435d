/*
 * Gives the sew-surface command its widget dialog: the widget is requested by class name through a
 * cached pointer, which the destructor only clears because the dialog does not own the widget.
 */
#include "sewing/QARPrtSewSurfacePanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "sewing/QARPrtSewSurfacePanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtSewSurfacePanelVid)

QARPrtSewSurfacePanelVid::QARPrtSewSurfacePanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtSewSurfacePanelVid") {}

QARPrtSewSurfacePanelVid::~QARPrtSewSurfacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtSewSurfacePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtSewSurfacePanelVidWidget");
}
