// QARPrtSweepNormalAxisInvertor: the arrow along the path at the start of a rib's or slot's
// centre curve, which reverses the normal axis of the frame its profile is moved onto.
#pragma once

#include "notifications/QARPrtNotifications.h"
#include "sweep/SweepAxisInvertor.h"

class QARPrtSweepNormalAxisInvertor : public SweepAxisInvertor<QARPrtNormalAxisNotification> {
 public:
  QARPrtSweepNormalAxisInvertor();
  ~QARPrtSweepNormalAxisInvertor() override;
};
