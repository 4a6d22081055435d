// QARPrtThreadBottomAgent: the "BottomAgent" translator at the bottom of the thread. Dragging it
// writes the thread's depth at each step (the symbol and the handle follow the depth's own change
// event); the depth is journaled once, when the drag ends, so that a recorded macro holds the
// depth the user let go at.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARPrtThreadBottomAgent : public QARAuiTranslator {
  QAR_DECLARE_CLASS(QARPrtThreadBottomAgent)
 public:
  explicit QARPrtThreadBottomAgent(QARCommand* father);
  ~QARPrtThreadBottomAgent() override;

  // A thread is followed and the handle placed on it; null stops following.
  virtual void SetThread(const QARISpecObject_var& thread);
  virtual void Refresh();
  // Whether a drag is under way (the depth it writes is journaled at its end).
  bool IsDragging() const { return dragging_; }

  void BeginManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void BeginDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  enum Callback { kModifiedCB, kDepthCB, kDiameterCB, kReverseCB, kCallbacks };
  void PlaceOnThread();
  void StartDrag();
  void DragStep();
  void EndMove();

  QARISpecObject_var thread_;
  double depth_ = 0.0;
  double startDepth_ = 0.0;
  bool dragging_ = false;
  ModelCallbackSet callbacks_{kCallbacks};
};
