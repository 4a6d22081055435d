// The widget dialog of the dress-up values: its texts and the widget it makes once.
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"

#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtDressUpValuesPanelVid)

QARPrtDressUpValuesPanelVid::QARPrtDressUpValuesPanelVid(QARCommand* father, const int& tableKind, const int& ownerKind)
    : QARKstMasterPanelVid(father, "QARPrtDressUpValuesPanelVid"), tableKind_(tableKind), ownerKind_(ownerKind) {}

QARPrtDressUpValuesPanelVid::~QARPrtDressUpValuesPanelVid() { widget_ = nullptr; }

// The titles and kinds go in as constructor arguments, so column titles set after the first call
// do not reach the widget already made.
QARKstMasterPanelVidWidget* QARPrtDressUpValuesPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtDressUpValuesPanelVidWidget", columnTitles_, tableKind_,
                               ownerKind_);
}

// The base frames the window first, and the title and icon are then put on it. Both are read only
// here, so the command must set them earlier; an empty one leaves what the framing gave.
void QARPrtDressUpValuesPanelVid::InitializeWithOkCancel() {
  QARKstMasterPanelVid::InitializeWithOkCancel();
  SetVerticallyCompactFlag(0);
  if (!title_.str().empty()) SetTitle(title_);
  if (!icon_.str().empty()) SetIconName(QARString(icon_.str().c_str()));
}
