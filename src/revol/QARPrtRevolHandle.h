// QARPrtRevolHandle: the 3D angle handle of one angular limit of a shaft or a groove. It turns
// about the revolution axis (the second limit's handle the other way), stands on the profile,
// shows the limit's angle, lets the user drag an angle to a new value, and offers a contextual
// menu that changes the limit kind or asks for a limiting element.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/revol.h"
#include "qar/manipulators.h"
#include "qar/strings.h"
#include "revol/RevolHandle.h"

class QARPrtRevolHandle : public RevolHandle<QARAuiRotator> {
 public:
  // limitNumber 1 for the first (end) limit, 2 for the second (start) limit.
  QARPrtRevolHandle(int limitNumber, const QARString& agentName, QARCommand* father);
  ~QARPrtRevolHandle() override;

  // Takes the limit's angle (and, with up-to limits, the limit), places the handle and follows
  // the model.
  void Initialize() override;
  void ManageCallbacks(int add) override;

  // The contextual items; sender is the item.
  void OnItemDim(QARCommand* sender, QARNotification* notification, void* data);
  void OnItemNext(QARCommand* sender, QARNotification* notification, void* data);
  void OnItemLast(QARCommand* sender, QARNotification* notification, void* data);
  void OnItemPlane(QARCommand* sender, QARNotification* notification, void* data);
  void OnItemSurf(QARCommand* sender, QARNotification* notification, void* data);
  void OnItemSel(QARCommand* sender, QARNotification* notification, void* data);

  int GetLimitNumber() const { return limitNumber_; }

  void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RotateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kLimitTypeCB, kLimitInitCB, kAngleCB, kProfileCB, kAxisCB, kModelCallbacks };
  enum MenuItem { kItemSel, kItemDim, kItemNext, kItemLast, kItemPlane, kItemSurf, kMenuItems };

  void UpToTest();
  void ComputePosition() override;
  // The stored angle (degrees) the handle shows: the up-to limit's, else the limit's parameter's.
  double ShownAngle() const;
  // Gives the rotator the 360-degree window that holds angle.
  void SetAngleWindow(double angle);
  bool IsAngleEditable() const;
  void BeginManipulation();
  void UpdateAngle(const QARMathTransformation& transformation);
  void EndManipulation();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by RemoveMenuCallbacks.
  HandleMenuSteps<QARPrtRevolHandle, QARAuiRotator> MenuSteps();
  void RemoveMenuCallbacks();
  // The item of kind chosen: the kind written to the limit, its notification sent, and the shape
  // updated when update.
  void ChooseKind(QARCommand* sender, int kind, bool update);
  void LimitTypeCB();
  void LimitInitCB();
  // The limiting element of the up-to limit, or null.
  QARISpecObject_var LimitingElement() const;

  int limitNumber_;
  QARIQvoParm_var angleParameter_;
  QARIPrtAngularLimit_var angularLimit_;
  int sign_ = 0;
  QARUnicodeString label_;
  int angleChanged_ = 0;
  double lastAngle_ = 0.0;
  unsigned char upToMode_ = 0;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
