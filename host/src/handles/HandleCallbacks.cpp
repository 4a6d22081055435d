// What every handle does for the user: its state in the view, the click and right-click, and the
// base callbacks that report each event to the father command.
#include <cmath>

#include "qar/handles.h"
#include "qar/manipulators.h"

void QARAuiBasicHandle::SetVisibility(int visible, int) { visible_ = visible != 0; }

double QARAuiBasicHandle::Snapped(double value) const {
  return step_ > 0.0 ? std::round(value / step_) * step_ : value;
}

bool QARAuiBasicHandle::Click() {
  if (!TakesUserAction()) return false;
  PressCB(this, nullptr, nullptr);
  Clicked();
  ActivateCB(this, nullptr, nullptr);
  return true;
}

bool QARAuiBasicHandle::RightClick() {
  if (!TakesUserAction()) return false;
  RightClickCB(this, nullptr, nullptr);
  ContextCB(this, nullptr, nullptr);
  EndContextCB(this, nullptr, nullptr);
  EndRightClickCB(this, nullptr, nullptr);
  return true;
}

void QARAuiBasicHandle::ActivateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARActivate); }
void QARAuiBasicHandle::ContextCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARContext); }
void QARAuiBasicHandle::EndContextCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QAREndContext); }
void QARAuiBasicHandle::BeginDragCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARBeginManipulate); }
void QARAuiBasicHandle::TranslateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARManipulate); }
void QARAuiBasicHandle::RotateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARManipulate); }
void QARAuiBasicHandle::EndDragCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QAREndManipulate); }
