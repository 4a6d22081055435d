// QARPrtSweepAnchorAxisInvertor: the arrow in the profile's plane at the start of a rib's or
// slot's centre curve, which reverses the anchor direction of the frame its profile is moved onto.
#pragma once

#include "notifications/QARPrtNotifications.h"
#include "sweep/SweepAxisInvertor.h"

class QARPrtSweepAnchorAxisInvertor : public SweepAxisInvertor<QARPrtAnchorAxisNotification> {
 public:
  QARPrtSweepAnchorAxisInvertor();
  ~QARPrtSweepAnchorAxisInvertor() override;
};
