// QARPrtStiffenerDepthAgent: the 3D arrow of the stiffener definition command that shows on which
// side of the profile the stiffener grows. A click, or its contextual item, reverses the depth.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/stiffener.h"
#include "qar/manipulators.h"

class QARPrtStiffenerDepthAgent : public QARAuiInvertor {
 public:
  QARPrtStiffenerDepthAgent(QARIStiffener_var stiffener, QARCommand* father);
  ~QARPrtStiffenerDepthAgent() override;

  // A null stiffener first stops following the previous one.
  void SetStiffener(QARIStiffener_var stiffener);
  // Places the arrow and follows the stiffener's depth and profile; once, by the command.
  void Initialize() override;
  // Where the arrow stands and points; hidden while the profile has no edge.
  void Place();
  void PlaceAndRedraw();
  void Subscribe(int on);

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum ModelCallback { kDirectionCB, kProfileCB, kModelCallbacks };

  static void Reverse();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  void OnReverseItem(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveMenuCallback();
  // The arrow turns when the stiffener's depth does, not by itself.
  void Clicked() override {}

  QARIStiffener_var stiffener_;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  QARCallbackId menuCallback_ = 0;
};
