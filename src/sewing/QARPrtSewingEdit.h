// QARPrtSewingEdit: the edit extension of sew surfaces (late type "SewSurface"): the sew-surface
// definition command on the edited sew surface.
#pragma once

#include "qar/editextensions.h"

class QARPrtSewingEdit : public QARExtIEdit {
  QAR_DECLARE_CLASS(QARPrtSewingEdit)
 public:
  // Null when the edited object is not a sew surface.
  QARCommand* Activate(QARPathElement* path) override;
};
