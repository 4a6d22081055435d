// QARPrtScalingEdit: the edit extension of scalings (late type "Scaling"): the host edits a
// scaling (a double click in the tree) through the scaling edit command.
#pragma once

#include "qar/editextensions.h"

class QARPrtScalingEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtScalingEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
