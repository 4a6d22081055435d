// Manipulators and the kinds of 3D handle. A manipulator is associated with a representation and
// tells its father (the agent that owns it) what the user does to it, with one event class per
// event; the handles (invertors, translators, rotators, activators) keep a geometric value that a
// drag or a click changes and report it as qar/handles.h says. Tests act as the user through the
// methods marked "the user".
#pragma once

#include <vector>

#include "qar/handles.h"
#include "qar/mathematics.h"

class QARRep;

// The events of a manipulator (and of handles), one notification class each, without payload
// (but for QARContext, below).
#define QAR_MANIPULATOR_EVENTS(X) \
  X(QARPreactivate)               \
  X(QAREndPreactivate)            \
  X(QARActivate)                  \
  X(QARBeginManipulate)           \
  X(QARManipulate)                \
  X(QAREndManipulate)             \
  X(QAREndContext)                \
  X(QAREdit)                      \
  X(QAREndEdit)                   \
  X(QARMove)

#define QAR_MANIPULATOR_DECLARE_EVENT(Class) \
  class Class : public QARNotification {     \
    QAR_DECLARE_CLASS(Class)                 \
  };
QAR_MANIPULATOR_EVENTS(QAR_MANIPULATOR_DECLARE_EVENT)
#undef QAR_MANIPULATOR_DECLARE_EVENT

// A right-click: the contextual menu the viewer shows for it (null for a manipulator's), which the
// receivers fill while the right-click lasts. The notification holds a reference on it.
class QARContext : public QARNotification {
  QAR_DECLARE_CLASS(QARContext)
 public:
  explicit QARContext(QARDlgContextualMenu* menu = nullptr) : menu_(menu) {}
  QARDlgContextualMenu* GetContextualMenu() const { return menu_.get(); }

 private:
  QARHandle<QARDlgContextualMenu> menu_;
};

// One step of a 3D-mode drag of a handle: the transformation the user's motion made.
class QARTransformationNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARTransformationNotification)
 public:
  explicit QARTransformationNotification(const QARMathTransformation& transformation = QARMathTransformation())
      : transformation_(transformation) {}
  const QARMathTransformation& GetTransformation() const { return transformation_; }

 private:
  QARMathTransformation transformation_;
};

// Sends each event from itself up the command tree: its father hears it with
// AddAnalyseNotificationCB(manipulator, GetQARActivate(), ...).
class QARManipulator : public QARCommand {
  QAR_DECLARE_CLASS(QARManipulator)
 public:
  QARManipulator(QARCommand* father, const char* name) : QARCommand(father, name, QARCommandModeUndefined) {}

  // The representation the user acts on (identity only: the viewer owns it).
  void AssociateToRep(QARRep* rep) { rep_ = rep; }
  const QARRep* GetAssociatedRep() const { return rep_; }

  static const char* GetQARPreactivate() { return "QARPreactivate"; }
  static const char* GetQAREndPreactivate() { return "QAREndPreactivate"; }
  static const char* GetQARActivate() { return "QARActivate"; }
  static const char* GetQARBeginManipulate() { return "QARBeginManipulate"; }
  static const char* GetQARManipulate() { return "QARManipulate"; }
  static const char* GetQAREndManipulate() { return "QAREndManipulate"; }
  static const char* GetQARContext() { return "QARContext"; }
  static const char* GetQAREndContext() { return "QAREndContext"; }
  static const char* GetQAREdit() { return "QAREdit"; }
  static const char* GetQAREndEdit() { return "QAREndEdit"; }
  static const char* GetQARMove() { return "QARMove"; }

  // The transformation of the drag under way (identity between drags) and the last mouse position.
  const QARMathTransformation& GetTransformation() const { return transformation_; }
  const QARMathPoint& GetMousePosition() const { return mouse_; }

  // The user: passes over it (QARPreactivate), leaves it (QAREndPreactivate), clicks it
  // (QARActivate), drags it (QARBeginManipulate, then QARManipulate with each step's
  // transformation, then QAREndManipulate), right-clicks it (QARContext, QAREndContext),
  // double-clicks it (QAREdit, QAREndEdit), moves the mouse over it (QARMove). Answer false, doing
  // nothing, while the manipulator has no representation.
  bool Preactivate() { return Send<QARPreactivate>(); }
  bool EndPreactivate() { return Send<QAREndPreactivate>(); }
  bool Click() { return Send<QARActivate>(); }
  bool Drag(const std::vector<QARMathTransformation>& steps);
  bool RightClick() { return Send<QARContext>() && Send<QAREndContext>(); }
  bool DoubleClick() { return Send<QAREdit>() && Send<QAREndEdit>(); }
  bool MoveTo(const QARMathPoint& position);

 private:
  template <class Event>
  bool Send() {
    if (!rep_) return false;
    SendNotification(this, new Event);
    return true;
  }
  QARRep* rep_ = nullptr;
  QARMathTransformation transformation_;
  QARMathPoint mouse_;
};

