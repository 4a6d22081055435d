// QARPrtLimitingPointManipulator: the handle on a limiting point of an edge fillet. In mode 1 a
// click removes the point from the fillet, hides the handle, takes it out of its owner's list,
// destroys it (delayed) and tells the command which handle it was.
#pragma once

#include "fillet/handles/QARPrtFilletValuePointManipulator.h"

class QARPrtLimitingPointManipulator : public QARPrtFilletValuePointManipulator {
 public:
  QARPrtLimitingPointManipulator() = default;
  ~QARPrtLimitingPointManipulator() override;

  // The click, in either manner of the viewer.
  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  // Whether a limiting element of fillet designates the point.
  bool LimitsWithThePoint(const QARIFillet_var& fillet) const;
};
