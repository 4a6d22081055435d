// QARPrtThreadAxisAgent: the "ThreadAxis" arrow on the thread's axis. A click asks the definition
// command to reverse the thread; the arrow follows the thread's faces and reversals by itself.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARPrtThreadAxisAgent : public QARAuiInvertor {
  QAR_DECLARE_CLASS(QARPrtThreadAxisAgent)
 public:
  explicit QARPrtThreadAxisAgent(QARCommand* father);
  ~QARPrtThreadAxisAgent() override;

  // A thread is kept (nothing else); null removes the callbacks and keeps the thread.
  void SetThread(const QARISpecObject_var& thread);
  void Initialize() override;
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  // The arrow turns with the thread, which its click asks to reverse: not by itself.
  void Clicked() override {}
  // On the thread's origin along its axis turned to the thread's direction; hidden without faces.
  void PlaceOnThread();

 private:
  enum Callback { kLimitCB, kReverseCB, kSupportCB, kCallbacks };
  void OnThreadChanged();

  QARISpecObject_var thread_;
  ModelCallbackSet callbacks_{kCallbacks};
};