class QAR3DManipulator : public QARManipulator {
  QAR_DECLARE_CLASS(QAR3DManipulator)
 public:
  // How the manipulator follows the mouse; recorded for the viewer.
  enum ManipulationStyle : int { NotManipulable = 0, DirectManipulation = 1 };
  QAR3DManipulator(QARCommand* father, const char* name, QARRep* rep, ManipulationStyle style,
                   ManipulationStyle secondStyle);
  ManipulationStyle GetStyle() const { return style_; }
  ManipulationStyle GetSecondStyle() const { return secondStyle_; }
  // Where the manipulator lies (the default axis until set) and the plane its translations keep
  // to (the plane of the default axis until set).
  void SetPosition(const QARMathAxis& position) { position_ = position; }
  const QARMathAxis& GetPosition() const { return position_; }
  void SetTranslationPlane(const QARMathPlane& plane) { translationPlane_ = plane; }
  const QARMathPlane& GetTranslationPlane() const { return translationPlane_; }

 private:
  ManipulationStyle style_, secondStyle_;
  QARMathAxis position_;
  QARMathPlane translationPlane_;
};

// ---------------------------------------------------------------------------------------------
// Kinds of handle
// ---------------------------------------------------------------------------------------------

// An arrow at a point that the user clicks to reverse it.
class QARAuiInvertor : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiInvertor)
 public:
  QARAuiInvertor(QARCommand* father, const char* name, int style = 0)
      : QARAuiBasicHandle(father, name), style_(style) {}
  void SetPosition(const QARMathPoint& position) { position_ = position; }
  const QARMathPoint& GetPosition() const { return position_; }
  void SetDirection(const QARMathDirection& direction) { direction_ = direction; }
  const QARMathDirection& GetDirection() const { return direction_; }
  void ReverseDirection() { direction_ = QARMathDirection(-direction_); }
  int GetStyle() const { return style_; }

 protected:
  void Clicked() override { ReverseDirection(); }

 private:
  int style_;
  QARMathPoint position_;
  QARMathDirection direction_;
};

// Several arrows (1-based), each reversed by a click of its own. Each arrow is a sub-handle, an
// invertor of its own: in the V3D manner the viewer shows and hides each one as that sub-handle says
// (the multi-invertor's own visibility does not reach them); in the 3D manner it draws them all
// with the multi-invertor.
class QARAuiMultiInvertor : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiMultiInvertor)
 public:
  // The style is the viewer's (it is not kept).
  QARAuiMultiInvertor(QARCommand* father, const char* name, int style = 0);
  ~QARAuiMultiInvertor() override;
  // Sub-handles past the new count are dropped; new ones are shown, at the origin along x.
  void SetNbPoints(int count);
  int GetNbPoints() const { return static_cast<int>(subHandles_.size()); }
  void SetSubPosition(int index, const QARMathPoint& position);
  void SetSubDirection(int index, const QARMathDirection& direction);
  QARMathPoint GetSubPosition(int index) const;
  QARMathDirection GetSubDirection(int index) const;
  void ReverseAllDirections();
  // The sub-handles in order (the multi-invertor holds them).
  std::vector<QARAuiInvertor*> GetSubHandleList() const;
  // The sub-handle of the last click, 0 before any.
  int GetElement() const { return lastClicked_; }
  // The user clicks sub-handle index. 3D manner: what the kind does with it (SubClicked), then
  // ActivateCB; V3D manner: PressMultiInvertorCB, then SubClicked.
  bool ClickSub(int index);

  virtual void PressMultiInvertorCB(QARCommand*, QARNotification*, void*) {}

 protected:
  // What a click on sub-handle index does to the handle itself: the base reverses that arrow.
  virtual void SubClicked(int index);

 private:
  bool IsSub(int index) const { return index >= 1 && index <= GetNbPoints(); }
  std::vector<QARHandle<QARAuiInvertor>> subHandles_;
  int lastClicked_ = 0;
};

// A distance along a direction from an origin, which the user drags.
class QARAuiTranslator : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiTranslator)
 public:
  // A drag of d moves the distance by d times factor.
  explicit QARAuiTranslator(const char* name, double factor = 1.0, QARCommand* father = nullptr)
      : QARAuiBasicHandle(father, name), factor_(factor) {}
  void SetTranslationDirection(const QARMathDirection& direction) { direction_ = direction; }
  const QARMathDirection& GetTranslationDirection() const { return direction_; }
  void SetOrigin(const QARMathPoint& origin) { origin_ = origin; }
  void SetAbsDistance(double distance) { distance_ = distance; }
  double GetDistance() const { return distance_; }
  // Where the handle stands: the origin moved by the distance along the direction.
  QARMathPoint GetPosition() const { return origin_ + distance_ * direction_; }
  // The user drags by delta along the direction (the new distance is snapped to the step).
  bool DragBy(double delta);

 private:
  double factor_;
  QARMathDirection direction_;
  QARMathPoint origin_;
  double distance_ = 0.0;
};

