// The widget dialog of the features an edge fillet intersects: its title and the widget it makes once.
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"

#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDressUpIntersectPanelVid)

QARPrtDressUpIntersectPanelVid::QARPrtDressUpIntersectPanelVid(QARCommand* father)
    : QARKstMasterPanelVid(father, "QARPrtDressUpIntersectPanelVid") {}

QARPrtDressUpIntersectPanelVid::~QARPrtDressUpIntersectPanelVid() {
  widget_ = nullptr;
  title_ = QARUnicodeString();
}

// widget_ is the cache: the first call fills it, and later calls give the same widget back.
QARKstMasterPanelVidWidget* QARPrtDressUpIntersectPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtDressUpIntersectPanelVidWidget");
}

// The title is read only here, so SetDressUpPanelTitle has to come before this call; a title set
// later stays in title_ and does not reach the window. An empty title leaves the one the host's
// framing gave.
void QARPrtDressUpIntersectPanelVid::InitializeWithOkCancel() {
  QARKstMasterPanelVid::InitializeWithOkCancel();
  SetVerticallyCompactFlag(0);
  if (title_.GetLengthInChar() > 0) SetTitle(title_);
}
