// QARPrtHoleThreadDebugAgent: a diagnostic aid shown under the thread_debug switch only. It draws
// the edges of a threaded hole's thread geometry, thick and coloured, so that the thread can be
// seen against the hole.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/brep.h"
#include "qar/features/hole.h"

class QARPrtHoleThreadDebugAgent : public QARPrtObjectAgent {
  QAR_DECLARE_CLASS(QARPrtHoleThreadDebugAgent)
 public:
  QARPrtHoleThreadDebugAgent() = default;
  ~QARPrtHoleThreadDebugAgent() override = default;

  // The hole whose thread is drawn (null: none).
  void SetHole(QARINewHole* hole) { hole_ = QARINewHole_var(hole); }
  // A bag of the thread's edges; empty without the switch, a hole or a thread.
  QAR3DRep* BuildSpec3DRep() override;

 private:
  QARINewHole_var hole_;
  QARHandle<QARBody> threadBody_;  // the body whose edges the bag last drew
};
