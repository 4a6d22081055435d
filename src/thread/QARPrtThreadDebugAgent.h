// QARPrtThreadDebugAgent: under the base library's switch thread_debug, the edges of the debug
// geometry the thread's computation leaves, drawn while the thread is defined.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/spec.h"

class QARPrtThreadDebugAgent : public QARPrtObjectAgent {
 public:
  QARPrtThreadDebugAgent();
  ~QARPrtThreadDebugAgent() override;

  QAR3DRep* BuildSpec3DRep() override;
  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }

 private:
  QARISpecObject_var feature_;
};
