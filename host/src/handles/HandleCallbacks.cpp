// What every handle does for the user: its state in the view, the click and right-click in either
// manner of manipulation, the contextual menu shown for a right-click, and the base callbacks that
// report each event to the father command.
#include <cmath>

#include "qar/dlgmenus.h"
#include "qar/handles.h"
#include "qar/manipulators.h"

void QARAuiBasicHandle::SetVisibility(int visible, int) { visible_ = visible != 0; }

double QARAuiBasicHandle::Snapped(double value) const {
  return step_ > 0.0 ? std::round(value / step_) * step_ : value;
}

QARNotification* QARAuiBasicHandle::SendCommandSpecificObject(const char* className,
                                                              QARNotification* notification) const {
  return notification && notification->IsAKindOf(className) ? notification : nullptr;
}

void QARAuiBasicHandle::ManipulateStep(const QARMathTransformation& step) {
  auto notification = QARHandle<QARTransformationNotification>::Adopt(new QARTransformationNotification(step));
  ManipulateCB(this, notification, nullptr);
}

bool QARAuiBasicHandle::Click(int modifiers) {
  if (!TakesUserAction()) return false;
  // A handle whose click asks for its own destruction lives until the click is over.
  const QARHandle<QARAuiBasicHandle> alive(this);
  clickModifiers_ = modifiers;
  struct Over {
    int& modifiers;
    ~Over() { modifiers = 0; }
  } over{clickModifiers_};
  if (threeD_) {
    Clicked();
    ActivateCB(this, nullptr, nullptr);
  } else {
    PressCB(this, nullptr, nullptr);
    Clicked();
  }
  return true;
}

void QARAuiBasicHandle::ChooseInMenu(const char* choice, bool& found) {
  if (choice) found = menu_->Choose(choice);
}

bool QARAuiBasicHandle::RightClick(const char* choice) {
  if (!TakesRightClick()) return false;
  // A handle whose menu item ends its command lives until the right-click is over.
  const QARHandle<QARAuiBasicHandle> alive(this);
  // The menu of the right-click before goes now: its items and their callbacks are over.
  menu_ = QARHandle<QARDlgContextualMenu>::Adopt(new QARDlgContextualMenu);
  bool found = true;
  if (threeD_) {
    auto context = QARHandle<QARContext>::Adopt(new QARContext(menu_.get()));
    ContextCB(this, context, nullptr);
    ChooseInMenu(choice, found);
    EndContextCB(this, context, nullptr);
  } else {
    inRightClick_ = true;
    RightClickCB(this, nullptr, nullptr);
    ChooseInMenu(choice, found);
    EndRightClickCB(this, nullptr, nullptr);
    inRightClick_ = false;
  }
  return found;
}

bool QARAuiBasicHandle::BeginDrag() {
  if (dragging_ || !TakesUserAction()) return false;
  PressForDrag();
  dragging_ = true;
  return true;
}

void QARAuiBasicHandle::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  ReleaseDrag();
}

void QARAuiBasicHandle::PressForDrag() {
  if (threeD_)
    BeginManipulateCB(this, nullptr, nullptr);
  else
    BeginDragCB(this, nullptr, nullptr);
}

void QARAuiBasicHandle::ReleaseDrag() {
  if (threeD_)
    EndManipulateCB(this, nullptr, nullptr);
  else
    EndDragCB(this, nullptr, nullptr);
}

void QARAuiBasicHandle::ActivateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARActivate); }
void QARAuiBasicHandle::ContextCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARContext(menu_.get())); }
void QARAuiBasicHandle::EndContextCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QAREndContext); }
void QARAuiBasicHandle::BeginDragCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARBeginManipulate); }
void QARAuiBasicHandle::TranslateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARManipulate); }
void QARAuiBasicHandle::RotateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARManipulate); }
void QARAuiBasicHandle::EndDragCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QAREndManipulate); }
void QARAuiBasicHandle::BeginManipulateCB(QARCommand*, QARNotification*, void*) {
  SendAndDelete(new QARBeginManipulate);
}
void QARAuiBasicHandle::ManipulateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QARManipulate); }
void QARAuiBasicHandle::EndManipulateCB(QARCommand*, QARNotification*, void*) { SendAndDelete(new QAREndManipulate); }

bool QARAuiActivator::DoubleClick() {
  if (!TakesUserAction()) return false;
  const QARHandle<QARAuiActivator> alive(this);
  EditCB(this, nullptr, nullptr);
  return true;
}
