/*
 * Obtains the panel widget by class name through QARPrtVidCachedWidget, which works on the widget_
 * pointer. The destructor only clears that pointer, since the widget is not its to delete.
 */
#include "closesurface/QARPrtCloseSurfacePanelVid.h"

#include "closesurface/QARPrtCloseSurfacePanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtCloseSurfacePanelVid)

QARPrtCloseSurfacePanelVid::QARPrtCloseSurfacePanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtCloseSurfacePanelVid") {}

QARPrtCloseSurfacePanelVid::~QARPrtCloseSurfacePanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtCloseSurfacePanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtCloseSurfacePanelVidWidget");
}