// A point moved in a plane.
class QARAuiPlaneTranslator : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiPlaneTranslator)
 public:
  explicit QARAuiPlaneTranslator(const char* name, QARCommand* father = nullptr) : QARAuiBasicHandle(father, name) {}
  // The position goes to the plane's origin.
  void SetTranslationPlane(const QARMathPlane& plane);
  const QARMathPlane& GetTranslationPlane() const { return plane_; }
  void SetPosition(const QARMathPoint& position) { position_ = position; }
  const QARMathPoint& GetPosition() const { return position_; }
  // The user drags by motion: the position moves by the part of it that lies in the plane.
  bool DragBy(const QARMathVector& motion);

 private:
  QARMathPlane plane_;
  QARMathPoint position_;
};

// An angle about a line, which the user drags within its range. The rotator's angles (its angle,
// its range, its step and the user's drags) are in degrees; the transformation of a drag step is
// the math rotation, which takes radians: the rotator converts there, and only there.
class QARAuiRotator : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiRotator)
 public:
  explicit QARAuiRotator(const char* name, QARCommand* father = nullptr) : QARAuiBasicHandle(father, name) {}
  // The factor is the viewer's (it is not kept).
  QARAuiRotator(QARCommand* father, const char* name, double /*factor*/) : QARAuiBasicHandle(father, name) {}
  void SetRotationLine(const QARMathLine& line) { line_ = line; }
  const QARMathLine& GetGlobalRotationLine() const { return line_; }
  void SetOrigin(const QARMathPoint& origin) { origin_ = origin; }
  const QARMathPoint& GetOrigin() const { return origin_; }
  void SetAbsAngle(double angle) { angle_ = angle; }
  double GetAngle() const { return angle_; }
  // The angle stays within [minimum, maximum] from now on. A range of a full turn is a window the
  // angle goes round in: an angle past one end comes back by whole turns (the current one at
  // once), as the dial of the view does; a narrower range stops the angle at its ends.
  void SetAngleRange(double minimum, double maximum);
  void GetAngleRange(double& minimum, double& maximum) const;
  // The user turns the handle by delta degrees about its line: the new angle is snapped to the
  // step and kept within the range.
  bool DragBy(double delta);

 private:
  double WithinRange(double angle) const;
  QARMathLine line_;
  QARMathPoint origin_;
  double angle_ = 0.0;
  bool ranged_ = false;
  double minimum_ = 0.0, maximum_ = 0.0;
};

// A symbol at a point that the user clicks.
class QARAuiActivator : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiActivator)
 public:
  // The styles are the viewer's (they are not kept).
  QARAuiActivator(QARCommand* father, const char* name, int /*style*/ = 0, int /*secondStyle*/ = 0)
      : QARAuiBasicHandle(father, name) {}
  void SetPosition(const QARMathPoint& position) { position_ = position; }
  const QARMathPoint& GetPosition() const { return position_; }

  // The user double-clicks the symbol (its edit gesture): EditCB. Answers false when the handle
  // takes no user action.
  bool DoubleClick();
  virtual void EditCB(QARCommand*, QARNotification*, void*) {}

 private:
  QARMathPoint position_;
};

// The section compass of the viewer: it cuts the displayed scene with its section plane, which
// the user moves with it (a drag along its normal) and which a command sets; it offers its own
// items for a contextual menu (kind 0: the reverse of the section). A new compass is hidden, with
// the XY plane at the origin. A locked compass stays shown but takes no drag or click.
class QARAuiDynamicSectionor : public QARAuiBasicHandle {
  QAR_DECLARE_CLASS(QARAuiDynamicSectionor)
 public:
  // An operation of the compass that one of its menu items calls.
  using Method = void (QARAuiDynamicSectionor::*)();

  explicit QARAuiDynamicSectionor(QARCommand* father = nullptr, const char* name = "DynamicSectionor");

  // Shows the compass (the option is the viewer's), or hides it.
  void Show(int option = 0);
  void Hide() { SetVisibility(0); }
  void Lock();
  void Unlock();
  int IsLocked() const { return locked_ ? 1 : 0; }

  // The section plane, in absolute coordinates. SetAbsPlane answers E_FAIL, keeping the plane, once
  // after FailNextSetAbsPlane (a plane the viewer refuses).
  HRESULT SetAbsPlane(const QARMathPlane& plane);
  HRESULT GetAbsPlane(QARMathPlane& plane) const;
  static void FailNextSetAbsPlane();
  // The section data of another compass (its plane) becomes this one's.
  void CopySectionInfos(const QARAuiDynamicSectionor* from);
  // Turns a plane round: the same origin and first direction, the normal reversed.
  static void ReversePlane(QARMathPlane& plane);
  // The compass's own reverse: its section turns round.
  void ReverseSection();

  // Adds to menu the compass's item of kind (0: "Reverse"), answering it and the operation it
  // stands for; E_FAIL, adding nothing, for a kind the compass has no item of or without a menu.
  HRESULT AddItemToCtxMenuAndGetMethodToCall(QARDlgContextualMenu* menu, int kind, QARDlgPushItem*& item,
                                             Method& method);

  // The user drags the compass by distance along the section's normal (the base's drag events).
  bool DragAlongNormal(double distance);

 private:
  QARMathPlane plane_;
  bool locked_ = false;
};
