// QARPrtHoleAxisAgent: the arrow of a hole's direction at the hole's origin. A click reverses the
// hole; its contextual menu makes the direction normal to the support again, asks for another
// direction or reverses. The arrow turns with the hole's events, never by itself.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/hole.h"
#include "qar/manipulators.h"

class QARDlgContextualMenu;

class QARPrtHoleAxisAgent : public QARAuiInvertor {
  QAR_DECLARE_CLASS(QARPrtHoleAxisAgent)
 public:
  QARPrtHoleAxisAgent();
  ~QARPrtHoleAxisAgent() override;

  // The arrow is placed on the new hole and follows it when it is next shown.
  void SetHole(QARINewHole* hole);
  void SetVisibility(int visible, int refresh) override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 protected:
  void Clicked() override {}

 private:
  enum MenuItem { kNormalItem, kSelectItem, kReverseItem, kMenuItems };
  enum ModelCallback { kDirectionCB, kReverseCB, kOriginCB, kModelCallbacks };

  void SendNormalChoice(QARCommand* sender, QARNotification* notification, void* data);
  void ReverseItem(QARCommand* sender, QARNotification* notification, void* data);
  void ReverseHole();
  void PlaceOnHole();
  void PlaceAndRefresh();
  void OnReversed();
  void SubscribeToHole(bool on);
  void BuildContextMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextMenu, let go by ClearContextMenu.
  HandleMenuSteps<QARPrtHoleAxisAgent, QARAuiInvertor> MenuSteps();
  void ClearContextMenu();

  QARINewHole_var hole_;
  QARCallbackId menuCallbacks_[kMenuItems] = {};
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
