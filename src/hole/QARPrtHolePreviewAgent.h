// QARPrtHolePreviewAgent: the wire sketch of the hole the definition command shows while it runs.
// It follows the hole's values live, so that a value typed or dragged shows before the feature is
// updated, and its position point, whose moves translate the drawing shown instead of rebuilding
// it; its contextual menu switches the hole's type and its threading.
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
  enum HoleCallback {
    kHoleCB,
    kRemoveCB,
    kLimitCB,
    kLengthCB,
    kDiameterCB,
    kSinkModeCB,
    kSunkModeCB,
    kBottomAngleCB,
    kPointCB,
    kHoleCBs
  };
  static constexpr int kTypeParameters = 4;
  static constexpr int kMenuItems = 6;

  void OnHoleTypeItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnThreadingItem(QARCommand* sender, QARNotification* notification, void* data);
  void OnHoleModified();
  void OnParameterChanged();
  // The drawing shown moves by the position point's displacement since it was drawn.
  void OnOriginMoved();
  void SubscribeToHole(bool on);
  void PlaceManipulator();
  // The parameters of the hole's current type. Those of a former type are left on the hole's
  // removal event, which whoever changes the type publishes first.
  void SubscribeTypeParameters();
  void UnsubscribeTypeParameters();

  QARINewHole_var hole_;
  QARIHoleLimit_var limit_;
  QARMathPoint drawnOrigin_;
  ModelCallbackSet holeCallbacks_{kHoleCBs};
  ModelCallbackSet typeCallbacks_{kTypeParameters};
  QARCallbackId menuCallbacks_[kMenuItems] = {};
};
