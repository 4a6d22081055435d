// QARPrtStiffenerDepthAgent: the 3D arrow of the stiffener definition command that shows on which
// side of the profile the stiffener grows. A click, or its contextual item, reverses the depth.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "qar/manipulators.h"
#include "stiffener/StiffenerHandle.h"

class QARPrtStiffenerDepthAgent : public StiffenerHandle<QARAuiInvertor> {
 public:
  QARPrtStiffenerDepthAgent(QARIStiffener_var stiffener, QARCommand* father);
  ~QARPrtStiffenerDepthAgent() override;

  // Where the arrow stands and points; hidden while the profile has no edge.
  void Place() override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  static void Reverse();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by RemoveMenuCallback.
  HandleMenuSteps<QARPrtStiffenerDepthAgent, QARAuiInvertor> MenuSteps();
  void OnReverseItem(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveMenuCallback();
  // The arrow turns when the stiffener's depth does, not by itself.
  void Clicked() override {}

  QARCallbackId menuCallback_ = 0;
};
