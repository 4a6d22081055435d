// QARPrtHolePreviewAgent: the wire sketch of the hole the definition command shows while it runs.
// It follows the hole's values live, so that a value typed or dragged shows before the feature is
// updated; its contextual menu switches the hole's type and its threading.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/hole.h"

class QARPrtHolePreviewAgent : public QARPrtObjectAgent {
  QAR_DECLARE_CLASS(QARPrtHolePreviewAgent)
 public:
  QARPrtHolePreviewAgent();
  ~QARPrtHolePreviewAgent() override;

  QAR3DRep* BuildSpec3DRep() override;
  void Context(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndContext(QARCommand* cmd, QARNotification* notification, void* data) override;

  // Null detaches; the hole is followed only while the agent is shown.
  void SetHole(QARINewHole* hole);
  // 1 shows, anything else hides.
  void SetVisibility(int visible);

 private:
  enum HoleCallback { kHoleCB, kLimitCB, kLengthCB, kDiameterCB, kSinkModeCB, kSunkModeCB, kBottomAngleCB, kHoleCBs };
  static constexpr int kTypeParameters = 4;
  static constexpr int kMenuItems = 6;

  void OnHoleTypeItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnThreadingItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnHoleModified();
  void SubscribeToHole(bool on);
  // The parameters of the hole's current type; those of a former type are left first.
  void SubscribeTypeParameters();

  QARINewHole_var hole_;
  QARIHoleLimit_var limit_;
  ModelCallbackSet holeCallbacks_{kHoleCBs};
  ModelCallbackSet typeCallbacks_{kTypeParameters};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
