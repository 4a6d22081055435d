// 3D handles: the objects of the view that the user drags or clicks. A handle is a command of the
// tree, below the command it serves. The kinds of handle (invertors, translators, rotators,
// activators) and the manipulators are in qar/manipulators.h.
#pragma once

#include "qar/agents.h"
#include "qar/dlgmenus.h"
#include "qar/engine.h"
#include "qar/mathematics.h"
#include "qar/strings.h"

// A user action on a handle calls the handle's callbacks in order (see Click, RightClick and the
// drags of the derived handles). A handle is manipulated in one of two manners: the 3D one (the
// default) or the older V3D one, which Disable3D selects; each manner calls its own callbacks. The
// base callbacks that report an event send the event class of qar/manipulators.h to the handle's
// father command: ActivateCB "QARActivate", ContextCB "QARContext", EndContextCB "QAREndContext",
// BeginDragCB and BeginManipulateCB "QARBeginManipulate", TranslateCB, RotateCB and ManipulateCB
// "QARManipulate", EndDragCB and EndManipulateCB "QAREndManipulate"; the others do nothing. The
// values of a drag (distance, angle, position) are read from the handle, the notification's sender.
// A derived handle overrides a callback to send a notification of its own instead.
//
// A handle is a dialog agent, so that the states of its command can hold it; it is valued only by
// the notifications it is told to accept, never by its own user actions.
class QARAuiBasicHandle : public QARDialogAgent {
  QAR_DECLARE_CLASS(QARAuiBasicHandle)
 public:
  explicit QARAuiBasicHandle(QARCommand* father = nullptr, const char* name = nullptr);
  ~QARAuiBasicHandle() override;

  // Sends notification from the handle to its father command; the delivery frees it once its
  // receivers have run (at once when the handle has no father).
  void SendAndDelete(QARNotification* notification);

  // Sets the handle up for the viewer once its command has built it. The in-memory viewer only
  // remembers it; handles that place themselves do so in their own override.
  virtual void Initialize() { initialized_ = true; }
  int IsInitialized() const { return initialized_ ? 1 : 0; }

  // State the view shows. A hidden or unpickable handle takes no user action; a frozen one is
  // neither clicked nor dragged but still shows its contextual menu.
  virtual void SetVisibility(int visible, int refresh = 1);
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
  // The graduation of the handle's ruler, which the user sets in the view (0: none).
  void SetRulerStep(double step) { rulerStep_ = step; }
  double GetRulerStep() const { return rulerStep_; }
  // The ruler shown beside a handle with a value: shown or not, measuring from the drag's start
  // (delta mode) or not, snapping to its graduation or not. The viewer's values, kept as set.
  void SetRulersVisibility(int visible) { rulersVisible_ = visible; }
  int GetRulersVisibility() const { return rulersVisible_; }
  void SetRulersDeltaMode(int delta) { rulersDelta_ = delta; }
  int GetRulersDeltaMode() const { return rulersDelta_; }
  void SetRulerSnapMode(int snap) { rulerSnap_ = snap; }
  int GetRulerSnapMode() const { return rulerSnap_; }

  // Automatic refresh: on, the viewer draws the handle again as the model it stands on changes;
  // off (the default), only at its command's request. The in-memory viewer draws nothing, so it
  // keeps the value as set.
  void SetAutoRefresh(int on) { autoRefresh_ = on != 0; }
  int GetAutoRefresh() const { return autoRefresh_ ? 1 : 0; }

  // The manner of manipulation: 3D (the default) until Disable3D selects the V3D one.
  void Disable3D() { threeD_ = false; }
  int Is3DEnabled() const { return threeD_ ? 1 : 0; }
  int IsV3DMode() const { return threeD_ ? 0 : 1; }
  // How the viewer draws the handle in 2D and in 3D, and where its label is anchored: the viewer's
  // values, kept as set.
  void Set2DVisuMode(int mode, int = 1) { visuMode2D_ = mode; }
  int Get2DVisuMode() const { return visuMode2D_; }
  void Set3DVisuMode(int mode, int = 1) { visuMode3D_ = mode; }
  int Get3DVisuMode() const { return visuMode3D_; }
  void SetAnchorPoint(int anchor) { anchor_ = anchor; }
  int GetAnchorPoint() const { return anchor_; }
  // The highlight of a handle the mouse passes over.
  void Prehighlight(int on, int = 1) { prehighlighted_ = on != 0; }
  int IsPrehighlighted() const { return prehighlighted_ ? 1 : 0; }
  // The viewer draws the handle again (RefreshRep) or moves it where its values put it
  // (UpdatePosition); nothing is drawn here, the requests are counted.
  void RefreshRep() { ++redraws_; }
  void UpdatePosition() { ++redraws_; }
  int GetRedrawCount() const { return redraws_; }

