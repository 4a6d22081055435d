// QARPrtTrimEdit: the edit extension of trims and remove lumps (late type "Trim"): the trim edit
// command on the edited trim, in the volume context for a volume trim.
#pragma once

#include "qar/editextensions.h"

class QARPrtTrimEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtTrimEdit)
 public:
  QARCommand* Activate(QARPathElement* path) override;
};
