// The defeaturing widget dialog.
#include "defeaturing/vid/QARPrtDefeaturingPanelVid.h"

#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"

// Creates the defeaturing widget on request, passes it the command's context and keeps it in
// widget_ for later requests.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtDefeaturingPanelVid)

QARPrtDefeaturingPanelVid::QARPrtDefeaturingPanelVid(QARCommand* father, int context)
    : QARKstMasterPanelVid(father, "QARPrtDefeaturingPanelVid"), context_(context) {}

// Only forgets the pointer and deletes nothing, as the window holds the widget once it is shown.
QARPrtDefeaturingPanelVid::~QARPrtDefeaturingPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtDefeaturingPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtDefeaturingPanelVidWidget", context_);
}
