// QARPrtPrismAxis: the 3D arrow that shows the extrusion direction of a pad or a pocket on its
// profile. A click reverses the prism's direction; its contextual menu asks the definition command
// for another direction, or makes the direction normal to the profile again.
#pragma once

#include "framework/agents/HandleMenuSteps.h"
#include "framework/agents/ModelCallbackSet.h"
#include "prism/KeptPrismGeometry.h"
#include "qar/features/prism.h"
#include "qar/manipulators.h"

class QARDlgContextualMenu;

class QARPrtPrismAxis : public QARAuiInvertor {
 public:
  explicit QARPrtPrismAxis(QARCommand* father);
  ~QARPrtPrismAxis() override;

  void Initialize() override;
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // Places the arrow from the prism again; also what the direction and profile events run.
  virtual void Refresh();
  virtual void ManageCallbacks(int add);
  virtual void OnItemSel(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnItemNorm(QARCommand* sender, QARNotification* notification, void* data);
  // A null prism first stops following the previous one.
  virtual void SetPrism(QARIPrism_var prism);
  // Non-zero: no contextual menu.
  virtual void SetDirectionLocked(int locked) { directionLocked_ = locked; }
  virtual void ComputePosition();

 protected:
  // The arrow turns with the prism's direction event, not by itself.
  void Clicked() override {}

 private:
  enum ModelCallback { kDirectionCB, kReverseCB, kProfileCB, kModelCallbacks };
  enum MenuItem { kItemSel, kItemNorm, kMenuItems };

  void Reverse();
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  // The steps of the contextual menu: filled by BuildContextualMenu, let go by EndContextualMenu.
  HandleMenuSteps<QARPrtPrismAxis, QARAuiInvertor> MenuSteps();
  void EndContextualMenu();

  int directionLocked_ = 0;
  QARIPrism_var prism_;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  // Shared with the other followers of the prism; the arrow is placed again by its own events, and
  // by the reading's call back after an edit of the profile or an undo, which send none.
  KeptPrismGeometry geometry_{[this] { Refresh(); }};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
