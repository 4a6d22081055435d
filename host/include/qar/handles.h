// 3D handles: the objects of the view that the user drags or clicks. A handle is a command of the
// tree, below the command it serves. The kinds of handle (invertors, translators, rotators,
// activators) and the manipulators are in qar/manipulators.h.
#pragma once

#include "qar/engine.h"
#include "qar/strings.h"

// A user action on a handle calls the handle's callbacks in order (see Click, RightClick and the
// drags of the derived handles). The base callbacks that report an event send the event class of
// qar/manipulators.h to the handle's father command: ActivateCB "QARActivate", ContextCB
// "QARContext", EndContextCB "QAREndContext", BeginDragCB "QARBeginManipulate", TranslateCB and
// RotateCB "QARManipulate", EndDragCB "QAREndManipulate"; the others do nothing. The values of a
// drag (distance, angle, position) are read from the handle, the notification's sender. A derived
// handle overrides a callback to send a notification of its own instead.
class QARAuiBasicHandle : public QARCommand {
  QAR_DECLARE_CLASS(QARAuiBasicHandle)
 public:
  explicit QARAuiBasicHandle(QARCommand* father = nullptr, const char* name = nullptr)
      : QARCommand(father, name, QARCommandModeUndefined) {}

  // Sends notification from the handle to its father command; the delivery frees it once its
  // receivers have run (at once when the handle has no father).
  void SendAndDelete(QARNotification* notification);

  // State the view shows. A hidden, frozen or unpickable handle takes no user action.
  void SetVisibility(int visible, int refresh = 1);
  int GetVisibility() const { return visible_ ? 1 : 0; }
  void SetColor(int color) { color_ = color; }
  int GetColor() const { return color_; }
  void SetLabel(const QARUnicodeString& label) { label_ = label; }
  const QARUnicodeString& GetLabel() const { return label_; }
  void Freeze(int = 0) { frozen_ = true; }
  void UnFreeze(int = 0) { frozen_ = false; }
  void SetUnpickable(int unpickable = 1) { unpickable_ = unpickable != 0; }
  // Drags move by multiples of the step when it is positive (0: free).
  void SetStep(double step) { step_ = step; }
  double GetRulerStep() const { return step_; }

  // The user clicks the handle: PressCB, then what the kind of handle does, then ActivateCB.
  bool Click();
  // The user right-clicks: RightClickCB, ContextCB, EndContextCB, EndRightClickCB.
  bool RightClick();

  virtual void PressCB(QARCommand*, QARNotification*, void*) {}
  virtual void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void RightClickCB(QARCommand*, QARNotification*, void*) {}
  virtual void EndRightClickCB(QARCommand*, QARNotification*, void*) {}
  virtual void ContextCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void RotateCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data);

 protected:
  bool TakesUserAction() const { return visible_ && !frozen_ && !unpickable_; }
  // What a click does to the handle itself, between PressCB and ActivateCB; the base does nothing.
  virtual void Clicked() {}
  // A drag: BeginDragCB, change (which sets the handle's new value), then TranslateCB or RotateCB,
  // then EndDragCB. Answers false, doing nothing, when the handle takes no user action.
  template <class Change>
  bool Drag(bool rotation, Change change) {
    if (!TakesUserAction()) return false;
    BeginDragCB(this, nullptr, nullptr);
    change();
    if (rotation)
      RotateCB(this, nullptr, nullptr);
    else
      TranslateCB(this, nullptr, nullptr);
    EndDragCB(this, nullptr, nullptr);
    return true;
  }
  // value moved to the nearest multiple of the step, when there is one.
  double Snapped(double value) const;

 private:
  bool visible_ = true;
  bool frozen_ = false;
  bool unpickable_ = false;
  int color_ = 0;
  double step_ = 0.0;
  QARUnicodeString label_;
};
