/*
 * Sets up the frame of the trim dialog and supplies its widget. The constructor copies the three
 * values it receives by reference, so a later change in the command does not reach the dialog.
 * Both Initialize and the making of the widget work from these copies.
 */
#include "trim/QARPrtTrimPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/catalogs.h"
#include "qar/settings.h"
#include "trim/QARPrtTrimPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtTrimPanelVid)

QARPrtTrimPanelVid::QARPrtTrimPanelVid(QARCommand* father, unsigned char& volume, int& mode, int& creation)
    : QARKstMasterPanelVid(father, "QARPrtTrimPanelVid"), volume_(volume), creation_(creation), mode_(mode) {}

QARPrtTrimPanelVid::~QARPrtTrimPanelVid() { widget_ = nullptr; }

QARKstMasterPanelVidWidget* QARPrtTrimPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtTrimPanelVidWidget", volume_, mode_, creation_);
}

void QARPrtTrimPanelVid::Initialize() {
  if (mode_ == 2 || prt_uniontrim != 1)
    InitializeWithOkCancelPreview();
  else
    InitializeWithOkCancel();
  // The buttons are already chosen at this point; a dialog that holds a feature gets neither title
  // nor icon here.
  if (GetFeature()) return;
  QARString title;
  if (mode_ == 1 && volume_ == 0) {
    title = "Trim";
    SetIconName("I_Trim.png");
  } else if (mode_ == 1 && volume_ == 1) {
    title = "Trim_Volume";
    SetIconName("I_TrimVolume.png");
  }
  SetTitle(QARMsgCatalog::BuildMessage("QARPrtTrimPanelVid", title, nullptr, 0, ""));
}
