// The thickness's widget dialog: the choice of the widget generation.
#include "thickness/QARPrtThicknessPanelVid.h"

#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/draft.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"
#include "thickness/ThicknessRecordName.h"

// Chooses between the two widget generations and gets the chosen one through its own pointer, so
// that each generation is remembered separately. The choice reads thicknessLevel at the time of
// the call.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtThicknessPanelVid)

namespace {

constexpr short kWidgetNewerLevel = 110;

}  // namespace

QARPrtThicknessPanelVid::QARPrtThicknessPanelVid(QARCommand* father, const int& context)
    : QARKstMasterPanelVid(father, "QARPrtThicknessPanelVid"), context_(context) {}

QARPrtThicknessPanelVid::~QARPrtThicknessPanelVid() {
  olderWidget_ = nullptr;
  newerWidget_ = nullptr;
}

QARKstMasterPanelVidWidget* QARPrtThicknessPanelVid::GiveMyVidPanelWidget() {
  bool granted = true;
  if (QARPrtRecordServices::IsInRecordMode()) {
    QARPrtRecordServices::SetRecordLevel(kThicknessRecordName, 3);
    granted = QARPrtRecordServices::IsLevelGranted(kThicknessRecordName, 3);
  }
  // Outside record mode granted stays true and the level alone decides: 109 gives the older
  // widget, 110 the newer. In record mode a level of 110 still gives the older one when record
  // level 3 is refused.
  if (thicknessLevel >= kWidgetNewerLevel && granted)
    return QARPrtVidCachedWidget(newerWidget_, this, "QARPrtThicknessPanelVidNewWidget", context_);
  return QARPrtVidCachedWidget(olderWidget_, this, "QARPrtThicknessPanelVidWidget", context_);
}
