// The handle of one pattern instance: its clicks and edit gestures, by its multi kind, mode and
// state, and the colour of its state.
#include "pattern/handles/QARPrtSingleSite.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/settings.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtSingleSite, QARAuiActivator, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr int kInactiveColor = 252;
constexpr int kActiveColor = 247;
constexpr int kOtherColor = 241;
}  // namespace

QARPrtSingleSite::QARPrtSingleSite(QARCommand* father) : QARAuiActivator(father, "QARPrtSingleSite", 0, 2) {
  if (new_manip_3d)
    UpdateColor();
  else
    Disable3D();
  Set2DVisuMode(-1, 0);
  Set3DVisuMode(0, 0);
}

QARPrtSingleSite::~QARPrtSingleSite() = default;

void QARPrtSingleSite::SetSiteState(int state) {
  state_ = state;
  if (new_manip_3d) UpdateColor();
}

void QARPrtSingleSite::UpdateColor() {
  if (state_ == 0 || state_ == 4)
    SetColor(kInactiveColor);
  else if (state_ == 1 || state_ == 2)
    SetColor(kActiveColor);
  else
    SetColor(kOtherColor);
}

bool QARPrtSingleSite::SendMultiNotification() {
  if (multiKind_ == 1)
    SendAndDelete(new QARPrtMultiPattActivateNotifForCom);
  else if (multiKind_ == -1)
    SendAndDelete(new QARPrtMultiPattDeactivateNotifForCom);
  else
    return false;
  return true;
}

// The changed flag is set before the notification goes: the command may read and clear it at
// once, and setting it again here would make its next pass write this instance once more.
void QARPrtSingleSite::AfterChange() {
  if (new_manip_3d) UpdateColor();
  RefreshRep();
}

void QARPrtSingleSite::ActivateCB(QARCommand*, QARNotification*, void*) {
  Prehighlight(0, 0);
  if (multiKind_ == 0) {
    // The four-state toggle keeps apart an instance deactivated from its built state (4) and one
    // switched off for good (0), so that a second click brings back what the user saw at first.
    struct Step {
      int mode, from, to;
      bool activates;
    };
    static constexpr Step kSteps[] = {{1, 2, 0, false}, {1, 1, 4, false}, {1, 0, 2, true}, {1, 4, 1, true},
                                      {0, 1, 0, false}, {0, 2, 0, false}, {0, 0, 2, true}};
    for (const Step& step : kSteps) {
      if (step.mode != mode_ || step.from != state_) continue;
      state_ = step.to;
      // The command reads the change as the notification reaches it, which may be at once.
      changed_ = true;
      if (step.activates)
        SendAndDelete(new QARPrtActivateSiteNotification(this));
      else
        SendAndDelete(new QARPrtDesactivateSiteNotification(this));
      break;
    }
  } else {
    SendMultiNotification();
  }
  AfterChange();
}

void QARPrtSingleSite::EditCB(QARCommand*, QARNotification*, void*) {
  Prehighlight(0, 0);
  if (SendMultiNotification() || multiKind_ != 0 || mode_ != 1) {
    RefreshRep();
    return;
  }
  static constexpr int kFrom[] = {2, 4, 0, 1};
  static constexpr int kTo[] = {1, 2, 1, 1};
  for (int k = 0; k < 4; ++k) {
    if (state_ != kFrom[k]) continue;
    const bool moves = state_ != 1;
    state_ = kTo[k];
    changed_ = true;
    if (new_manip_3d) UpdateColor();
    if (moves) SendAndDelete(new QARPrtActivateSiteNotification(this));
    break;
  }
  RefreshRep();
}
