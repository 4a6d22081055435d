// QARPrtThreadRepAgent: the light symbol of the thread being defined: a circle on the limit face,
// one at the far end, the two generators joining them and a mark at the origin. It follows the
// thread (modified, reversed, diameter or depth changed) and shows only while the thread has both
// its faces.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"

class QARPrtThreadRepAgent : public QARPrtObjectAgent {
 public:
  QARPrtThreadRepAgent();
  ~QARPrtThreadRepAgent() override;

  QAR3DRep* BuildSpec3DRep() override;
  // A thread is followed; null stops following and keeps the thread.
  virtual void SetFeature(const QARISpecObject_var& feature);
  virtual void Refresh();
  const QARMathPoint& GetOrigin() const { return origin_; }

 private:
  enum Callback { kModifiedCB, kDepthCB, kDiameterCB, kReverseCB, kCallbacks };
  void ManageModelCB(int on);

  QARISpecObject_var feature_;
  QARMathPoint origin_;
  ModelCallbackSet callbacks_{kCallbacks};
};
