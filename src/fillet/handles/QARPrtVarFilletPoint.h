// QARPrtVarFilletPoint: the handle on a variation point of a variable-radius edge fillet. In mode 1
// a click withdraws the point from the fillet and tells the command which handle it was.
#pragma once

#include "fillet/handles/QARPrtFilletValuePointManipulator.h"

class QARPrtVarFilletPoint : public QARPrtFilletValuePointManipulator {
 public:
  QARPrtVarFilletPoint() = default;
  ~QARPrtVarFilletPoint() override = default;

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // Takes the point out of the edge fillet (journaled as "WithdrawImposedVertex"), hides the
  // handle, drops the parameter subscription, leaves the owner's list and asks for the handle's
  // delayed destruction: the handle must not be used afterwards. A fillet that is no edge fillet
  // keeps its points; the rest is done all the same.
  void WithdrawFromFillet();
};
