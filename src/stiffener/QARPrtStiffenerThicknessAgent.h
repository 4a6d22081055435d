// QARPrtStiffenerThicknessAgent: the 3D arrows of the stiffener definition command that show on
// which side of the profile the thickness is laid (one arrow, two opposite ones with the neutral
// fibre). A click reverses the side; the contextual menu also sets the neutral fibre.
#pragma once

#include "qar/manipulators.h"
#include "stiffener/StiffenerHandle.h"

class QARPrtStiffenerThicknessAgent : public StiffenerHandle<QARAuiMultiInvertor> {
  QAR_DECLARE_CLASS(QARPrtStiffenerThicknessAgent)
 public:
  QARPrtStiffenerThicknessAgent(QARIStiffener_var stiffener, QARCommand* father);
  ~QARPrtStiffenerThicknessAgent() override;

  // Where the arrows stand and point; shown only from the side on a profile with an edge.
  void Place() override;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  // In the V3D manner the viewer shows each arrow as its own sub-handle: they are shown and hidden
  // with the handle.
  void SetVisibility(int visible, int refresh = 1) override;

 protected:
  // The arrows follow the stiffener's side: a click reverses the stiffener, which places them again.
  void SubClicked(int) override {}

 private:
  enum MenuItem { kReverseItem, kSymmetryItem, kMenuItems };

  static void Reverse();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  void OnReverseItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnSymmetryItem(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveMenuCallbacks();

  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
