// QARPrtMultiPrismAxis: the 3D arrow of a multi-pad's or multi-pocket's direction, shared by every
// domain and standing at the running midpoint of their profiles' points. A click reverses the direction; its
// contextual menu asks the command for another direction or makes it normal to the profile again.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "multiprism/MultiPrismHandle.h"
#include "qar/features/multiprism.h"
#include "qar/manipulators.h"

class QARDlgContextualMenu;

class QARPrtMultiPrismAxis : public MultiPrismHandle<QARAuiInvertor> {
 public:
  explicit QARPrtMultiPrismAxis(QARCommand* father);
  ~QARPrtMultiPrismAxis() override;
  QARPrtMultiPrismAxis(const QARPrtMultiPrismAxis&) = delete;
  QARPrtMultiPrismAxis& operator=(const QARPrtMultiPrismAxis&) = delete;

  void Initialize() override;
  void ComputePosition() override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 protected:
  // The arrow turns with the direction's event, not by itself.
  void Clicked() override {}

 private:
  enum ModelCallback { kDirectionCB, kReverseCB, kModelCallbacks };
  enum MenuItem { kItemSel, kItemNorm, kMenuItems };

  void ManageCallbacks(int on) override;
  void ReverseDirection();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by EndContextualMenu.
  HandleMenuSteps<QARPrtMultiPrismAxis, QARAuiInvertor> MenuSteps();
  void EndContextualMenu();
  void ItemSelCB(QARCommand*, QARNotification*, void*);
  void ItemNormCB(QARCommand*, QARNotification*, void*);

  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
