// QARPrtRevolAngleAgent: the 3D agent of the shaft and groove definition command that shows the
// angular extent of the revolution while it is edited: a copy of the profile turned about the axis
// for each limit that is an angle, and an arc about the axis from every vertex of the profile,
// sweeping the two angles together. It follows the revolution, its profile, axis and angles.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/sketchbased/KeptProfileContours.h"
#include "qar/features/revol.h"
#include "qar/lists.h"

class QARPrtRevolAngleAgent : public QARPrtObjectAgent {
 public:
  // The values of one arc record, in this order: centre x, y, z; the unit vector u from the centre
  // towards the arc's start; w = axis direction ^ u; the radius; the start angle (0) and the end
  // angle, in radians.
  static constexpr int kRecordSize = 12;

  QARPrtRevolAngleAgent();
  ~QARPrtRevolAngleAgent() override;

  // A null revolution first stops following the previous one and forgets its arcs.
  void SetRevol(QARIRevol_var revolution);
  void Initialize() override;
  // Computes the arcs again and redraws the agent.
  void Refresh();
  void ManageCallbacks(int add);
  // The arcs, kRecordSize values each, in the order of the profile's vertices.
  const QARRawColldouble& GetArcRecords() const { return arcs_; }

  QAR3DRep* BuildSpec3DRep() override;

 private:
  enum ModelCallback {
    kFirstLimitCB,
    kSecondLimitCB,
    kProfileCB,
    kAxisCB,
    kFirstAngleCB,
    kSecondAngleCB,
    kModelCallbacks
  };

  bool IsUpTo() const;
  void ComputeArcs();

  QARIRevol_var revolution_;
  QARRawColldouble arcs_;
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
  // The profile's contours, kept while only the angles change.
  KeptProfileContours contours_{[this] { Refresh(); }};
};
