// QARPrtHoleBottomAgent: the bottom handle of a hole, on the hole's axis at its depth. Dragging it
// changes the depth of a hole whose limit is a dimension (any other limit freezes it); each step
// writes the depth, whose change the panel previews, and the end of a drag is published on the hole, which journals the
// depth.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/hole.h"
#include "qar/manipulators.h"

class QARDlgContextualMenu;

class QARPrtHoleBottomAgent : public QARAuiTranslator {
  QAR_DECLARE_CLASS(QARPrtHoleBottomAgent)
 public:
  explicit QARPrtHoleBottomAgent(QARCommand* father);
  ~QARPrtHoleBottomAgent() override;

  // Null detaches; a hole is followed and the handle placed on it.
  void SetHole(QARINewHole* hole);
  void SetVisibility(int visible, int refresh) override;

  void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContextCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndRightClickCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // The depth the handle stands for from the hole's origin: the limit's length less the counter
  // depth of an anchor at the counter's bottom (mode 1 of counterbored and counterdrilled holes).
  double CounterOffset() const;

 private:
  void PlaceOnHole();
  void RefreshFromHole();
  void SubscribeToHole();
  void StartDrag();
  void DragStep();
  void EndMove();
  // The limit kinds and the bottom types, each item but the current choice with its callback.
  void BuildContextMenu(QARDlgContextualMenu* menu);
  void ClearContextMenu();
  void OnLimitKindItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnBottomTypeItem(QARCommand* sender, QARNotification* notification, void* data);

  static constexpr int kMenuItems = 8;
  enum HoleCallback { kHoleCB, kLimitCB, kLengthCB, kPointCB, kHoleCBs };

  QARINewHole_var hole_;
  QARIHoleLimit_var limit_;
  double lastDepth_ = 0.0;
  short depthChanged_ = 0;
  ModelCallbackSet callbacks_{kHoleCBs};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