  // What a notification of a manipulation carries for the handle: the object of class className it
  // holds (no reference added), or null. A step of a 3D-mode drag carries its
  // QARTransformationNotification this way.
  QARNotification* SendCommandSpecificObject(const char* className, QARNotification* notification) const;
  // The transformation of the V3D-mode drag step under way (identity otherwise).
  const QARMathTransformation& GetV3DTransformation() const { return v3dStep_; }
  // The contextual menu of the viewer that shows the handle, while a V3D-mode right-click lasts
  // (null otherwise). It lives until the next right-click or the handle's end.
  QARDlgContextualMenu* GetViewerContextualMenu() const { return inRightClick_ ? menu_.get() : nullptr; }
  // The menu of the last right-click (null before any), as the user saw it.
  QARDlgContextualMenu* GetLastContextualMenu() const { return menu_.get(); }

  // The user clicks the handle, holding the keys of modifiers (the device event's modifier word;
  // 4 the multi-selection key). 3D manner: what the kind of handle does, then ActivateCB; V3D
  // manner: PressCB, then what the kind of handle does.
  bool Click(int modifiers = 0);
  // The modifier word of the click under way, 0 outside a click.
  int GetClickModifiers() const { return clickModifiers_; }
  // The user right-clicks the handle, which shows a new contextual menu, and chooses the item
  // named choice in it (none when null). 3D manner: ContextCB with a QARContext holding the menu,
  // the choice, EndContextCB; V3D manner: RightClickCB, the choice, EndRightClickCB. Answers false
  // when the handle is hidden or unpickable, or when the menu has no item of that name.
  bool RightClick(const char* choice = nullptr);
  // A drag in several steps: BeginDrag presses the handle (BeginManipulateCB, or BeginDragCB in
  // the V3D manner), each drag of the kind of handle until EndDrag is then one step of it without
  // a press or release of its own, and EndDrag releases it (EndManipulateCB or EndDragCB).
  // BeginDrag answers false, doing nothing, when the handle takes no user action or is being
  // dragged already; EndDrag does nothing outside such a drag.
  bool BeginDrag();
  void EndDrag();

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
  virtual void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data);
  virtual void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data);

 protected:
  bool TakesUserAction() const { return TakesRightClick() && !frozen_; }
  bool TakesRightClick() const { return visible_ && !unpickable_; }
  // What a click does to the handle itself; the base does nothing.
  virtual void Clicked() {}
  // A drag of one step, whose transformation is step. 3D manner: BeginManipulateCB, change (which
  // sets the handle's new value), ManipulateCB with the step's QARTransformationNotification,
  // EndManipulateCB. V3D manner: BeginDragCB, change, TranslateCB or RotateCB while
  // GetV3DTransformation gives the step, EndDragCB. Answers false, doing nothing, when the handle
  // takes no user action.
  template <class Change>
  bool Drag(bool rotation, const QARMathTransformation& step, Change change) {
    if (!dragging_ && !TakesUserAction()) return false;
    const bool ownPress = !dragging_;
    if (ownPress) PressForDrag();
    change();
    if (threeD_) {
      ManipulateStep(step);
    } else {
      v3dStep_ = step;
      if (rotation)
        RotateCB(this, nullptr, nullptr);
      else
        TranslateCB(this, nullptr, nullptr);
      v3dStep_ = QARMathTransformation();
    }
    if (ownPress) ReleaseDrag();
    return true;
  }
  // value moved to the nearest multiple of the step, when there is one.
  double Snapped(double value) const;

 private:
  // ManipulateCB with a notification carrying step.
  void ManipulateStep(const QARMathTransformation& step);
  void ChooseInMenu(const char* choice, bool& found);
  // The press and the release of a drag, in the handle's manner.
  void PressForDrag();
  void ReleaseDrag();

  bool initialized_ = false;
  bool visible_ = true;
  bool frozen_ = false;
  bool unpickable_ = false;
  bool threeD_ = true;
  bool autoRefresh_ = false;
  int clickModifiers_ = 0;
  bool prehighlighted_ = false;
  bool inRightClick_ = false;
  bool dragging_ = false;  // between BeginDrag and EndDrag
  int color_ = 0;
  int rulersVisible_ = 0, rulersDelta_ = 0, rulerSnap_ = 0;
  int visuMode2D_ = 0, visuMode3D_ = 0, anchor_ = 0;
  int redraws_ = 0;
  double step_ = 0.0;
  double rulerStep_ = 0.0;
  QARMathTransformation v3dStep_;
  QARHandle<QARDlgContextualMenu> menu_;
  QARUnicodeString label_;
};
