// QARPrtBoolEdit: the edit extension of the boolean operations (late types "Add", "Remove",
// "Intersect" and "Assemble"): the boolean operation command on the operation, in the volume
// context when the operation is a volume.
#pragma once

#include "qar/editextensions.h"

class QARPrtBoolEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtBoolEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
