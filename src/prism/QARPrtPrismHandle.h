// QARPrtPrismHandle: the 3D length handle of one limit of a pad or a pocket. It stands on the
// profile, points along the extrusion (against it for the second limit), lets the user drag a
// Dimension limit to a new length, and offers a contextual menu that changes the limit's kind,
// asks for its limiting element or toggles the symmetric extent.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/manipulators.h"
#include "qar/strings.h"

class QARDlgContextualMenu;

class QARPrtPrismHandle : public QARAuiTranslator {
 public:
  // limitIndex 1 for the first (end) limit, 2 for the second (start) limit.
  QARPrtPrismHandle(int limitIndex, const QARString& agentName, QARCommand* father);
  ~QARPrtPrismHandle() override;

  // A null prism first stops following the previous one.
  void SetPrism(QARIPrism_var prism);
  // Non-zero: the contextual menu offers no limit kind and no symmetry.
  void SetLimitTypeLocked(int locked) { limitTypeLocked_ = locked; }

  void Initialize() override;
  virtual void Refresh();
  virtual void ManageCallbacks(int add);

  void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // The contextual items; sender is the item.
  virtual void OnItemDim(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemNext(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemLast(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemPlane(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemSurf(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemSel(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemSym(QARCommand* sender, QARNotification* notification, void* data);

 private:
  enum ModelCallback {
    kDirectionCB,
    kReverseCB,
    kLimitTypeCB,
    kLengthCB,
    kLimitInitCB,
    kProfileCB,
    kFreezeStateCB,
    kModelCallbacks
  };
  enum MenuItem { kItemSel, kItemSym, kItemDim, kItemNext, kItemLast, kItemPlane, kItemSurf, kMenuItems };

  void ComputePosition();
  void UpdateLength();
  void UpdateFreezeState();
  void BeginManipulation();
  void EndManipulation();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by RemoveMenuCallbacks.
  HandleMenuSteps<QARPrtPrismHandle, QARAuiTranslator> MenuSteps();
  void RemoveMenuCallbacks();
  // The kind item chosen: kind t written to the limit, its notification sent, the command told.
  void OnLimitKind(QARCommand* sender, int kind);
  // Also on a new profile or direction: the kept geometry has dropped its reading by then.
  void RefreshCB();
  void LimitTypeCB();
  void LimitInitCB();

  int limitIndex_;
  int limitTypeLocked_ = 0;
  QARIPrism_var prism_;
  QARIPrtLimit_var limit_;
  int sign_ = 0;
  QARUnicodeString label_;
  int lengthChanged_ = 0;
  double lastDistance_ = 0.0;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  KeptPrismGeometry geometry_{[this] { RefreshCB(); }};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
