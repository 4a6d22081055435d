// The widget dialog of the thread panel: the widget it makes once and its icon.
#include "thread/QARPrtThreadPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/thread.h"
#include "thread/QARPrtThreadPanelVidWidget.h"

// Makes the thread dialog's widget on demand, hands the same one back on later requests, and picks
// the dialog icon from the thread's polarity.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtThreadPanelVid)

QARPrtThreadPanelVid::QARPrtThreadPanelVid(QARCommand* father) : QARKstMasterPanelVid(father, "QARPrtThreadPanelVid") {}

QARPrtThreadPanelVid::~QARPrtThreadPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtThreadPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtThreadPanelVidWidget");
}

void QARPrtThreadPanelVid::RefreshTittleIconVid() {
  // Polarity 1 gives the tap icon and other values the thread icon; without a thread the icon
  // stays unchanged.
  if (QARIThread_var thread{GetFeature()}) SetIconName(thread->GetPolarity() == 1 ? "I_Tap" : "I_Thread");
}
