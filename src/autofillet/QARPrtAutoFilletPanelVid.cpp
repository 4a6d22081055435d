// The automatic fillet's widget dialog: the widget it makes once and hands the window.
#include "autofillet/QARPrtAutoFilletPanelVid.h"

#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Gives the host its widget, keeping the pointer between requests and passing on the current
// context each time.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtAutoFilletPanelVid)

QARPrtAutoFilletPanelVid::QARPrtAutoFilletPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtAutoFilletPanelVid") {}

// The pointer is only dropped, not deleted, because the widget is not owned here.
QARPrtAutoFilletPanelVid::~QARPrtAutoFilletPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtAutoFilletPanelVid::GiveMyVidPanelWidget() {
  QARPrtAutoFilletPanelVidWidget* widget = QARPrtVidCachedWidget(widget_, this, "QARPrtAutoFilletPanelVidWidget");
  // Repeated for a kept widget too, since SetContext may have changed context_ since the last
  // request.
  if (widget) widget->SetContext(context_);
  return widget;
}
