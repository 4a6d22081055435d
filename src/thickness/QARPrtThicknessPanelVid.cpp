// The thickness's widget dialog: the choice of the widget generation.
#include "thickness/QARPrtThicknessPanelVid.h"

#include <new>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/draft.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"

QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtThicknessPanelVid)

namespace {

constexpr const char* kRecordName = "PartThickness_TQZVersion";
constexpr short kNewerLevel = 110;

// cached, or a new Widget of that name in dialog and context (null when it cannot be made).
template <class Widget>
Widget* Kept(Widget*& cached, QARCommand* dialog, const char* name, const int& context) {
  if (cached) return cached;
  try {
    cached = new Widget(dialog, name, context);
  } catch (const std::bad_alloc&) {
    cached = nullptr;
  }
  return cached;
}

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
    QARPrtRecordServices::SetRecordLevel(kRecordName, 3);
    granted = QARPrtRecordServices::IsLevelGranted(kRecordName, 3);
  }
  if (thicknessLevel >= kNewerLevel && granted)
    return Kept(newerWidget_, this, "QARPrtThicknessPanelVidNewWidget", context_);
  return Kept(olderWidget_, this, "QARPrtThicknessPanelVidWidget", context_);
}
