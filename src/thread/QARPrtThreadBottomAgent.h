// QARPrtThreadBottomAgent: the "BottomAgent" translator at the bottom of the thread. Dragging it
// writes the thread's depth at each step that changes it; the symbol, the handle and the command's
// journal follow the depth's own change event.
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
  ModelCallbackSet callbacks_{kCallbacks};
};
