// QARPrtCloseEdit: the edit extension of close surfaces (late type "CloseSurface"): the
// close-surface definition command on the edited feature.
#pragma once

#include "qar/editextensions.h"

class QARPrtCloseEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtCloseEdit)
 public:
  // Null when the edited object is not a close surface.
  QARCommand* Activate(QARPathElement* path) override;
};
