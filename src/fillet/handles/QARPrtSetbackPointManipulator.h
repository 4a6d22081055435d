// QARPrtSetbackPointManipulator: the handle on a corner setback of an edge fillet's blend. It
// follows the setback when its distance changes; in mode 1 a click tells the command which handle
// it was and lets go of its highlight (the setback stays).
#pragma once

#include "fillet/handles/QARPrtFilletValuePointManipulator.h"

class QARPrtSetbackPointManipulator : public QARPrtFilletValuePointManipulator {
 public:
  QARPrtSetbackPointManipulator() = default;
  ~QARPrtSetbackPointManipulator() override = default;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // Moves the handle to the point that marks the setback on its edge, as the setback's edge
  // fillet (the father of its blend) places it. When the point cannot be found or placed, the
  // handle goes to the origin and the answer is false: the caller keeps it hidden rather than
  // showing it at a place that means nothing.
  bool UpdateFromParm();
};
