// QARPrtRevolAxis: the 3D arrow of the shaft and groove definition command that stands on the
// profile and shows the sense in which the revolution turns about its axis. A click, or its
// contextual item, reverses the axis.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/revol.h"
#include "qar/manipulators.h"
#include "revol/RevolHandle.h"

class QARPrtRevolAxis : public RevolHandle<QARAuiInvertor> {
 public:
  explicit QARPrtRevolAxis(QARCommand* father);
  ~QARPrtRevolAxis() override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kProfileCB, kAxisCB, kModelCallbacks };

  void ComputePosition() override;
  // Follows the revolution's axis and profile.
  void ManageCallbacks(int add) override;
  void Reverse();
  void OnItemSel(QARCommand* sender, QARNotification* notification, void* data);
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by RemoveMenuCallback.
  HandleMenuSteps<QARPrtRevolAxis, QARAuiInvertor> MenuSteps();
  void RemoveMenuCallback();
  // A click reverses the axis: the arrow turns with the model's axis event, not by itself.
  void Clicked() override {}

  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  QARCallbackId menuCallback_ = 0;
};
