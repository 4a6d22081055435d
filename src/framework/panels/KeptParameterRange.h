// KeptParameterRange: a panel's range on a parameter it edits, which goes with the panel. Taken on
// a parameter, it makes sure the parameter has a manipulator (one of the factory's when it had
// none) and keeps the range it had; Restore gives the parameter back what it had.
#pragma once

#include "qar/knowledge.h"

class KeptParameterRange {
 public:
  KeptParameterRange() = default;
  KeptParameterRange(const QARIQvoParm_var& parameter, QARIQvoParmFactory* factory);
  // The parameter's manipulator (null without parameter or manipulator).
  QARIParmManipulator_var Manipulator() const;
  // The manipulator made here leaves the parameter, a kept one gets its range back; then the
  // parameter is let go.
  void Restore();

 private:
  QARIQvoParm_var parameter_;
  bool made_ = false;
  double lower_ = 0.0, upper_ = 0.0;
  int lowerKind_ = 0, upperKind_ = 0;
};
